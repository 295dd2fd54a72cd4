#include "core/lists/summaryline.h"

#include "core/store/shorttext.h"

namespace {

// A value shown on one line: control characters inside it (only a damaged record holds them)
// would break the line or the printout, so they show as spaces.
QString singleLine(QString text)
{
    for (QChar& c : text) {
        if (c.unicode() < 32)
            c = u' ';
    }
    return text;
}

} // namespace

QString PadColumn(const QString& text, int width)
{
    QString column = singleLine(ShortText::trimmed(text));
    if (column.size() > width)
        column.truncate(width);
    else
        column.append(QString(width - column.size(), u' '));
    return column;
}

QString LastColumn(const QString& text)
{
    return singleLine(ShortText::trimmed(text));
}

LineLayout::LineLayout(const RecordLayout& record, std::initializer_list<LinePiece> pieces)
    : m_record(&record), m_pieces(pieces)
{
    for (const LinePiece& piece : m_pieces)
        m_expectedLength += piece.label.size() + (piece.width > 0 ? piece.width : 40);
}

QString LineLayout::build(const char* bytes) const
{
    QString line;
    line.reserve(m_expectedLength);
    for (const LinePiece& piece : m_pieces) {
        const QString value = m_record->text(bytes, piece.field);
        line += piece.label;
        line += piece.width == LinePiece::kLastValue ? LastColumn(value) : PadColumn(value, piece.width);
    }
    return line;
}

QString LineLayout::build(const Record& record) const
{
    Q_ASSERT(&record.layout() == m_record);
    return build(record.bytes().constData());
}
