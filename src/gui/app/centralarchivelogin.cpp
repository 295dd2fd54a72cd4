/*
 * Connects to the central archive at start-up by looping over connection attempts. A failure that
 * asks for a password opens a masked prompt and retries with the typed password. Any other
 * failure, a cancelled prompt or running out of prompts shows the reason and gives false.
 */
#include "gui/app/centralarchivelogin.h"

#include "core/store/centralarchive.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"

#include <QInputDialog>
#include <QLineEdit>

const char* const CentralArchiveLogin::kUnreachablePrefix = "Impossibile collegarsi all'archivio centrale: ";

namespace {

// Password prompts allowed before the last failure is reported; with 3, the connection is tried at
// most four times, on attempts 0 to 3.
constexpr int kPasswordAttempts = 3;

// The password box, masked; false when the user gives up.
bool askPassword(QString* password, bool again)
{
    QInputDialog dialog;
    dialog.setObjectName(QStringLiteral("dlgPasswordArchivioCentrale"));
    dialog.setWindowTitle(QStringLiteral(" Archivio centrale"));
    dialog.setLabelText(again ? QStringLiteral("Password errata. Password dell'archivio centrale:")
                              : QStringLiteral("Password dell'archivio centrale:"));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annulla"));
    if (Dialogs::exec(&dialog) != QDialog::Accepted)
        return false;
    *password = dialog.textValue();
    return true;
}

} // namespace

namespace CentralArchiveLogin {

bool connect()
{
    if (!CentralArchive::inUse())
        return true;
    bool askedBefore = false;
    for (int attempt = 0;; ++attempt) {
        try {
            CentralArchive::connect();
            return true;
        } catch (const PgConnection::Failure& failure) {
            QString password;
            // askedBefore turns true after the first prompt, so the second and third prompts say
            // the password typed before was refused.
            if (failure.needsPassword() && attempt < kPasswordAttempts && askPassword(&password, askedBefore)) {
                CentralArchive::setPassword(password);
                askedBefore = true;
                continue;
            }
            // A password failure after the third prompt ends here too, with the server's reason
            // after the fixed prefix.
            Messages::error(nullptr, QString::fromUtf8(kUnreachablePrefix) + failure.reason());
            return false;
        }
    }
}

} // namespace CentralArchiveLogin
