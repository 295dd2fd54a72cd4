/*
 * Keeps the central archive's record files and documents in PostgreSQL. brisella.files holds each
 * record file's name, record size and incomplete tail; brisella.records holds one row per record
 * keyed by file and position; brisella.documents holds whole documents by name. Every public
 * function borrows a connection through CentralArchive::withConnection, and those that change data
 * run in a transaction that first takes the advisory lock of the name, so a count followed by a
 * write cannot interleave with another copy's. readAll reads pipelined ranges of positions
 * filtered on the server by the reading hint, while putFile and load fill the tables through
 * TransactionLoader with binary COPY.
 */
#include "core/store/serverstore.h"

#include "core/store/archivio.h"
#include "core/store/centralarchive.h"

#include <QtEndian>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Param = PgConnection::Param;
using Result = PgConnection::Result;

// Advisory lock class of the appends; the second key is the hash of the file's name. A transaction-level
// lock: the commit or the end of the connection releases it, so a copy that dies never leaves it held.
constexpr qint64 kAppendLockClass = 0x42726952; // "BriR"

// Records fetched per round trip by readAll: about 4 MiB, like the block reads of the files.
constexpr qint64 kBatchBytes = 4 * 1024 * 1024;

// Marked noreturn so the checks that call it need no code after it; the message ends with the
// file's name.
[[noreturn]] void fail(const std::string& what, const QString& name)
{
    throw ArchiveError(what + ": " + name.toStdString());
}

// Uses the two-key form of pg_advisory_xact_lock. Names whose hashes collide share one lock and
// merely wait for each other.
void lockFile(PgConnection& connection, const QString& name)
{
    connection.exec("SELECT pg_advisory_xact_lock($1::integer, hashtext($2))",
                    {Param::number(kAppendLockClass), Param::text(name)});
}

// The count is the highest position, or 0 for a file with no records or no row at all. It equals
// the number of records only while positions run from 1 without gaps, which is how every writer in
// this file adds them.
qint64 countOn(PgConnection& connection, const QString& name)
{
    const Result result = connection.exec(
        "SELECT coalesce(max(position), 0)::bigint FROM brisella.records WHERE file = $1", {Param::text(name)});
    return result.int8(0, 0);
}

// Makes a write to a name with no row in brisella.files throw ArchiveError instead of going ahead.
void requireFile(PgConnection& connection, const QString& name)
{
    const Result result = connection.exec("SELECT 1 FROM brisella.files WHERE name = $1", {Param::text(name)});
    if (result.rows() == 0)
        fail("no such archive on the central archive", name);
}

// A written record after the last one takes the place of an incomplete last record, as it does in a file.
void dropTail(PgConnection& connection, const QString& name)
{
    connection.exec("UPDATE brisella.files SET tail = ''::bytea WHERE name = $1 AND length(tail) > 0",
                    {Param::text(name)});
}

// COPY's binary form of the records table's rows.
class CopyRows
{
public:
    // The 11-byte signature contains a zero byte, so its length is given explicitly. The two zeros
    // after it are the flags and the length of the header extension, and the header lands at the
    // start of the first chunk that take() returns.
    explicit CopyRows(const QString& name) : m_name(name.toUtf8())
    {
        m_bytes.append("PGCOPY\n\xff\r\n\0", 11);
        appendInt32(0); // flags
        appendInt32(0); // header extension
    }
    // Writes one tuple: the field count, then file, position and data, each as a 32-bit length
    // followed by its bytes, in the column order of the COPY statement.
    void add(qint64 position, const char* record, int size)
    {
        appendInt16(3);
        appendInt32(qint32(m_name.size()));
        m_bytes.append(m_name);
        appendInt32(8);
        appendInt64(position);
        appendInt32(size);
        m_bytes.append(record, size);
    }
    // Swapping hands over the bytes gathered so far and leaves the buffer empty for the next
    // chunk.
    QByteArray take()
    {
        QByteArray bytes;
        bytes.swap(m_bytes);
        return bytes;
    }
    // A field count of -1 ends the binary data.
    static QByteArray trailer() { return QByteArray(2, '\xff'); }

private:
    void appendInt16(qint16 v)
    {
        char b[2];
        qToBigEndian(v, b);
        m_bytes.append(b, 2);
    }
    void appendInt32(qint32 v)
    {
        char b[4];
        qToBigEndian(v, b);
        m_bytes.append(b, 4);
    }
    void appendInt64(qint64 v)
    {
        char b[8];
        qToBigEndian(v, b);
        m_bytes.append(b, 8);
    }

