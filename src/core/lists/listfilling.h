#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/listrows.h"
#include "core/store/record.h"

#include <QString>

#include <functional>
#include <optional>

// Filling a summary list from its archive: the rows of the records its selection lists, in the list's
// order, and the sum of one amount field where the list shows a total. The list screens and the
// benchmarks fill through here.

struct ListSource
{
    QString archivePath;
    const RecordLayout* record = nullptr;
    // The line of a record: a layout, or (where there is none) a function building the whole text.
    const LineLayout* layout = nullptr;
    RecordLine line;
    LineOrder order = LineOrder::Sorted;
    RecordSelection select; // null lists every record
    ReadingHint hint;       // what `select` needs, for the archive to skip what it would leave out
    // The amount summed over the listed records (none when null); a record whose amount cannot be read adds
    // nothing.
    std::function<std::optional<double>(const char* record)> amount;
};

struct FilledList
{
    ListRows rows;
    SelectedRecords read;
    long double sum = 0;
};

FilledList fillList(const ListSource& source, const ReadingProgress& progress = {});
