#include "core/store/archivio.h"

#include <algorithm>

const QString kArchiveFailureMessage =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                   "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kArchiveEmptyMessage = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kRecordSavedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kRecordInsertedMessage = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");

namespace {

[[noreturn]] void fail(const char* what, const QString& path)
{
    throw ArchiveError(std::string(what) + ": " + path.toStdString() + ": " +
                       PlatformFile::lastErrorText().toStdString());
}

// An exclusive lock on the whole file for the lifetime of the object. A file system without such locks
// (some network shares) still takes the record, as it would without any lock.
class WholeFileLock
{
public:
    explicit WholeFileLock(PlatformFile::File& file) : m_file(file), m_result(file.lockExclusive()) {}
    ~WholeFileLock()
    {
        if (m_result == PlatformFile::File::Lock::Held)
            m_file.unlock();
    }
    bool refused() const { return m_result == PlatformFile::File::Lock::Failed; }

private:
    PlatformFile::File& m_file;
    PlatformFile::File::Lock m_result;
};

} // namespace

TArchivio::TArchivio(const QString& path, int recordSize) : m_path(path), m_recordSize(recordSize) {}

TArchivio::~TArchivio() = default;

void TArchivio::OpenOrCreate()
{
    if (m_file.isOpen())
        return;
    if (!m_file.open(m_path, PlatformFile::File::Create::IfMissing))
        fail("open", m_path);
    m_position = 0;
}

void TArchivio::requireOpen() const
{
    if (!m_file.isOpen())
        throw ArchiveError("archive not open: " + m_path.toStdString());
}

qint64 TArchivio::Count() const
{
    requireOpen();
    const qint64 size = m_file.size();
    if (size < 0)
        fail("stat", m_path);
    return size / m_recordSize;
}

QByteArray TArchivio::ReadAt(qint64 position)
{
    requireOpen();
    if (position < 1)
        throw ArchiveError("read before the first record: " + m_path.toStdString());
    QByteArray record(m_recordSize, '\0');
    const qint64 got = m_file.readAt(record.data(), m_recordSize, (position - 1) * m_recordSize);
    if (got < 0)
        fail("read", m_path);
    if (got != m_recordSize)
        throw ArchiveError("read beyond the last record: " + m_path.toStdString());
    m_position = position;
    return record;
}

void TArchivio::writeRecordAt(qint64 position, const QByteArray& record)
{
    if (record.size() != m_recordSize)
        throw ArchiveError("record of the wrong size for " + m_path.toStdString());
    if (!m_file.writeAt(record.constData(), m_recordSize, (position - 1) * m_recordSize))
        fail("write", m_path);
    m_position = position;
    if (!m_file.sync())
        throw ArchiveSyncError("sync: " + m_path.toStdString() + ": " + PlatformFile::lastErrorText().toStdString(),
                               position);
}

void TArchivio::WriteAt(qint64 position, const QByteArray& record)
{
    requireOpen();
    if (position < 1 || position > Count() + 1)
        throw ArchiveError("write beyond the end: " + m_path.toStdString());
    writeRecordAt(position, record);
}

qint64 TArchivio::Append(const QByteArray& record)
{
    requireOpen();
    WholeFileLock lock(m_file);
    if (lock.refused())
        fail("lock", m_path);
    const qint64 position = Count() + 1;
    writeRecordAt(position, record);
    return position;
}

void TArchivio::Close()
{
    if (m_file.isOpen() && !m_file.close())
        fail("close", m_path);
}

void TArchivio::ReadAll(const QString& path, int recordSize, const std::function<void(qint64, const char*)>& visit)
{
    TArchivio archive(path, recordSize);
    archive.OpenOrCreate();
    const qint64 count = archive.Count();
    // Blocks small enough to stay in the processor's cache while their records are visited: a list that
    // reads several fields of each record then finds them there.
    constexpr qint64 kBlockBytes = 256 * 1024;
    const qint64 recordsPerBlock = std::max<qint64>(1, kBlockBytes / recordSize);
    QByteArray block(recordsPerBlock * recordSize, Qt::Uninitialized);
    for (qint64 first = 0; first < count; first += recordsPerBlock) {
        const qint64 records = std::min(recordsPerBlock, count - first);
        const qint64 got = archive.m_file.readAt(block.data(), records * recordSize, first * recordSize);
        if (got < 0)
            fail("read", path);
        const qint64 whole = got / recordSize;
        for (qint64 i = 0; i < whole; ++i)
            visit(first + i + 1, block.constData() + i * recordSize);
        if (whole < records)
            break; // the file shrank meanwhile
    }
    archive.Close();
}
