#pragma once

#include "core/store/readinghint.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// Any failure to open, create, position, read, write or close a record file.
class ArchiveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A record that was written whole but could not be synced to the disk: it is in the file at
// `position()` (so a retry must overwrite it there, not append it again), though a crash of the
// machine before the system writes it out could still lose it.
class ArchiveSyncError : public ArchiveError
{
public:
    ArchiveSyncError(const std::string& what, qint64 position) : ArchiveError(what), m_position(position) {}
    qint64 position() const { return m_position; }

private:
    qint64 m_position;
};

// The message every screen shows for an ArchiveError.
extern const QString kArchiveFailureMessage;
extern const QString kArchiveEmptyMessage;   // "L'archivio non contiene nessuna scheda."
extern const QString kRecordSavedMessage;    // an existing record rewritten
extern const QString kRecordInsertedMessage; // a new record appended

class RecordFile;

// A file of fixed-size records without header, addressed by 1-based position.
// Every operation throws ArchiveError on failure. The file is always opened for reading and writing.
// Where the records live is chosen once per process (CentralArchive): a file of the program folder, or
// the same records, byte for byte, on the central archive; callers never tell the two apart.
class TArchivio
{
public:
    TArchivio(const QString& path, int recordSize);
    ~TArchivio();
    TArchivio(const TArchivio&) = delete;
    TArchivio& operator=(const TArchivio&) = delete;

    // Opens the file, creating it empty when it does not exist; an existing file is never truncated.
    void OpenOrCreate();
    // Whole records in the file; bytes of an incomplete last record do not count.
    qint64 Count() const;
    QByteArray ReadAt(qint64 position);
    // Overwrites record `position`; Count() + 1 writes a new last record, anything beyond fails.
    // A record written whole but not synced throws ArchiveSyncError, with Position() already on it.
    void WriteAt(qint64 position, const QByteArray& record);
    // Writes after the last whole record under an exclusive lock; returns the new record's position.
    qint64 Append(const QByteArray& record);
    // Appends blank (all-zero) records under one exclusive lock until the file holds at least `records`,
    // synced once; a file already that long is left alone. Position() does not move.
    void GrowTo(qint64 records);
    void Close();

    // Position of the last record read or written, 0 before any.
    qint64 Position() const { return m_position; }
    bool isOpen() const { return m_file != nullptr; }

    // The bytes the file holds, whole records and any incomplete last one; 0 when it does not exist. The
    // file is not created.
    static qint64 Size(const QString& path);

    // Opens (or creates) the file and hands every whole record to `visit` in file order, reading in
    // large blocks. `visit` gets the 1-based position and a pointer to recordSize bytes. `hint` may spare
    // the reading records that the visitor will skip (see ReadingHint): `visit` is then handed only some of
    // the records, still in file order, and must test each one itself.
    static void ReadAll(const QString& path, int recordSize,
                        const std::function<void(qint64 position, const char* record)>& visit,
                        const ReadingHint& hint = {});

private:
    void requireOpen() const;
    void requireRecordSize(const QByteArray& record) const;

    QString m_path;
    int m_recordSize;
    std::unique_ptr<RecordFile> m_file;
    qint64 m_position = 0;
};
