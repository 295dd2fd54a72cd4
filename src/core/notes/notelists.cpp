/*
 * Holds the note list layouts, the fields a search can look in and the rules for listing unpaid
 * notes past their pick-up date. Both line layouts share every piece except the date: the issue
 * date for searches and the pick-up date for due notes.
 */
#include "core/notes/notelists.h"

#include "core/notes/incomesummary.h"
#include "core/notes/notedate.h"

namespace {

using F = TRecRicevuta::Field;

const RecordLayout& note()
{
    return TRecRicevuta::Layout();
}

LineLayout lineWithDate(F dateField, const QString& dateLabel)
{
    // Uses the same pieces and widths as the income summary's line; only the date's label and
    // field come from the caller.
    return LineLayout(note(), {
                                  {QStringLiteral("Nota n. "), F::NumRic, 14},
                                  {dateLabel, dateField, 10},
                                  {QStringLiteral("  Cliente: "), F::CliRigo01, 30},
                                  {QStringLiteral("  Servizio: "), TRecRicevuta::Descrizione(1), 38},
                                  {QStringLiteral("  Totale: \u20AC "), F::Totale, LinePiece::kLastValue},
                              });
}

} // namespace

namespace NoteLists {

const LineLayout& searchLine()
{
    static const LineLayout layout = lineWithDate(F::Data, QStringLiteral("  Data: "));
    return layout;
}

const LineLayout& dueLine()
{
    static const LineLayout layout = lineWithDate(F::DataRitiro, QStringLiteral("  Scad. "));
    return layout;
}

const std::array<int, kCriteriaCount>& criteriaFields()
{
    // The ten fields a search can look in: number, issue date, the first four customer lines and
    // the first four services.
    static const std::array<int, kCriteriaCount> fields = {
        F::NumRic,
        F::Data,
        F::CliRigo01,
        F::CliRigo02,
        F::CliRigo03,
        F::CliRigo04,
        TRecRicevuta::Descrizione(1),
        TRecRicevuta::Descrizione(2),
        TRecRicevuta::Descrizione(3),
        TRecRicevuta::Descrizione(4),
    };
    return fields;
}

bool isUnpaid(const char* record)
{
    // A note is unpaid only when its DaSaldare field's trimmed bytes equal kNoBytes exactly; any
    // other content counts as paid.
    return note().trimmedBytes(record, F::DaSaldare) == kNoBytes;
}

Selection overdueSelection(const char* record, const QDate& today)
{
    // A paid note is skipped before its pick-up date is read, so a damaged date on a paid note is
    // never reported.
    if (!isUnpaid(record))
        return Selection::Skipped;
    const std::optional<QDate> due = NoteDate::readTrimmedBytes(note().trimmedBytes(record, F::DataRitiro));
    if (!due)
        return Selection::Unreadable;
    // A pick-up date equal to today already counts as overdue and is listed.
    return *due <= today ? Selection::Listed : Selection::Skipped;
}

QString dueTotalLine(qsizetype notes, long double due)
{
    // For example, 1 note with 12,5 due gives "...contiene 1 nota per un totale da saldare di €
    // 12,50."
    return QStringLiteral("Il presente riepilogo contiene %1 %2 per un totale da saldare di \u20AC %3.")
        .arg(notes)
        .arg(notes == 1 ? QStringLiteral("nota") : QStringLiteral("note"), IncomeSummary::totalText(due));
}

QString unreadableNotice(const QList<qint64>& positions)
{
    // Callers must pass at least one position. The wording switches to the singular when exactly
    // one position is given.
    Q_ASSERT(!positions.isEmpty());
    const bool one = positions.size() == 1;
    return QStringLiteral("Attenzione: %1 in posizione %2 dell'archivio %3 una data di ritiro leggibile e non %4 "
                          "nell'elenco.\n\r\n\rL'elenco mostra tutti gli altri conti non saldati oltre scadenza.")
        .arg(one ? QStringLiteral("la scheda") : QStringLiteral("le schede"), positionList(positions),
             one ? QStringLiteral("non contiene") : QStringLiteral("non contengono"),
             one ? QStringLiteral("compare") : QStringLiteral("compaiono"));
}

} // namespace NoteLists
