#pragma once

#include "core/notes/notestate.h"

#include <QDate>
#include <QList>
#include <QString>

// The notes of a year that are ready and not yet collected, oldest first: what hangs on the rack waiting.
namespace ReadyNotes {

struct ReadyNote
{
    qint64 position = 0; // in the note archive
    QDateTime readyAt;
    NoticeChannel notice = NoticeChannel::None;
    QString number;
    QString customer; // the first customer line
    QString total;
    bool unpaid = false;
};

struct Collected
{
    QList<ReadyNote> notes; // by the moment they became ready, then by position
    QList<qint64> damaged;  // positions whose state record cannot be read (counted as received)
};

// Reads the state file beside `noteArchivePath` and the notes it marks ready. A state beyond the last
// note of the archive is left out. Throws ArchiveError when either file cannot be read.
Collected collect(const QString& noteArchivePath);

// "oggi", "1 giorno", "12 giorni": how long a note ready since `since` has waited by `today`.
QString waitingText(const QDate& since, const QDate& today);

// One line of the ready list: number, when it became ready and how long it has waited, customer, total,
// and "da saldare" when the account is still open:
// "Nota n. 12      dal 12/12/2026 10:30  3 giorni   Mario Rossi             € 12,50    da saldare".
QString line(const ReadyNote& note, const QDate& today);

} // namespace ReadyNotes
