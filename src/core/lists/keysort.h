#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

// The sort of list lines by their byte keys, shared by every list: keys compare as unsigned bytes, a key
// that begins a longer one comes first, and equal keys keep their order.
namespace KeySort {

// How many key bytes the sort takes at one depth.
constexpr qsizetype kStep = 8;

// Where a line stands while the list sorts: eight key bytes at the depth the sort has reached, as one
// number, the key's length and the line's place before the sort.
struct Handle
{
    quint64 word;
    quint32 length;
    quint32 index;
};

// Sorts the handles by their keys eight bytes at a time: a range is sorted by its key bytes at one depth,
// and each run of equal bytes goes one depth further, so every comparison is between numbers held in the
// handles and each key is read only as deep as it must be. A key that ends within the bytes of its depth
// is a prefix of every longer key of its run, so the run's ended keys come first, by length.
// `wordAt(handle, depth)` gives the key bytes 8 * depth to 8 * depth + 7 of a handle, big-endian, zeros
// past the key's end. Handles come in with their word at depth 0 already taken.
template <typename WordAt> void sortHandles(std::vector<Handle>& handles, const WordAt& wordAt)
{
    struct Range
    {
        size_t begin;
        size_t end;
        qsizetype depth;
    };
    const auto byBytes = [](const Handle& a, const Handle& b) {
        return a.word != b.word ? a.word < b.word : a.index < b.index;
    };
    const auto byLength = [](const Handle& a, const Handle& b) {
        return a.length != b.length ? a.length < b.length : a.index < b.index;
    };
    std::vector<Range> pending{{0, handles.size(), 0}};
    while (!pending.empty()) {
        const Range range = pending.back();
        pending.pop_back();
        std::sort(handles.begin() + qsizetype(range.begin), handles.begin() + qsizetype(range.end), byBytes);
        const quint32 reached = quint32(kStep * (range.depth + 1));
        for (size_t run = range.begin; run < range.end;) {
            size_t runEnd = run + 1;
            while (runEnd < range.end && handles[runEnd].word == handles[run].word)
                ++runEnd;
            if (runEnd - run > 1) {
                const auto runFirst = handles.begin() + qsizetype(run);
                const auto runLast = handles.begin() + qsizetype(runEnd);
                const auto middle = std::stable_partition(runFirst, runLast,
                                                          [reached](const Handle& h) { return h.length <= reached; });
                std::sort(runFirst, middle, byLength);
                for (auto h = middle; h != runLast; ++h)
                    h->word = wordAt(*h, range.depth + 1);
                if (runLast - middle > 1)
                    pending.push_back({size_t(middle - handles.begin()), runEnd, range.depth + 1});
            }
            run = runEnd;
        }
    }
}

} // namespace KeySort
