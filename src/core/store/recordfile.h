#pragma once

#include "core/store/readinghint.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One open record file in its place: a file of the program folder or a file kept by the central archive.
// TArchivio checks positions and sizes and keeps the current position; a place only moves the bytes. Every
// call throws ArchiveError on failure.
class RecordFile
{
public:
    virtual ~RecordFile() = default;

    // Opens (creating when missing) the record file at `path` where this process keeps its data.
    static std::unique_ptr<RecordFile> open(const QString& path, int recordSize);

    virtual qint64 count() = 0;
    // Fails for a position beyond the last record.
    virtual QByteArray readAt(qint64 position) = 0;
    // `position` runs from 1 to count() + 1; the last adds a record. A record written whole but not made
    // durable throws ArchiveSyncError.
    virtual void writeAt(qint64 position, const QByteArray& record) = 0;
    // Adds the record after the last whole one, serialised with every other copy; returns its position.
    virtual qint64 append(const QByteArray& record) = 0;
    // Adds blank records after the last whole one, serialised with every other copy, until there are at
    // least `records`; one write made durable at once.
    virtual void growTo(qint64 records) = 0;
    virtual void close() = 0;
    // Hands every whole record to `visit` in position order, read in large blocks; a place may leave out the
    // records that `hint` tells the reader will skip.
    virtual void readAll(const std::function<void(qint64 position, const char* record)>& visit,
                         const ReadingHint& hint) = 0;
};
