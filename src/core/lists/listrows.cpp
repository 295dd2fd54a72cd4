#include "core/lists/listrows.h"

#include "core/lists/keysort.h"
#include "core/store/cp1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

using FoldTable = std::array<unsigned char, 256>;

constexpr FoldTable foldTable(char from, char to)
{
    FoldTable table{};
    for (int byte = 0; byte < 256; ++byte)
        table[size_t(byte)] =
            (byte >= from && byte <= from + 25) ? (unsigned char)(byte - from + to) : (unsigned char)byte;
    return table;
}

constexpr FoldTable kToCapitals = foldTable('a', 'A');
constexpr FoldTable kToSmall = foldTable('A', 'a');

// A value's length comes before its bytes: one byte below 255, else 255 and four bytes.
constexpr unsigned char kLongValue = 255;

void writeLength(QByteArray& out, qsizetype length)
{
    if (length < kLongValue) {
        out.append(char(length));
        return;
    }
    const quint32 wide = quint32(length);
    out.append(char(kLongValue));
    out.append(reinterpret_cast<const char*>(&wide), sizeof wide);
}

// The length at `p`; moves `p` to the value's first byte.
qsizetype readLength(const char*& p)
{
    const auto first = static_cast<unsigned char>(*p++);
    if (first < kLongValue)
        return first;
    quint32 wide = 0;
    std::memcpy(&wide, p, sizeof wide);
    p += sizeof wide;
    return qsizetype(wide);
}

QByteArray codePageBytes(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int byte = (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? int(c) : Cp1252::byteFor(c);
        bytes[i] = byte < 0 ? '?' : char(byte);
    }
    return bytes;
}

} // namespace

ListRows::ListRows(const LineLayout& layout, LineOrder order, Fold fold)
    : m_order(order), m_fold(fold == Fold::ToCapitals ? kToCapitals.data() : kToSmall.data())
{
    for (const LinePiece& piece : layout.pieces()) {
        const FieldSpec& field = layout.record().field(piece.field);
        m_columns.append({codePageBytes(piece.label), piece.width, field.offset, field.capacity});
        m_labelsAndWidths += piece.label.size() + std::max(piece.width, 0);
    }
}

ListRows::ListRows(LineOrder order, Fold fold)
    : m_order(order), m_fold(fold == Fold::ToCapitals ? kToCapitals.data() : kToSmall.data())
{
    m_columns.append({QByteArray(), LinePiece::kLastValue, -1, 0});
}

void ListRows::reserve(qsizetype rows)
{
    m_rows.reserve(size_t(rows));
}

void ListRows::appendValue(const char* bytes, qsizetype length)
{
    writeLength(m_values, length);
    const qsizetype start = m_values.size();
    m_values.append(bytes, length);
    // A control character inside a value (only a damaged record holds one) would break the line or the
    // printout: it shows as a space.
    char* value = m_values.data() + start;
    for (qsizetype i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(value[i]) < 32)
            value[i] = ' ';
    }
}

void ListRows::append(qint64 position, const char* record)
{
    Q_ASSERT(m_columns.first().fieldOffset >= 0);
    m_rows.push_back({position, m_values.size()});
    qsizetype lineLength = m_labelsAndWidths;
    for (const Column& column : std::as_const(m_columns)) {
        const char* text = record + column.fieldOffset + 1;
        const int stored = std::min<int>(static_cast<unsigned char>(record[column.fieldOffset]), column.fieldCapacity);
        const auto byteAt = [text](int i) { return static_cast<unsigned char>(text[i]); };
        int begin = 0;
        int end = stored;
        while (begin < end && byteAt(begin) <= 32)
            ++begin;
        while (end > begin && byteAt(end - 1) <= 32)
            --end;
        if (column.width != LinePiece::kLastValue)
            end = std::min(end, begin + column.width);
        else
            lineLength += end - begin;
        appendValue(text + begin, end - begin);
    }
    m_longest = std::max(m_longest, lineLength);
}

