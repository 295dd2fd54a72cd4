#include "core/lists/listfilling.h"

#include "core/store/archivio.h"

FilledList fillList(const ListSource& source, const ReadingProgress& progress)
{
    Q_ASSERT(source.record && (source.layout || source.line));
    FilledList filled{source.layout ? ListRows(*source.layout, source.order) : ListRows(source.order), {}, 0};
    const int recordSize = source.record->size();
    // Room for a row per record at once, so a large list's table is never copied as it grows; the pages a
    // list with fewer rows leaves unused are never touched, so they cost no memory.
    filled.rows.reserve(TArchivio::Size(source.archivePath) / recordSize);
    filled.read = readSelected(
        source.archivePath, recordSize, source.select,
        [&](qint64 position, const char* record) {
            if (source.layout)
                filled.rows.append(position, record);
            else
                filled.rows.appendLine(position, source.line(record));
            if (source.amount) {
                if (const std::optional<double> amount = source.amount(record))
                    filled.sum += *amount;
            }
        },
        progress, source.hint);
    filled.rows.sort();
    return filled;
}
