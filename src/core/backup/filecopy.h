#pragma once

#include <QString>

#include <atomic>
#include <functional>

// The operating-system side of the safety copies: one file copied (optionally cut to whole records) or
// hard-linked, with the facts needed to recognise it unchanged on a later day. Like the store's
// PlatformFile, each operating system implements it in one file (filecopy_posix.cpp here).
namespace FileCopy {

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
};

// Copies `source` to the new file `target` in large kernel-side blocks. With recordSize > 0 only the
// whole records present when the file was opened are copied, so a writer appending at the same time
// never leaves a partial record in the copy. The copy keeps the source's modification time and is on
// the disk when this returns, so a copy folder renamed afterwards never holds unwritten files after a
// power cut. Stops with ECANCELED as soon as `cancel` is set.
Outcome copy(const QString& source, const QString& target, int recordSize, const std::atomic_bool& cancel);

// Makes `target` a second name of `existing`; false (with errno in `error`) where the file system refuses.
bool link(const QString& existing, const QString& target, int* error = nullptr);

// Test seam: while set, copying a source for which it returns a non-zero error number fails with it
// (a full disk, a file that vanished).
void setFailureForTesting(std::function<int(const QString& source)> failure);

// An Italian phrase for a system error number, for the user's messages.
QString reasonOf(int error);

} // namespace FileCopy
