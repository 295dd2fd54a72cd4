/*
 * Runs the change-password window: three masked fields, with OK enabled only while all three hold
 * text that is not just blanks. On OK, changePassword reads the stored password and compares the
 * old field with it. It then compares the trimmed new and confirmation fields and writes the new
 * text. A failing step shows a message and returns with the window still open. Each showing clears
 * the three fields, and Chiudi or a completed change closes the window.
 */
#include "gui/app/frmcambiapassword.h"

#include "core/store/password.h"
#include "core/store/shorttext.h"
#include "gui/app/passwordscreen.h"
#include "gui/platform/messages.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/screenparts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kWrongOldPassword = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed =
    QStringLiteral("Attenzione: la nuova password non \u00E8 stata confermata correttamente. E' necessario reinserire "
                   "entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeFailure =
    QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di modifica "
                   "della password. Si consiglia di reinstallare il software.");

// True when the field holds something besides blanks, so "   " counts as empty and spaces alone
// never enable OK.
bool filled(const QLineEdit* field)
{
    return !ShortText::trimmed(field->text()).isEmpty();
}

} // namespace

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* parent)
    : ApplicationScreen(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Cambia password"));

    auto* picture = new Picture(QStringLiteral("imgChiave"), QStringLiteral(":/app/key.svg"), QSize(96, 96), this);
    txtPasswordOld = makePasswordField(QStringLiteral("txtPasswordOld"), QStringLiteral("effPasswordOld"), this);
    txtPasswordNew = makePasswordField(QStringLiteral("txtPasswordNew"), QStringLiteral("effPasswordNew"), this);
    txtConferma = makePasswordField(QStringLiteral("txtConferma"), QStringLiteral("effConferma"), this);
    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral(":/icons/check.svg"), QStringLiteral("OK"), this);
    cmdEsci = new PictureButton(QStringLiteral("cmdEsci"), QStringLiteral(":/icons/exit.svg"), QStringLiteral("Chiudi"),
                                this);
    // Starts disabled because the fields start empty; updateOK takes over once any text changes.
    cmdOK->setEnabled(false);

    auto* fields = new QFormLayout;
    fields->setVerticalSpacing(12);
    fields->setHorizontalSpacing(14);
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->addRow(QStringLiteral("Vecchia password:"), txtPasswordOld);
    fields->addRow(QStringLiteral("Nuova password:"), txtPasswordNew);
    fields->addRow(QStringLiteral("Conferma nuova password:"), txtConferma);

    layoutPasswordScreen(this, picture, fields, nullptr, cmdOK, cmdEsci);
    setFixedSize(560, 265);

    // An edit in any of the three fields re-runs updateOK, so OK always reflects all three at
    // once.
    for (QLineEdit* field : {txtPasswordOld, txtPasswordNew, txtConferma})
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    EnterChain::link({txtPasswordOld, txtPasswordNew, txtConferma});
    connect(cmdOK, &QToolButton::clicked, this, &TfrmCambiaPassword::changePassword);
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
}

void TfrmCambiaPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(this);
    // Clearing on every show makes a reopened window start blank; clearing also emits textChanged,
    // which disables OK again.
    for (QLineEdit* field : {txtPasswordOld, txtPasswordNew, txtConferma})
        field->clear();
    txtPasswordOld->setFocus(Qt::OtherFocusReason);
}

void TfrmCambiaPassword::updateOK()
{
    cmdOK->setEnabled(filled(txtPasswordOld) && filled(txtPasswordNew) && filled(txtConferma));
}

void TfrmCambiaPassword::changePassword()
{
    // Without a readable stored password the old one cannot be checked at all, so this is an
    // error, not a wrong entry.
    const std::optional<QString> stored = Password::stored();
    if (!stored) {
        Messages::error(this, kChangeFailure);
        return;
    }
    // On a wrong old password only that field is cleared; the two new values stay as typed.
    if (!Password::matches(txtPasswordOld->text(), *stored)) {
        Messages::warning(this, kWrongOldPassword);
        txtPasswordOld->clear();
        txtPasswordOld->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The comparison is on trimmed text, so "abc " confirms "abc", while the untrimmed new field
    // is what gets stored below.
    if (ShortText::trimmed(txtPasswordNew->text()) != ShortText::trimmed(txtConferma->text())) {
        Messages::warning(this, kNotConfirmed);
        // Both new fields are cleared and focus goes to the first of them, so both values must be
        // typed again, as the message says.
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus(Qt::OtherFocusReason);
        return;
    }
    // If the write fails, the window stays open with its fields as typed.
    if (!Password::store(txtPasswordNew->text())) {
        Messages::error(this, kChangeFailure);
        return;
    }
    Messages::information(this, kChanged);
    // Closes only after the success message has been dismissed.
    close();
}
