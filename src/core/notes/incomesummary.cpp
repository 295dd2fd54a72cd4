/*
 * Checks the income summary's entry screen and builds the summary from the notes archive. check
 * turns the typed day, month and year boxes into date texts and reads them back as dates. It stops
 * at the first failed rule with a message and the box to focus, and only a request with no refusal
 * carries start and end dates for the fill. fillRows then reads the archive record by record,
 * keeping the customer's notes issued in the interval and adding up their totals, while damaged
 * records are set apart by position. The remaining functions turn these results into the shown and
 * printed texts.
 */
#include "core/notes/incomesummary.h"

#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/notes/notedate.h"
#include "core/notes/noterules.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

namespace {

// Two line breaks, so each message here leaves an empty line between its warning and its advice.
const QString kTwoBreaks = QStringLiteral("\n\r\n\r");
const QString kValidDate =
    QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");

// `what` completes the sentence, e.g. "giorno di inizio" gives "...indicare il giorno di inizio
// intervallo...".
QString chooseFromList(const QString& what)
{
    return QStringLiteral("Attenzione: indicare il %1 intervallo selezionandolo dall'elenco a cascata.").arg(what);
}

// The date text is shown as composed, so an unknown month name leaves it empty in the message.
QString missingDateMessage(const QString& dateText, const QString& which)
{
    return QStringLiteral("Attenzione: la data ") + dateText + QStringLiteral(" di ") + which +
           QStringLiteral(" intervallo non esiste.") + kTwoBreaks + kValidDate;
}

// Example: " 5", "marzo", "2015" give "5/03/2015". The day is trimmed but not padded, which
// NoteDate::read accepts since it takes one or two digits. An unknown month name gives an empty
// text, which the later reading refuses.
QString composedDate(const QString& day, const QString& month, const QString& year)
{
    const QString number = IncomeSummary::monthNumber(month);
    if (number.isEmpty())
        return {};
    return ShortText::trimmed(day) + QLatin1Char('/') + number + QLatin1Char('/') + ShortText::trimmed(year);
}

} // namespace

namespace IncomeSummary {

const QString kInaccessibleArchiveMessage = QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");

// Built once on first call. The same list fills the day boxes and, through its first twelve
// entries, gives the month numbers.
const QStringList& dayTexts()
{
    static const QStringList days = [] {
        QStringList list;
        for (int day = 1; day <= 31; ++day)
            list.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
        return list;
    }();
    return days;
}

const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

// Finds the name's index in monthNames and returns the day text at the same index, e.g. "  MARZO "
// is index 2 and gives "03".
QString monthNumber(const QString& monthName)
{
    const QString wanted = ShortText::foldAsciiCase(ShortText::trimmed(monthName));
    for (int month = 0; month < monthNames().size(); ++month) {
        if (ShortText::foldAsciiCase(monthNames().at(month)) == wanted)
            return dayTexts().at(month);
    }
    return {};
}

bool isDayText(const QString& text)
{
    return dayTexts().contains(ShortText::trimmed(text));
}

bool isMonthName(const QString& text)
{
    return !monthNumber(text).isEmpty();
}

// The checks run in a fixed order, and the first failure ends them. The refuse lambda stores the
// refusal and returns a copy of checked, so any date texts already composed go back with it.
// Refusals about the year or an empty box are warnings; those about the dates use plain boxes.
Checked check(const Request& request)
{
    Checked checked;
    auto refuse = [&checked](bool plainBox, const QString& message, Focus focus) {
        checked.refusal = Refusal{plainBox, message, focus};
        return checked;
    };
    if (!NoteRules::isFourCharacterYear(request.year))
        return refuse(false, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
                      Focus::Year);
    if (ShortText::trimmed(request.startDay).isEmpty())
        return refuse(false, chooseFromList(QStringLiteral("giorno di inizio")), Focus::StartDay);
    if (ShortText::trimmed(request.startMonth).isEmpty())
        return refuse(false, chooseFromList(QStringLiteral("mese di inizio")), Focus::StartMonth);
    if (ShortText::trimmed(request.endDay).isEmpty())
        return refuse(false, chooseFromList(QStringLiteral("giorno di fine")), Focus::EndDay);
    if (ShortText::trimmed(request.endMonth).isEmpty())
        return refuse(false, chooseFromList(QStringLiteral("mese di fine")), Focus::EndMonth);

    // startText is stored before it is read, so a refusal can still show the text that was
    // composed.
    checked.startText = composedDate(request.startDay, request.startMonth, request.startYear);
    const std::optional<QDate> start = NoteDate::read(checked.startText);
    if (!start)
        return refuse(true, missingDateMessage(checked.startText, QStringLiteral("inizio")), Focus::StartDay);
    checked.endText = composedDate(request.endDay, request.endMonth, request.endYear);
    const std::optional<QDate> end = NoteDate::read(checked.endText);
    if (!end)
        return refuse(true, missingDateMessage(checked.endText, QStringLiteral("fine")), Focus::EndDay);
    // Equal dates pass, so a one-day interval is allowed. The focus stays where it is, since
    // neither date is wrong on its own.
    if (*start > *end) {
        return refuse(true,
                      QStringLiteral("Attenzione: la data di fine intervallo (") + checked.endText +
                          QStringLiteral(") non pu\u00F2 essere anteriore a quella di inizio intervallo (") +
                          checked.startText + QStringLiteral(").") + kTwoBreaks +
                          QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario indicare un "
                                         "intervallo di tempo valido."),
                      Focus::Unchanged);
    }
    checked.start = *start;
    checked.end = *end;
    return checked;
}

