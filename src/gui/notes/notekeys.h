#pragma once

#include <functional>

class QLineEdit;

// The typing rules of the note editor's amount and date fields.
namespace NoteKeys {

// An amount field: every key first runs `anyKey` (the total goes stale), even a discarded one; Enter runs
// `enter` and nothing else; Backspace, Delete, the left and right arrows, the digits and the comma act
// normally, as do Tab and the clipboard shortcuts; every other key is discarded. Leaving the field to
// another control normalises it (normaliseAmount).
void installAmount(QLineEdit* field, std::function<void()> anyKey, std::function<void()> enter);

// The amount as it stands once the field is left: empty, two decimals, or "0,00" when unreadable.
void normaliseAmount(QLineEdit* field);

// A read-only date field filled by the program: Backspace or Delete empties it, Tab moves on, and any
// other key (Enter included) runs `openCalendar`.
void installDate(QLineEdit* field, std::function<void()> openCalendar);

} // namespace NoteKeys