void ListRows::appendLine(qint64 position, const QString& line)
{
    Q_ASSERT(m_columns.size() == 1 && m_columns.first().fieldOffset < 0);
    m_rows.push_back({position, m_values.size()});
    const QByteArray bytes = codePageBytes(line);
    writeLength(m_values, bytes.size());
    m_values.append(bytes);
    m_longest = std::max(m_longest, line.size());
}

void ListRows::clear()
{
    m_values = QByteArray();
    std::vector<Row>().swap(m_rows);
    m_longest = 0;
}

void ListRows::lineBytes(qsizetype row, QByteArray& out) const
{
    out.resize(0);
    const char* p = m_values.constData() + m_rows[size_t(row)].offset;
    for (const Column& column : m_columns) {
        out.append(column.label);
        const qsizetype length = readLength(p);
        out.append(p, length);
        p += length;
        if (column.width != LinePiece::kLastValue)
            out.append(column.width - length, ' ');
    }
}

QString ListRows::line(qsizetype row) const
{
    QByteArray bytes;
    lineBytes(row, bytes);
    return Cp1252::decode(bytes);
}

QStringList ListRows::lines() const
{
    QStringList all;
    all.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        all.append(line(row));
    return all;
}

bool ListRows::lineHolds(qsizetype row, const QByteArray& capitals, QByteArray& scratch) const
{
    if (capitals.isEmpty())
        return false;
    lineBytes(row, scratch);
    const auto* text = reinterpret_cast<const unsigned char*>(scratch.constData());
    const auto* needle = reinterpret_cast<const unsigned char*>(capitals.constData());
    const qsizetype last = scratch.size() - capitals.size();
    for (qsizetype start = 0; start <= last; ++start) {
        qsizetype i = 0;
        while (i < capitals.size() && kToCapitals[text[start + i]] == needle[i])
            ++i;
        if (i == capitals.size())
            return true;
    }
    return false;
}

qsizetype ListRows::bytesUsed() const
{
    return m_values.capacity() + qsizetype(m_rows.capacity() * sizeof(Row));
}

// The sort key of a row is its line without the labels, which every line shares at the same places: each
// column's value folded and padded to its width, then the last value. Keys compare as the whole lines do.

qsizetype ListRows::keyLength(const char* values) const
{
    qsizetype length = 0;
    for (const Column& column : m_columns) {
        const qsizetype valueLength = readLength(values);
        values += valueLength;
        length += column.width == LinePiece::kLastValue ? valueLength : column.width;
    }
    return length;
}

quint64 ListRows::keyWord(const char* values, qsizetype from) const
{
    quint64 word = 0;
    int filled = 0;
    qsizetype columnStart = 0;
    for (const Column& column : m_columns) {
        const qsizetype valueLength = readLength(values);
        const qsizetype keyWidth = column.width == LinePiece::kLastValue ? valueLength : column.width;
        for (qsizetype i = std::max(from, columnStart); i < columnStart + keyWidth && filled < KeySort::kStep;
             ++i, ++filled) {
            const qsizetype at = i - columnStart;
            const unsigned char byte = at < valueLength ? m_fold[static_cast<unsigned char>(values[at])] : ' ';
            word = word << 8 | byte;
        }
        if (filled == KeySort::kStep)
            return word;
        values += valueLength;
        columnStart += keyWidth;
    }
    return filled == 0 ? 0 : word << (8 * (KeySort::kStep - filled));
}

void ListRows::sort()
{
    if (m_order != LineOrder::Sorted || m_rows.size() < 2)
        return;
    std::vector<KeySort::Handle> handles(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const char* values = m_values.constData() + m_rows[i].offset;
        handles[i] = {keyWord(values, 0), quint32(keyLength(values)), quint32(i)};
    }
    KeySort::sortHandles(handles, [this](const KeySort::Handle& handle, qsizetype depth) {
        return keyWord(m_values.constData() + m_rows[handle.index].offset, KeySort::kStep * depth);
    });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (const KeySort::Handle& handle : handles)
        sorted.push_back(m_rows[handle.index]);
    m_rows.swap(sorted);
}
