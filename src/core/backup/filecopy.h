#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

// The operating-system side of the safety copies: one file copied (optionally cut to whole records) or
// hard-linked, with the facts needed to recognise it unchanged on a later day. Like the store's
// PlatformFile, each operating system implements it in one file (filecopy_posix.cpp here). Paths are
// turned into the disk's bytes with NativeName, so a name that is not valid UTF-8 is copied under its own
// bytes.
namespace FileCopy {

// The name of the content hash the copies record ("BLAKE2b-256"), and the hash of `path`'s content in
// hexadecimal; nothing when the file cannot be read (errno in `error`) or `cancel` is set (ECANCELED).
inline constexpr char kHashName[] = "BLAKE2b-256";
std::optional<QByteArray> contentHash(const QString& path, const std::atomic_bool& cancel, int* error = nullptr);

// The regular files under `folder`, hidden ones and those of subfolders included, as '/'-separated paths
// relative to it, whatever bytes their names hold; empty when the folder is missing. The subfolders that exist
// but cannot be read are added to `unreadable` as "path: reason".
QStringList filesUnder(const QString& folder, QStringList* unreadable = nullptr);

// Creates `path` and any missing parent folders; false when it cannot.
bool makeFolders(const QString& path);
// Removes a file; false when it cannot.
bool remove(const QString& path);

// Size and modification time of a file, as the file system reports them.
struct Stamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0; // nanoseconds since the epoch
    quint64 device = 0;
    quint64 inode = 0;
    bool exists() const { return size >= 0; }
    bool sameFile(const Stamp& other) const { return device == other.device && inode == other.inode; }
};

// The stamp of `path`, or nothing (size -1) when it cannot be read; `error` gets errno.
Stamp stampOf(const QString& path, int* error = nullptr);

struct Outcome
{
    bool ok = false;
    int error = 0;        // errno of the failure
    Stamp before;         // the source as opened
    bool changed = false; // the source was modified while it was copied
    qint64 copied = 0;    // bytes written to the copy
    QByteArray hash;      // the copy's content hash, read back from the disk (contentHash)
};

// Copies `source` to the new file `target` in large kernel-side blocks. With recordSize > 0 only the
// whole records present when the file was opened are copied, so a writer appending at the same time
// never leaves a partial record in the copy. The copy keeps the source's modification time and is on
// the disk when this returns, so a copy folder renamed afterwards never holds unwritten files after a
// power cut. The copy is read back for its content hash. Stops with ECANCELED as soon as `cancel` is set.
Outcome copy(const QString& source, const QString& target, int recordSize, const std::atomic_bool& cancel);

// Makes `target` a second name of `existing`; false (with errno in `error`) where the file system refuses.
bool link(const QString& existing, const QString& target, int* error = nullptr);

// Test seam: while set, copying a source for which it returns a non-zero error number fails with it
// (a full disk, a file that vanished).
void setFailureForTesting(std::function<int(const QString& source)> failure);

// An Italian phrase for a system error number, for the user's messages.
QString reasonOf(int error);

} // namespace FileCopy
