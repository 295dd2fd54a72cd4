/*
 * Turns the lookup of a typed note code into what the screen shows. An archive failure becomes an
 * error box and an empty result. Found and NoYear outcomes go back to the caller. Any other
 * outcome is shown as a message, and then the field's text is selected for another try.
 */
#include "gui/notes/notescan.h"

#include "core/store/archivio.h"
#include "gui/platform/messages.h"

#include <QLineEdit>

namespace NoteScan {

const QString kYearNeeded = QStringLiteral("Attenzione: indicare anche l'anno della nota (ad esempio 2026-125).");

std::optional<NoteLookup::Outcome> lookUp(QWidget* parent, QLineEdit* field, const QString& chosenYear)
{
    using Kind = NoteLookup::Outcome::Kind;
    NoteLookup::Outcome outcome;
    try {
        outcome = NoteLookup::lookUp(field->text(), chosenYear);
    } catch (const ArchiveError&) {
        Messages::error(parent, kArchiveFailureMessage);
        return std::nullopt;
    }
    if (outcome.kind == Kind::Found || outcome.kind == Kind::NoYear)
        return outcome;
    if (outcome.kind == Kind::Unreadable)
        Messages::warning(parent, outcome.message);
    else
        Messages::information(parent, outcome.message);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return std::nullopt;
}

} // namespace NoteScan
