#pragma once

#include <QByteArray>
#include <QString>

// Small files rewritten whole (the settings, the password file): the new content never leaves a
// half-written file behind, whatever happens to the program or the machine in between.
namespace SafeFile {

enum class Result {
    Replaced,       // written beside the old file, synced, renamed over it, the folder synced
    WrittenInPlace, // the folder refuses new files but the file itself is writable: rewritten there
    Failed,
};

// Makes `content` the whole content of `path`. The new content is written to a temporary file
// beside it (the file's name + "." + six letters or digits), synced and renamed over the old file,
// and the folder is synced so the new name is durable too. When the folder refuses new files (a
// read-only folder holding a writable file) an existing file is rewritten in place instead.
Result write(const QString& path, const QByteArray& content);

// Whether `name` (a bare file name) is the name of a temporary that write() uses for `fileName`.
bool isTemporaryName(const QString& name, const QString& fileName);

// Removes the temporaries of `path` that a write interrupted before its rename left behind and that
// have not been touched for `minimumAgeSeconds`. The caller makes sure no write of `path` is under way.
void removeTemporaries(const QString& path, int minimumAgeSeconds);

} // namespace SafeFile
