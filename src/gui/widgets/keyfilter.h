#pragma once

#include <QChar>
#include <QString>

#include <functional>

class QLineEdit;

class QKeyEvent;

// Typing rules of input fields. Enter, Backspace, Delete, the left and right arrows, Tab and Escape
// always pass, and so do the keys that move in or copy the text (Home, End, select all, copy, cut, paste,
// undo); a typed character passes only when the rule accepts it; every other key (Up, Down, other
// shortcuts) is discarded. Text pasted or dropped into the field keeps only the characters the rule accepts.
namespace KeyFilter {

using CharRule = std::function<bool(QChar)>;

// The keys that keep their meaning in every filtered field: Enter, Backspace, Delete, the left and right
// arrows, Tab, Backtab and Escape.
bool passesUnfiltered(int key);

// The keys that edit a field's text without typing a character: those above, Home and End (with Shift too),
// and the shortcuts that select all, copy, cut, paste, undo and redo.
bool isEditingKey(const QKeyEvent* event);

void install(QLineEdit* field, CharRule accept);

// Common rules.
void digitsOnly(QLineEdit* field);
void digitsAndComma(QLineEdit* field);
// Letters a-z typed become A-Z as they are typed (other characters unchanged).
void upperCaseWhileTyping(QLineEdit* field);

// Texts normalised as a whole: the field's text is replaced by rule(text) after every keystroke, or
// when the field is left; the cursor stays on the same character.
using TextRule = std::function<QString(const QString&)>;
void normaliseWhileTyping(QLineEdit* field, TextRule rule);
void normaliseWhenLeft(QLineEdit* field, TextRule rule);
// Leading and trailing spaces removed and a-z turned into A-Z at every keystroke.
void trimAndUpperWhileTyping(QLineEdit* field);

} // namespace KeyFilter
