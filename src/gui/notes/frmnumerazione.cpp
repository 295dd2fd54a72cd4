/*
 * Runs the dialog that sets the number given to the first note of an empty yearly archive. The
 * caller's marker, kept in the hidden lblMemory, decides whether the dialog touches the settings:
 * only for the note editor does showEvent load the stored start and apply write it back, while for
 * other callers apply just accepts. The entry takes digits only, up to kStartLength characters. It
 * is normalised through NoteNumbering::normaliseStart whenever the field loses focus for a reason
 * other than window deactivation or a popup, and once more in apply before anything is stored.
 */
#include "gui/notes/frmnumerazione.h"

#include "core/notes/notenumbering.h"
#include "core/store/settings.h"
#include "core/store/shorttext.h"
#include "gui/platform/messages.h"
#include "gui/widgets/dialogflags.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The longest start the field accepts; normaliseStart receives the same length.
constexpr int kStartLength = 5;
}

TfrmNumerazione::TfrmNumerazione(Caller caller, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmNumerazione"));
    setWindowTitle(QStringLiteral(" Impostazione inizio numerazione documenti"));
    setWindowFlags(kFixedDialogFlags);

    // The caller's marker is kept as text and compared with callerMarker(Caller::NoteEditor) in
    // showEvent and apply.
    lblMemory = new QLabel(callerMarker(caller), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto* imgLogo =
        new Picture(QStringLiteral("imgLogo"), QStringLiteral(":/notes/pictures/numbering.svg"), QSize(72, 72), this);
    auto* imgBullet01 =
        new Picture(QStringLiteral("imgBullet01"), QStringLiteral(":/notes/pictures/bullet.svg"), QSize(14, 14), this);
    auto* lblSpiegazione =
        new QLabel(QStringLiteral("Numero assegnato alla prima nota di tintoria di un archivio annuale vuoto."), this);
    lblSpiegazione->setObjectName(QStringLiteral("lblSpiegazione"));
    lblSpiegazione->setWordWrap(true);
    lblSpiegazione->setProperty("role", QStringLiteral("note"));

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    auto* icoMano = new Picture(QStringLiteral("icoMano"), QStringLiteral(":/notes/pictures/hand.svg"), QSize(32, 32),
                                grpNumerazione);
    // Starts at 1; for the note editor, showEvent replaces this with the stored start.
    txtInizio = new QLineEdit(QStringLiteral("1"), grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setMaxLength(kStartLength);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->setFixedWidth(110);
    QFont large = txtInizio->font();
    large.setPointSize(large.pointSize() + 4);
    large.setBold(true);
    txtInizio->setFont(large);
    auto* group = new QHBoxLayout(grpNumerazione);
    group->setContentsMargins(16, 14, 16, 14);
    group->addWidget(icoMano);
    group->addSpacing(8);
    group->addWidget(txtInizio);
    group->addStretch();
    effInizio = HighlightFrame::attach(txtInizio, QStringLiteral("effInizio"));

    btnApplica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    for (QPushButton* button : {btnApplica, btnAnnulla})
        button->setMinimumWidth(120);

    auto* explanation = new QHBoxLayout;
    explanation->addWidget(imgBullet01, 0, Qt::AlignTop);
    explanation->addWidget(lblSpiegazione, 1);
    auto* right = new QVBoxLayout;
    right->addLayout(explanation);
    right->addWidget(grpNumerazione);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(imgLogo, 0, Qt::AlignTop);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // As wide as the caption needs in the title bar; the explanation wraps within that width.
    const QMargins margins = layout->contentsMargins();
    // For example, a caption needing 520 pixels with 18-pixel margins on each side gives a
    // 484-pixel spacer. A shorter caption still leaves the dialog at least 460 pixels wide in
    // total.
    layout->addItem(new QSpacerItem(std::max(460, titleBarWidth(windowTitle())) - margins.left() - margins.right(), 0));
    // Fixes the dialog to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    KeyFilter::digitsOnly(txtInizio);
    EnterChain::onEnter(txtInizio, [this] { btnApplica->setFocus(Qt::TabFocusReason); });
    // The dialog filters the field's events to normalise the text when focus leaves it; see
    // eventFilter.
    txtInizio->installEventFilter(this);
    EnterChain::tabOrder({txtInizio, btnApplica, btnAnnulla});

    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::apply);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNumerazione::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Other callers keep whatever the field already holds, which starts as 1.
    if (lblMemory->text() == callerMarker(Caller::NoteEditor))
        txtInizio->setText(Settings::numberingStart());
    // An empty or blank stored start falls back to 1.
    if (ShortText::trimmed(txtInizio->text()).isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    // Selected, so that typing replaces the proposed value.
    txtInizio->selectAll();
    txtInizio->setFocus(Qt::OtherFocusReason);
}

bool TfrmNumerazione::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInizio && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost because the window was deactivated or a popup opened does not count as
        // leaving the field, so the text stays as typed; any other loss normalises it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            normaliseStart();
    }
    // The event is always passed on, never swallowed, so the field still receives its own
    // focus-out.
    return QDialog::eventFilter(watched, event);
}

void TfrmNumerazione::normaliseStart()
{
    txtInizio->setText(NoteNumbering::normaliseStart(txtInizio->text(), kStartLength));
}

void TfrmNumerazione::apply()
{
    // The field normally loses the focus to the button first; normalising again changes nothing then.
    normaliseStart();
    // Only the note editor's marker writes the setting. A failed write keeps the dialog open with
    // an error naming the settings file, so the user can retry or cancel.
    if (lblMemory->text() == callerMarker(Caller::NoteEditor) &&
        !Settings::setNumberingStart(ShortText::trimmed(txtInizio->text()))) {
        Messages::error(this, QStringLiteral("Unable to write to ") + Settings::filePath());
        return;
    }
    accept();
}
