#include "core/store/localrecordfile.h"

#include "core/store/archivio.h"

#include <algorithm>

namespace {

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

[[noreturn]] static void fail(const char* what, const QString& path)
{
    throw ArchiveError(std::string(what) + ": " + path.toStdString() + ": " +
                       PlatformFile::lastErrorText().toStdString());
}

LocalRecordFile::LocalRecordFile(const QString& path, int recordSize) : m_path(path), m_recordSize(recordSize)
{
    if (!m_file.open(m_path, PlatformFile::File::Create::IfMissing))
        fail("open", m_path);
}

qint64 LocalRecordFile::count()
{
    const qint64 size = m_file.size();
    if (size < 0)
        fail("stat", m_path);
    return size / m_recordSize;
}

QByteArray LocalRecordFile::readAt(qint64 position)
{
    QByteArray record(m_recordSize, '\0');
    const qint64 got = m_file.readAt(record.data(), m_recordSize, (position - 1) * m_recordSize);
    if (got < 0)
        fail("read", m_path);
    if (got != m_recordSize)
        throw ArchiveError("read beyond the last record: " + m_path.toStdString());
    return record;
}

void LocalRecordFile::writeAt(qint64 position, const QByteArray& record)
{
    if (!m_file.writeAt(record.constData(), m_recordSize, (position - 1) * m_recordSize))
        fail("write", m_path);
    if (!m_file.sync())
        throw ArchiveSyncError("sync: " + m_path.toStdString() + ": " + PlatformFile::lastErrorText().toStdString(),
                               position);
}

qint64 LocalRecordFile::append(const QByteArray& record)
{
    WholeFileLock lock(m_file);
    if (lock.refused())
        fail("lock", m_path);
    const qint64 position = count() + 1;
    writeAt(position, record);
    return position;
}

void LocalRecordFile::growTo(qint64 records)
{
    WholeFileLock lock(m_file);
    if (lock.refused())
        fail("lock", m_path);
    const qint64 present = count();
    if (present >= records)
        return;
    // One run of zeros from the end of the last whole record: it also covers an incomplete last record.
    const QByteArray blanks((records - present) * m_recordSize, '\0');
    if (!m_file.writeAt(blanks.constData(), blanks.size(), present * m_recordSize))
        fail("write", m_path);
    if (!m_file.sync())
        throw ArchiveSyncError("sync: " + m_path.toStdString() + ": " + PlatformFile::lastErrorText().toStdString(),
                               records);
}

void LocalRecordFile::close()
{
    if (m_file.isOpen() && !m_file.close())
        fail("close", m_path);
}

// The hint is not used: reading the page cache costs less than testing it, and the reader tests every record.
void LocalRecordFile::readAll(const std::function<void(qint64, const char*)>& visit, const ReadingHint&)
{
    const qint64 records = count();
    // Blocks small enough to stay in the processor's cache while their records are visited: a list that
    // reads several fields of each record then finds them there.
    constexpr qint64 kBlockBytes = 256 * 1024;
    const qint64 recordsPerBlock = std::max<qint64>(1, kBlockBytes / m_recordSize);
    QByteArray block(recordsPerBlock * m_recordSize, Qt::Uninitialized);
    for (qint64 first = 0; first < records; first += recordsPerBlock) {
        const qint64 wanted = std::min(recordsPerBlock, records - first);
        const qint64 got = m_file.readAt(block.data(), wanted * m_recordSize, first * m_recordSize);
        if (got < 0)
            fail("read", m_path);
        const qint64 whole = got / m_recordSize;
        for (qint64 i = 0; i < whole; ++i)
            visit(first + i + 1, block.constData() + i * m_recordSize);
        if (whole < wanted)
            break; // the file shrank meanwhile
    }
}
