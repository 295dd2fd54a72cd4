/*
 * Implements TArchivio over a RecordFile that RecordFile::open picks per path: a server-backed
 * file when CentralArchive gives the path a server name, otherwise a local file. OpenOrCreate must
 * come first; reads, writes, counts and growth throw ArchiveError until it has. Reads and writes
 * validate position and record size, delegate to m_file and remember the position touched. ReadAll
 * and Size are static and work from a path alone.
 */
#include "core/store/archivio.h"

#include "core/store/centralarchive.h"
#include "core/store/localrecordfile.h"
#include "core/store/serverrecordfile.h"
#include "core/store/serverstore.h"

#include <QFileInfo>

const QString kArchiveFailureMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kArchiveEmptyMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kRecordSavedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kRecordInsertedMessage = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");

TArchivio::TArchivio(const QString& path, int recordSize) : m_path(path), m_recordSize(recordSize) {}

TArchivio::~TArchivio() = default;

std::unique_ptr<RecordFile> RecordFile::open(const QString& path, int recordSize)
{
    // A non-empty name means the central archive is in use and the path is a data file of the
    // program folder; any other path stays a local file.
    const QString serverName = CentralArchive::serverName(path);
    if (!serverName.isEmpty())
        return std::make_unique<ServerRecordFile>(serverName, recordSize);
    return std::make_unique<LocalRecordFile>(path, recordSize);
}

void TArchivio::OpenOrCreate()
{
    // A second call keeps the open file and its Position(); only a fresh open resets it to 0.
    if (m_file)
        return;
    m_file = RecordFile::open(m_path, m_recordSize);
    m_position = 0;
}

void TArchivio::requireOpen() const
{
    if (!m_file)
        throw ArchiveError("archive not open: " + m_path.toStdString());
}

qint64 TArchivio::Count() const
{
    requireOpen();
    return m_file->count();
}

QByteArray TArchivio::ReadAt(qint64 position)
{
    requireOpen();
    if (position < 1)
        throw ArchiveError("read before the first record: " + m_path.toStdString());
    QByteArray record = m_file->readAt(position);
    m_position = position;
    return record;
}

void TArchivio::WriteAt(qint64 position, const QByteArray& record)
{
    requireOpen();
    requireRecordSize(record);
    // With 5 records, positions 1 to 6 are accepted (6 adds a new last record) and 7 throws.
    if (position < 1 || position > Count() + 1)
        throw ArchiveError("write beyond the end: " + m_path.toStdString());
    try {
        m_file->writeAt(position, record);
    } catch (const ArchiveSyncError&) {
        m_position = position;
        throw;
    }
    m_position = position;
}

qint64 TArchivio::Append(const QByteArray& record)
{
    requireOpen();
    requireRecordSize(record);
    try {
        m_position = m_file->append(record);
    } catch (const ArchiveSyncError& unsynced) {
        m_position = unsynced.position();
        throw;
    }
    return m_position;
}

void TArchivio::GrowTo(qint64 records)
{
    requireOpen();
    m_file->growTo(records);
}

void TArchivio::requireRecordSize(const QByteArray& record) const
{
    if (record.size() != m_recordSize)
        throw ArchiveError("record of the wrong size for " + m_path.toStdString());
}

void TArchivio::Close()
{
    if (!m_file)
        return;
    // m_file is emptied before close(), so isOpen() is false even when close() throws, and the
    // local pointer still destroys the file.
    const std::unique_ptr<RecordFile> closing = std::move(m_file);
    closing->close();
}

void TArchivio::ReadAll(const QString& path, int recordSize, const std::function<void(qint64, const char*)>& visit,
                        const ReadingHint& hint)
{
    TArchivio archive(path, recordSize);
    archive.OpenOrCreate();
    // If readAll throws, Close is skipped, but the archive's destructor still releases the file.
    archive.m_file->readAll(visit, hint);
    archive.Close();
}

qint64 TArchivio::Size(const QString& path)
{
    const QString serverName = CentralArchive::serverName(path);
    // Neither branch opens the file, so a missing file is not created.
    return serverName.isEmpty() ? QFileInfo(path).size() : ServerStore::fileSize(serverName);
}
