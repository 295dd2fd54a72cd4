/*
 * Builds a customer's note history. archiveYears() finds the yearly archives, and read() scans
 * them newest first, keeping the notes the counter's side data links to the card or whose first
 * customer line matches the card's name. totals(), line() and exportValues() then turn the kept
 * notes into sums, list lines and spreadsheet rows. Names are compared as stored bytes, so no
 * record is decoded just to test it. The counter source is optional; without one, every note is
 * matched by name alone.
 */
#include "core/customers/customerhistory.h"

#include "core/lists/summaryline.h"
#include "core/notes/notedate.h"
#include "core/notes/notestatefile.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"
#include "core/store/serverstore.h"
#include "core/store/shorttext.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace CustomerHistory {

const QString kExportFileName = QStringLiteral("Storico_Cliente.xls");
const QString kWorksheetName = QStringLiteral("Storico Cliente");

namespace {

// Folds only a-z to A-Z; every other byte, accented letters included, is compared as it is.
char foldAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The name as a record stores it (trimmed, Windows-1252), for comparing stored bytes without decoding.
QByteArray storedName(const QString& name)
{
    // The stored field begins with a length byte, and the name is the bytes after it, as many as
    // that byte says.
    const QByteArray field = ShortText::ToShortText(name, 120);
    return field.mid(1, quint8(field.at(0)));
}

bool equalIgnoringAsciiCase(std::string_view stored, const QByteArray& name)
{
    // Texts of different lengths fail before any byte is compared. An empty stored text never
    // matches, so an empty card name finds no notes by name.
    if (stored.empty() || qsizetype(stored.size()) != name.size())
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (foldAscii(stored[i]) != foldAscii(name[qsizetype(i)]))
            return false;
    }
    return true;
}

Note noteOf(int year, qint64 position, const char* record, bool byName, const QString& state)
{
    const RecordLayout& layout = TRecRicevuta::Layout();
    Note note;
    note.year = year;
    note.position = position;
    note.number = layout.text(record, TRecRicevuta::NumRic);
    note.issued = layout.text(record, TRecRicevuta::Data);
    note.service = layout.text(record, TRecRicevuta::Descrizione(1));
    note.total = layout.text(record, TRecRicevuta::Totale);
    // Paid only when the trimmed stored DaSaldare bytes are exactly this two-byte value; anything
    // else, blank included, counts as due.
    note.paid = layout.trimmedBytes(record, TRecRicevuta::DaSaldare) == std::string_view("S\xEC");
    note.byName = byName;
    note.state = state;
    return note;
}

// Latest issue date first; unreadable dates after the readable ones; then latest entered first.
void sortNewestFirst(QList<Note>& notes)
{
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        const auto dateA = NoteDate::read(a.issued);
        const auto dateB = NoteDate::read(b.issued);
        // When exactly one date is readable, that note goes first. When both are unreadable or the
        // dates are equal, the position decides: notes 12 and 7 of the same day list as 12, then
        // 7.
        if (dateA.has_value() != dateB.has_value())
            return dateA.has_value();
        if (dateA && *dateA != *dateB)
            return *dateA > *dateB;
        return a.position > b.position;
    });
}

double amountOf(const QString& text)
{
    return Numbers::ParseAmount(text).value_or(0);
}

// The names of the program folder's files, or of the record files the central archive keeps in their place.
QStringList dataFileNames()
{
    // Only the folder listing is filtered to *.ric here; the central archive returns all its
    // record file names, and archiveYears() filters them.
    if (!CentralArchive::inUse())
        return QDir(ProgramFolder::path()).entryList({QStringLiteral("*.ric")}, QDir::Files);
    QStringList names;
    for (const ServerStore::RecordFileInfo& file : ServerStore::recordFiles())
        names.append(file.name);
    return names;
}

} // namespace

QList<int> archiveYears()
{
    // Case-sensitive and anchored: 2026.ric matches, while 2026_old.ric, 26.ric and 2026.RIC are
    // skipped.
    static const QRegularExpression yearly(QStringLiteral("^(\\d{4})\\.ric$"));
    QList<int> years;
    for (const QString& name : dataFileNames()) {
        if (const QRegularExpressionMatch match = yearly.match(name); match.hasMatch())
            years.append(match.captured(1).toInt());
    }
    std::sort(years.begin(), years.end(), std::greater<>());
    return years;
}

CounterSource noteStatesBeside()
{
    return [](const QString& archivePath) {
        const QString statePath = NoteStateFile::pathBeside(archivePath);
        QList<CounterEntry> entries;
        try {
            // Reading opens the file for writing too, which would leave an empty one behind.
            if (TArchivio::Size(statePath) <= 0)
                return entries;
            // Entries are appended in the order the file is read and the position argument is
            // ignored, so the i-th state read becomes the entry that read() pairs with note i+1.
            NoteStateFile::forEach(statePath, [&](qint64, const NoteState& state) {
                entries.append({state.customerPosition, NoteStates::describe(state)});
            });
        } catch (const ArchiveError&) {
            // A read that fails part way drops what was already gathered, so that year's notes are
            // matched by name only.
            entries.clear();
        }
        return entries;
    };
}

