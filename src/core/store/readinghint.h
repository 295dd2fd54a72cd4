#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// What a reader of a whole record file is about to keep, told to the place the records come from so that it
// may leave out records the reader would skip anyway. A hint never replaces the reader's own selection: a
// place may ignore it (the files of the program folder do) or honour it only in part, so the reader still
// tests every record it is handed. A place honouring it must never leave out a record that meets it.
struct ReadingHint
{
    // The text of a ShortText field (a length byte at `offset`, then up to `capacity` bytes; a length beyond
    // the capacity counts as the capacity) contains `bytes`, with A-Z and a-z taken as equal.
    struct FieldContains
    {
        int offset = 0;
        int capacity = 0;
        QByteArray bytes; // Windows-1252, not empty
    };

    // Every condition holds for a record the reader may keep.
    QList<FieldContains> contains;

    // Told how far the reading has gone (the last position looked at) by a place that leaves records out, after
    // each batch it has looked at: a reader that shows its progress, and can be stopped, then hears from the
    // reading even while nothing comes. It may throw to stop the reading.
    std::function<void(qint64 position)> passed;

    bool isEmpty() const { return contains.isEmpty(); }
};
