/*
 * Wraps libpq, reached through the function table of PgClientLibrary, into PgConnection. open()
 * checks a connection string with libpq's own parser, appends its own keywords and connects,
 * throwing Failure on any refusal. Every later call passes libpq's result through checked(), which
 * turns an unexpected status into a Failure carrying libpq's message on one line. exec() runs one
 * statement, pipelined() streams many parameter lists through one prepared statement with at most
 * two in flight, and copyIn() streams COPY data. Result owns a PGresult and decodes binary
 * columns; Transaction rolls back from its destructor unless commit() ran.
 */
#include "core/store/pgconnection.h"

#include "core/store/pgclientlibrary.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

// Every libpq call in this file goes through this table rather than through direct linking.
const PgClientLibrary::Functions& pq()
{
    return PgClientLibrary::functions();
}

// Whether a host (or host address) of a connection string is this machine: a Unix socket folder or loopback.
bool isThisMachine(const QString& host)
{
    const QString h = host.trimmed();
    return h.isEmpty() || h.startsWith(u'/') || h.startsWith(u'@') || h == QLatin1String("localhost") ||
           h.startsWith(QLatin1String("127.")) || h == QLatin1String("::1");
}

bool allThisMachine(const QString& hosts)
{
    // libpq takes a comma-separated host list; one remote entry makes the whole list remote, so
    // "localhost,dbhost" gives false. An empty list splits into one empty entry and counts as
    // local.
    for (const QString& host : hosts.split(u',')) {
        if (!isThisMachine(host))
            return false;
    }
    return true;
}

// The keywords a connection string sets, in its order, parsed by libpq itself.
struct ParsedString
{
    // Parallel to values: keywords[i] was set to values[i].
    std::vector<QByteArray> keywords;
    std::vector<QByteArray> values;
    // Set only when libpq rejects the string; the vectors then stay empty.
    QString error;

    bool has(const char* keyword) const
    {
        for (const QByteArray& k : keywords) {
            if (k == keyword)
                return true;
        }
        return false;
    }
    // Returns the first match, or an empty string when the keyword is absent.
    QString value(const char* keyword) const
    {
        for (size_t i = 0; i < keywords.size(); ++i) {
            if (keywords[i] == keyword)
                return QString::fromUtf8(values[i]);
        }
        return {};
    }
};

ParsedString parse(const QString& connectionString)
{
    ParsedString parsed;
    char* error = nullptr;
    // libpq returns every option it knows, with a null val for those the string leaves unset; the
    // array ends at a null keyword.
    PQconninfoOption* options = pq().PQconninfoParse(connectionString.toUtf8().constData(), &error);
    if (!options) {
        parsed.error = error ? QString::fromUtf8(error).trimmed() : QStringLiteral("stringa di connessione non valida");
        pq().PQfreemem(error);
        return parsed;
    }
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        // An option given an empty value ("host=") is dropped as if unset.
        if (option->val && *option->val) {
            parsed.keywords.emplace_back(option->keyword);
            parsed.values.emplace_back(option->val);
        }
    }
    // The QByteArrays already hold their own copies, so the libpq array can be freed here.
    pq().PQconninfoFree(options);
    return parsed;
}

// libpq's messages run over several lines with indented continuations: one line for a message box.
QString trimmedMessage(const char* message)
{
    // simplified() joins the lines and collapses the indentation into single spaces.
    return QString::fromUtf8(message).simplified();
}

} // namespace

