#pragma once

#include "core/export/spreadsheetfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A customer's notes across every yearly archive of the program folder (AAAA.ric), newest first.
namespace CustomerHistory {

// The customer whose history is read: the card's Cliente and its position in Contatti.pro (0 for a
// card not yet stored).
struct Customer
{
    QString name;
    qint64 position = 0;
};

// What the counter keeps beside a year's archive about one note: the customer card the note was filled
// from (its position in Contatti.pro, 0 for none) and the note's state as the history shows it.
struct CounterEntry
{
    qint64 customerPosition = 0;
    QString state;
};

// The counter's entries of one year's archive by note position (entry 0 for note 1); shorter than the
// archive, or empty, where it has recorded nothing. Without a source every note is found by name only.
using CounterSource = std::function<QList<CounterEntry>(const QString& archivePath)>;

// The counter's own source: the note states kept beside each archive (2026.sta beside 2026.ric), each
// entry the card the note is linked to and the state as the note editor describes it. A missing side
// file is not created and one that cannot be read records nothing.
CounterSource noteStatesBeside();

struct Note
{
    int year = 0;
    qint64 position = 0; // in the year's archive, 1-based
    QString number;
    QString issued;  // Data
    QString service; // Descrizione01
    QString total;   // Totale, as stored
    bool paid = false;
    bool byName = false; // matched by the first customer line only, not linked to the card
    QString state;       // the counter's, where it records one
};

struct Totals
{
    int notesThisYear = 0;
    double totalThisYear = 0;
    int notes = 0;
    double total = 0;
    double due = 0; // the totals of the notes not paid
};

// The years whose archive (four digits + ".ric") is in the program folder (or in the central archive that
// keeps the shop's files), newest first. Throws ArchiveError when the central archive cannot be asked.
QList<int> archiveYears();

// Whether a note belongs to the customer by name: its first customer line equals the card's Cliente,
// surrounding spaces and the case of A-Z ignored. An empty name matches nothing.
bool sameCustomerName(const QString& cardName, const QString& firstCustomerLine);

// Reads every yearly archive in large blocks and keeps the customer's notes: those the counter linked
// to the card, and those whose first customer line is the card's name. Newest year first, and within a
// year the latest issue date first (notes of equal or unreadable dates latest entered first).
// `stop` is asked before each archive; when it says so the notes read so far come back. Throws
// ArchiveError when an archive cannot be read.
QList<Note> read(const Customer& customer, const CounterSource& counter = {}, const std::function<bool()>& stop = {});

Totals totals(const QList<Note>& notes, int currentYear);

// An amount of the totals as the lists write amounts: "1234,50".
QString amountText(double value);

// "Saldata" or "da saldare".
QString paidText(const Note& note);

// The list's line of a note, in the summary lists' monospaced columns.
QString line(const Note& note);

// The export: Storico_Cliente.xls, its worksheet, columns and the values of a note.
extern const QString kExportFileName;
extern const QString kWorksheetName;
QList<SpreadsheetColumn> exportColumns();
QStringList exportValues(const Note& note);

} // namespace CustomerHistory
