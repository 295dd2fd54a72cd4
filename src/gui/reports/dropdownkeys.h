#pragma once

#include <QString>
#include <functional>

class QComboBox;

#include <QStringList>

// The income summary's drop-down boxes take no free typing: a value is chosen from the list (with the mouse,
// or the up and down arrows, Page Up and Page Down, F4 and Alt+Down) or by typing it, as a combo box's
// keyboard search does (typedChoice). Enter runs `onEnter`, Backspace or Delete empties the box, the left
// and right arrows pass, Tab moves on, every other key is discarded, and nothing can be pasted or dropped
// in. Entering the box selects none of its text; leaving it empties it when `valid` refuses its text.
namespace DropDownKeys {

void install(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid);

// The item that `typed` (the keys typed in a row, without a pause) chooses, or -1: a number chooses the
// item at that place in the list (1 the first: the day 31, the month 12, Dicembre), letters the first item
// that begins with them, in any case. Typing that chooses nothing starts again from its last key.
int typedChoice(const QStringList& items, const QString& typed);

} // namespace DropDownKeys