namespace PgConnectionString {

bool hasPassword(const QString& connectionString)
{
    // An unreadable string has no keywords, so it reports no password.
    return parse(connectionString).has("password");
}

bool requiresTls(const QString& connectionString)
{
    const ParsedString parsed = parse(connectionString);
    // Any sslmode the string names, "disable" included, leaves the choice to the string.
    if (parsed.has("sslmode"))
        return false;
    // hostaddr wins over host, and host over the PGHOST variable; with none of them the host is
    // empty and counts as local, so "dbname=x" needs no TLS while "host=dbhost" does.
    const QString host = parsed.has("hostaddr") ? parsed.value("hostaddr")
                         : parsed.has("host")   ? parsed.value("host")
                                                : qEnvironmentVariable("PGHOST");
    return !allThisMachine(host);
}

std::optional<QString> problem(const QString& connectionString)
{
    const ParsedString parsed = parse(connectionString);
    // A parse error is reported before the password check, so an unreadable string never gets the
    // password message.
    if (!parsed.error.isEmpty())
        return parsed.error;
    if (parsed.has("password"))
        return QStringLiteral("la stringa di connessione contiene una password; la password va tenuta nel file delle "
                              "password di PostgreSQL (.pgpass) oppure digitata all'avvio");
    return std::nullopt;
}

} // namespace PgConnectionString

