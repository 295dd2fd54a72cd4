#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

struct pg_conn;
struct pg_result;

// One connection to a PostgreSQL server through libpq. Statements always travel with bound parameters;
// results come back in binary form. Every failure throws PgConnection::Failure with the server's own reason;
// a connection the failure left broken is marked so, and its owner opens a new one for the next operation.
class PgConnection
{
public:
    class Failure : public std::runtime_error
    {
    public:
        Failure(const QString& reason, bool needsPassword = false)
            : std::runtime_error(reason.toStdString()), m_reason(reason), m_needsPassword(needsPassword)
        {
        }
        QString reason() const { return m_reason; }
        // The server asked for a password that none of libpq's own sources supplied.
        bool needsPassword() const { return m_needsPassword; }

    private:
        QString m_reason;
        bool m_needsPassword;
    };

    // A parameter: text (numbers and names) or binary bytes (record contents, documents).
    struct Param
    {
        QByteArray value;
        bool binary = false;
        static Param text(const QString& text) { return {text.toUtf8(), false}; }
        static Param number(qint64 n) { return {QByteArray::number(n), false}; }
        static Param bytes(const QByteArray& bytes) { return {bytes, true}; }
    };

    // A result in binary form; freed with the object.
    class Result
    {
    public:
        explicit Result(pg_result* result);
        ~Result();
        Result(Result&& other) noexcept;
        Result(const Result&) = delete;
        Result& operator=(const Result&) = delete;
        int rows() const;
        bool isNull(int row, int column) const;
        const char* data(int row, int column) const;
        int size(int row, int column) const;
        QByteArray bytes(int row, int column) const;
        qint64 int8(int row, int column) const; // a bigint column
        qint32 int4(int row, int column) const; // an integer column
        QString text(int row, int column) const;

    private:
        pg_result* m_result;
    };

    // Opens a connection described by a libpq connection string, adding a password kept in memory (may be
    // empty). Requires TLS for a host that is not this machine unless the string names an sslmode itself; a
    // string that carries a password is refused.
    static std::unique_ptr<PgConnection> open(const QString& connectionString, const QString& password);

    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    Result exec(const char* sql, const QList<Param>& params = {});
    // Runs `sql`, prepared once, with each of `count` parameter lists, keeping the next query at the server
    // while the client handles the result before it, and hands the results to `take` in order.
    void pipelined(const char* sql, int count, const std::function<QList<Param>(int index)>& params,
                   const std::function<void(const Result& result)>& take);
    // Sends COPY ... FROM STDIN (a statement without parameters) and streams in the chunks `next` hands
    // over until it hands an empty one.
    void copyIn(const char* sql, const std::function<QByteArray()>& next);

    // Whether the last failure left the connection unusable.
    bool broken() const;

    // PostgreSQL's client library is loaded on the first connection, not at start-up (a library that cannot be
    // loaded fails that connection with the reason). Tests name another file (one that does not exist, to see
    // that failure); an empty name restores libpq's own.
    static void setClientLibraryForTesting(const QString& fileName);

    // A transaction for the lifetime of the object: committed by commit(), rolled back otherwise.
    class Transaction
    {
    public:
        explicit Transaction(PgConnection& connection, const char* begin = "BEGIN");
        ~Transaction();
        void commit();

    private:
        PgConnection& m_connection;
        bool m_open = true;
    };

private:
    explicit PgConnection(pg_conn* connection) : m_connection(connection) {}
    [[noreturn]] void fail(const QString& reason);
    // The result when its status is the expected one (or rows where a command was expected); throws otherwise.
    Result checked(pg_result* result, int expected);

    pg_conn* m_connection;
};

// Connection strings without a password, and whether their host is this machine.
namespace PgConnectionString {
// Whether the string names a password (which belongs in libpq's password file, never in the settings).
bool hasPassword(const QString& connectionString);
// Whether a connection must be encrypted: the string names no sslmode and a host that is not this machine.
bool requiresTls(const QString& connectionString);
// An error text when the string cannot be read, nullopt when it can.
std::optional<QString> problem(const QString& connectionString);
} // namespace PgConnectionString
