#include "core/lists/keypacking.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace KeyPacking {

namespace {

// Above this many values a word stays whole: ranking them would cost a sort of its own.
constexpr size_t kMostValues = 4096;

// The values one key word takes over the rows, while they are few, in an open-addressing table; a value is
// known by the number of its slot there.
class WordValues
{
public:
    static constexpr quint64 kTooMany = ~quint64(0);

    explicit WordValues(size_t rows)
        : m_slots(std::bit_ceil(2 * std::min(rows, kMostValues + 1))), m_mask(m_slots.size() - 1)
    {
    }

    // The slot of `value`, added if new; kTooMany once the word has more values than are worth ranking.
    quint64 add(quint64 value)
    {
        const size_t at = slotOf(value);
        Slot& slot = m_slots[at];
        if (!slot.used) {
            if (m_count == kMostValues)
                return kTooMany;
            slot = {value, 0, true};
            ++m_count;
        }
        return at;
    }

    quint64 valueAt(quint64 slot) const { return m_slots[slot].value; }
    quint64 rankAt(quint64 slot) const { return m_slots[slot].rank; }

    // Gives each value its rank among them; returns the bits a rank takes.
    int rank()
    {
        std::vector<Slot*> inOrder;
        inOrder.reserve(m_count);
        for (Slot& slot : m_slots) {
            if (slot.used)
                inOrder.push_back(&slot);
        }
        std::sort(inOrder.begin(), inOrder.end(), [](const Slot* a, const Slot* b) { return a->value < b->value; });
        for (size_t i = 0; i < inOrder.size(); ++i)
            inOrder[i]->rank = quint32(i);
        return m_count < 2 ? 0 : std::bit_width(m_count - 1);
    }

private:
    struct Slot
    {
        quint64 value;
        quint32 rank;
        bool used;
    };

    size_t slotOf(quint64 value) const
    {
        size_t at = size_t((value * 0x9E3779B97F4A7C15ull) >> 32) & m_mask;
        while (m_slots[at].used && m_slots[at].value != value)
            at = (at + 1) & m_mask;
        return at;
    }

    std::vector<Slot> m_slots;
    size_t m_mask;
    size_t m_count = 0;
};

// Codes of given widths, one after the other from the most significant bit of the first word on.
class BitWriter
{
public:
    void put(quint64 code, int bits)
    {
        if (bits == 0)
            return;
        const int room = 64 - m_used;
        if (bits < room) {
            m_current |= code << (room - bits);
            m_used += bits;
            return;
        }
        const int rest = bits - room;
        m_words[m_next++] = m_current | (code >> rest);
        m_current = rest ? code << (64 - rest) : 0;
        m_used = rest;
    }

    RadixSort::Words words()
    {
        if (m_used)
            m_words[m_next] = m_current;
        return m_words;
    }

private:
    RadixSort::Words m_words{};
    size_t m_next = 0;
    quint64 m_current = 0;
    int m_used = 0;
};

// Gives the rows the slots of their word `w` in `values`, in its place; false, with the rows' words as they
// were, when the word has many values.
bool takeSlots(RadixSort::Words* words, size_t count, size_t w, WordValues& values)
{
    for (size_t row = 0; row < count; ++row) {
        const quint64 slot = values.add(words[row][w]);
        if (slot == WordValues::kTooMany) {
            for (size_t earlier = 0; earlier < row; ++earlier)
                words[earlier][w] = values.valueAt(words[earlier][w]);
            return false;
        }
        words[row][w] = slot;
    }
    return true;
}

// The ranks of every word, which take 64 bits at most together, as one word.
void packIntoOneWord(RadixSort::Words* words, size_t count, const std::vector<WordValues>& values,
                     const std::array<int, RadixSort::kWords>& bits)
{
    std::array<int, RadixSort::kWords> shifts;
    int used = 0;
    for (size_t w = 0; w < bits.size(); ++w) {
        used += bits[w];
        shifts[w] = 64 - used;
    }
    for (size_t row = 0; row < count; ++row) {
        quint64 packed = 0;
        for (size_t w = 0; w < bits.size(); ++w) {
            if (bits[w] != 0)
                packed |= values[w].rankAt(words[row][w]) << shifts[w];
        }
        words[row] = {packed};
    }
}

// The ranks of the first `ranked` words and the other words whole, one after the other.
void packIntoWords(RadixSort::Words* words, size_t count, const std::vector<WordValues>& values,
                   const std::array<int, RadixSort::kWords>& bits, size_t ranked)
{
    for (size_t row = 0; row < count; ++row) {
        BitWriter packed;
        for (size_t w = 0; w < bits.size(); ++w)
            packed.put(w < ranked ? values[w].rankAt(words[row][w]) : words[row][w], bits[w]);
        words[row] = packed.words();
    }
}

} // namespace

// The words are ranked from the first on while each has few values. The words after the first with many stay
// whole: they only order rows that word leaves equal, which are then few, and a list whose first word has many
// values (note numbers) is sorted as it comes, having spent a few thousand lookups on finding that out.
int pack(RadixSort::Words* words, size_t count)
{
    std::vector<WordValues> values;
    values.reserve(RadixSort::kWords);
    size_t ranked = 0;
    for (; ranked < size_t(RadixSort::kWords); ++ranked) {
        if (!takeSlots(words, count, ranked, values.emplace_back(count)))
            break;
    }
    if (ranked == 0)
        return RadixSort::kWords;
    std::array<int, RadixSort::kWords> bits;
    int totalBits = 0;
    for (size_t w = 0; w < bits.size(); ++w) {
        bits[w] = w < ranked ? values[w].rank() : 64;
        totalBits += bits[w];
    }
    if (ranked == bits.size() && totalBits <= 64)
        packIntoOneWord(words, count, values, bits);
    else
        packIntoWords(words, count, values, bits, ranked);
    return (totalBits + 63) / 64;
}

} // namespace KeyPacking
