#include "core/lists/listrows.h"

#include "core/lists/radixsort.h"
#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr qsizetype kWordBytes = 8;

// A value's length comes before its bytes: one byte below 255, else 255 and four bytes.
constexpr unsigned char kLongValue = 255;

constexpr qsizetype kLengthBytes = 5; // the most a length takes

char* writeLength(char* out, qsizetype length)
{
    if (length < kLongValue) {
        *out = char(length);
        return out + 1;
    }
    const quint32 wide = quint32(length);
    *out = char(kLongValue);
    std::memcpy(out + 1, &wide, sizeof wide);
    return out + kLengthBytes;
}

// Eight key bytes with a-z turned into A-Z (or A-Z into a-z when `first` is 'A'), all at once: a byte
// below 0x80 at least `first` and at most `first` + 25 has its 0x20 bit flipped.
quint64 foldedWord(quint64 word, unsigned char first)
{
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    const quint64 low = word & (0x7F * kOnes);
    const quint64 fromFirst = low + (0x80 - first) * kOnes;
    const quint64 pastLast = low + (0x80 - (first + 26)) * kOnes;
    const quint64 letters = fromFirst & ~pastLast & ~word & (0x80 * kOnes);
    return word ^ (letters >> 2);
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

ListRows::Values::Values(Values&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0))
{
}

ListRows::Values& ListRows::Values::operator=(Values&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

ListRows::Values::~Values()
{
    release();
}

// Large lists live in memory mapped for them, asked to be backed by large pages: a list of a million
// notes then takes its memory in a few dozen page faults rather than tens of thousands.
#ifdef __linux__
namespace {

constexpr size_t kLargePage = size_t(2) << 20;

size_t roundedToLargePages(size_t bytes)
{
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

} // namespace

void ListRows::Values::release()
{
    if (m_data)
        munmap(m_data, size_t(m_capacity));
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

char* ListRows::Values::room(qsizetype extra)
{
    // A word more than asked: the sort reads values a word at a time, also past the last one's end.
    extra += kWordBytes;
    if (m_size + extra > m_capacity) {
        const size_t capacity =
            roundedToLargePages(size_t(std::max<qsizetype>({m_capacity * 3 / 2, m_size + extra, 1})));
        void* grown = m_data ? mremap(m_data, size_t(m_capacity), capacity, MREMAP_MAYMOVE)
                             : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown == MAP_FAILED)
            throw std::bad_alloc();
        madvise(grown, capacity, MADV_HUGEPAGE);
        m_data = static_cast<char*>(grown);
        m_capacity = qsizetype(capacity);
    }
    return m_data + m_size;
}
#else
void ListRows::Values::release()
{
    std::free(m_data);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

char* ListRows::Values::room(qsizetype extra)
{
    // A word more than asked: the sort reads values a word at a time, also past the last one's end.
    extra += kWordBytes;
    if (m_size + extra > m_capacity) {
        const qsizetype capacity = std::max<qsizetype>({m_capacity * 3 / 2, m_size + extra, 64 * 1024});
        char* grown = static_cast<char*>(std::realloc(m_data, size_t(capacity)));
        if (!grown)
            throw std::bad_alloc();
        m_data = grown;
        m_capacity = capacity;
    }
    return m_data + m_size;
}
#endif

ListRows::ListRows(const LineLayout& layout, LineOrder order, Fold fold) : m_order(order), m_foldKind(fold)
{
    for (const LinePiece& piece : layout.pieces()) {
        const FieldSpec& field = layout.record().field(piece.field);
        m_columns.append({codePageBytes(piece.label), piece.width, field.offset, field.capacity});
        m_labelsAndWidths += piece.label.size() + std::max(piece.width, 0);
        m_largestRow += kLengthBytes + (piece.width == LinePiece::kLastValue ? field.capacity : piece.width);
    }
}

ListRows::ListRows(LineOrder order, Fold fold) : m_order(order), m_foldKind(fold)
{
    m_columns.append({QByteArray(), LinePiece::kLastValue, -1, 0});
}

void ListRows::reserve(qsizetype rows)
{
    m_rows.reserve(size_t(rows));
}

void ListRows::addRow(qint64 position)
{
    if (position > std::numeric_limits<quint32>::max() || m_values.size() > std::numeric_limits<quint32>::max())
        throw std::length_error("list too large");
    m_rows.push_back({quint32(position), quint32(m_values.size())});
}

char* ListRows::appendValue(char* out, const char* bytes, qsizetype length)
{
    out = writeLength(out, length);
    // Values are short: copied eight bytes at a time while looking for control characters in the same
    // pass (a library copy of a few bytes costs more than the copying).
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    quint64 controls = 0;
    qsizetype i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, sizeof word);
        std::memcpy(out + i, &word, sizeof word);
        controls |= (word - 32 * kOnes) & ~word & (0x80 * kOnes);
    }
    for (; i < length; ++i) {
        out[i] = bytes[i];
        controls |= static_cast<unsigned char>(bytes[i]) < 32;
    }
    // A control character inside a value (only a damaged record holds one) would break the line or the
    // printout: it shows as a space.
    if (controls) {
        for (i = 0; i < length; ++i) {
            if (static_cast<unsigned char>(out[i]) < 32)
                out[i] = ' ';
        }
    }
    return out + length;
}

void ListRows::append(qint64 position, const char* record)
{
    Q_ASSERT(m_columns.first().fieldOffset >= 0);
    char* const start = m_values.room(m_largestRow);
    addRow(position);
    char* out = start;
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
        out = appendValue(out, text + begin, end - begin);
    }
    m_values.grow(out - start);
    m_longest = std::max(m_longest, lineLength);
}

