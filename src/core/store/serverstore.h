#pragma once

#include "core/store/readinghint.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

// The shop's files as the central archive keeps them: record files as one row per record, keyed by the
// file's name and the record's 1-based position, and whole files (settings, password, logo, attached
// documents) as one row each. Every call runs on this thread's connection (CentralArchive) and throws
// ArchiveError on failure; every write is one transaction.
namespace ServerStore {

// Record files ---------------------------------------------------------------------------------------------

// Makes sure the file exists (empty when new); fails when it exists with another record size.
void createRecordFile(const QString& name, int recordSize);
qint64 count(const QString& name);
QByteArray readAt(const QString& name, qint64 position, int recordSize);
// Overwrites record `position`, or adds it when it is count + 1; anything beyond fails.
void writeAt(const QString& name, qint64 position, const QByteArray& record);
// Adds the record after the last one under the file's lock; returns its position.
qint64 append(const QString& name, const QByteArray& record);
// Adds blank (all-zero) records after the last one under the file's lock, in one transaction, until the
// file holds at least `records`.
void growTo(const QString& name, qint64 records, int recordSize);
// Hands every record present when the call starts to `visit`, in position order, fetched in large batches;
// the server leaves out the records that do not meet `hint`.
void readAll(const QString& name, int recordSize, const std::function<void(qint64 position, const char* record)>& visit,
             const ReadingHint& hint = {});

struct RecordFileInfo
{
    QString name;
    int recordSize = 0;
    qint64 records = 0;
    QByteArray tail; // bytes of an incomplete last record, kept so a file comes back byte for byte
};
QList<RecordFileInfo> recordFiles();
// The bytes the record file would hold as a file (its records and tail); 0 when there is no such file.
qint64 fileSize(const QString& name);

// Whole files ----------------------------------------------------------------------------------------------

// The content, or nullopt when the server holds no such file.
std::optional<QByteArray> document(const QString& name);
void setDocument(const QString& name, const QByteArray& content);
// Reads the content (nullopt when missing) and stores what `change` makes of it, with the row locked
// against other copies of the program in between. `change` returning nullopt leaves the file unchanged.
void changeDocument(const QString& name,
                    const std::function<std::optional<QByteArray>(const std::optional<QByteArray>&)>& change);
QStringList documentNames();

// One file as the program folder would hold it -------------------------------------------------------------

// The record file's records and tail, or the whole file; nullopt when the server holds neither.
std::optional<QByteArray> fileContent(const QString& name);
// Puts `content` in the place of the file of that name, in one transaction: a record file when
// `recordSize` > 0, a whole file otherwise.
void putFile(const QString& name, int recordSize, const QByteArray& content);
// Removes the record file or whole file of that name, if there is one.
void removeFile(const QString& name);

// The whole content ----------------------------------------------------------------------------------------

// Whether the server holds any file at all.
bool holdsData();

// What a load hands its files to.
class Loader
{
public:
    virtual ~Loader() = default;
    // `next` hands the file's bytes in blocks of whole records (the last block may end with a partial
    // record, kept as the file's tail) until it hands an empty one.
    virtual void addRecordFile(const QString& name, int recordSize, const std::function<QByteArray()>& next) = 0;
    virtual void addDocument(const QString& name, const QByteArray& content) = 0;
};

// Fills the server with a program folder's files in one transaction: `fill` adds them, and all of them
// arrive or none. With `replace` the server's present content goes first; without it a server that holds
// data is refused with NotEmpty.
void load(bool replace, const std::function<void(Loader& loader)>& fill);

// Thrown by load when the server already holds data and replacing was not asked for.
class NotEmpty : public std::runtime_error
{
public:
    NotEmpty() : std::runtime_error("the central archive already holds data") {}
};

} // namespace ServerStore