    QByteArray m_name;
    QByteArray m_bytes;
};

// Writes on the caller's connection and never commits, so the caller's transaction decides whether
// the loaded rows stay.
class TransactionLoader : public ServerStore::Loader
{
public:
    explicit TransactionLoader(PgConnection& connection) : m_connection(connection) {}

    // next() hands over the file's bytes in blocks, and an empty block ends them; positions count
    // from 1. A block's leftover bytes are not joined to the next block, so every block but the
    // last must hold whole records, and only the last block's leftover is kept, as the tail. With
    // 100-byte records, a 250-byte block gives positions 1 and 2 and a 50-byte tail.
    void addRecordFile(const QString& name, int recordSize, const std::function<QByteArray()>& next) override
    {
        m_connection.exec("INSERT INTO brisella.files (name, record_size) VALUES ($1, $2::integer)",
                          {Param::text(name), Param::number(recordSize)});
        qint64 position = 0;
        QByteArray tail;
        bool ended = false;
        CopyRows rows(name);
        m_connection.copyIn("COPY brisella.records (file, position, data) FROM STDIN (FORMAT binary)",
                            [&]() -> QByteArray {
                                // The loop runs again when a block held no whole record, so an
                                // empty chunk is only returned after the trailer has gone.
                                while (!ended) {
                                    const QByteArray block = next();
                                    if (block.isEmpty()) {
                                        ended = true;
                                        return rows.take() + CopyRows::trailer();
                                    }
                                    const qsizetype whole = block.size() / recordSize;
                                    for (qsizetype i = 0; i < whole; ++i)
                                        rows.add(++position, block.constData() + i * recordSize, recordSize);
                                    tail = block.mid(whole * recordSize);
                                    QByteArray chunk = rows.take();
                                    if (!chunk.isEmpty())
                                        return chunk;
                                }
                                return {};
                            });
        // Runs after the COPY and updates the file's row inserted above.
        if (!tail.isEmpty())
            m_connection.exec("UPDATE brisella.files SET tail = $2 WHERE name = $1",
                              {Param::text(name), Param::bytes(tail)});
    }

    // A plain insert. putFile and load clear the name first, and the unique name that ON CONFLICT
    // relies on elsewhere makes a duplicate fail.
    void addDocument(const QString& name, const QByteArray& content) override
    {
        m_connection.exec("INSERT INTO brisella.documents (name, content) VALUES ($1, $2)",
                          {Param::text(name), Param::bytes(content)});
    }

private:
    PgConnection& m_connection;
};

// The bytes as PostgreSQL's encode(..., 'escape') writes them, with A-Z turned into a-z: a zero byte or one
// with the high bit set as a backslash and three octal digits, a backslash doubled, any other byte as it is.
QByteArray foldedEscape(const QByteArray& bytes)
{
    QByteArray escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0 || byte >= 0x80) {
            escaped += '\\';
            escaped += char('0' + (byte >> 6));
            escaped += char('0' + ((byte >> 3) & 7));
            escaped += char('0' + (byte & 7));
        } else if (byte == '\\') {
            escaped += "\\\\";
        } else {
            escaped += byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : c;
        }
    }
    return escaped;
}

// The records of one range of positions, and the hint's conditions as a filter the server applies while it
// scans them. A condition looks for the folded, escaped bytes in the field's text escaped the same way and
// folded with the C collation (A-Z only, whatever the database's locale): escaping is done byte by byte, so
// a field whose bytes contain the condition's bytes always contains their escaped form, and the server never
// leaves out a record that meets the hint (an escape that happens to line up lets one more through, which the
// reader's own test drops). A condition that does not fit inside the record is left out.
struct RangeQuery
{
    QByteArray sql;
    QList<Param> conditions; // bound after the file's name and the range

