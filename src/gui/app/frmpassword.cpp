/*
 * Runs the login window: one masked password field, with OK enabled only while it holds non-blank
 * text, and Enter in the field acting like OK. checkPassword reads the stored password and
 * compares it with the typed text. A match emits loggedIn; a mismatch warns, clears and refocuses;
 * an unreadable store shows an error. Esci closes the window and ends the program. Cambia password
 * only emits changePasswordAsked, leaving the switch of screens to whatever is connected to it.
 */
#include "gui/app/frmpassword.h"

#include "core/store/password.h"
#include "core/store/shorttext.h"
#include "gui/app/passwordscreen.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/screenparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure =
    QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di lettura "
                   "della password. Si consiglia di reinstallare il software.");
} // namespace

TfrmPassword::TfrmPassword(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmPassword"));
    setWindowTitle(QStringLiteral(" Brisella - Quadrifogliomx"));

    auto* picture = new Picture(QStringLiteral("imgLucchetto"), QStringLiteral(":/app/lock.svg"), QSize(96, 96), this);
    lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblRigo05->setObjectName(QStringLiteral("lblRigo05"));
    QFont instruction = lblRigo05->font();
    // The instruction is drawn two points above the label's default size.
    instruction.setPointSize(instruction.pointSize() + 2);
    lblRigo05->setFont(instruction);
    txtPassword = makePasswordField(QStringLiteral("txtPassword"), QStringLiteral("effPassword"), this);

    cmdOK = new PictureButton(QStringLiteral("cmdOK"), QStringLiteral(":/icons/check.svg"), QStringLiteral("OK"), this);
    cmdEsci =
        new PictureButton(QStringLiteral("cmdEsci"), QStringLiteral(":/icons/exit.svg"), QStringLiteral("Esci"), this);
    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    // With no focus policy, the button never takes keyboard focus away from the password field and
    // the picture buttons.
    btnCambiaPassword->setFocusPolicy(Qt::NoFocus);
    cmdOK->setEnabled(false);

    auto* entry = new QVBoxLayout;
    entry->addStretch();
    entry->addWidget(lblRigo05);
    entry->addSpacing(6);
    entry->addWidget(txtPassword);
    entry->addStretch();

    layoutPasswordScreen(this, picture, entry, btnCambiaPassword, cmdOK, cmdEsci);
    setFixedSize(500, 215);

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    // Enter runs the check only while OK is enabled, so Enter on a blank field does nothing
    // instead of reporting a wrong password.
    EnterChain::onEnter(txtPassword, [this] {
        if (cmdOK->isEnabled())
            checkPassword();
    });
    connect(cmdOK, &QToolButton::clicked, this, &TfrmPassword::checkPassword);
    // The window is closed first, then the program is ended.
    connect(cmdEsci, &QToolButton::clicked, this, [this] {
        close();
        Shell::endProgram();
    });
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::changePasswordAsked);
}

void TfrmPassword::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    centreOnScreen(this);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // keeps the typed text; a show by the program, such as returning to the login, starts with an
    // empty field.
    if (!event->spontaneous())
        txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}

void TfrmPassword::updateOK()
{
    cmdOK->setEnabled(!ShortText::trimmed(txtPassword->text()).isEmpty());
}

void TfrmPassword::checkPassword()
{
    const std::optional<QString> stored = Password::stored();
    if (!stored) {
        Messages::error(this, kReadFailure);
        return;
    }
    // On a match the field is left as it is; the next non-spontaneous show clears it.
    if (Password::matches(txtPassword->text(), *stored)) {
        emit loggedIn();
        return;
    }
    Messages::warning(this, kWrongPassword);
    txtPassword->clear();
    txtPassword->setFocus(Qt::OtherFocusReason);
}