// Built once and shared by every row. Each piece is a label, the field shown after it and that
// field's width; the total takes kLastValue in place of a width.
const LineLayout& lineLayout()
{
    static const LineLayout layout(
        TRecRicevuta::Layout(), {{QStringLiteral("Nota n. "), TRecRicevuta::NumRic, 14},
                                 {QStringLiteral("  Data: "), TRecRicevuta::Data, 10},
                                 {QStringLiteral("  Cliente: "), TRecRicevuta::CliRigo01, 30},
                                 {QStringLiteral("  Servizio: "), TRecRicevuta::Descrizione(1), 38},
                                 {QStringLiteral("  Totale: \u20AC "), TRecRicevuta::Totale, LinePiece::kLastValue}});
    return layout;
}

// Parses the Totale field's trimmed bytes with at most kTotalWholeDigits whole digits; any other
// form yields no value.
std::optional<double> storedTotal(const char* record)
{
    return Numbers::parsePlainAmount(TRecRicevuta::Layout().trimmedBytes(record, TRecRicevuta::Totale),
                                     kTotalWholeDigits);
}

SummaryRows fillRows(const QString& path, const QString& customerFilter, const QDate& start, const QDate& end,
                     const ReadingProgress& progress)
{
    SummaryRows summary;
    // The filter is built once for the whole reading and is matched only against the first
    // customer line.
    const CriteriaSearch customer(TRecRicevuta::Layout(), {{customerFilter, TRecRicevuta::CliRigo01}});
    // Integer division leaves out the bytes of an incomplete last record, e.g. two and a half
    // records' worth of bytes gives 2.
    const qint64 records = TArchivio::Size(path) / TRecRicevuta::Size;
    // Room for a row per note, so that a large archive's list is not copied as it grows.
    summary.rows.reserve(records);
    double total = 0; // of the note just listed
    // The steps are ordered so that a note of another customer or outside the interval is skipped
    // before its total is read. A damaged total therefore counts as unreadable only for a note
    // that would have been listed. An unreadable issue date is reported for every note of the
    // customer, since without it the interval cannot be checked.
    const auto select = [&](const char* record) {
        if (!customer.accepts(record))
            return Selection::Skipped;
        const std::optional<QDate> issued =
            NoteDate::readTrimmedBytes(TRecRicevuta::Layout().trimmedBytes(record, TRecRicevuta::Data));
        if (!issued)
            return Selection::Unreadable;
        if (*issued < start || *issued > end)
            return Selection::Skipped;
        const std::optional<double> amount = storedTotal(record);
        if (!amount)
            return Selection::Unreadable;
        // Kept for the append callback below, which adds it to the sum. The sum is right only
        // while that callback runs for a record straight after select has listed that same record.
        total = *amount;
        return Selection::Listed;
    };
    const SelectedRecords read = readSelected(
        path, TRecRicevuta::Size, select,
        [&](qint64 position, const char* record) {
            summary.rows.append(position, record);
            summary.sum += total;
        },
        progress);
    summary.unreadable = read.unreadable;
    summary.archiveFailed = read.failed;
    summary.stopped = read.stopped;
    // An incomplete last record is reported as the position after the last whole one, e.g. 2 whole
    // records plus some bytes give position 3. This is skipped when the reading failed or was
    // stopped, because the end of the file was not reached.
    if (!read.failed && !read.stopped && TArchivio::Size(path) % TRecRicevuta::Size != 0)
        summary.unreadable.append(records + 1);
    return summary;
}

