/*
 * Routes each whole-file operation by path. When CentralArchive::serverName maps the path to a
 * non-empty name, the file lives on the server and goes through ServerStore; otherwise it is a
 * file of the folder, handled with Qt's file classes and SafeFile. Server errors (ArchiveError)
 * are caught and turned into the same nullopt or false that a local failure gives, so callers
 * never see the exception.
 */
#include "core/store/shopfile.h"

#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/safefile.h"
#include "core/store/serverstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ShopFile {

std::optional<QByteArray> read(const QString& path)
{
    const QString name = CentralArchive::serverName(path);
    if (!name.isEmpty()) {
        try {
            return ServerStore::document(name);
        } catch (const ArchiveError&) {
            return std::nullopt;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // A read error partway through gives nullopt, not a truncated content.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

bool write(const QString& path, const QByteArray& content)
{
    const QString name = CentralArchive::serverName(path);
    if (!name.isEmpty()) {
        try {
            ServerStore::setDocument(name, content);
            return true;
        } catch (const ArchiveError&) {
            return false;
        }
    }
    // Creates the parent folders first, so a file in a subfolder that does not exist yet can still
    // be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Any SafeFile result other than Failed counts as written.
    return SafeFile::write(path, content) != SafeFile::Result::Failed;
}

bool exists(const QString& path)
{
    const QString name = CentralArchive::serverName(path);
    if (name.isEmpty())
        return QFileInfo::exists(path);
    try {
        return ServerStore::document(name).has_value();
    } catch (const ArchiveError&) {
        return false;
    }
}

QString openable(const QString& path)
{
    const QString name = CentralArchive::serverName(path);
    if (name.isEmpty())
        return path;
    // The copy goes under a folder named with this process's id, so two running copies of the
    // program do not overwrite each other's copies; pid 4120 and name logo.png give
    // <temp>/Brisella-4120/logo.png.
    const QString copy =
        QDir::temp().filePath(QStringLiteral("Brisella-%1/%2").arg(QCoreApplication::applicationPid()).arg(name));
    const std::optional<QByteArray> content = read(path);
    if (!content)
        return copy; // missing: the desktop says so, as it does for a missing file of the folder
    QDir().mkpath(QFileInfo(copy).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed write leaves no half-written copy
    // for the desktop to open.
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(*content) != content->size() || !file.commit())
        return {};
    return copy;
}

} // namespace ShopFile