    // The name and range take $1 to $3 and each condition takes the next three, so the first
    // condition binds $4, $5 and $6 and the second $7, $8 and $9. A condition is left out when its
    // bytes are empty, its offset or capacity is negative, or its field runs past the record, as
    // offset 2240 with capacity 10 would in a 2244-byte record.
    RangeQuery(const ReadingHint& hint, int recordSize)
        : sql("SELECT position, data FROM brisella.records WHERE file = $1"
              " AND position BETWEEN $2::bigint AND $3::bigint")
    {
        for (const ReadingHint::FieldContains& condition : hint.contains) {
            if (condition.bytes.isEmpty() || condition.offset < 0 || condition.capacity < 0 ||
                qint64(condition.offset) + 1 + condition.capacity > recordSize)
                continue;
            const QByteArray offset = '$' + QByteArray::number(4 + conditions.size());
            const QByteArray capacity = '$' + QByteArray::number(5 + conditions.size());
            const QByteArray bytes = '$' + QByteArray::number(6 + conditions.size());
            // get_byte reads the field's length byte at the 0-based offset. substring counts from
            // 1, so the field's text starts at offset + 2, and the length it takes is capped at
            // the capacity.
            sql += " AND position(" + bytes + "::text IN lower(encode(substring(data FROM " + offset +
                   "::integer + 2 FOR least(get_byte(data, " + offset + "::integer), " + capacity +
                   "::integer)), 'escape') COLLATE \"C\")) > 0";
            conditions << Param::number(condition.offset) << Param::number(condition.capacity)
                       << Param::text(QString::fromLatin1(foldedEscape(condition.bytes)));
        }
    }
};

bool holdsDataOn(PgConnection& connection)
{
    const Result result = connection.exec("SELECT EXISTS (SELECT 1 FROM brisella.files)"
                                          " OR EXISTS (SELECT 1 FROM brisella.documents)");
    return result.data(0, 0)[0] != 0;
}

} // namespace

namespace ServerStore {

// Within one statement the outer SELECT does not see the row the CTE inserts. The result therefore
// holds either the new row's size or the existing one's, and any size other than recordSize
// throws.
void createRecordFile(const QString& name, int recordSize)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        const Result result = connection.exec(
            "WITH added AS (INSERT INTO brisella.files (name, record_size) VALUES ($1, $2::integer)"
            " ON CONFLICT (name) DO NOTHING RETURNING record_size)"
            " SELECT record_size FROM added UNION ALL SELECT record_size FROM brisella.files WHERE name = $1",
            {Param::text(name), Param::number(recordSize)});
        for (int row = 0; row < result.rows(); ++row) {
            if (result.int4(row, 0) != recordSize)
                fail("records of another size on the central archive", name);
        }
    });
}

// Takes no lock and no transaction, so another copy's append can change the count right after it
// is read.
qint64 count(const QString& name)
{
    qint64 records = 0;
    CentralArchive::withConnection([&](PgConnection& connection) { records = countOn(connection, name); });
    return records;
}

// Throws both for a position with no row and for a record whose length is not recordSize.
QByteArray readAt(const QString& name, qint64 position, int recordSize)
{
    QByteArray record;
    CentralArchive::withConnection([&](PgConnection& connection) {
        const Result result =
            connection.exec("SELECT data FROM brisella.records WHERE file = $1 AND position = $2::bigint",
                            {Param::text(name), Param::number(position)});
        if (result.rows() != 1)
            fail("read beyond the last record", name);
        record = result.bytes(0, 0);
    });
    if (record.size() != recordSize)
        fail("a record of another size on the central archive", name);
    return record;
}

void writeAt(const QString& name, qint64 position, const QByteArray& record)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        // The lock is taken before counting, so no append or growTo from another copy can change
        // the count between the check and the insert.
        PgConnection::Transaction transaction(connection);
        lockFile(connection, name);
        const qint64 records = countOn(connection, name);
        // With 10 records, positions 1 to 11 pass; 11 adds a record and, being past the last one,
        // drops the tail.
        if (position < 1 || position > records + 1)
            fail("write beyond the end", name);
        requireFile(connection, name);
        connection.exec("INSERT INTO brisella.records (file, position, data) VALUES ($1, $2::bigint, $3)"
                        " ON CONFLICT (file, position) DO UPDATE SET data = EXCLUDED.data",
                        {Param::text(name), Param::number(position), Param::bytes(record)});
        if (position == records + 1)
            dropTail(connection, name);
        transaction.commit();
    });
}

qint64 append(const QString& name, const QByteArray& record)
{
    qint64 position = 0;
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        lockFile(connection, name);
        requireFile(connection, name);
        // The new position is computed inside the insert. The aggregate yields one row even for an
        // empty file, where coalesce makes the position 1, and the lock keeps two appends from
        // computing the same position.
        const Result added =
            connection.exec("INSERT INTO brisella.records (file, position, data)"
                            " SELECT $1, coalesce(max(position), 0) + 1, $2 FROM brisella.records WHERE file = $1"
                            " RETURNING position",
                            {Param::text(name), Param::bytes(record)});
        dropTail(connection, name);
        transaction.commit();
        position = added.int8(0, 0);
    });
    return position;
}

