#include "core/lists/radixsort.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace RadixSort {

namespace {

constexpr size_t kBuckets = 256;

// Below this many items a comparison sort is cheaper than counting bytes.
constexpr ptrdiff_t kCountingFrom = 64;

unsigned byteOf(quint64 word, int byte)
{
    return unsigned(word >> (8 * byte)) & 0xFF;
}

// One stable counting pass: the items from `from` into `to`, ordered by `digitOf(item)`.
template <typename DigitOf>
void countingPass(const Item* from, Item* to, size_t count, std::array<quint32, kBuckets>& counts,
                  const DigitOf& digitOf)
{
    quint32 start = 0;
    for (quint32& bucket : counts)
        start += std::exchange(bucket, start);
    for (size_t i = 0; i < count; ++i)
        to[counts[digitOf(from[i])]++] = from[i];
}

// The digits of a key, least significant first, `wordCount` words of eight bytes taken by `wordOf(item, w)`
// (w = 0 the most significant): the passes go over the bytes that differ between the items only.
template <int kMaxWords, typename WordOf>
void radixSort(Item* begin, Item* end, int wordCount, Item* scratch, const WordOf& wordOf)
{
    const size_t count = size_t(end - begin);
    std::array<quint64, kMaxWords> varying{};
    for (const Item* item = begin + 1; item != end; ++item) {
        for (int w = 0; w < wordCount; ++w)
            varying[size_t(w)] |= wordOf(*item, w) ^ wordOf(*begin, w);
    }
    struct Digit
    {
        int word;
        int byte;
    };
    std::array<Digit, kMaxWords * 8> digits{};
    int digitCount = 0;
    for (int w = wordCount - 1; w >= 0; --w) {
        for (int b = 0; b < 8; ++b) {
            if (byteOf(varying[size_t(w)], b) != 0)
                digits[size_t(digitCount++)] = {w, b};
        }
    }
    // Only the counts of the digits in use are cleared: a short run sorts with few of them.
    std::array<std::array<quint32, kBuckets>, kMaxWords * 8> counts;
    std::memset(counts.data(), 0, size_t(digitCount) * sizeof counts[0]);
    for (const Item* item = begin; item != end; ++item) {
        for (int d = 0; d < digitCount; ++d)
            ++counts[size_t(d)][byteOf(wordOf(*item, digits[size_t(d)].word), digits[size_t(d)].byte)];
    }
    Item* from = begin;
    Item* to = scratch;
    for (int d = 0; d < digitCount; ++d) {
        const Digit digit = digits[size_t(d)];
        countingPass(from, to, count, counts[size_t(d)],
                     [&](const Item& item) { return byteOf(wordOf(item, digit.word), digit.byte); });
        std::swap(from, to);
    }
    if (from != begin)
        std::memcpy(static_cast<void*>(begin), from, count * sizeof(Item));
}

} // namespace

void sortByKey(Item* begin, Item* end, Item* scratch)
{
    if (end - begin < 2)
        return;
    if (end - begin < kCountingFrom) {
        std::sort(begin, end,
                  [](const Item& a, const Item& b) { return a.key != b.key ? a.key < b.key : a.row < b.row; });
        return;
    }
    radixSort<1>(begin, end, 1, scratch, [](const Item& item, int) { return item.key; });
}

void sortByWords(Item* begin, Item* end, const Words* words, int first, Item* scratch)
{
    if (end - begin < 2)
        return;
    if (end - begin < kCountingFrom) {
        std::sort(begin, end, [&](const Item& a, const Item& b) {
            const Words& wordsA = words[a.slot];
            const Words& wordsB = words[b.slot];
            for (int w = first; w < kWords; ++w) {
                if (wordsA[size_t(w)] != wordsB[size_t(w)])
                    return wordsA[size_t(w)] < wordsB[size_t(w)];
            }
            return a.row < b.row;
        });
        return;
    }
    radixSort<kWords>(begin, end, kWords - first, scratch,
                      [&](const Item& item, int w) { return words[item.slot][size_t(first + w)]; });
}

} // namespace RadixSort