std::unique_ptr<PgConnection> PgConnection::open(const QString& connectionString, const QString& password)
{
    // Refused strings fail here, before any connection attempt.
    if (const std::optional<QString> problem = PgConnectionString::problem(connectionString))
        throw Failure(*problem);
    ParsedString parsed = parse(connectionString);
    const auto add = [&parsed](const char* keyword, const QString& value) {
        parsed.keywords.emplace_back(keyword);
        parsed.values.emplace_back(value.toUtf8());
    };
    // sslmode is only added when the string names none, so it never appears twice.
    if (PgConnectionString::requiresTls(connectionString))
        add("sslmode", QStringLiteral("require"));
    // The string cannot carry a password of its own: problem() refused that above.
    if (!password.isEmpty())
        add("password", password);
    if (!parsed.has("application_name"))
        add("application_name", QStringLiteral("Brisella"));
    if (!parsed.has("connect_timeout"))
        add("connect_timeout", QStringLiteral("10"));
    // Appended unconditionally, so the server sends texts as UTF-8 for Result::text().
    add("client_encoding", QStringLiteral("UTF8"));

    // The pointers point into parsed's byte arrays, which outlive the call; PQconnectdbParams
    // needs both arrays to end with a null.
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (size_t i = 0; i < parsed.keywords.size(); ++i) {
        keywords.push_back(parsed.keywords[i].constData());
        values.push_back(parsed.values[i].constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);
    // An expand_dbname of 0 keeps a dbname value from being read as a further connection string.
    PGconn* connection = pq().PQconnectdbParams(keywords.data(), values.data(), 0);
    if (!connection)
        throw Failure(QStringLiteral("memoria insufficiente"));
    if (pq().PQstatus(connection) != CONNECTION_OK) {
        // The message and the password flag are read before PQfinish frees the connection.
        const QString reason = trimmedMessage(pq().PQerrorMessage(connection));
        const bool needsPassword = pq().PQconnectionNeedsPassword(connection) != 0;
        pq().PQfinish(connection);
        throw Failure(reason, needsPassword);
    }
    // The server's notices ("... does not exist, skipping") are no concern of the user's.
    pq().PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<PgConnection>(new PgConnection(connection));
}

PgConnection::~PgConnection()
{
    pq().PQfinish(m_connection);
}

void PgConnection::setClientLibraryForTesting(const QString& fileName)
{
    PgClientLibrary::setFileNameForTesting(fileName);
}

bool PgConnection::broken() const
{
    // Reads the connection's status without contacting the server.
    return pq().PQstatus(m_connection) != CONNECTION_OK;
}

void PgConnection::fail(const QString& reason)
{
    // A failure where libpq gave no message still gets a readable reason.
    throw Failure(reason.isEmpty() ? QStringLiteral("il server non risponde") : reason);
}

PgConnection::Result PgConnection::checked(pg_result* result, int expected)
{
    // A null result means libpq produced none at all, so the connection's own message explains
    // why.
    if (!result)
        fail(trimmedMessage(pq().PQerrorMessage(m_connection)));
    const ExecStatusType status = pq().PQresultStatus(result);
    // A command expectation also accepts rows, so exec() serves SELECT and INSERT alike; for
    // example "SELECT 1" ends in PGRES_TUPLES_OK and passes. The result is cleared before throwing
    // because nothing else owns it.
    if (status != expected && !(expected == PGRES_COMMAND_OK && status == PGRES_TUPLES_OK)) {
        const QString reason = trimmedMessage(pq().PQresultErrorMessage(result));
        pq().PQclear(result);
        fail(reason);
    }
    return Result(result);
}

PgConnection::Result PgConnection::exec(const char* sql, const QList<Param>& params)
{
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
    for (const Param& param : params) {
        values.push_back(param.value.constData());
        lengths.push_back(int(param.value.size()));
        formats.push_back(param.binary ? 1 : 0);
    }
    // Null parameter types let the server infer them; the final 1 asks for every result column in
    // binary form.
    return checked(pq().PQexecParams(m_connection, sql, int(params.size()), nullptr, values.data(), lengths.data(),
                                     formats.data(), 1),
                   PGRES_COMMAND_OK);
}

void PgConnection::pipelined(const char* sql, int count, const std::function<QList<Param>(int)>& params,
                             const std::function<void(const Result&)>& take)
{
    // At most two statements are sent and not yet read, so the server works on the next while
    // take() handles the one before.
    constexpr int kInFlight = 2;
    if (pq().PQenterPipelineMode(m_connection) != 1)
        fail(trimmedMessage(pq().PQerrorMessage(m_connection)));
    // Ends the pipeline whatever happened: the server's answers up to the sync are read and dropped.
    const auto end = [this] {
        if (pq().PQpipelineSync(m_connection) == 1) {
            while (true) {
                // In pipeline mode a null result only separates two statements' results, so
                // reading goes on until the sync's own result or a broken connection.
                PGresult* result = pq().PQgetResult(m_connection);
                if (!result) {
                    if (broken())
                        break;
                    continue;
                }
                const bool synced = pq().PQresultStatus(result) == PGRES_PIPELINE_SYNC;
                pq().PQclear(result);
                if (synced)
                    break;
            }
        }
        pq().PQexitPipelineMode(m_connection);
    };
    // The result of the next statement in the pipeline, and the null result that ends it.
    const auto nextResult = [this](int expected) {
        // Each statement yields its result followed by a null; a second result for the same
        // statement is treated as a failure.
        Result result = checked(pq().PQgetResult(m_connection), expected);
        if (PGresult* rest = pq().PQgetResult(m_connection)) {
            pq().PQclear(rest);
            fail(QStringLiteral("risposta inattesa del server"));
        }
        return result;
    };
    try {
        // Parsed and planned once for all the parameter lists (the unnamed statement, replaced by the next).
        if (pq().PQsendPrepare(m_connection, "", sql, 0, nullptr) != 1)
            fail(trimmedMessage(pq().PQerrorMessage(m_connection)));
        bool prepared = false;
        int sent = 0;
        for (int received = 0; received < count; ++received) {
            // Tracing count 3: while receiving result 0, statements 0 and 1 are sent; receiving 1,
            // statement 2 goes out; receiving 2, nothing is left to send.
            while (sent < count && sent - received < kInFlight) {
                const QList<Param> list = params(sent);
                std::vector<const char*> values;
                std::vector<int> lengths;
                std::vector<int> formats;
                for (const Param& param : list) {
                    values.push_back(param.value.constData());
                    lengths.push_back(int(param.value.size()));
                    formats.push_back(param.binary ? 1 : 0);
                }
                // The flush request makes the server return results already computed without
                // waiting for a sync, and PQflush pushes the queued bytes out.
                if (pq().PQsendQueryPrepared(m_connection, "", int(list.size()), values.data(), lengths.data(),
                                             formats.data(), 1) != 1 ||
                    pq().PQsendFlushRequest(m_connection) != 1 || pq().PQflush(m_connection) != 0)
                    fail(trimmedMessage(pq().PQerrorMessage(m_connection)));
                ++sent;
            }
            // The prepare's result comes first in the pipeline and is read once, before the first
            // statement's rows.
            if (!prepared) {
                nextResult(PGRES_COMMAND_OK);
                prepared = true;
            }
            take(nextResult(PGRES_TUPLES_OK));
        }
    } catch (...) {
        end();
        throw;
    }
    end();
}

void PgConnection::copyIn(const char* sql, const std::function<QByteArray()>& next)
{
    // The temporary Result frees the COPY-start result at once; only its status matters.
    checked(pq().PQexec(m_connection, sql), PGRES_COPY_IN);
    // A non-null message makes the server abort the copy; every remaining result is read so the
    // connection is free afterwards, keeping only the first error.
    const auto finish = [this](const char* abandoned) {
        const bool ended = pq().PQputCopyEnd(m_connection, abandoned) == 1;
        QString error = ended ? QString() : trimmedMessage(pq().PQerrorMessage(m_connection));
        while (PGresult* result = pq().PQgetResult(m_connection)) {
            if (pq().PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty())
                error = trimmedMessage(pq().PQresultErrorMessage(result));
            pq().PQclear(result);
        }
        return error;
    };
    try {
        // An empty chunk ends the stream, so next() must never hand one mid-stream.
        for (QByteArray chunk = next(); !chunk.isEmpty(); chunk = next()) {
            if (pq().PQputCopyData(m_connection, chunk.constData(), int(chunk.size())) != 1)
                fail(trimmedMessage(pq().PQerrorMessage(m_connection)));
        }
    } catch (...) {
        // The copy's own error is dropped in favour of the exception already under way.
        finish("copy abandoned by the client");
        throw;
    }
    // Errors in the data itself surface here, after all of it has been sent.
    const QString error = finish(nullptr);
    if (!error.isEmpty())
        fail(error);
}

PgConnection::Transaction::Transaction(PgConnection& connection, const char* begin) : m_connection(connection)
{
    // The begin text may be another statement, such as a BEGIN with an isolation level.
    m_connection.exec(begin);
}

PgConnection::Transaction::~Transaction()
{
    if (!m_open || m_connection.broken())
        return;
    try {
        m_connection.exec("ROLLBACK");
    } catch (const Failure&) {
        // The connection is gone; the server ends the transaction itself.
    }
}

void PgConnection::Transaction::commit()
{
    // Cleared before COMMIT, so a COMMIT that throws does not also lead to a ROLLBACK in the
    // destructor.
    m_open = false;
    m_connection.exec("COMMIT");
}

PgConnection::Result::Result(pg_result* result) : m_result(result) {}

PgConnection::Result::~Result()
{
    // A moved-from Result holds null and frees nothing.
    if (m_result)
        pq().PQclear(m_result);
}

PgConnection::Result::Result(Result&& other) noexcept : m_result(other.m_result)
{
    other.m_result = nullptr;
}

int PgConnection::Result::rows() const
{
    return pq().PQntuples(m_result);
}

bool PgConnection::Result::isNull(int row, int column) const
{
    return pq().PQgetisnull(m_result, row, column) != 0;
}

const char* PgConnection::Result::data(int row, int column) const
{
    return pq().PQgetvalue(m_result, row, column);
}

int PgConnection::Result::size(int row, int column) const
{
    return pq().PQgetlength(m_result, row, column);
}

QByteArray PgConnection::Result::bytes(int row, int column) const
{
    return QByteArray(data(row, column), size(row, column));
}

qint64 PgConnection::Result::int8(int row, int column) const
{
    // Binary int8 values arrive as 8 big-endian bytes; the cell must be non-null.
    return qFromBigEndian<qint64>(data(row, column));
}

qint32 PgConnection::Result::int4(int row, int column) const
{
    // Binary int4 values arrive as 4 big-endian bytes.
    return qFromBigEndian<qint32>(data(row, column));
}

QString PgConnection::Result::text(int row, int column) const
{
    // A binary text value is its UTF-8 bytes with no terminator, so the length is passed.
    return QString::fromUtf8(data(row, column), size(row, column));
}
