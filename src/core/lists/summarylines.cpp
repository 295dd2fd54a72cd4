#include "core/lists/summarylines.h"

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

// How many key bytes the sort takes at one depth.
constexpr qsizetype kStep = 8;

// Where a line stands while the list sorts: eight key bytes at the depth the sort has reached, as one
// number, where the line's characters are, its length and its place in file order.
struct Handle
{
    quint64 word;
    const QChar* text;
    quint32 length;
    quint32 index;
};

// Eight key bytes from character `from` on, big-endian, zeros past the end of the line. Sets `uncoded`
// for a character the code page lacks.
quint64 keyWord(const Handle& handle, qsizetype from, bool& uncoded)
{
    quint64 word = 0;
    for (qsizetype i = from; i < from + 8; ++i) {
        int byte = 0;
        if (i < handle.length) {
            const char16_t c = handle.text[i].unicode();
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

void takeKeyAt(Handle& handle, qsizetype depth, bool& uncoded)
{
    handle.word = keyWord(handle, kStep * depth, uncoded);
}

// Sorts the handles by their lines' keys eight bytes at a time: a range is sorted by its key bytes at
// one depth, and each run of equal bytes goes one depth further, so every comparison is between numbers
// held in the handles and each line is read only as deep as it must be. A key that ends within the
// bytes of its depth is a prefix of every longer key of its run, so the run's ended keys come first, by
// length; equal keys keep their file order. False when a line holds a character the code page lacks.
bool sortByKey(std::vector<Handle>& handles)
{
    struct Range
    {
        size_t begin;
        size_t end;
        qsizetype depth;
    };
    const auto sameBytes = [](const Handle& a, const Handle& b) { return a.word == b.word; };
    const auto byBytes = [](const Handle& a, const Handle& b) {
        return a.word != b.word ? a.word < b.word : a.index < b.index;
    };
    const auto byLength = [](const Handle& a, const Handle& b) {
        return a.length != b.length ? a.length < b.length : a.index < b.index;
    };
    bool uncoded = false;
    for (Handle& handle : handles)
        takeKeyAt(handle, 0, uncoded);
    std::vector<Range> pending{{0, handles.size(), 0}};
    while (!pending.empty() && !uncoded) {
        const Range range = pending.back();
        pending.pop_back();
        std::sort(handles.begin() + qsizetype(range.begin), handles.begin() + qsizetype(range.end), byBytes);
        const quint32 reached = quint32(kStep * (range.depth + 1));
        for (size_t run = range.begin; run < range.end;) {
            size_t runEnd = run + 1;
            while (runEnd < range.end && sameBytes(handles[runEnd], handles[run]))
                ++runEnd;
            if (runEnd - run > 1) {
                const auto runFirst = handles.begin() + qsizetype(run);
                const auto runLast = handles.begin() + qsizetype(runEnd);
                const auto middle = std::stable_partition(runFirst, runLast,
                                                          [reached](const Handle& h) { return h.length <= reached; });
                std::sort(runFirst, middle, byLength);
                for (auto h = middle; h != runLast; ++h)
                    takeKeyAt(*h, range.depth + 1, uncoded);
                if (runLast - middle > 1)
                    pending.push_back({size_t(middle - handles.begin()), runEnd, range.depth + 1});
            }
            run = runEnd;
        }
    }
    return !uncoded;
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
    std::vector<Handle> handles(size_t(m_lines.size()));
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        handles[size_t(i)] = {0, m_lines.at(i).constData(), quint32(m_lines.at(i).size()), quint32(i)};
    if (!sortByKey(handles)) {
        std::stable_sort(m_lines.begin(), m_lines.end(), lineLess);
        return;
    }
    QStringList sorted;
    sorted.reserve(m_lines.size());
    for (const Handle& handle : handles)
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
