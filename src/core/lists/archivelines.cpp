#include "core/lists/archivelines.h"

#include "core/store/archivio.h"
#include "core/store/shorttext.h"

#include <exception>

bool readAllRecords(const QString& path, int recordSize,
                    const std::function<void(qint64 position, const char* record)>& visit)
{
    try {
        TArchivio::ReadAll(path, recordSize, visit);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

CollectedLines collectLines(const QString& path, int recordSize, const RecordRule& rule, const RecordLine& line)
{
    CollectedLines collected;
    collected.failed = !readAllRecords(path, recordSize, [&](qint64, const char* record) {
        if (!rule || rule(record))
            collected.lines.append(line(record));
    });
    return collected;
}

ReadableLines collectReadableLines(const QString& path, int recordSize, const RecordSelection& select,
                                   const RecordLine& line)
{
    ReadableLines collected;
    collected.failed = !readAllRecords(path, recordSize, [&](qint64 position, const char* record) {
        switch (select(record)) {
        case Selection::Listed:
            collected.lines.append(line(record));
            break;
        case Selection::Unreadable:
            collected.unreadable.append(position);
            break;
        case Selection::Skipped:
            break;
        }
    });
    return collected;
}

std::optional<ChosenRecord> findLastEqualLine(const QString& path, int recordSize, const RecordLine& line,
                                              const QString& chosenLine)
{
    const QString wanted = ShortText::trimmed(chosenLine);
    std::optional<ChosenRecord> chosen;
    try {
        TArchivio::ReadAll(path, recordSize, [&](qint64 position, const char* record) {
            if (ShortText::trimmed(line(record)) == wanted)
                chosen = ChosenRecord{position, QByteArray(record, recordSize)};
        });
    } catch (...) {
        // Records are handed over in file order: one found before the failure has already gone to
        // the card and stays there.
        if (!chosen)
            throw;
    }
    return chosen;
}
