#pragma once

class QComboBox;
class QLineEdit;

// Typing rules of the customer card that the shared key filters do not cover: texts normalised as a
// whole at every keystroke.
namespace CardFieldRules {

// Leading and trailing spaces removed at every keystroke and again when the field is left (e-mail).
void trimWhileTyping(QLineEdit* field);

// A province box: two characters of free text, trimmed and upper-cased while typing and when left; its list
// selection is cleared whenever it gets the focus, keeping its text.
void provinceBox(QComboBox* box);

} // namespace CardFieldRules
