#pragma once

#include "core/notes/notelookup.h"

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// A note number or a scanned barcode typed into the notes menu or the note editor.
namespace NoteScan {

// A number alone where no year has been chosen.
extern const QString kYearNeeded;

// Looks the code in `field` up, in the year it names or else `chosenYear`. When there is nothing to show
// it says why over `parent` (a warning for a text that is no code, an information message for a note that
// no archive holds, the archive failure message as an error), selects the field's text for the next try
// and returns nothing; a number alone without a chosen year returns the outcome for the caller to handle.
std::optional<NoteLookup::Outcome> lookUp(QWidget* parent, QLineEdit* field, const QString& chosenYear);

} // namespace NoteScan
