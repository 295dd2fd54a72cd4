/*
 * Provides the POSIX side of FileCopy, working on byte paths produced by NativeName. copy opens
 * the source, stamps it, and cuts its length to whole records. It then streams the bytes through
 * copyBytes, which uses copy_file_range and falls back to pread/pwrite, sets the source's times,
 * and syncs and closes the target. Afterwards it re-stats the source to detect changes and reads
 * the target back through contentHash. The Descriptor guard closes every descriptor on each early
 * return, and a process-wide test hook can make copy fail before anything is opened.
 */
#include "core/backup/filecopy.h"

#include "core/backup/nativename.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kKernelBlock = qint64(64) << 20; // bytes per copy_file_range call, between cancel checks
constexpr qint64 kBufferBlock = qint64(1) << 20;  // bytes per read/write when the kernel cannot copy

QByteArray native(const QString& path)
{
    return NativeName::encode(path);
}

std::function<int(const QString&)>& failureForTesting()
{
    // Holds a single hook for the whole process. setFailureForTesting replaces it, and copy
    // consults it on every call.
    static std::function<int(const QString&)> failure;
    return failure;
}

FileCopy::Stamp stampOfInfo(const struct stat& info)
{
    FileCopy::Stamp stamp;
    stamp.size = qint64(info.st_size);
    // Example: 5 seconds and 250 nanoseconds give 5000000250.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    return stamp;
}

// Closes on every path out of a function.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now and reports a failed close (a network share may report a failed write only here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool kernelCannotCopy(int error)
{
    // These errors mean copy_file_range cannot serve this pair of files, for example across file
    // systems (EXDEV) or on a kernel without it (ENOSYS). copyBytes then switches to pread/pwrite
    // instead of failing.
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EBADF ||
           error == ETXTBSY;
}

// Copies `length` bytes from the start of `in` to `out`; errno is set on failure.
bool copyBytes(int in, int out, qint64 length, const std::atomic_bool& cancel)
{
    qint64 done = 0;
    bool kernel = true;
    QByteArray buffer;
    while (done < length) {
        if (cancel.load()) {
            errno = ECANCELED;
            return false;
        }
        const qint64 block = std::min(length - done, kernel ? kKernelBlock : kBufferBlock);
        ssize_t moved;
        if (kernel) {
            // Explicit offsets starting at 0 make the copy independent of both descriptors' file
            // positions.
            loff_t from = done;
            loff_t to = done;
            moved = ::copy_file_range(in, &from, out, &to, size_t(block), 0);
            // The fallback is taken only before any byte has moved. A later error of the same kind
            // is a real failure, not a question of support.
            if (moved < 0 && done == 0 && kernelCannotCopy(errno)) {
                kernel = false;
                continue;
            }
        } else {
            buffer.resize(block);
            moved = ::pread(in, buffer.data(), size_t(block), off_t(done));
            if (moved > 0) {
                for (ssize_t written = 0; written < moved;) {
                    const ssize_t w =
                        ::pwrite(out, buffer.constData() + written, size_t(moved - written), off_t(done + written));
                    // An interrupted write adds nothing and is retried. Any other write error
                    // returns with errno as set by pwrite.
                    if (w < 0 && errno != EINTR)
                        return false;
                    written += std::max<ssize_t>(w, 0);
                }
            }
        }
        if (moved < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A read of zero before `length` is reached means the source lost bytes after it was
        // stamped. ENODATA maps to its own message in reasonOf.
        if (moved == 0) { // the file became shorter than when it was opened
            errno = ENODATA;
            return false;
        }
        done += moved;
    }
    return true;
}

} // namespace

