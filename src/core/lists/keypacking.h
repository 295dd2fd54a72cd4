#pragma once

#include "core/lists/radixsort.h"

#include <cstddef>

// Packs the key words of a sort into fewer bits. A list's key words at one place often take few values over
// all the rows (the first eight letters of a hundred thousand names, a column of six kinds): such a word is
// replaced by its rank among those values, in as many bits as the ranks need, and a word that is the same in
// every row takes none. A word with many values stays whole, and so do the words after it. The packed words, from the
// most significant bit of the first on, compare as the words did, equal where they were equal, so the sort that follows
// counts over a handful of bytes where it counted over dozens.
namespace KeyPacking {

// Packs `words[0, count)` in place; returns how many words the packed keys take (the rest are zeros).
int pack(RadixSort::Words* words, size_t count);

} // namespace KeyPacking
