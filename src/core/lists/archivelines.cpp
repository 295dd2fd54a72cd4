/*
 * Reads an archive's fixed-size records through TArchivio::ReadAll and turns them into list lines,
 * selection results or one chosen record. Failures of the archive come back as flags rather than
 * exceptions, and records handed over before a failure stay with the caller. readSelected adds
 * progress reporting, taken both from records visited and from records the archive skips using the
 * hint, and can be stopped through a private exception. positionList formats the positions of
 * unreadable records for warnings, and findLastEqualLine scans every record, keeping the last one
 * whose line matches.
 */
#include "core/lists/archivelines.h"

#include "core/store/archivio.h"
#include "core/store/shorttext.h"

#include <exception>

bool readAllRecords(const QString& path, int recordSize,
                    const std::function<void(qint64 position, const char* record)>& visit)
{
    try {
        TArchivio::ReadAll(path, recordSize, visit);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

CollectedLines collectLines(const QString& path, int recordSize, const RecordRule& rule, const RecordLine& line)
{
    CollectedLines collected;
    // `failed` is set only after ReadAll returns or throws, so lines appended before a failure
    // remain in `lines`.
    collected.failed = !readAllRecords(path, recordSize, [&](qint64, const char* record) {
        if (!rule || rule(record))
            collected.lines.append(line(record));
    });
    return collected;
}

ReadableLines collectReadableLines(const QString& path, int recordSize, const RecordSelection& select,
                                   const RecordLine& line)
{
    ReadableLines collected;
    collected.failed = !readAllRecords(path, recordSize, [&](qint64 position, const char* record) {
        switch (select(record)) {
        case Selection::Listed:
            collected.lines.append(line(record));
            break;
        case Selection::Unreadable:
            collected.unreadable.append(position);
            break;
        case Selection::Skipped:
            break;
        }
    });
    return collected;
}

namespace {

// Thrown out of the reading when the progress asks to stop.
struct StopReading
{
};

// How often the progress is asked, in records: often enough for a window to keep painting.
constexpr qint64 kProgressEvery = 256;

} // namespace

SelectedRecords readSelected(const QString& path, int recordSize, const RecordSelection& select,
                             const std::function<void(qint64 position, const char* record)>& take,
                             const ReadingProgress& progress, const ReadingHint& hint)
{
    SelectedRecords selected;
    // The record count is the file size divided by the record size, rounded down.
    const qint64 total = TArchivio::Size(path) / recordSize;
    // Positions, not records handed over, since an archive that honours the hint skips some: it tells how far
    // it has gone as well.
    qint64 nextProgress = kProgressEvery;
    // Both the visit and the archive's skipping report through here, so progress advances over
    // stretches the hint lets the archive leave unread.
    const auto reached = [&](qint64 position) {
        if (progress && position >= nextProgress) {
            // Rounds up to the next multiple of 256 past `position`: at position 700, 700 - 188 +
            // 256 gives 768. A single jump over several multiples therefore asks the progress only
            // once.
            nextProgress = position - position % kProgressEvery + kProgressEvery;
            if (!progress(position, total))
                throw StopReading{};
        }
    };
    ReadingHint hintAndProgress = hint;
    // Any `passed` callback already in the caller's hint is replaced by the progress check.
    hintAndProgress.passed = reached;
    try {
        TArchivio::ReadAll(
            path, recordSize,
            [&](qint64 position, const char* record) {
                reached(position);
                // A null selection lists every record.
                switch (select ? select(record) : Selection::Listed) {
                case Selection::Listed:
                    take(position, record);
                    break;
                case Selection::Unreadable:
                    selected.unreadable.append(position);
                    break;
                case Selection::Skipped:
                    break;
                }
            },
            hintAndProgress);
    } catch (const StopReading&) {
        selected.stopped = true;
    } catch (const std::exception&) {
        selected.failed = true;
    }
    return selected;
}

RecordSelection selectionOf(const RecordRule& rule)
{
    if (!rule)
        return {};
    // The rule is captured by copy, so the selection stays valid after the argument goes away.
    return [rule](const char* record) { return rule(record) ? Selection::Listed : Selection::Skipped; };
}

QString positionList(const QList<qint64>& positions)
{
    constexpr qsizetype kNamed = 10;
    QStringList named;
    for (qsizetype i = 0; i < positions.size() && i < kNamed; ++i)
        named.append(QString::number(positions.at(i)));
    // With twelve positions, ten are named and `others` is 2, giving "1, 2, ..., 10 e altre 2".
    const qsizetype others = positions.size() - named.size();
    if (others > 0)
        return named.join(QStringLiteral(", ")) + QStringLiteral(" e altre %1").arg(others);
    if (named.isEmpty())
        return {};
    const QString last = named.takeLast();
    // With [5, 9, 12], 12 is taken off and the rest joined: "5, 9 e 12"; a single position is
    // returned alone.
    return named.isEmpty() ? last : named.join(QStringLiteral(", ")) + QStringLiteral(" e ") + last;
}

std::optional<ChosenRecord> findLastEqualLine(const QString& path, int recordSize, const RecordLine& line,
                                              const QString& chosenLine)
{
    const QString wanted = ShortText::trimmed(chosenLine);
    std::optional<ChosenRecord> chosen;
    try {
        TArchivio::ReadAll(path, recordSize, [&](qint64 position, const char* record) {
            // Each match overwrites `chosen`, so the last match in file order wins. The bytes are
            // copied into a QByteArray, so the result does not depend on the reader's buffer.
            if (ShortText::trimmed(line(record)) == wanted)
                chosen = ChosenRecord{position, QByteArray(record, recordSize)};
        });
    } catch (...) {
        // Records are handed over in file order: one found before the failure has already gone to
        // the card and stays there.
        if (!chosen)
            throw;
    }
    return chosen;
}
