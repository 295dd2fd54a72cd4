#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// A ShortText of capacity n is n + 1 bytes: a length byte, then the characters in Windows-1252.
namespace ShortText {

// Removes leading and trailing characters of code 32 or less.
QString trimmed(const QString& text);

// Writes the screen text into the field at `field` (capacity + 1 bytes): trimmed, encoded, cut to capacity.
void store(char* field, int capacity, const QString& text);

// Reads the field at `field`; a length byte beyond the capacity counts as the capacity.
QString read(const char* field, int capacity);
// The same characters, not trimmed.
QString readUntrimmed(const char* field, int capacity);

// Convenience forms on a standalone field.
QByteArray ToShortText(const QString& text, int capacity);
QString FromShortText(const QByteArray& field);

// Folds A-Z to a-z only: the program's case-insensitive comparisons leave accented letters as they are.
QString foldAsciiCase(const QString& text);
QString upperAscii(const QString& text);

// True when `capitals` (Windows-1252 bytes whose a-z are already A-Z) occurs in the Windows-1252 `text`
// with its a-z taken as A-Z: the same as upperAscii on both decoded texts, without decoding. Empty
// `capitals` never occur.
bool holdsCapitals(std::string_view text, std::string_view capitals);

} // namespace ShortText