void growTo(const QString& name, qint64 records, int recordSize)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        lockFile(connection, name);
        requireFile(connection, name);
        const qint64 present = countOn(connection, name);
        // When enough records are already there, the function returns before the commit, having
        // written nothing.
        if (present >= records)
            return;
        // generate_series includes both ends: with 5 records present and 8 wanted, it adds
        // positions 6, 7 and 8, each filled with recordSize zero bytes.
        connection.exec("INSERT INTO brisella.records (file, position, data)"
                        " SELECT $1, position, $2 FROM generate_series($3::bigint, $4::bigint) AS position",
                        {Param::text(name), Param::bytes(QByteArray(recordSize, '\0')), Param::number(present + 1),
                         Param::number(records)});
        dropTail(connection, name);
        transaction.commit();
    });
}

void readAll(const QString& name, int recordSize, const std::function<void(qint64, const char*)>& visit,
             const ReadingHint& hint)
{
    // With 2244-byte records a batch is 1869 records; records larger than 4 MiB still get one per
    // batch.
    const qint64 batch = std::max<qint64>(1, kBatchBytes / recordSize);
    // Positions are dense, so each batch is a range of positions. The range needs no ORDER BY, which could
    // lead the planner (with statistics out of date) to sort the whole file for every batch: the batch is
    // put in order here instead. The server fetches the next range while this one is handed over.
    const RangeQuery query(hint, recordSize);
    CentralArchive::withConnection([&](PgConnection& connection) {
        // The count is taken once, so records appended during the read are not handed over.
        const qint64 end = countOn(connection, name);
        // With 5000 records and batches of 1869, this makes 3 ranges: 1-1869, 1870-3738 and
        // 3739-5000. An empty file makes none, and visit is never called.
        const int batches = int((end + batch - 1) / batch);
        std::vector<std::pair<qint64, int>> order;
        qint64 batchesTaken = 0;
        connection.pipelined(
            query.sql.constData(), batches,
            [&](int index) {
                const qint64 first = 1 + index * batch;
                return QList<Param>{Param::text(name), Param::number(first),
                                    Param::number(std::min(end, first + batch - 1))} +
                       query.conditions;
            },
            [&](const Result& rows) {
                // order is reused across batches. It pairs each position with its row, so sorting
                // it puts the rows in position order.
                order.clear();
                for (int row = 0; row < rows.rows(); ++row) {
                    if (rows.size(row, 1) != recordSize)
                        fail("a record of another size on the central archive", name);
                    order.emplace_back(rows.int8(row, 0), row);
                }
                std::sort(order.begin(), order.end());
                for (const auto& [position, row] : order)
                    visit(position, rows.data(row, 1));
                ++batchesTaken;
                // Reports how far the positions have been passed, not how many records were handed
                // over. After the second of the batches above it reports 3738, even when the
                // filters let no row through.
                if (hint.passed)
                    hint.passed(std::min(end, batchesTaken * batch));
            });
    });
}

QList<RecordFileInfo> recordFiles()
{
    QList<RecordFileInfo> files;
    CentralArchive::withConnection([&](PgConnection& connection) {
        // The LEFT JOIN keeps files that have no records, counted as 0.
        const Result result = connection.exec(
            "SELECT f.name, f.record_size, coalesce(max(r.position), 0)::bigint, f.tail FROM brisella.files f"
            " LEFT JOIN brisella.records r ON r.file = f.name GROUP BY f.name ORDER BY f.name");
        for (int row = 0; row < result.rows(); ++row)
            files.append({result.text(row, 0), result.int4(row, 1), result.int8(row, 2), result.bytes(row, 3)});
    });
    return files;
}

qint64 fileSize(const QString& name)
{
    qint64 size = 0;
    CentralArchive::withConnection([&](PgConnection& connection) {
        // Ten records of 2244 bytes and a 50-byte tail give 22490; an unknown name gives 0.
        const Result result = connection.exec(
            "SELECT (f.record_size * coalesce((SELECT max(position) FROM brisella.records r WHERE r.file = f.name),"
            " 0) + length(f.tail))::bigint FROM brisella.files f WHERE f.name = $1",
            {Param::text(name)});
        size = result.rows() == 1 ? result.int8(0, 0) : 0;
    });
    return size;
}

std::optional<QByteArray> document(const QString& name)
{
    std::optional<QByteArray> content;
    CentralArchive::withConnection([&](PgConnection& connection) {
        const Result result =
            connection.exec("SELECT content FROM brisella.documents WHERE name = $1", {Param::text(name)});
        if (result.rows() == 1)
            content = result.bytes(0, 0);
    });
    return content;
}

