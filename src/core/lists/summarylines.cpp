#include "core/lists/summarylines.h"

#include "core/lists/keysort.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <algorithm>
#include <vector>

namespace {

// Appends the sort key of a line: its bytes in the code page with a-z as A-Z. False, with nothing
// appended, when the line holds a character the code page lacks (no line read from an archive does).
bool appendKey(QByteArray& keys, QStringView line)
{
    const qsizetype start = keys.size();
    keys.resize(start + line.size());
    char* key = keys.data() + start;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        int byte = (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? int(c) : Cp1252::byteFor(c);
        if (byte < 0) {
            keys.truncate(start);
            return false;
        }
        if (byte >= 'a' && byte <= 'z')
            byte -= 'a' - 'A';
        key[i] = char(byte);
    }
    return true;
}

// The list's order: keys compare as unsigned bytes, a key that begins a longer one first, which is
// Cp1252::lessByCode on the folded lines.
bool lineLess(const QString& a, const QString& b)
{
    QByteArray keyA;
    QByteArray keyB;
    if (appendKey(keyA, a) && appendKey(keyB, b))
        return keyA < keyB;
    return Cp1252::lessByCode(ShortText::upperAscii(a), ShortText::upperAscii(b));
}

// Eight key bytes of `line` from character `from` on, big-endian, zeros past the end of the line. Sets
// `uncoded` for a character the code page lacks.
quint64 keyWord(QStringView line, qsizetype from, bool& uncoded)
{
    quint64 word = 0;
    for (qsizetype i = from; i < from + KeySort::kStep; ++i) {
        int byte = 0;
        if (i < line.size()) {
            const char16_t c = line[i].unicode();
            byte = (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) ? int(c) : Cp1252::byteFor(c);
            if (byte < 0)
                uncoded = true;
            if (byte >= 'a' && byte <= 'z')
                byte -= 'a' - 'A';
        }
        word = word << 8 | quint8(byte);
    }
    return word;
}

} // namespace

SummaryLines::SummaryLines(LineOrder order) : m_order(order) {}

void SummaryLines::assign(const QStringList& lines)
{
    m_lines = lines;
    if (m_order == LineOrder::Sorted)
        sortLines();
}

void SummaryLines::sortLines()
{
    bool uncoded = false;
    std::vector<KeySort::Handle> handles(size_t(m_lines.size()));
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        handles[size_t(i)] = {keyWord(m_lines.at(i), 0, uncoded), quint32(m_lines.at(i).size()), quint32(i)};
    KeySort::sortHandles(handles, [&](const KeySort::Handle& handle, qsizetype depth) {
        return keyWord(m_lines.at(handle.index), KeySort::kStep * depth, uncoded);
    });
    if (uncoded) {
        std::stable_sort(m_lines.begin(), m_lines.end(), lineLess);
        return;
    }
    QStringList sorted;
    sorted.reserve(m_lines.size());
    for (const KeySort::Handle& handle : handles)
        sorted.append(m_lines.at(handle.index));
    m_lines = std::move(sorted);
}

qsizetype SummaryLines::rowFor(const QString& line) const
{
    if (m_order == LineOrder::File)
        return size();
    return qsizetype(std::upper_bound(m_lines.begin(), m_lines.end(), line, lineLess) - m_lines.begin());
}

qsizetype SummaryLines::insert(const QString& line)
{
    const qsizetype row = rowFor(line);
    m_lines.insert(row, line);
    return row;
}

void SummaryLines::clear()
{
    m_lines.clear();
}

bool SummaryLines::comesBefore(const QString& a, const QString& b)
{
    return lineLess(a, b);
}
