#pragma once

#include <QtGlobal>

#include <array>

// Sorting list rows by their keys' first bytes, held as big-endian 64-bit words: stable least-significant-
// digit radix sorts, a byte a pass, that skip every byte all the sorted keys share (text keys of a list
// differ in a few places only), and a comparison sort for short ranges, where counting costs more than
// comparing. Equal keys keep their order, provided the items of a range come in by `row` within equal keys
// (the comparison sort breaks ties by `row`).
namespace RadixSort {

constexpr int kWords = 4; // key words at hand for each item

using Words = std::array<quint64, kWords>;

struct Item
{
    quint64 key;  // the word a whole-list sort goes by
    quint32 row;  // the row's place before the sort
    quint32 slot; // where the item's key words are kept
};

// Sorts [begin, end) by `key`; `scratch` has room for as many items.
void sortByKey(Item* begin, Item* end, Item* scratch);

// Sorts [begin, end) by the words `first` to kWords - 1 of `words[item.slot]`; `scratch` has room for as
// many items.
void sortByWords(Item* begin, Item* end, const Words* words, int first, Item* scratch);

} // namespace RadixSort
