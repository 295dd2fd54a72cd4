#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <string_view>

// The dates of a note are texts "dd/mm/yyyy". Reading one back is how the reports compare notes by date.
namespace NoteDate {

// The date of a text, trimmed, in the form day/month/year with one or two digits for the day and the
// month and four for the year; nothing for any other text or a day that does not exist (31/04, 29/02 of
// a common year).
std::optional<QDate> read(const QString& text);
// The same for a date field's stored bytes, already trimmed (RecordLayout::trimmedBytes).
std::optional<QDate> readTrimmedBytes(std::string_view bytes);

} // namespace NoteDate
