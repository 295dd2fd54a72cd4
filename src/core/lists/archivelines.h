#pragma once

#include "core/store/readinghint.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Reading an archive for a summary list: the lines of the records a list shows, and the record
// behind a chosen line.

using RecordLine = std::function<QString(const char* record)>;
// Whether a record belongs in the list. It may throw to stop the filling at that record (a field
// that the rule needs cannot be read).
using RecordRule = std::function<bool(const char* record)>;

// Reads every record of the archive (creating it when missing) in file order. Any failure, of the
// archive or thrown by `visit`, stops the reading there and gives false; what was visited stays visited.
bool readAllRecords(const QString& path, int recordSize,
                    const std::function<void(qint64 position, const char* record)>& visit);

struct CollectedLines
{
    QStringList lines;   // in file order
    bool failed = false; // reading stopped early; `lines` holds what came before
};

// Reads every record of the archive (creating it when missing) and builds the line of each record
// that `rule` accepts; a null rule accepts every record.
CollectedLines collectLines(const QString& path, int recordSize, const RecordRule& rule, const RecordLine& line);

// What a list's rule says of one record: listed, left out, or not decidable because a field that the
// rule needs cannot be read.
enum class Selection { Listed, Skipped, Unreadable };
using RecordSelection = std::function<Selection(const char* record)>;

struct ReadableLines
{
    QStringList lines;        // in file order
    QList<qint64> unreadable; // 1-based positions of the records the selection could not read
    bool failed = false;      // the archive itself failed; `lines` holds what came before
};

// Like collectLines, but a record that the selection cannot read is left out and noted while the
// reading goes on, so one damaged record does not hide the records after it.
ReadableLines collectReadableLines(const QString& path, int recordSize, const RecordSelection& select,
                                   const RecordLine& line);

// How a long reading goes on: called every few hundred records with the records read so far and the
// archive's record count (0 when it is not known); returning false stops the reading there.
using ReadingProgress = std::function<bool(qint64 read, qint64 total)>;

struct SelectedRecords
{
    QList<qint64> unreadable; // 1-based positions of the records the selection could not read
    bool failed = false;      // the archive failed, or the selection threw: the reading stopped there
    bool stopped = false;     // the progress asked to stop
};

// Reads the archive (creating it when missing) and hands every record the selection lists to `take`, in
// file order; a null selection lists every record. A record the selection cannot read is noted and the
// reading goes on. `hint` tells the archive what the selection needs (see ReadingHint): it must hold for
// every record the selection lists or cannot read.
SelectedRecords readSelected(const QString& path, int recordSize, const RecordSelection& select,
                             const std::function<void(qint64 position, const char* record)>& take,
                             const ReadingProgress& progress = {}, const ReadingHint& hint = {});

// A rule as a selection: accepted records are listed, the others skipped (a null rule lists every record).
RecordSelection selectionOf(const RecordRule& rule);

// The positions of records, as the warnings about unreadable records name them: "5", "5 e 9",
// "5, 9 e 12"; beyond ten positions the rest are counted ("1, 2, ..., 10 e altre 3").
QString positionList(const QList<qint64>& positions);

struct ChosenRecord
{
    qint64 position = 0; // 1-based
    QByteArray bytes;
};

// The record behind a chosen line: every record's line is rebuilt (whatever the list's rule) and
// compared, both trimmed, exactly with `chosenLine`; when several records give that line the last
// of them in the file is the one returned. When the reading fails after a record gave the line,
// the last such record read before the failure is returned (the card keeps what it was given);
// when it fails before, the failure is thrown (ArchiveError, or whatever `line` threw).
std::optional<ChosenRecord> findLastEqualLine(const QString& path, int recordSize, const RecordLine& line,
                                              const QString& chosenLine);
