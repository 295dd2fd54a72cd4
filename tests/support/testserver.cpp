#include "support/testserver.h"

#include "core/store/pgconnection.h"

#include <QCoreApplication>

#include <memory>

namespace {

QString serverString()
{
    return qEnvironmentVariable("BRISELLA_TEST_SERVER");
}

void runAsAdministrator(const QString& statement)
{
    auto admin = PgConnection::open(serverString() + QStringLiteral(" dbname=postgres"), QString());
    admin->exec(statement.toUtf8().constData());
}

// This process's database, made on first use and dropped when the process ends. Its name is made of
// digits by this process: no text from outside reaches the statements.
struct OwnDatabase
{
    OwnDatabase() : name(QStringLiteral("brisella_t%1").arg(QCoreApplication::applicationPid()))
    {
        runAsAdministrator(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        runAsAdministrator(QStringLiteral("CREATE DATABASE %1").arg(name));
        connectionString = serverString() + QStringLiteral(" dbname=") + name;
    }
    ~OwnDatabase()
    {
        connection.reset();
        try {
            runAsAdministrator(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const PgConnection::Failure&) {
            // The server is stopped with the whole test run; the database goes with it.
        }
    }

    QString name;
    QString connectionString;
    std::unique_ptr<PgConnection> connection; // the tests' own, for emptying the tables
};

OwnDatabase& ownDatabase()
{
    static OwnDatabase database;
    return database;
}

} // namespace

namespace TestServer {

bool inUse()
{
    return !serverString().isEmpty();
}

QString connectionString()
{
    return inUse() ? ownDatabase().connectionString : QString();
}

void clear()
{
    OwnDatabase& database = ownDatabase();
    if (!database.connection || database.connection->broken())
        database.connection = PgConnection::open(
            database.connectionString + QStringLiteral(" application_name=brisella_tests"), QString());
    PgConnection::Result present = database.connection->exec("SELECT to_regclass('brisella.files') IS NOT NULL");
    if (present.data(0, 0)[0] != 0)
        database.connection->exec("TRUNCATE brisella.records, brisella.files, brisella.documents");
}

} // namespace TestServer