void setDocument(const QString& name, const QByteArray& content)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        // Replaces any earlier content of the name, without taking the lock.
        connection.exec("INSERT INTO brisella.documents (name, content) VALUES ($1, $2)"
                        " ON CONFLICT (name) DO UPDATE SET content = EXCLUDED.content",
                        {Param::text(name), Param::bytes(content)});
    });
}

void changeDocument(const QString& name,
                    const std::function<std::optional<QByteArray>(const std::optional<QByteArray>&)>& change)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        // The lock of the appends serves here too: it also covers a document that does not exist yet.
        lockFile(connection, name);
        const Result result =
            connection.exec("SELECT content FROM brisella.documents WHERE name = $1", {Param::text(name)});
        const std::optional<QByteArray> before =
            result.rows() == 1 ? std::optional<QByteArray>(result.bytes(0, 0)) : std::nullopt;
        const std::optional<QByteArray> after = change(before);
        // When change returns no value, the document is left as it was, not removed, and the
        // commit still ends the transaction.
        if (after)
            connection.exec("INSERT INTO brisella.documents (name, content) VALUES ($1, $2)"
                            " ON CONFLICT (name) DO UPDATE SET content = EXCLUDED.content",
                            {Param::text(name), Param::bytes(*after)});
        transaction.commit();
    });
}

QStringList documentNames()
{
    QStringList names;
    CentralArchive::withConnection([&](PgConnection& connection) {
        const Result result = connection.exec("SELECT name FROM brisella.documents ORDER BY name");
        for (int row = 0; row < result.rows(); ++row)
            names.append(result.text(row, 0));
    });
    return names;
}

std::optional<QByteArray> fileContent(const QString& name)
{
    // A record file of the name wins over a document of the same name. Its records are joined in
    // position order with the tail added at the end, and nullopt comes back when neither exists.
    for (const RecordFileInfo& file : recordFiles()) {
        if (file.name != name)
            continue;
        QByteArray content;
        readAll(name, file.recordSize, [&](qint64, const char* record) { content.append(record, file.recordSize); });
        return content + file.tail;
    }
    return document(name);
}

namespace {
// Clears the name from both tables, whichever kind of entry it is.
void removeOn(PgConnection& connection, const QString& name)
{
    connection.exec("DELETE FROM brisella.files WHERE name = $1", {Param::text(name)});
    connection.exec("DELETE FROM brisella.documents WHERE name = $1", {Param::text(name)});
}
} // namespace

void putFile(const QString& name, int recordSize, const QByteArray& content)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        lockFile(connection, name);
        removeOn(connection, name);
        TransactionLoader loader(connection);
        // The content reaches the loader as one block, so with 100-byte records 1050 bytes become
        // 10 records and a 50-byte tail. Empty content leaves a file with no records.
        if (recordSize > 0) {
            bool handed = false;
            loader.addRecordFile(name, recordSize, [&] {
                const QByteArray block = handed ? QByteArray() : content;
                handed = true;
                return block;
            });
        } else {
            // A record size of 0 or less stores the content as a document.
            loader.addDocument(name, content);
        }
        transaction.commit();
    });
}

void removeFile(const QString& name)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        lockFile(connection, name);
        // Runs under the lock, so it cannot interleave with an append or write to the same name.
        removeOn(connection, name);
        transaction.commit();
    });
}

bool holdsData()
{
    bool holds = false;
    CentralArchive::withConnection([&](PgConnection& connection) { holds = holdsDataOn(connection); });
    return holds;
}

void load(bool replace, const std::function<void(Loader&)>& fill)
{
    CentralArchive::withConnection([&](PgConnection& connection) {
        PgConnection::Transaction transaction(connection);
        // Another copy loading at the same moment waits here rather than mixing its files with ours.
        lockFile(connection, QString());
        // replace empties all three tables. Otherwise, any file or document already there throws
        // NotEmpty before anything is written.
        if (replace) {
            connection.exec("DELETE FROM brisella.records");
            connection.exec("DELETE FROM brisella.files");
            connection.exec("DELETE FROM brisella.documents");
        } else if (holdsDataOn(connection)) {
            throw NotEmpty();
        }
        TransactionLoader loader(connection);
        // Everything fill adds is committed at once, so other copies see either all of it or none.
        fill(loader);
        transaction.commit();
        // Fresh statistics for the planner; only the tables' owner may take them, and they come by
        // themselves a little later anyway.
        try {
            connection.exec("ANALYZE brisella.files, brisella.records, brisella.documents");
        } catch (const PgConnection::Failure&) {
        }
    });
}

} // namespace ServerStore
