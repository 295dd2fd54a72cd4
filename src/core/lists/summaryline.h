#pragma once

#include "core/store/record.h"

#include <QList>
#include <QString>

#include <initializer_list>

// A summary line is a fixed sequence of labels and values in a monospaced font: every value but the
// last is a column of fixed width, so the labels line up down the list.

// The text trimmed, then cut to its first `width` characters or padded with spaces to `width`.
QString PadColumn(const QString& text, int width);

// The last value of a line: trimmed only.
QString LastColumn(const QString& text);

// One piece of a line: a literal label, then a record field as a column of `width` characters,
// or trimmed only when `width` is kLastValue.
struct LinePiece
{
    static constexpr int kLastValue = -1;
    QString label;
    int field;
    int width;
};

// The line of one record type, built from a table of pieces.
class LineLayout
{
public:
    LineLayout(const RecordLayout& record, std::initializer_list<LinePiece> pieces);

    const RecordLayout& record() const { return *m_record; }
    const QList<LinePiece>& pieces() const { return m_pieces; }
    // `bytes` points at one whole record of the layout.
    QString build(const char* bytes) const;
    QString build(const Record& record) const;

private:
    const RecordLayout* m_record;
    QList<LinePiece> m_pieces;
    qsizetype m_expectedLength = 0;
};