namespace FileCopy {

Stamp stampOf(const QString& path, int* error)
{
    struct stat info;
    if (::stat(native(path).constData(), &info) != 0) {
        if (error)
            *error = errno;
        return {};
    }
    return stampOfInfo(info);
}

// The target is created with O_EXCL, so an existing target fails with EEXIST instead of being
// overwritten. On any failure `ok` stays false and `error` holds errno.
Outcome copy(const QString& source, const QString& target, int recordSize, const std::atomic_bool& cancel)
{
    Outcome outcome;
    if (failureForTesting()) {
        if ((outcome.error = failureForTesting()(source)) != 0)
            return outcome;
    }
    Descriptor in(::open(native(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0) {
        outcome.error = errno;
        return outcome;
    }
    outcome.before = stampOfInfo(info);
    // Example: a 1000-byte source with 300-byte records copies 900 bytes. Bytes a writer has
    // appended past the opening size are never copied.
    const qint64 length = recordSize > 0 ? outcome.before.size / recordSize * recordSize : outcome.before.size;

    Descriptor out(::open(native(target).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        outcome.error = errno;
        return outcome;
    }
    // Sets the source's access time and modification time on the copy. fdatasync then puts the
    // data on the disk before close, and close is checked because it can report a late write
    // error.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    if (!copyBytes(in.get(), out.get(), length, cancel) || ::futimens(out.get(), times) != 0 ||
        ::fdatasync(out.get()) != 0 || !out.close()) {
        outcome.error = errno;
        return outcome;
    }
    struct stat after;
    // The same open descriptor is re-stated, so a different mtime or size shows the source was
    // written while it was copied. A failed fstat counts as changed.
    outcome.changed = ::fstat(in.get(), &after) != 0 || stampOfInfo(after).modifiedNs != outcome.before.modifiedNs ||
                      qint64(after.st_size) != outcome.before.size;
    outcome.copied = length;
    // Hashes the copy as it now lies on the disk, not the bytes as they were sent. A failed or
    // cancelled read-back leaves `ok` false even though the copy was written.
    const std::optional<QByteArray> hash = contentHash(target, cancel, &outcome.error);
    if (!hash)
        return outcome;
    outcome.hash = *hash;
    outcome.ok = true;
    return outcome;
}

std::optional<QByteArray> contentHash(const QString& path, const std::atomic_bool& cancel, int* error)
{
    const auto fail = [error](int number) {
        if (error)
            *error = number;
        return std::nullopt;
    };
    Descriptor in(::open(native(path).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0)
        return fail(errno);
    ::posix_fadvise(in.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    QByteArray buffer(kBufferBlock, Qt::Uninitialized);
    for (;;) {
        if (cancel.load())
            return fail(ECANCELED);
        const ssize_t read = ::read(in.get(), buffer.data(), size_t(buffer.size()));
        if (read < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (read == 0)
            break;
        hash.addData(QByteArrayView(buffer.constData(), read));
    }
    // Lowercase hexadecimal: 64 characters for the 32-byte BLAKE2b-256 digest.
    return hash.result().toHex();
}

QStringList filesUnder(const QString& folder, QStringList* unreadable)
{
    QStringList files;
    // A stack of folders seeded with the root as the empty path. takeLast makes the walk
    // depth-first, and the order of the result is unspecified, which is why DataFiles::list sorts
    // it.
    QStringList pending{QString()}; // subfolders still to read, relative to `folder`
    while (!pending.isEmpty()) {
        const QString relative = pending.takeLast();
        const QString prefix = relative.isEmpty() ? QString() : relative + u'/';
        DIR* dir = ::opendir(native(folder + u'/' + relative).constData());
        if (!dir) {
            // A folder that does not exist is skipped without a report, which is how a missing
            // root yields an empty list.
            if (errno != ENOENT && unreadable)
                unreadable->append(relative + QStringLiteral(": ") + reasonOf(errno));
            continue;
        }
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            const QString path = prefix + NativeName::decode(name);
            struct stat info;
            // Flags 0 follow symbolic links, so a link to a folder is descended into and a link to
            // a regular file is listed. An entry whose stat fails is skipped without being
            // reported.
            if (::fstatat(::dirfd(dir), entry->d_name, &info, 0) != 0)
                continue;
            if (S_ISDIR(info.st_mode))
                pending.append(path);
            else if (S_ISREG(info.st_mode))
                files.append(path);
        }
        ::closedir(dir);
    }
    return files;
}

bool makeFolders(const QString& path)
{
    const QByteArray bytes = native(path);
    // Starts searching at index 1 so that the leading '/' of an absolute path is not taken as an
    // empty first part. Example: "/a/b" creates "/a" and then "/a/b".
    for (qsizetype slash = bytes.indexOf('/', 1);; slash = bytes.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? bytes : bytes.left(slash);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
    }
    struct stat info;
    // EEXIST is also returned when a part exists as a plain file, so the final stat checks that
    // the path really is a folder.
    return ::stat(bytes.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool remove(const QString& path)
{
    return ::unlink(native(path).constData()) == 0;
}

void setFailureForTesting(std::function<int(const QString&)> failure)
{
    failureForTesting() = std::move(failure);
}

bool link(const QString& existing, const QString& target, int* error)
{
    if (::link(native(existing).constData(), native(target).constData()) == 0)
        return true;
    if (error)
        *error = errno;
    return false;
}

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("spazio esaurito sul disco");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato");
    case EROFS:
        return QStringLiteral("disco protetto dalla scrittura");
    case ENOENT:
        return QStringLiteral("il file non esiste pi\u00F9");
    case ENODATA:
        return QStringLiteral("il file si \u00E8 accorciato durante la copia");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case ECANCELED:
        return QStringLiteral("copia interrotta");
    default:
        // Unlisted errors show their number, for example "errore di sistema n. 28".
        return QStringLiteral("errore di sistema n. %1").arg(error);
    }
}

} // namespace FileCopy
