#pragma once

#include <QString>

#include <functional>

class QComboBox;

// The income summary's drop-down boxes take no typing: a value is chosen from the list (with the mouse,
// or the up and down arrows, Page Up and Page Down, F4 and Alt+Down). Enter runs `onEnter`, Backspace or
// Delete empties the box, the left and right arrows pass, Tab moves on, every other key is discarded, and
// nothing can be pasted or dropped in. Entering the box selects none of its text; leaving it empties it
// when `valid` refuses its text.
namespace DropDownKeys {

void install(QComboBox* box, std::function<void()> onEnter, std::function<bool(const QString&)> valid);

} // namespace DropDownKeys
