#pragma once

#include <QString>

#include <functional>

class ListRows;
class SummaryLines;

// The quick find of the list screens: selects the next line holding a piece of text, A-Z and a-z
// taken as equal. The same text again moves on to the next match after the selected line, cycling;
// a new text starts again from the top.
class QuickFind
{
public:
    enum class Status {
        EmptyList, // the list has no lines: the screen says the search does not apply
        Found,
        NotFound,
    };
    struct Result
    {
        Status status;
        // The line to select afterwards: the match, or the selection as it was (line 0 when none was
        // selected). -1 on an empty list.
        qsizetype row;
    };

    // `selectedRow` is -1 when no line is selected. `text` is taken as typed, not trimmed.
    Result find(const SummaryLines& lines, qsizetype selectedRow, const QString& text);
    Result find(const ListRows& rows, qsizetype selectedRow, const QString& text);

    // Forgets the last key, as when the screen is shown.
    void reset() { m_lastKey.clear(); }
    const QString& lastKey() const { return m_lastKey; }

private:
    // `matches(row, needle)` says whether the row's line holds the needle (in capitals).
    Result findRow(qsizetype count, qsizetype selectedRow, const QString& text,
                   const std::function<bool(qsizetype row, const QString& needle)>& matches);

    QString m_lastKey;
};
