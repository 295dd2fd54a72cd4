#include "core/store/archivio.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    throw ArchiveError(std::string(what) + ": " + path.toStdString() + ": " + std::strerror(errno));
}

// Opens read/write; creates only when the file is truly missing, so a file that exists but cannot be
// opened is reported, never replaced.
int openReadWrite(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        // Another copy created it in between: open that one.
    }
    return -1;
}

bool writeFully(int fd, const char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
        offset += written;
    }
    return true;
}

qint64 readFully(int fd, char* data, qint64 size, qint64 offset)
{
    qint64 total = 0;
    while (total < size) {
        const ssize_t got = ::pread(fd, data + total, size_t(size - total), off_t(offset + total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

// An exclusive lock on the whole file for the lifetime of the object. Open-file-description locks
// exclude other processes and other descriptors of this process alike. A file system without such
// locks (some network shares) still takes the record, as it would without any lock.
class WholeFileLock
{
public:
    explicit WholeFileLock(int fd) : m_fd(fd)
    {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        while ((m_locked = ::fcntl(fd, F_OFD_SETLKW, &lock) == 0) == false && errno == EINTR) {
        }
        m_refused = !m_locked && errno != EINVAL && errno != ENOLCK && errno != EOPNOTSUPP;
    }
    ~WholeFileLock()
    {
        if (!m_locked)
            return;
        struct flock lock = {};
        lock.l_type = F_UNLCK;
        lock.l_whence = SEEK_SET;
        ::fcntl(m_fd, F_OFD_SETLK, &lock);
    }
    bool refused() const { return m_refused; }

private:
    int m_fd;
    bool m_locked = false;
    bool m_refused = false;
};

} // namespace

TArchivio::TArchivio(const QString& path, int recordSize) : m_path(path), m_recordSize(recordSize) {}

TArchivio::~TArchivio()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void TArchivio::OpenOrCreate()
{
    if (m_fd >= 0)
        return;
    m_fd = openReadWrite(m_path);
    if (m_fd < 0)
        fail("open", m_path);
    m_position = 0;
}

void TArchivio::requireOpen() const
{
    if (m_fd < 0)
        throw ArchiveError("archive not open: " + m_path.toStdString());
}

qint64 TArchivio::Count() const
{
    requireOpen();
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        fail("stat", m_path);
    return qint64(info.st_size) / m_recordSize;
}

QByteArray TArchivio::ReadAt(qint64 position)
{
    requireOpen();
    if (position < 1)
        throw ArchiveError("read before the first record: " + m_path.toStdString());
    QByteArray record(m_recordSize, '\0');
    const qint64 got = readFully(m_fd, record.data(), m_recordSize, (position - 1) * m_recordSize);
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
    if (!writeFully(m_fd, record.constData(), m_recordSize, (position - 1) * m_recordSize))
        fail("write", m_path);
    if (::fsync(m_fd) != 0)
        fail("sync", m_path);
    m_position = position;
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
    WholeFileLock lock(m_fd);
    if (lock.refused())
        fail("lock", m_path);
    const qint64 position = Count() + 1;
    writeRecordAt(position, record);
    return position;
}

void TArchivio::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail("close", m_path);
}

void TArchivio::ReadAll(const QString& path, int recordSize, const std::function<void(qint64, const char*)>& visit)
{
    TArchivio archive(path, recordSize);
    archive.OpenOrCreate();
    const qint64 count = archive.Count();
    constexpr qint64 kBlockBytes = 4 * 1024 * 1024;
    const qint64 recordsPerBlock = std::max<qint64>(1, kBlockBytes / recordSize);
    QByteArray block(recordsPerBlock * recordSize, Qt::Uninitialized);
    for (qint64 first = 0; first < count; first += recordsPerBlock) {
        const qint64 records = std::min(recordsPerBlock, count - first);
        const qint64 got = readFully(archive.m_fd, block.data(), records * recordSize, first * recordSize);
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
