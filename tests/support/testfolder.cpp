/*
 * Gives each test a temporary program folder and, when the tests' server is in use, an emptied
 * server store. File operations are routed to wherever the program itself would keep each file.
 * The constructor points ProgramFolder and CentralArchive at the test's places, and the destructor
 * undoes both. serverName decides the route: a nonempty name sends read, write, exists, remove and
 * makeUnusable to ServerStore, while an empty name sends them to the file in the folder.
 */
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
    // The archive always gets the test server's connection string, but the server is cleared only
    // when it is actually in use.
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

QString TestFolder::serverName(const QString& name, int recordSize) const
{
    const QString onServer = CentralArchive::serverName(file(name));
    // An empty name means the test runs on files, so every operation stays in the folder.
    if (onServer.isEmpty())
        return {};
    // A data file is one the caller gave a record size for, or one whose name DataFiles knows.
    const bool dataFile = recordSize > 0 || DataFiles::recordSizeOf(name) > 0 || DataFiles::isWholeDataFile(name);
    if (dataFile)
        return onServer;
    // A record file of the test's own that the program made on the server.
    for (const ServerStore::RecordFileInfo& recordFile : ServerStore::recordFiles()) {
        if (recordFile.name == onServer)
            return onServer;
    }
    return {};
}

void TestFolder::makeUnusable(const QString& name) const
{
    const QString onServer = serverName(name);
    if (onServer.isEmpty())
        QDir(path()).mkdir(name); // a folder where the file should be
    else
        ServerStore::putFile(onServer, 1, QByteArray()); // records of a size no archive has
}

QByteArray TestFolder::read(const QString& name) const
{
    const QString onServer = serverName(name);
    if (!onServer.isEmpty())
        return ServerStore::fileContent(onServer).value_or(QByteArray());
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestFolder::write(const QString& name, const QByteArray& bytes, int recordSize) const
{
    const QString onServer = serverName(name, recordSize);
    if (!onServer.isEmpty()) {
        // When the caller gives no size, the record size that DataFiles gives for the name is
        // used.
        ServerStore::putFile(onServer, recordSize > 0 ? recordSize : DataFiles::recordSizeOf(name), bytes);
        return;
    }
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TestFolder::exists(const QString& name) const
{
    const QString onServer = serverName(name);
    if (!onServer.isEmpty())
        return ServerStore::fileContent(onServer).has_value();
    return QFile::exists(file(name));
}

void TestFolder::remove(const QString& name) const
{
    const QString onServer = serverName(name);
    if (!onServer.isEmpty())
        ServerStore::removeFile(onServer);
    else
        QFile::remove(file(name));
}

bool TestFolder::permissionsBind() const
{
    if (onServer())
        return false; // the server's data knows no file permissions
    const QString probe = path() + QStringLiteral("permission-probe/");
    QDir().mkpath(probe);
    // The probe folder is made readable and enterable but not writable; if a file still opens for
    // writing inside it, permissions do not bind.
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::ExeOwner);
    QFile file(probe + QStringLiteral("f"));
    const bool bound = !file.open(QIODevice::WriteOnly);
    file.close();
    // Write permission is given back before removeRecursively, which needs it to delete the probe.
    QFile::setPermissions(probe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(probe).removeRecursively();
    return bound;
}