void ListRows::appendLine(qint64 position, const QString& line)
{
    Q_ASSERT(m_columns.size() == 1 && m_columns.first().fieldOffset < 0);
    const QByteArray bytes = codePageBytes(line);
    char* const start = m_values.room(kLengthBytes + bytes.size());
    addRow(position);
    char* out = writeLength(start, bytes.size());
    std::memcpy(out, bytes.constData(), size_t(bytes.size()));
    m_values.grow(out + bytes.size() - start);
    m_longest = std::max(m_longest, line.size());
}

void ListRows::clear()
{
    m_values.release();
    std::vector<Row>().swap(m_rows);
    m_longest = 0;
}

void ListRows::lineBytes(qsizetype row, QByteArray& out) const
{
    out.resize(0);
    const char* p = valuesOf(size_t(row));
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
    lineBytes(row, scratch);
    return ShortText::holdsCapitals(std::string_view(scratch.constData(), size_t(scratch.size())),
                                    std::string_view(capitals.constData(), size_t(capitals.size())));
}

qsizetype ListRows::bytesUsed() const
{
    return m_values.capacity() + qsizetype(m_rows.capacity() * sizeof(Row));
}

// The sort key of a row is its line without the labels, which every line shares at the same places: each
// column's value folded and padded to its width, then the last value. Keys compare as the whole lines do.

void ListRows::keyWords(const char* values, qsizetype from, quint64* words, int count) const
{
    Q_ASSERT(count <= RadixSort::kWords);
    const qsizetype keyBytes = count * kWordBytes;
    // Bytes go a word at a time, so a copy or padding may run up to a word past its end: into the room the
    // next column then writes over, or past the key's end (the key has a word of room there; the values have
    // as much after every row, see Values::room).
    constexpr char kSpaces[kWordBytes] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    constexpr char kZeros[kWordBytes] = {};
    char key[RadixSort::kWords * kWordBytes + kWordBytes];
    qsizetype filled = 0;
    qsizetype columnStart = 0;
    for (const Column& column : m_columns) {
        const qsizetype valueLength = readLength(values);
        const qsizetype columnEnd =
            columnStart + (column.width == LinePiece::kLastValue ? valueLength : qsizetype(column.width));
        if (columnEnd > from) {
            const qsizetype at = from > columnStart ? from - columnStart : 0;
            const qsizetype taken = std::min(columnEnd - columnStart - at, keyBytes - filled);
            const qsizetype copied = std::clamp<qsizetype>(valueLength - at, 0, taken);
            char* const out = key + filled;
            for (qsizetype i = 0; i < copied; i += kWordBytes)
                std::memcpy(out + i, values + at + i, kWordBytes);
            for (qsizetype i = copied; i < taken; i += kWordBytes)
                std::memcpy(out + i, kSpaces, kWordBytes);
            filled += taken;
            if (filled == keyBytes)
                break;
        }
        values += valueLength;
        columnStart = columnEnd;
    }
    for (qsizetype i = filled; i < keyBytes; i += kWordBytes)
        std::memcpy(key + i, kZeros, kWordBytes);
    const unsigned char firstLetter = m_foldKind == Fold::ToCapitals ? 'a' : 'A';
    for (int i = 0; i < count; ++i)
        words[i] = foldedWord(qFromBigEndian<quint64>(key + i * kWordBytes), firstLetter);
}

