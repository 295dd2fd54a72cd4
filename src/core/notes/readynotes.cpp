/*
 * Finds the notes waiting on the rack and formats them as lines. collect first walks the state
 * file beside the archive and keeps each waiting state in a hash keyed by its archive position. It
 * then reads the whole archive once, fills in the number, customer, total and unpaid flag of each
 * record whose position is in the hash, and sorts the result. waitingText and line turn one
 * collected note into the list's text for a given day.
 */
#include "core/notes/readynotes.h"

#include "core/lists/summaryline.h"
#include "core/notes/notelists.h"
#include "core/notes/notestatefile.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QHash>

#include <algorithm>

namespace ReadyNotes {

Collected collect(const QString& noteArchivePath)
{
    Collected collected;
    // Keyed by archive position so that each record of the archive pass costs one hash lookup.
    QHash<qint64, ReadyNote> waiting;
    collected.damaged = NoteStateFile::forEach(
        NoteStateFile::pathBeside(noteArchivePath), [&waiting](qint64 position, const NoteState& state) {
            if (state.waiting())
                waiting.insert(position, {position, state.readyAt, state.notice, {}, {}, {}, false});
        });
    // Skips the archive read when nothing waits; the damaged positions are still returned.
    if (waiting.isEmpty())
        return collected;
    const RecordLayout& note = TRecRicevuta::Layout();
    TArchivio::ReadAll(noteArchivePath, TRecRicevuta::Size, [&](qint64 position, const char* record) {
        const auto found = waiting.constFind(position);
        if (found == waiting.cend())
            return;
        // The copy keeps readyAt and notice from the state file; the archive only adds the
        // record's own fields.
        ReadyNote ready = *found;
        ready.number = note.text(record, TRecRicevuta::NumRic);
        ready.customer = note.text(record, TRecRicevuta::CliRigo01);
        ready.total = note.text(record, TRecRicevuta::Totale);
        ready.unpaid = NoteLists::isUnpaid(record);
        collected.notes.append(ready);
    });
    // Ties on readyAt fall back to the archive position, so notes ready at the same minute keep a
    // fixed order.
    std::sort(collected.notes.begin(), collected.notes.end(), [](const ReadyNote& a, const ReadyNote& b) {
        if (a.readyAt != b.readyAt)
            return a.readyAt < b.readyAt;
        return a.position < b.position;
    });
    return collected;
}

QString waitingText(const QDate& since, const QDate& today)
{
    // A readyAt after `today` is clamped to 0 days and shows as "oggi"; from the 10th to the 13th
    // gives 3, "3 giorni".
    const qint64 days = std::max<qint64>(0, since.daysTo(today));
    if (days == 0)
        return QStringLiteral("oggi");
    if (days == 1)
        return QStringLiteral("1 giorno");
    return QStringLiteral("%1 giorni").arg(days);
}

// Narrow enough for the whole line, "da saldare" included, to show in the list window without scrolling.
QString line(const ReadyNote& note, const QDate& today)
{
    const QString since = note.readyAt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    QString text = QStringLiteral("Nota n. ") + PadColumn(note.number, 6) + QStringLiteral("  dal ") + since +
                   QStringLiteral("  ") + PadColumn(waitingText(note.readyAt.date(), today), 9) + QStringLiteral("  ") +
                   PadColumn(note.customer, 22) + QStringLiteral("  \u20AC ");
    // An unpaid total is padded to 9 so that "da saldare" starts in the same column on every
    // unpaid line.
    if (note.unpaid)
        return text + PadColumn(note.total, 9) + QStringLiteral("da saldare");
    return text + LastColumn(note.total);
}

} // namespace ReadyNotes
