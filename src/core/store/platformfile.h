#pragma once

#include <QString>

#include <cstdint>

// The operating-system file calls of the store: positioned reads and writes, whole-file locks, syncing
// to the disk, renaming over a file and syncing a folder. This header is the whole contract; each
// operating system implements it in one file (platformfile_posix.cpp here), and nothing else in the
// program calls the system's file functions.
namespace PlatformFile {

// Why the last call of this thread failed, as far as callers need to tell.
enum class Failure {
    None,
    Missing, // the file or folder does not exist
    Refused, // permission denied or a read-only file system
    Other,
};

Failure lastFailure();
// The system's own description of the last failure of this thread, for error reports.
QString lastErrorText();

// One open file, always open for reading and writing. Closed when destroyed.
class File
{
public:
    enum class Create {
        Never,     // open an existing file only
        IfMissing, // create it empty when it does not exist; an existing file is never truncated
        New,       // create it, failing when the name is taken
    };

    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool open(const QString& path, Create create);
    bool isOpen() const;

    // -1 on failure.
    qint64 size() const;
    // Reads up to `size` bytes at `offset`; fewer only at the end of the file. -1 on failure.
    qint64 readAt(char* data, qint64 size, qint64 offset) const;
    // Writes all `size` bytes at `offset`.
    bool writeAt(const char* data, qint64 size, qint64 offset);
    bool resize(qint64 size);
    // Returns once the data written so far is on the disk.
    bool sync();
    bool close();

    enum class Lock {
        Held,        // exclusive, against other processes and other open files of this process
        Unsupported, // the file system has no such locks (some network shares)
        Failed,
    };
    // Waits for an exclusive lock on the whole file; unlock() or close() releases it.
    Lock lockExclusive();
    void unlock();

private:
    std::intptr_t m_handle = -1;
};

// Puts `from` in the place of `to` in one step: a reader sees the old file or the new one, never a mix.
bool replace(const QString& from, const QString& to);

// Makes the folder's entries (a file created, renamed or removed in it) durable. File systems that
// cannot sync a folder count as synced.
bool syncFolder(const QString& folder);

// Tests make calls fail as the disk or the folder would.
namespace Testing {
enum class Fault {
    None,
    Sync,          // File::sync and syncFolder fail
    FolderRefused, // creating a file fails as in a read-only folder; existing files still open
};
void inject(Fault fault);
} // namespace Testing

} // namespace PlatformFile