bool sameCustomerName(const QString& cardName, const QString& firstCustomerLine)
{
    const QByteArray name = storedName(firstCustomerLine);
    return equalIgnoringAsciiCase(std::string_view(name.constData(), size_t(name.size())), storedName(cardName));
}

QList<Note> read(const Customer& customer, const CounterSource& counter, const std::function<bool()>& stop)
{
    const QByteArray name = storedName(customer.name);
    const RecordLayout& layout = TRecRicevuta::Layout();
    QList<Note> history;
    for (int year : archiveYears()) {
        if (stop && stop())
            break;
        const QString path = ArchivePaths::notesOfYear(year);
        const QList<CounterEntry> entries = counter ? counter(path) : QList<CounterEntry>();
        QList<Note> notes;
        TArchivio::ReadAll(path, TRecRicevuta::Size, [&](qint64 position, const char* record) {
            // Past the end of the list, value() gives a default entry (card 0, no state), so a
            // counter that recorded fewer notes than the archive holds still works.
            const CounterEntry entry = entries.value(position - 1);
            // A card not yet stored (position 0) is never linked, since unrecorded notes also
            // carry card 0. A linked note gets byName false even when its name matches too.
            const bool linked = customer.position > 0 && entry.customerPosition == customer.position;
            if (linked || equalIgnoringAsciiCase(layout.trimmedBytes(record, TRecRicevuta::CliRigo01), name))
                notes.append(noteOf(year, position, record, !linked, entry.state));
        });
        // Sorted within the year only, so the years stay in archiveYears() order.
        sortNewestFirst(notes);
        history += notes;
    }
    return history;
}

Totals totals(const QList<Note>& notes, int currentYear)
{
    Totals totals;
    for (const Note& note : notes) {
        // A total that does not parse adds 0, but the note is still counted.
        const double value = amountOf(note.total);
        ++totals.notes;
        totals.total += value;
        if (note.year == currentYear) {
            ++totals.notesThisYear;
            totals.totalThisYear += value;
        }
        if (!note.paid)
            totals.due += value;
    }
    // Rounding is applied to the three sums, not to each note's amount.
    totals.total = Numbers::ToTwoPlaces(totals.total);
    totals.totalThisYear = Numbers::ToTwoPlaces(totals.totalThisYear);
    totals.due = Numbers::ToTwoPlaces(totals.due);
    return totals;
}

QString amountText(double value)
{
    return Numbers::PadDecimals(Numbers::AmountText(Numbers::ToTwoPlaces(value)));
}

QString paidText(const Note& note)
{
    return note.paid ? QStringLiteral("Saldata") : QStringLiteral("da saldare");
}

QString line(const Note& note)
{
    // The total right-aligned, so the amounts line up by their commas.
    const QString total = ShortText::trimmed(note.total).rightJustified(9, QLatin1Char(' '), true);
    QString text = PadColumn(QString::number(note.year), 4) + QStringLiteral("  Nota n. ") + PadColumn(note.number, 8) +
                   QStringLiteral("  ") + PadColumn(note.issued, 10) + QStringLiteral("  ") +
                   PadColumn(note.service, 28) + QStringLiteral("  \u20AC ") + total + QStringLiteral("  ") +
                   PadColumn(paidText(note), 10) + QStringLiteral("  ") +
                   PadColumn(note.byName ? QStringLiteral("per nome") : QString(), 8) + QStringLiteral("  ") +
                   note.state; // last and whole: the counter's states are long ("..., cliente avvisato via SMS")
    // Removes the padding left at the end when the note has no state and no "per nome" mark.
    return text.trimmed();
}

QList<SpreadsheetColumn> exportColumns()
{
    return {{QStringLiteral("Anno"), 100},
            {QStringLiteral("Nota n."), 200},
            {QStringLiteral("Data emissione"), 200},
            {QStringLiteral("Servizio fornito 1"), 300},
            {QStringLiteral("Totale ricevuta"), 250},
            {QStringLiteral("Saldato"), 180},
            {QStringLiteral("Stato"), 200},
            {QStringLiteral("Abbinamento"), 250}};
}

QStringList exportValues(const Note& note)
{
    // Eight values in the same order as exportColumns(); the total is written as stored, not
    // reformatted.
    return {QString::number(note.year),
            note.number,
            note.issued,
            note.service,
            note.total,
            note.paid ? QStringLiteral("S\u00EC") : QStringLiteral("No"),
            note.state,
            note.byName ? QStringLiteral("per nome") : QStringLiteral("scheda cliente")};
}

} // namespace CustomerHistory