Summary fill(const QString& path, const QString& customerFilter, const QDate& start, const QDate& end)
{
    // No progress is passed, so this fill always runs to the end and has no stopped flag to
    // report.
    const SummaryRows rows = fillRows(path, customerFilter, start, end);
    Summary summary;
    summary.lines = rows.rows.lines();
    summary.sum = rows.sum;
    summary.unreadable = rows.unreadable;
    summary.archiveFailed = rows.archiveFailed;
    return summary;
}

// Names at most ten positions, then "...", while the count in the text covers all of them, e.g. 12
// positions name the first ten and say 12.
QString unreadableRecordsMessage(const QList<qint64>& positions)
{
    if (positions.isEmpty())
        return {};
    constexpr int kNamed = 10;
    QStringList named;
    for (qsizetype i = 0; i < positions.size() && i < kNamed; ++i)
        named.append(QString::number(positions.at(i)));
    if (positions.size() > kNamed)
        named.append(QStringLiteral("..."));
    // A single position gets the singular text, and the list is then just that number.
    if (positions.size() == 1) {
        return QStringLiteral("Attenzione: l'archivio contiene una scheda danneggiata che non \u00E8 possibile "
                              "leggere (posizione ") +
               named.first() + QStringLiteral(").") + kTwoBreaks +
               QStringLiteral("Il riepilogo comprende tutte le altre note di tintoria; la scheda danneggiata non "
                              "\u00E8 conteggiata nel totale.");
    }
    return QStringLiteral("Attenzione: l'archivio contiene %1 schede danneggiate che non \u00E8 possibile leggere "
                          "(posizioni ")
               .arg(positions.size()) +
           named.join(QStringLiteral(", ")) + QStringLiteral(").") + kTwoBreaks +
           QStringLiteral("Il riepilogo comprende tutte le altre note di tintoria; le schede danneggiate non sono "
                          "conteggiate nel totale.");
}

// The sum is narrowed to double before being rounded to four places, then formatted and padded to
// at least two decimals.
QString totalText(long double sum)
{
    return Numbers::PadDecimals(Numbers::AmountText(Numbers::roundToPlaces(double(sum), 4)));
}

QString intervalText(const QString& startText, const QString& endText)
{
    return QStringLiteral("Dal   ") + ShortText::trimmed(startText) + QStringLiteral("   al   ") +
           ShortText::trimmed(endText);
}

QString customerShown(const QString& customerFilter)
{
    const QString customer = ShortText::trimmed(customerFilter);
    return customer.isEmpty() ? QStringLiteral("- - -") : customer;
}

QString printTitle(const QString& customerShown)
{
    return QStringLiteral("Riepilogo incassi - Cliente: ") + ShortText::trimmed(customerShown);
}

// The totals follow the summary lines, so the printout ends with the dashes, the interval and the
// total.
QStringList printLines(const QStringList& lines, const QString& intervalText, const QString& totalText)
{
    return lines + printTotals(intervalText, totalText);
}

QStringList printTotals(const QString& intervalText, const QString& totalText)
{
    return {QStringLiteral("- - - - - - - - - - - - - - - -"),
            QStringLiteral("INTERVALLO SELEZIONATO:    ") + ShortText::trimmed(intervalText),
            QStringLiteral("TOTALE IMPORTI INCASSATI:  \u20AC ") + ShortText::trimmed(totalText)};
}

} // namespace IncomeSummary
