#include "core/lists/listrows.h"

#include "core/lists/keypacking.h"
#include "core/lists/radixsort.h"
#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr qsizetype kWordBytes = 8;
constexpr qsizetype kKeyBlockBytes = RadixSort::kWords * kWordBytes; // the key bytes a sort takes at a time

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
      m_capacity(std::exchange(other.m_capacity, 0)), m_pages(other.m_pages)
{
}

ListRows::Values& ListRows::Values::operator=(Values&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_pages = other.m_pages;
    }
    return *this;
}

ListRows::Values::~Values()
{
    release();
}

// Large lists live in memory mapped for them, asked to be backed by large pages: a list of a million
// notes then takes its memory in a few dozen page faults rather than tens of thousands. The sort's tables,
// held for a moment, take small pages: new large pages can cost more to come by than the faults they save.
//
// Memory a list or a sort gives back is kept for the next one, up to two mappings of moderate size: a search
// run again then writes into memory already in place, where new memory would first be cleared by the system.
// Larger mappings go back at once, so a closed list of a million notes leaves nothing held.
#ifdef __linux__
namespace {

constexpr size_t kLargePage = size_t(2) << 20;

size_t roundedToLargePages(size_t bytes)
{
    return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

class SpareMappings
{
public:
    struct Mapping
    {
        void* data = nullptr;
        size_t size = 0;
    };

    // Never destroyed: a list that outlives the program's statics still gives its memory back here.
    static SpareMappings& instance()
    {
        static auto* const spares = new SpareMappings;
        return *spares;
    }

    // Keeps `mapping` in place of a smaller one, or unmaps it (or the one it replaces).
    void giveBack(Mapping mapping)
    {
        if (mapping.size <= kKeptAtMost) {
            const std::lock_guard lock(m_mutex);
            Mapping* smallest = &m_kept[0];
            for (Mapping& kept : m_kept) {
                if (kept.size < smallest->size)
                    smallest = &kept;
            }
            if (smallest->size < mapping.size)
                std::swap(*smallest, mapping);
        }
        if (mapping.data)
            munmap(mapping.data, mapping.size);
    }

    // The largest mapping kept, if any.
    Mapping take()
    {
        const std::lock_guard lock(m_mutex);
        Mapping* largest = &m_kept[0];
        for (Mapping& kept : m_kept) {
            if (kept.size > largest->size)
                largest = &kept;
        }
        return std::exchange(*largest, {});
    }

private:
    static constexpr size_t kKeptAtMost = size_t(32) << 20;
    std::mutex m_mutex;
    std::array<Mapping, 2> m_kept{};
};

} // namespace

void ListRows::Values::release()
{
    if (m_data)
        SpareMappings::instance().giveBack({m_data, size_t(m_capacity)});
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

char* ListRows::Values::room(qsizetype extra)
{
    // A block of key bytes more than asked: the sort reads values a block at a time, also past the last one's end.
    extra += kKeyBlockBytes;
    if (!m_data) {
        const SpareMappings::Mapping spare = SpareMappings::instance().take();
        m_data = static_cast<char*>(spare.data);
        m_capacity = qsizetype(spare.size);
    }
    if (m_size + extra > m_capacity) {
        const size_t capacity =
            roundedToLargePages(size_t(std::max<qsizetype>({m_capacity * 3 / 2, m_size + extra, 1})));
        void* grown = m_data ? mremap(m_data, size_t(m_capacity), capacity, MREMAP_MAYMOVE)
                             : mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (grown == MAP_FAILED)
            throw std::bad_alloc();
        if (m_pages == Pages::Large)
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
    // A block of key bytes more than asked: the sort reads values a block at a time, also past the last one's end.
    extra += kKeyBlockBytes;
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
        // A value's last bytes can be copied as a whole word where the record goes on a word past the field.
        const bool wordPastField = field.offset + 1 + field.capacity + kWordBytes <= layout.record().size();
        m_columns.append({codePageBytes(piece.label), piece.width, field.offset, field.capacity, wordPastField});
        m_labelsAndWidths += piece.label.size() + std::max(piece.width, 0);
        m_largestRow += kLengthBytes + (piece.width == LinePiece::kLastValue ? field.capacity : piece.width);
    }
}

ListRows::ListRows(LineOrder order, Fold fold) : m_order(order), m_foldKind(fold)
{
    m_columns.append({QByteArray(), LinePiece::kLastValue, -1, 0, false});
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

char* ListRows::appendValue(char* out, const char* bytes, qsizetype length, bool wordPastValue)
{
    out = writeLength(out, length);
    // Values are short: copied eight bytes at a time while looking for control characters in the same
    // pass (a library copy of a few bytes costs more than the copying). The last bytes go as a whole word
    // where a word can be read past the value: what it writes past the value's end the next value writes over,
    // or it falls in the room after the row (see Values::room).
    constexpr quint64 kOnes = 0x0101010101010101ULL;
    const auto controlsIn = [](quint64 word) { return (word - 32 * kOnes) & ~word & (0x80 * kOnes); };
    quint64 controls = 0;
    qsizetype i = 0;
    for (; i + kWordBytes <= length; i += kWordBytes) {
        const quint64 word = qFromLittleEndian<quint64>(bytes + i);
        qToLittleEndian(word, out + i);
        controls |= controlsIn(word);
    }
    if (i < length && wordPastValue) {
        const quint64 word = qFromLittleEndian<quint64>(bytes + i);
        qToLittleEndian(word, out + i);
        const quint64 pastValue = ~quint64(0) << (8 * (length - i));
        controls |= controlsIn((word & ~pastValue) | (' ' * kOnes & pastValue));
    } else {
        for (; i < length; ++i) {
            out[i] = bytes[i];
            controls |= static_cast<unsigned char>(bytes[i]) < 32;
        }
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
        out = appendValue(out, text + begin, end - begin, column.wordPastField);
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
    // Each piece is copied as a whole block of key bytes, whatever its length, and the next piece written
    // over what ran past its end: a value's copy may read a block past the value (the values have that much
    // room after every row, see Values::room) and the key has a block of room after its end.
    static constexpr std::array<char, kKeyBlockBytes> kSpaces = [] {
        std::array<char, kKeyBlockBytes> spaces{};
        spaces.fill(' ');
        return spaces;
    }();
    static constexpr std::array<char, kKeyBlockBytes> kZeros{};
    char key[2 * kKeyBlockBytes];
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
            std::memcpy(out, values + std::min(at, valueLength), kKeyBlockBytes);
            std::memcpy(out + copied, kSpaces.data(), kKeyBlockBytes);
            filled += taken;
            if (filled == keyBytes)
                break;
        }
        values += valueLength;
        columnStart = columnEnd;
    }
    std::memcpy(key + filled, kZeros.data(), kKeyBlockBytes);
    const unsigned char firstLetter = m_foldKind == Fold::ToCapitals ? 'a' : 'A';
    for (int i = 0; i < count; ++i)
        words[i] = foldedWord(qFromBigEndian<quint64>(key + i * kWordBytes), firstLetter);
}

// The rows are sorted by their first key bytes, as numbers: all of them by their first 32 bytes, packed (see
// KeyPacking) and counted a byte at a time, then each run of rows equal that far by their next 32, and so on,
// so a key is looked at only as deep as its run needs. Bytes past a key's end count as zeros and no key holds
// a zero byte: a run whose bytes end in a zero has ended as a whole (equal keys, left in file order), and a key
// that ends where the bytes end has next bytes of zeros, so it comes before the longer keys it begins.
void ListRows::sort()
{
    if (m_order != LineOrder::Sorted || m_rows.size() < 2)
        return;
    const size_t count = m_rows.size();
    // The sort's tables in one piece of memory of the values' kind.
    Values memory(Values::Pages::Small);
    char* const tables = memory.room(qsizetype(count * (2 * sizeof(RadixSort::Item) + sizeof(RadixSort::Words))));
    auto* const items = reinterpret_cast<RadixSort::Item*>(tables);
    RadixSort::Item* const scratch = items + count;
    auto* const words = reinterpret_cast<RadixSort::Words*>(scratch + count);
    for (size_t i = 0; i < count; ++i)
        keyWords(valuesOf(i), 0, words[i].data(), RadixSort::kWords);
    const int packedWords = KeyPacking::pack(words, count);
    for (size_t i = 0; i < count; ++i)
        items[i] = {words[i][0], quint32(i), quint32(i)};
    RadixSort::sortByKey(items, items + count, scratch);
    if (packedWords > 1) {
        for (size_t run = 0; run < count;) {
            size_t runEnd = run + 1;
            while (runEnd < count && items[runEnd].key == items[run].key)
                ++runEnd;
            RadixSort::sortByWords(items + run, items + runEnd, words, 1, scratch);
            run = runEnd;
        }
    }
    std::vector<DeeperTables> deeper;
    sortEqualRuns(items, items + count, packedWords > 1 ? words : nullptr, 1, scratch, deeper);
    // The sorted rows go into the items, so the sort needs no second table of rows.
    static_assert(sizeof(Row) == sizeof(quint64));
    for (size_t i = 0; i < count; ++i)
        std::memcpy(&items[i].key, &m_rows[items[i].row], sizeof(Row));
    for (size_t i = 0; i < count; ++i)
        std::memcpy(&m_rows[i], &items[i].key, sizeof(Row));
}

// Sorts each run of items whose key words (`depth` blocks of them taken so far) are equal, by the next block
// taken out of the values. The first block is packed: `words` is null when it fits the items' keys, and its
// last byte tells nothing of where a key ends. `deeper` keeps the tables of each depth, reused from run to run.
// The runs are found first and their rows' values fetched ahead of their use: the rows of a run lie anywhere in
// the values, and waiting for each in turn would cost more than sorting them.
void ListRows::sortEqualRuns(RadixSort::Item* begin, RadixSort::Item* end, const RadixSort::Words* words, int depth,
                             RadixSort::Item* scratch, std::vector<DeeperTables>& deeper) const
{
    // Every item of a run shares its first packed word, kept in the items: comparing it first spares looking up
    // the words of items that differ there.
    const auto equal = [words](const RadixSort::Item& a, const RadixSort::Item& b) {
        return a.key == b.key && (!words || words[a.slot] == words[b.slot]);
    };
    const auto goesOn = [&](const RadixSort::Item& item) {
        return depth == 1 || (words[item.slot].back() & 0xFF) != 0;
    };
    if (deeper.size() < size_t(depth))
        deeper.resize(size_t(depth));
    DeeperTables& tables = deeper[size_t(depth - 1)];
    tables.runs.clear();
    tables.pairs.clear();
    size_t tied = 0;
    for (RadixSort::Item* run = begin; run != end;) {
        RadixSort::Item* runEnd = run + 1;
        while (runEnd != end && equal(*runEnd, *run))
            ++runEnd;
        if (runEnd - run == 2 && goesOn(*run)) {
            tables.pairs.push_back({run, runEnd});
        } else if (runEnd - run > 2 && goesOn(*run)) {
            tables.runs.push_back({run, runEnd});
            tied += size_t(runEnd - run);
        }
        run = runEnd;
    }
    const qsizetype from = depth * kKeyBlockBytes;
    orderPairsAhead(tables.pairs, from);
    if (tied == 0)
        return;
    tables.words.resize(std::max(tables.words.size(), tied));
    takeWordsAhead(tables.runs, from, tables.words.data());
    // The runs are kept apart from the deeper calls, which reuse the tables of the depths below theirs.
    const std::vector<Run> runs = std::move(tables.runs);
    const RadixSort::Words* const nextWords = tables.words.data();
    for (const Run& run : runs) {
        RadixSort::sortByWords(run.begin, run.end, nextWords, 0, scratch);
        sortEqualRuns(run.begin, run.end, nextWords, depth + 1, scratch, deeper);
    }
}

// Puts each pair of items (equal before `from`) in order, comparing their keys from `from` on, block by block.
// Most runs still equal are pairs: comparing them costs less than sorting them.
void ListRows::orderPairsAhead(const std::vector<Run>& pairs, qsizetype from) const
{
    const std::vector<RadixSort::Item*> items = itemsOf(pairs);
    for (size_t i = 0; i < items.size(); i += 2) {
        askAhead(items, i);
        askAhead(items, i + 1);
        if (keyAfter(items[i]->row, items[i + 1]->row, from))
            std::swap(*items[i], *items[i + 1]);
    }
}

// Whether the key of `row` comes after the key of `other`, both taken from `from` on.
bool ListRows::keyAfter(size_t row, size_t other, qsizetype from) const
{
    for (;; from += kKeyBlockBytes) {
        RadixSort::Words words;
        RadixSort::Words otherWords;
        keyWords(valuesOf(row), from, words.data(), RadixSort::kWords);
        keyWords(valuesOf(other), from, otherWords.data(), RadixSort::kWords);
        if (words != otherWords)
            return otherWords < words;
        if ((words.back() & 0xFF) == 0)
            return false;
    }
}

// The key words from `from` on of every item of `runs`, into `words` at consecutive slots (given to the items).
void ListRows::takeWordsAhead(const std::vector<Run>& runs, qsizetype from, RadixSort::Words* words) const
{
    const std::vector<RadixSort::Item*> items = itemsOf(runs);
    for (size_t i = 0; i < items.size(); ++i) {
        askAhead(items, i);
        items[i]->slot = quint32(i);
        keyWords(valuesOf(items[i]->row), from, words[i].data(), RadixSort::kWords);
    }
}

std::vector<RadixSort::Item*> ListRows::itemsOf(const std::vector<Run>& runs)
{
    std::vector<RadixSort::Item*> items;
    for (const Run& run : runs) {
        for (RadixSort::Item* item = run.begin; item != run.end; ++item)
            items.push_back(item);
    }
    return items;
}

// The rows of runs still equal lie anywhere in the values: each is asked of the memory a few items before it is
// read, its entry in the table first, then, once that has come, its values.
void ListRows::askAhead(const std::vector<RadixSort::Item*>& items, size_t at) const
{
    constexpr size_t kAhead = 8;
    if (at + 2 * kAhead < items.size())
        __builtin_prefetch(&m_rows[items[at + 2 * kAhead]->row]);
    if (at + kAhead < items.size())
        __builtin_prefetch(valuesOf(items[at + kAhead]->row));
}
