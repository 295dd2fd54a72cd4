/*
 * Implements PlatformFile with POSIX calls: a File keeps a file descriptor as its handle, calls
 * are retried on EINTR, and the errno of a failure (zero after a success) is kept per thread for
 * lastFailure() and lastErrorText(). Creating a file opens first and creates only on ENOENT, with
 * O_EXCL, so an existing file is never truncated. Locks use open-file-description locks where the
 * system defines them, else process-wide record locks. A process-wide injected fault makes sync
 * and file creation fail on demand for tests.
 */
#include "core/store/platformfile.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Per thread, so one thread's call never overwrites another thread's failure.
thread_local int lastErrno = 0;
// Relaxed order: only the value is read, with no other data tied to it.
std::atomic<PlatformFile::Testing::Fault> injected{PlatformFile::Testing::Fault::None};

bool failWith(int error)
{
    // errno is set too, so callers that look at errno see the same code.
    lastErrno = error;
    errno = error;
    return false;
}

bool succeeded()
{
    lastErrno = 0;
    return true;
}

bool faultIs(PlatformFile::Testing::Fault fault)
{
    return injected.load(std::memory_order_relaxed) == fault;
}

int fdOf(std::intptr_t handle)
{
    return int(handle);
}

int openFd(const QByteArray& native, int flags)
{
    int fd;
    do {
        // O_CLOEXEC keeps the descriptor out of child processes; mode 0666, reduced by the umask,
        // only applies when a file is created.
        fd = ::open(native.constData(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Creates only when the file is truly missing, so a file that exists but cannot be opened is reported,
// never replaced.
int openOrCreate(const QByteArray& native)
{
    // Retries cover races with other processes: open finds nothing, then create finds EEXIST
    // because another process just made the file, so the loop opens that one. After three lost
    // races it returns -1 with errno still EEXIST.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = openFd(native, O_RDWR);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // The fault is checked only where a create would happen, so existing files still open.
        if (faultIs(PlatformFile::Testing::Fault::FolderRefused)) {
            errno = EACCES;
            return -1;
        }
        fd = openFd(native, O_RDWR | O_CREAT | O_EXCL);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        // Another copy created it in between: open that one.
    }
    return -1;
}

bool setLock(int fd, short type, bool wait)
{
    // Zero start and length cover the whole file, including bytes beyond its current end; the
    // zeroed l_pid is required by open-file-description locks.
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
#ifdef F_OFD_SETLKW
    // Open-file-description locks conflict even between two open files of one process; F_SETLK
    // locks belong to the process.
    const int command = wait ? F_OFD_SETLKW : F_OFD_SETLK;
#else
    const int command = wait ? F_SETLKW : F_SETLK;
#endif
    int result;
    do {
        result = ::fcntl(fd, command, &lock);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

} // namespace

namespace PlatformFile {

Failure lastFailure()
{
    switch (lastErrno) {
    case 0:
        return Failure::None;
    case ENOENT:
    // ENOTDIR means a component of the path is not a folder, reported like a missing one.
    case ENOTDIR:
        return Failure::Missing;
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure::Refused;
    default:
        return Failure::Other;
    }
}

QString lastErrorText()
{
    // The text is for the errno stored by this thread's last recording call.
    return QString::fromLocal8Bit(std::strerror(lastErrno));
}

File::~File()
{
    // Errors from this close are not reported.
    if (isOpen())
        ::close(fdOf(m_handle));
}

File::File(File&& other) noexcept : m_handle(other.m_handle)
{
    other.m_handle = -1;
}

File& File::operator=(File&& other) noexcept
{
    // Without this check a self-move would close its own descriptor.
    if (this != &other) {
        if (isOpen())
            ::close(fdOf(m_handle));
        m_handle = other.m_handle;
        other.m_handle = -1;
    }
    return *this;
}

bool File::open(const QString& path, Create create)
{
    // Reopening closes the current file first, and a failed close stops the open.
    if (isOpen() && !close())
        return false;
    const QByteArray native = QFile::encodeName(path);
    int fd = -1;
    switch (create) {
    case Create::Never:
        fd = openFd(native, O_RDWR);
        break;
    case Create::IfMissing:
        fd = openOrCreate(native);
        break;
    case Create::New:
        if (faultIs(Testing::Fault::FolderRefused))
            return failWith(EACCES);
        fd = openFd(native, O_RDWR | O_CREAT | O_EXCL);
        break;
    }
    // errno still holds the reason the open failed.
    if (fd < 0)
        return failWith(errno);
    m_handle = fd;
    return succeeded();
}

bool File::isOpen() const
{
    return m_handle >= 0;
}

qint64 File::size() const
{
    struct stat info;
    if (::fstat(fdOf(m_handle), &info) != 0) {
        failWith(errno);
        return -1;
    }
    succeeded();
    return qint64(info.st_size);
}

qint64 File::readAt(char* data, qint64 size, qint64 offset) const
{
    qint64 total = 0;
    while (total < size) {
        // pread may return fewer bytes than asked; the loop continues until all are read or pread
        // returns 0 at end of file. Example: 100 bytes at offset 950 of a 1000-byte file returns
        // 50.
        const ssize_t got = ::pread(fdOf(m_handle), data + total, size_t(size - total), off_t(offset + total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failWith(errno);
            return -1;
        }
        if (got == 0)
            break;
        total += got;
    }
    succeeded();
    return total;
}

bool File::writeAt(const char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        // pwrite may write only part; the rest follows at the advanced offset.
        const ssize_t written = ::pwrite(fdOf(m_handle), data, size_t(size), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failWith(errno);
        }
        data += written;
        size -= written;
        offset += written;
    }
    return succeeded();
}

bool File::resize(qint64 size)
{
    int result;
    do {
        result = ::ftruncate(fdOf(m_handle), off_t(size));
    } while (result != 0 && errno == EINTR);
    return result == 0 ? succeeded() : failWith(errno);
}

bool File::sync()
{
    if (faultIs(Testing::Fault::Sync))
        return failWith(EIO);
    return ::fsync(fdOf(m_handle)) == 0 ? succeeded() : failWith(errno);
}

bool File::close()
{
    if (!isOpen())
        return succeeded();
    const int fd = fdOf(m_handle);
    m_handle = -1;
    // The descriptor is gone even when close reports an error, so it is never retried.
    return ::close(fd) == 0 ? succeeded() : failWith(errno);
}

File::Lock File::lockExclusive()
{
    if (setLock(fdOf(m_handle), F_WRLCK, true)) {
        succeeded();
        return Lock::Held;
    }
    const int error = errno;
    failWith(error);
    // These codes mean the file system offers no such locks; any other error counts as Failed.
    return (error == EINVAL || error == ENOLCK || error == EOPNOTSUPP) ? Lock::Unsupported : Lock::Failed;
}

void File::unlock()
{
    // The result is ignored and the thread's stored failure is left as it was.
    setLock(fdOf(m_handle), F_UNLCK, false);
}

bool replace(const QString& from, const QString& to)
{
    // rename replaces the target in one step within one file system; across file systems it fails
    // with EXDEV.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? succeeded()
                                                                                                 : failWith(errno);
}

bool syncFolder(const QString& folder)
{
    if (faultIs(Testing::Fault::Sync))
        return failWith(EIO);
    // O_DIRECTORY makes a path that is not a folder fail with ENOTDIR.
    const int fd = openFd(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return failWith(errno);
    // EINVAL or ENOTSUP from fsync on a folder mean the file system cannot sync folders, which
    // counts as synced; errno is saved because close may change it.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    ::close(fd);
    return synced ? succeeded() : failWith(error);
}

namespace Testing {

void inject(Fault fault)
{
    injected.store(fault, std::memory_order_relaxed);
}

} // namespace Testing

} // namespace PlatformFile
