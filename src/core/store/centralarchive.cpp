#include "core/store/centralarchive.h"

#include "core/store/archivio.h"
#include "core/store/inifile.h"
#include "core/store/programfolder.h"
#include "core/store/shorttext.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>

#include <memory>
#include <optional>
#include <vector>

const QString CentralArchive::kSection = QStringLiteral("Archivio centrale");
const QString CentralArchive::kConnectionKey = QStringLiteral("Connessione");

namespace {

// The process-wide choice and the password typed at start-up; each thread keeps its own connection.
struct Choice
{
    QMutex mutex;
    std::optional<QString> connectionString; // nullopt: not read yet
    QString password;
};

Choice& choice()
{
    static Choice instance;
    return instance;
}

// This thread's connections: the first for every operation, and one more for each operation started while
// another is still under way on this thread (a list's reader handing records to code that reads another
// archive), since a connection runs one statement at a time.
thread_local std::vector<std::unique_ptr<PgConnection>> t_connections;
thread_local std::vector<QString> t_connectedTo;
thread_local size_t t_depth = 0;

// Advisory lock class of the program's schema changes (the second key of the appends is the file's hash).
constexpr qint64 kSchemaLock = 0x42726953; // "BriS"

// The schema, created when missing; every statement is idempotent.
const char* const kSchemaStatements[] = {
    "CREATE SCHEMA IF NOT EXISTS brisella",
    "CREATE TABLE IF NOT EXISTS brisella.schema_version (version integer NOT NULL)",
    "CREATE TABLE IF NOT EXISTS brisella.files ("
    " name text PRIMARY KEY,"
    " record_size integer NOT NULL CHECK (record_size > 0),"
    " tail bytea NOT NULL DEFAULT ''::bytea)",
    // Records stay in the row, uncompressed (toast_tuple_target above the largest record), so a list reads
    // them without a detour through the TOAST table.
    "CREATE TABLE IF NOT EXISTS brisella.records ("
    " file text NOT NULL REFERENCES brisella.files (name) ON DELETE CASCADE,"
    " position bigint NOT NULL CHECK (position > 0),"
    " data bytea NOT NULL,"
    " PRIMARY KEY (file, position)) WITH (toast_tuple_target = 8160)",
    "CREATE TABLE IF NOT EXISTS brisella.documents (name text PRIMARY KEY, content bytea NOT NULL)",
};

void ensureSchema(PgConnection& connection)
{
    const auto version = [&connection]() -> std::optional<int> {
        PgConnection::Result present = connection.exec("SELECT to_regclass('brisella.schema_version') IS NOT NULL");
        if (present.data(0, 0)[0] == 0)
            return std::nullopt;
        PgConnection::Result row = connection.exec("SELECT max(version) FROM brisella.schema_version");
        return row.isNull(0, 0) ? std::nullopt : std::optional<int>(row.int4(0, 0));
    };
    std::optional<int> found = version();
    if (!found) {
        PgConnection::Transaction transaction(connection);
        connection.exec("SELECT pg_advisory_xact_lock($1)", {PgConnection::Param::number(kSchemaLock)});
        for (const char* statement : kSchemaStatements)
            connection.exec(statement);
        connection.exec("INSERT INTO brisella.schema_version (version) SELECT $1::integer"
                        " WHERE NOT EXISTS (SELECT 1 FROM brisella.schema_version)",
                        {PgConnection::Param::number(CentralArchive::kSchemaVersion)});
        transaction.commit();
        found = version();
    }
    if (!found || *found > CentralArchive::kSchemaVersion)
        throw PgConnection::Failure(
            QStringLiteral("l'archivio centrale \u00E8 stato preparato da una versione pi\u00F9 recente di Brisella "
                           "(versione dello schema %1)")
                .arg(found.value_or(0)));
}

QString localSettingsPath()
{
    return ProgramFolder::file(QStringLiteral("Lavanderia.ini"));
}

// The connection of the current nesting depth.
PgConnection& connection()
{
    if (t_connections.size() <= t_depth) {
        t_connections.resize(t_depth + 1);
        t_connectedTo.resize(t_depth + 1);
    }
    std::unique_ptr<PgConnection>& slot = t_connections[t_depth];
    const QString wanted = CentralArchive::connectionString();
    if (slot && t_connectedTo[t_depth] != wanted)
        slot.reset();
    if (!slot) {
        QString password;
        {
            QMutexLocker lock(&choice().mutex);
            password = choice().password;
        }
        std::unique_ptr<PgConnection> opened = PgConnection::open(wanted, password);
        ensureSchema(*opened);
        slot = std::move(opened);
        t_connectedTo[t_depth] = wanted;
    }
    return *slot;
}

void dropConnection()
{
    if (t_depth < t_connections.size())
        t_connections[t_depth].reset();
}

// Marks an operation under way on this thread for its lifetime.
class Nesting
{
public:
    Nesting() { ++t_depth; }
    ~Nesting() { --t_depth; }
};

} // namespace

namespace CentralArchive {

QString connectionString()
{
    Choice& c = choice();
    QMutexLocker lock(&c.mutex);
    if (!c.connectionString)
        c.connectionString = IniFile::readLocal(localSettingsPath(), kSection, kConnectionKey);
    return *c.connectionString;
}

bool inUse()
{
    return !connectionString().isEmpty();
}

bool isLocalSection(const QString& section)
{
    const QString folded = ShortText::foldAsciiCase(ShortText::trimmed(section));
    return folded == ShortText::foldAsciiCase(kSection) ||
           folded == ShortText::foldAsciiCase(QStringLiteral("Copie di sicurezza"));
}

QString serverName(const QString& path)
{
    if (!inUse())
        return {};
    const QString folder = QDir::cleanPath(ProgramFolder::path()) + u'/';
    const QString file = QDir::cleanPath(path);
    if (!file.startsWith(folder))
        return {};
    const QString name = file.mid(folder.size());
    if (name.isEmpty() || name.startsWith(QLatin1String("Copie_di_sicurezza/")))
        return {};
    return name;
}

void setPassword(const QString& password)
{
    QMutexLocker lock(&choice().mutex);
    choice().password = password;
}

void connect()
{
    dropConnection();
    try {
        connection();
    } catch (const PgConnection::Failure&) {
        dropConnection();
        throw;
    }
}

void withConnection(const std::function<void(PgConnection&)>& work)
{
    try {
        PgConnection& open = connection();
        try {
            const Nesting nesting;
            work(open);
        } catch (const PgConnection::Failure&) {
            if (open.broken())
                dropConnection();
            throw;
        }
    } catch (const PgConnection::Failure& failure) {
        throw ArchiveError("central archive: " + failure.reason().toStdString());
    }
}

void setForTesting(const QString& connectionString)
{
    QMutexLocker lock(&choice().mutex);
    choice().connectionString = connectionString;
}

void resetChoice()
{
    QMutexLocker lock(&choice().mutex);
    choice().connectionString.reset();
}

} // namespace CentralArchive
