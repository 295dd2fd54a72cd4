#include "lists/archivelines.h"

#include "store/archivio.h"
#include "store/shorttext.h"

#include <exception>

CollectedLines collectLines(const QString& path, int recordSize, const RecordRule& rule, const RecordLine& line)
{
    CollectedLines collected;
    try {
        TArchivio::ReadAll(path, recordSize, [&](qint64, const char* record) {
            if (!rule || rule(record))
                collected.lines.append(line(record));
        });
    } catch (const std::exception&) {
        collected.failed = true;
    }
    return collected;
}

std::optional<ChosenRecord> findLastEqualLine(const QString& path, int recordSize, const RecordLine& line,
                                              const QString& chosenLine)
{
    const QString wanted = ShortText::trimmed(chosenLine);
    std::optional<ChosenRecord> chosen;
    TArchivio::ReadAll(path, recordSize, [&](qint64 position, const char* record) {
        if (ShortText::trimmed(line(record)) == wanted)
            chosen = ChosenRecord{position, QByteArray(record, recordSize)};
    });
    return chosen;
}
