#pragma once

#include <QString>

#include <optional>

// The automatic numbering of notes: a new note of a year gets the numbering start plus the number of
// notes already stored in that year's archive.
namespace NoteNumbering {

// The start as stored in the settings: empty (after trimming) means 1; otherwise an optionally signed
// whole decimal number. No value when the text is not such a number.
std::optional<qint64> startValue(const QString& storedStart);

// The number proposed for a new note, as decimal text; no value when the start is not a whole number.
std::optional<QString> proposedNumber(const QString& storedStart, qint64 notesInArchive);

// The numbering start field when it is left: empty becomes "1"; a number is rounded to a whole one
// (Int(v + 0.5), the fraction dropped) and written without leading zeros; a text that is not a
// number, or whose whole number does not fit the field's `maxLength` characters, becomes "1".
QString normaliseStart(const QString& text, int maxLength = 5);

} // namespace NoteNumbering
