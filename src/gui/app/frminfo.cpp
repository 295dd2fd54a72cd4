/*
 * Builds the fixed-size information dialog: the logo and two small pictures on the left, and the
 * product text, a mail link row and a Chiudi button on the right. Clicking either the mail picture
 * or the link text hands mailCommand's mailto link to TMisc::Open. The dialog centres itself each
 * time it is shown.
 */
#include "gui/app/frminfo.h"

#include "gui/app/vendor.h"
#include "gui/platform/tmisc.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInfo::TfrmInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Brisella"));

    imgLogo = new Picture(QStringLiteral("imgLogo"), QStringLiteral(":/app/logo.svg"), QSize(110, 110), this);
    imgDitta = new Picture(QStringLiteral("imgDitta"), QStringLiteral(":/app/clover.svg"), QSize(56, 56), this);
    imgLavatrice = new Picture(QStringLiteral("imgLavatrice"), QStringLiteral(":/app/washer.svg"), QSize(56, 56), this);
    // The vendor name fills %1, closing the rich text just before the mail link row.
    lblTitolo = new QLabel(QStringLiteral("<b style=\"font-size: 15pt; color: #0d47a1;\">Brisella</b><br>"
                                          "Gestione di lavanderie e tintorie<br><br>"
                                          "Per informazioni, suggerimenti o assistenza scrivi a %1:")
                               .arg(Vendor::name()),
                           this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);
    imgEmail = new Picture(QStringLiteral("imgEmail"), QStringLiteral(":/app/email.svg"), QSize(28, 28), this);
    // The label shows the contact address itself; what a click does comes from makeLinkRow below,
    // not from the label.
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), Vendor::contactAddress(), this);
    btnChiudi = makeCloseButton(this);

    auto* pictures = new QVBoxLayout;
    pictures->addWidget(imgLogo, 0, Qt::AlignHCenter);
    auto* small = new QHBoxLayout;
    small->addWidget(imgDitta);
    small->addWidget(imgLavatrice);
    pictures->addLayout(small);
    pictures->addStretch();

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitolo);
    // The lambda captures nothing, so the same action is copied into both the picture's and the
    // link's click connections.
    text->addLayout(makeLinkRow(imgEmail, lnkWeb, [] { TMisc::Open(mailCommand()); }));
    text->addStretch();
    auto* close = new QHBoxLayout;
    close->addStretch();
    close->addWidget(btnChiudi);
    text->addLayout(close);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(22);
    layout->addLayout(pictures);
    // Stretch 1 gives the text column all extra width; the picture column keeps its natural size.
    layout->addLayout(text, 1);
    setFixedSize(520, 250);
}

QString TfrmInfo::mailCommand()
{
    // For an address a@b the result starts with "mailto:a@b?subject=Software Brisella&body= and
    // ends with a closing quote; the spaces in subject and body are not percent-encoded.
    return u'"' + QStringLiteral("mailto:") + Vendor::contactAddress() + QStringLiteral("?subject=") +
           QStringLiteral("Software Brisella") + QStringLiteral("&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:") + u'"';
}

void TfrmInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centres after the base show event, once the window has a frame geometry to measure.
    centreOnScreen(this);
}
