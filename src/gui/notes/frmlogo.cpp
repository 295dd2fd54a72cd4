/*
 * Runs the company-logo dialog. It shows the stored logo and lets the user replace it with a JPEG
 * or bitmap file, blank it, or restore the default, but writes nothing until Applica is pressed.
 * Every change of picture goes through showPicture, which keeps the full image in m_picture and
 * shows a copy fitted to the logo box. apply hands m_picture to CompanyLogo::store and closes the
 * dialog only when that returns true. open builds the dialog on its own stack and runs it modally,
 * so the dialog is gone when the call returns.
 */
#include "gui/notes/frmlogo.h"

#include "core/report/companylogo.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/print/printwindow.h"
#include "gui/widgets/dialogflags.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/textbutton.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kDialogTitle = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
const QString kDialogFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");

const QString kWriteFailureMessage =
    QStringLiteral("Attenzione: impossibile salvare il logo della Ditta.\n\r\n\rAccertarsi di possedere i privilegi "
                   "di scrittura nella cartella di installazione del programma.");

// Makes a PictureButton with an empty caption and the given tooltip; parent owns it through Qt's
// parent chain.
QToolButton* pictureButton(const QString& name, const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new PictureButton(name, icon, QString(), parent, 40);
    button->setToolTip(tip);
    return button;
}

} // namespace

TfrmLogo::TfrmLogo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmLogo"));
    setWindowTitle(QStringLiteral(" Impostazione logo Ditta"));
    setWindowFlags(kFixedDialogFlags);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // Two pixels wider and taller than the logo box, which leaves one pixel on each side of a
    // picture fitted to the box when it is centred.
    imgLogo->setFixedSize(CompanyLogo::kDefaultWidth + 2, CompanyLogo::kDefaultHeight + 2);
    imgLogo->setAlignment(Qt::AlignCenter);

    btnSfoglia =
        makeTextButton(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), this, kPrintWindowButtonSize);
    btnCancLogo = pictureButton(QStringLiteral("btnCancLogo"), QStringLiteral(":/icons/erase.svg"),
                                QStringLiteral("Rimuovi il logo"), this);
    imgEuro = pictureButton(QStringLiteral("imgEuro"), QStringLiteral(":/notes/pictures/euro.svg"),
                            QStringLiteral("Ripristina il logo predefinito"), this);
    btnApplica =
        makeTextButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this, kPrintWindowButtonSize);
    btnAnnulla = makeTextButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this, kPrintWindowButtonSize);
    btnApplica->setDefault(true);

    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::browse);
    // The blank and default pictures only change what is shown and held in m_picture; the stored
    // logo is untouched until apply.
    connect(btnCancLogo, &QToolButton::clicked, this, [this] { showPicture(CompanyLogo::blankPicture()); });
    connect(imgEuro, &QToolButton::clicked, this, [this] { showPicture(CompanyLogo::defaultPicture()); });
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::apply);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* tools = new QVBoxLayout;
    tools->addWidget(btnSfoglia);
    tools->addSpacing(8);
    auto* icons = new QHBoxLayout;
    icons->addWidget(btnCancLogo);
    icons->addWidget(imgEuro);
    icons->addStretch(1);
    tools->addLayout(icons);
    tools->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(imgLogo);
    middle->addSpacing(8);
    middle->addLayout(tools, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addWidget(createTitleBanner(
        QStringLiteral(":/icons/logo.svg"), QStringLiteral("Impostazione logo Ditta"),
        QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap, preferibilmente con dimensioni di "
                       "297 x 184 pixel."),
        this));
    layout->addLayout(middle);
    layout->addLayout(buttons);

    setTabOrder(btnApplica, btnAnnulla);
    setTabOrder(btnAnnulla, btnSfoglia);
    // As large as the layout asks, but never narrower than 520 pixels, and fixed so the user
    // cannot resize it.
    setFixedSize(sizeHint().expandedTo(QSize(520, 0)));
    btnApplica->setFocus();

    // Starts from the stored logo, so pressing Applica without other changes hands the current
    // logo back to store.
    showPicture(CompanyLogo::current());
}

void TfrmLogo::open(QWidget* parent)
{
    // A stack object: the dialog is destroyed when exec returns, and this caller does not read the
    // picture back.
    TfrmLogo window(parent);
    Dialogs::exec(&window);
}

void TfrmLogo::showPicture(const QImage& picture)
{
    // The unscaled image is what gets stored; only the label shows the fitted copy.
    m_picture = picture;
    const QSize box(CompanyLogo::kDefaultWidth, CompanyLogo::kDefaultHeight);
    // A picture of exactly the box size is shown as it is; any other is scaled to fit inside the
    // box, keeping its aspect ratio. For example, an image twice the box's width and height is
    // halved, and a smaller one is enlarged.
    const QImage shown =
        picture.size() == box ? picture : picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(QPixmap::fromImage(shown));
}

void TfrmLogo::browse()
{
    const QString file = Dialogs::openFileName(this, kDialogTitle, QDir::homePath(), kDialogFilter);
    // An empty name means no file was chosen, and the picture on show stays.
    if (!file.isEmpty())
        showPicture(CompanyLogo::loadOrDefault(file));
}

void TfrmLogo::apply()
{
    // Only a successful store closes the dialog as accepted; on failure the dialog stays open with
    // m_picture intact.
    if (CompanyLogo::store(m_picture)) {
        accept();
        return;
    }
    // Unlike a silent close, this tells the user the logo was not kept and lets them try again or cancel.
    Messages::error(this, kWriteFailureMessage);
}
