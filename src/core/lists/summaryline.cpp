#include "core/lists/summaryline.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <algorithm>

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

namespace {

// Appends the value of one piece straight from the record's bytes, as PadColumn (or LastColumn) would
// make it from the field's text: a list of 100,000 records builds no string per field.
void appendValue(QString& line, const char* record, const FieldSpec& field, int width)
{
    const char* text = record + field.offset + 1;
    const int length = std::min<int>(static_cast<unsigned char>(record[field.offset]), field.capacity);
    const auto byteAt = [text](int i) { return static_cast<unsigned char>(text[i]); };
    int begin = 0;
    int end = length;
    while (begin < end && byteAt(begin) <= 32)
        ++begin;
    while (end > begin && byteAt(end - 1) <= 32)
        --end;
    if (width != LinePiece::kLastValue)
        end = std::min(end, begin + width);
    const qsizetype start = line.size();
    Cp1252::appendDecoded(line, text + begin, end - begin);
    for (qsizetype i = start; i < line.size(); ++i) {
        if (line.at(i).unicode() < 32)
            line[i] = u' ';
    }
    if (width != LinePiece::kLastValue)
        line.resize(start + width, u' ');
}

} // namespace

QString LineLayout::build(const char* bytes) const
{
    QString line;
    line.reserve(m_expectedLength);
    for (const LinePiece& piece : m_pieces) {
        line += piece.label;
        appendValue(line, bytes, m_record->field(piece.field), piece.width);
    }
    return line;
}

QString LineLayout::build(const Record& record) const
{
    Q_ASSERT(&record.layout() == m_record);
    return build(record.bytes().constData());
}
