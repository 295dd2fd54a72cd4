#include "support/testfolder.h"

#include "core/backup/datafiles.h"
#include "core/store/centralarchive.h"
#include "core/store/programfolder.h"
#include "core/store/serverstore.h"
#include "support/testserver.h"

#include <QDir>
#include <QFile>

TestFolder::TestFolder()
{
    ProgramFolder::setForTesting(m_dir.path());
    CentralArchive::setForTesting(TestServer::connectionString());
    if (TestServer::inUse())
        TestServer::clear();
}

TestFolder::~TestFolder()
{
    ProgramFolder::setForTesting(QString());
    CentralArchive::resetChoice();
}

QString TestFolder::path() const
{
    return m_dir.path() + u'/';
}

QString TestFolder::file(const QString& name) const
{
    return path() + name;
}

bool TestFolder::onServer() const
{
    return CentralArchive::inUse();
}

QByteArray TestFolder::read(const QString& name) const
{
    const QString serverName = CentralArchive::serverName(file(name));
    if (!serverName.isEmpty())
        return ServerStore::fileContent(serverName).value_or(QByteArray());
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFolder::write(const QString& name, const QByteArray& bytes, int recordSize) const
{
    const QString serverName = CentralArchive::serverName(file(name));
    if (!serverName.isEmpty()) {
        ServerStore::putFile(serverName, recordSize > 0 ? recordSize : DataFiles::recordSizeOf(name), bytes);
        return;
    }
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TestFolder::exists(const QString& name) const
{
    const QString serverName = CentralArchive::serverName(file(name));
    if (!serverName.isEmpty())
        return ServerStore::fileContent(serverName).has_value();
    return QFile::exists(file(name));
}

void TestFolder::remove(const QString& name) const
{
    const QString serverName = CentralArchive::serverName(file(name));
    if (!serverName.isEmpty())
        ServerStore::removeFile(serverName);
    else
        QFile::remove(file(name));
}

bool TestFolder::permissionsBind() const
{
    if (onServer())
        return false; // the server's data knows no file permissions
    const QString probe = path() + QStringLiteral("permission-probe/");
    QDir().mkpath(probe);
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::ExeOwner);
    QFile file(probe + QStringLiteral("f"));
    const bool bound = !file.open(QIODevice::WriteOnly);
    file.close();
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probe).removeRecursively();
    return bound;
}
