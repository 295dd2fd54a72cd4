#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The dates of a note are texts "dd/mm/yyyy". Reading one back is how the reports compare notes by date.
namespace NoteDate {

// The date of a text, trimmed, in the form day/month/year with one or two digits for the day and the
// month and four for the year; nothing for any other text or a day that does not exist (31/04, 29/02 of
// a common year).
std::optional<QDate> read(const QString& text);

} // namespace NoteDate
