/*
 * Turns chosen files and stored names into paths inside the attachments folder, and copies files
 * into that folder. Every function that yields a path goes through fileOf. fileOf trims the name,
 * checks it with isSafeName and only then joins it to path(), so an unsafe name gives an empty
 * text that each caller treats as a refusal. copyIn takes one of two routes. When CentralArchive
 * names a server for the target, it copies the bytes through ShopFile; otherwise it creates the
 * local folder and streams the file into it.
 */
#include "gui/shared/attachmentfolder.h"

#include "core/store/attachmentname.h"
#include "core/store/centralarchive.h"
#include "core/store/programfolder.h"
#include "core/store/shopfile.h"
#include "core/store/shorttext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AttachmentFolder {

QString path()
{
    return ProgramFolder::file(QStringLiteral("Documenti_Allegati/"));
}

// A name that differs from its ShortText::trimmed form is refused here. fileOf trims before it
// checks, so stored names with padding around them still resolve.
bool isSafeName(const QString& name)
{
    return !name.isEmpty() && name == ShortText::trimmed(name) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString nameFor(const QString& chosenPath)
{
    const QString name = AttachmentName::storedForm(QFileInfo(chosenPath).fileName());
    return isSafeName(name) ? name : QString();
}

QString fileOf(const QString& name)
{
    const QString bare = ShortText::trimmed(name);
    return isSafeName(bare) ? path() + bare : QString();
}

bool contains(const QString& name)
{
    const QString file = fileOf(name);
    return !file.isEmpty() && ShopFile::exists(file);
}

QString openable(const QString& name)
{
    const QString file = fileOf(name);
    return file.isEmpty() ? QString() : ShopFile::openable(file);
}

bool copyIn(const QString& source, const QString& name)
{
    const QString target = fileOf(name);
    if (target.isEmpty())
        return false;
    // A server name means the target is on the central archive. The whole source is read into
    // memory and written in one call, with no folder creation and no self-copy check.
    if (!CentralArchive::serverName(target).isEmpty()) {
        const std::optional<QByteArray> content = ShopFile::read(source);
        return content && ShopFile::write(target, *content);
    }
    if (!QDir().mkpath(path()))
        return false;
    const QFileInfo from(source);
    const QFileInfo to(target);
    // canonicalFilePath is empty for a missing file, so without the exists() test a missing source
    // and a missing target would compare equal.
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true; // the chosen file is the attached one: copying it onto itself would lose it
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    // The copy replaces the old file only once it is whole.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly))
        return false;
    // 1 << 20 is 1,048,576 bytes a read, so a large file is never held in memory whole.
    constexpr qint64 kChunk = 1 << 20;
    while (!input.atEnd()) {
        const QByteArray chunk = input.read(kChunk);
        // An empty read with no error is not a failure; the loop ends through atEnd().
        if (chunk.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (output.write(chunk) != chunk.size())
            return false;
    }
    // Each early return skips commit, so QSaveFile discards its temporary file and any earlier
    // file of that name stays untouched.
    return output.commit();
}

} // namespace AttachmentFolder
