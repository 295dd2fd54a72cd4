#pragma once

#include <QChar>

#include <functional>

class QLineEdit;

// Typing rules of input fields. Editing and navigation keys (Backspace, Delete, arrows, Home/End,
// Tab, Enter, Escape) and shortcuts such as Ctrl+V always pass; a typed character passes only when
// the rule accepts it.
namespace KeyFilter {

using CharRule = std::function<bool(QChar)>;

void install(QLineEdit* field, CharRule accept);

// Common rules.
void digitsOnly(QLineEdit* field);
void digitsAndComma(QLineEdit* field);
// Letters a-z typed become A-Z as they are typed (other characters unchanged).
void upperCaseWhileTyping(QLineEdit* field);

} // namespace KeyFilter