// The rows are sorted by their first key bytes, as numbers: all of them by their first eight bytes, then
// each run of rows equal that far by the rest of their first 32, then each run of rows equal that far by their
// next 32, and so on, so a key is looked at only as deep as its run needs. Bytes past a key's end count as
// zeros and no key holds a zero byte: a run whose bytes end in a zero has ended as a whole (equal keys, left in
// file order), and a key that ends where the bytes end has next bytes of zeros, so it comes before the longer
// keys it begins.
void ListRows::sort()
{
    if (m_order != LineOrder::Sorted || m_rows.size() < 2)
        return;
    const size_t count = m_rows.size();
    // The sort's tables in one piece of memory of the values' kind (large pages).
    Values memory;
    char* const tables = memory.room(qsizetype(count * (2 * sizeof(RadixSort::Item) + sizeof(RadixSort::Words))));
    auto* const items = reinterpret_cast<RadixSort::Item*>(tables);
    RadixSort::Item* const scratch = items + count;
    auto* const words = reinterpret_cast<RadixSort::Words*>(scratch + count);
    for (size_t i = 0; i < count; ++i) {
        keyWords(valuesOf(i), 0, words[i].data(), RadixSort::kWords);
        items[i] = {words[i][0], quint32(i), quint32(i)};
    }
    RadixSort::sortByKey(items, items + count, scratch);
    for (size_t run = 0; run < count;) {
        size_t runEnd = run + 1;
        while (runEnd < count && items[runEnd].key == items[run].key)
            ++runEnd;
        RadixSort::sortByWords(items + run, items + runEnd, words, 1, scratch);
        run = runEnd;
    }
    std::vector<std::vector<RadixSort::Words>> deeper;
    sortEqualRuns(items, items + count, words, 1, scratch, deeper);
    // The sorted rows go into the items, so the sort needs no second table of rows.
    static_assert(sizeof(Row) == sizeof(quint64));
    for (size_t i = 0; i < count; ++i)
        std::memcpy(&items[i].key, &m_rows[items[i].row], sizeof(Row));
    for (size_t i = 0; i < count; ++i)
        std::memcpy(&m_rows[i], &items[i].key, sizeof(Row));
}

// Sorts each run of items whose key words (`depth` blocks of them taken so far) are equal, by the next block
// taken out of the values. `deeper` keeps a table of words for each depth, reused from run to run.
void ListRows::sortEqualRuns(RadixSort::Item* begin, RadixSort::Item* end, const RadixSort::Words* words, int depth,
                             RadixSort::Item* scratch, std::vector<std::vector<RadixSort::Words>>& deeper) const
{
    for (RadixSort::Item* run = begin; run != end;) {
        const RadixSort::Words& runWords = words[run->slot];
        RadixSort::Item* runEnd = run + 1;
        while (runEnd != end && words[runEnd->slot] == runWords)
            ++runEnd;
        if (runEnd - run > 1 && (runWords.back() & 0xFF) != 0) {
            if (deeper.size() < size_t(depth))
                deeper.resize(size_t(depth));
            std::vector<RadixSort::Words>& next = deeper[size_t(depth - 1)];
            next.resize(std::max(next.size(), size_t(runEnd - run)));
            const qsizetype from = qsizetype(depth) * RadixSort::kWords * kWordBytes;
            for (RadixSort::Item* item = run; item != runEnd; ++item) {
                item->slot = quint32(item - run);
                keyWords(valuesOf(item->row), from, next[item->slot].data(), RadixSort::kWords);
            }
            RadixSort::sortByWords(run, runEnd, next.data(), 0, scratch);
            sortEqualRuns(run, runEnd, next.data(), depth + 1, scratch, deeper);
        }
        run = runEnd;
    }
}
