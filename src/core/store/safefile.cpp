/*
 * Replaces a small file's whole content without leaving it half-written. The content goes to a
 * fresh temporary beside the file and is synced; the temporary is then renamed over the target and
 * the folder is synced. When the folder refuses new files, an existing file is rewritten in place
 * instead. isTemporaryName recognises the names that randomSuffix produces, and removeTemporaries
 * uses it to clear what interrupted writes left behind.
 */
#include "core/store/safefile.h"

#include "core/store/platformfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

constexpr int kSuffixLength = 6;

QString randomSuffix()
{
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(kCharacters[QRandomGenerator::global()->bounded(int(sizeof kCharacters) - 1)]);
    return suffix;
}

bool writeWhole(PlatformFile::File& file, const QByteArray& content)
{
    // The resize after writing at offset 0 cuts off the rest of a longer old file when rewriting
    // in place. The three steps stop at the first one that fails.
    return file.writeAt(content.constData(), content.size(), 0) && file.resize(content.size()) && file.sync();
}

// Ends a failed write: the temporary goes, the old file stays as it was.
SafeFile::Result discard(PlatformFile::File& file, const QString& temporary)
{
    file.close();
    QFile::remove(temporary);
    return SafeFile::Result::Failed;
}

SafeFile::Result writeInPlace(const QString& path, const QByteArray& content)
{
    PlatformFile::File file;
    if (!file.open(path, PlatformFile::File::Create::Never))
        return SafeFile::Result::Failed;
    const bool written = writeWhole(file, content);
    // The file is closed even when the write failed, and both the write and the close must
    // succeed.
    return file.close() && written ? SafeFile::Result::WrittenInPlace : SafeFile::Result::Failed;
}

} // namespace

namespace SafeFile {

Result write(const QString& path, const QByteArray& content)
{
    constexpr int kAttempts = 16;
    // At most 16 names are drawn. A refused folder switches to the in-place rewrite and a missing
    // one fails at once, because another name would fail the same way; any other failure of the
    // open is taken as a name clash.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString temporary = path + u'.' + randomSuffix();
        PlatformFile::File file;
        if (!file.open(temporary, PlatformFile::File::Create::New)) {
            if (PlatformFile::lastFailure() == PlatformFile::Failure::Refused)
                return writeInPlace(path, content);
            if (PlatformFile::lastFailure() == PlatformFile::Failure::Missing)
                return Result::Failed;
            continue; // the name is taken: draw another
        }
        if (!writeWhole(file, content) || !file.close())
            return discard(file, temporary);
        if (!PlatformFile::replace(temporary, path))
            return discard(file, temporary);
        // A Failed result here comes after the rename, so the new content is already in place but
        // its name may not yet be durable.
        return PlatformFile::syncFolder(QFileInfo(path).absolutePath()) ? Result::Replaced : Result::Failed;
    }
    return Result::Failed;
}

bool isTemporaryName(const QString& name, const QString& fileName)
{
    // For settings.ini, only settings.ini followed by a dot and six ASCII letters or digits
    // matches, which is a name of 19 characters.
    if (name.size() != fileName.size() + 1 + kSuffixLength || !name.startsWith(fileName + u'.'))
        return false;
    for (QChar c : QStringView(name).right(kSuffixLength)) {
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return false;
    }
    return true;
}

void removeTemporaries(const QString& path, int minimumAgeSeconds)
{
    const QFileInfo target(path);
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-minimumAgeSeconds);
    const QFileInfoList candidates =
        target.absoluteDir().entryInfoList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& candidate : candidates) {
        if (isTemporaryName(candidate.fileName(), target.fileName()) && candidate.lastModified().toUTC() < before)
            QFile::remove(candidate.absoluteFilePath());
    }
}

} // namespace SafeFile
