/*
 * Checks the rules behind the note lists and the note export against records built by the
 * NoteSamples helpers. It covers the fixed-width due and search lines, the unpaid and overdue
 * rules, leaving out unreadable records of an archive file and naming them in a notice, text
 * sorting, criteria search, and the export columns and values. Each check builds a sample record
 * and hands its raw bytes to NoteLists, CriteriaSearch or NoteExport, so it sees what a stored
 * record would give. Overdue checks measure against kToday rather than the clock.
 */
#include "notesamples.h"

#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/lists/summarylines.h"
#include "core/notes/noteexport.h"
#include "core/notes/notelists.h"
#include "support/testfolder.h"

#include <QTest>

using namespace NoteSamples;
using F = TRecRicevuta::Field;

namespace {

// Fixed reference day for every overdue check, so the results never depend on when the tests run;
// a note due on this very day already counts as overdue.
const QDate kToday(2015, 3, 10);

// Builds the due-list line for a sample note by going through its stored record bytes, as the real
// list does.
QString dueLineOf(const Note& note)
{
    return NoteLists::dueLine().build(record(note));
}

} // namespace

class TestNoteLists : public QObject
{
    Q_OBJECT

private slots:
    void linesLineUpInColumns();
    void unpaidRule();
    void overdueRule_data();
    void overdueRule();
    void unreadableNotesAreLeftOutAndNamed();
    void unreadableMessage_data();
    void unreadableMessage();
    void numbersSortAsText();
    void criteria_data();
    void criteria();
    void exportColumnsAndValues();
};

// The number column is 22 characters wide ("Nota n. 7" is 9, plus 13 blanks), the customer column
// 30 (11 plus 19) and the service column 38 (15 plus 23), with two blanks before each following
// label.
void TestNoteLists::linesLineUpInColumns()
{
    const Note seven{"7", "Mario Rossi", "Lavaggio giacca", "12,50", "12/05/2015"};
    QCOMPARE(dueLineOf(seven),
             QString("Nota n. 7" + QString(13, ' ') + "  Scad. 12/05/2015" + "  Cliente: Mario Rossi" +
                     QString(19, ' ') + "  Servizio: Lavaggio giacca" + QString(23, ' ') + "  Totale: \u20AC 12,50"));
    // The search line shows the issue date where the due line shows the pick-up date; 03/05/2015
    // comes from the record helper, since the note gives no issue date.
    QCOMPARE(NoteLists::searchLine().build(record(seven)),
             QString("Nota n. 7" + QString(13, ' ') + "  Data: 03/05/2015" + "  Cliente: Mario Rossi" +
                     QString(19, ' ') + "  Servizio: Lavaggio giacca" + QString(23, ' ') + "  Totale: \u20AC 12,50"));

    // A customer of 45 characters shows its first 30; the columns after it stay where they were.
    const QString longName = "Lavanderia e Tintoria dei Fratelli Bianchi sr";
    // Guards the premise: the name must be longer than the 30-character customer column for the
    // truncation check to mean anything.
    QCOMPARE(longName.size(), 45);
    const QString line = dueLineOf({"7", longName, "Lavaggio giacca", "12,50", "12/05/2015"});
    QVERIFY(line.contains("  Cliente: " + longName.left(30) + "  Servizio: "));
    // The service label sits at the same index as for the short name, so truncating the customer
    // to 30 characters keeps every later column in place.
    QCOMPARE(line.indexOf("  Servizio: "), dueLineOf(seven).indexOf("  Servizio: "));
}

void TestNoteLists::unpaidRule()
{
    // The sixth sample field is the paid flag; isUnpaid reads it straight from the record bytes.
    const auto unpaid = [](const QString& flag) {
        return NoteLists::isUnpaid(record({"1", "Rossi", "Giacca", "1,00", "10/03/2015", flag}).bytes().constData());
    };
    // Only the exact text "No" marks a note unpaid: "Sì", an empty flag, lowercase "no" and the
    // abbreviation "N" all count as paid or other.
    QVERIFY(unpaid("No"));
    QVERIFY(!unpaid("S\u00EC"));
    QVERIFY(!unpaid(""));
    QVERIFY(!unpaid("no"));
    QVERIFY(!unpaid("N"));

    // Stored with blanks around it (another copy of the program, or a damaged record): trimmed first.
    QByteArray padded = record({"1", "Rossi", "Giacca", "1,00", "10/03/2015"}).bytes();
    // Overwrites the first three bytes of the DaSaldare field in place, so the check sees bytes
    // the record helper would never write.
    padded.replace(TRecRicevuta::Layout().field(F::DaSaldare).offset, 3, QByteArray("\x02No", 3));
    QVERIFY(NoteLists::isUnpaid(padded.constData()));
    // With a blank before N, trimming leaves "N", which is not "No", so the note is not taken as
    // unpaid.
    padded.replace(TRecRicevuta::Layout().field(F::DaSaldare).offset, 3, QByteArray("\x02 N", 3));
    QVERIFY(!NoteLists::isUnpaid(padded.constData()));
}

void TestNoteLists::overdueRule_data()
{
    // Each row gives the stored pick-up date, the paid flag and the expected selection result.
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("expected"); // "yes", "no" or "unreadable"

    QTest::newRow("due yesterday") << "09/03/2015"
                                   << "No"
                                   << "yes";
    // Due on kToday itself is listed: the cut-off includes the day.
    QTest::newRow("due today") << "10/03/2015"
                               << "No"
                               << "yes";
    QTest::newRow("due tomorrow") << "11/03/2015"
                                  << "No"
                                  << "no";
    QTest::newRow("due last year") << "31/12/2014"
                                   << "No"
                                   << "yes";
    QTest::newRow("due next year") << "01/01/2016"
                                   << "No"
                                   << "no";
    // A note that is not unpaid is skipped whatever its date.
    QTest::newRow("paid, past") << "09/03/2015"
                                << "S\u00EC"
                                << "no";
    QTest::newRow("other flag, past") << "09/03/2015"
                                      << ""
                                      << "no";
    // An unpaid note whose date is empty, is not a date, or names a day that does not exist (30
    // February) is reported as unreadable rather than skipped.
    QTest::newRow("unpaid, no date") << ""
                                     << "No"
                                     << "unreadable";
    QTest::newRow("unpaid, not a date") << "domani"
                                        << "No"
                                        << "unreadable";
    QTest::newRow("unpaid, no such day") << "30/02/2015"
                                         << "No"
                                         << "unreadable";
    // Paid with a bad date is simply skipped, so the flag is checked before the date is read.
    QTest::newRow("paid, not a date") << "domani"
                                      << "S\u00EC"
                                      << "no";
}

void TestNoteLists::overdueRule()
{
    QFETCH(QString, due);
    QFETCH(QString, paid);
    QFETCH(QString, expected);
    const QByteArray bytes = record({"1", "Rossi", "Giacca", "1,00", due, paid}).bytes();
    const Selection selection = NoteLists::overdueSelection(bytes.constData(), kToday);
    // Maps the three Selection outcomes onto the row's text: Listed to yes, Skipped to no,
    // anything else to unreadable.
    QCOMPARE(selection == Selection::Listed ? "yes" : selection == Selection::Skipped ? "no" : "unreadable", expected);
}

void TestNoteLists::unreadableNotesAreLeftOutAndNamed()
{
    TestFolder folder;
    QByteArray bytes = archiveBytes({{"1", "Rossi", "Giacca", "1,00", "01/03/2015"},
                                     {"2", "Bianchi", "Camicia", "2,00", "02/03/2015"},
                                     {"3", "Verdi", "Tende", "3,00", "03/03/2015"},
                                     {"4", "Neri", "Piumone", "4,00", "04/03/2015"}});
    // Note 2's pick-up date and note 4's are damaged; note 3 comes after the first of them.
    const int dateOffset = TRecRicevuta::Layout().field(F::DataRitiro).offset;
    // One record size in is the second record, so this damages note 2's pick-up date by putting a
    // control byte inside it.
    bytes.replace(TRecRicevuta::Size + dateOffset, 11,
                  QByteArray("\x0A"
                             "02\x01"
                             "03/2015",
                             11));
    // Three record sizes in is the fourth record; its date ends in two 0xFF bytes.
    bytes.replace(3 * TRecRicevuta::Size + dateOffset, 11,
                  QByteArray("\x0A"
                             "04/03/20\xFF\xFF",
                             11));
    const QString path = folder.file("2015.ric");
    folder.write("2015.ric", bytes);

    // The first callback decides whether a record is listed, and the second builds its line;
    // records judged unreadable yield their position instead of a line.
    const ReadableLines overdue = collectReadableLines(
        path, TRecRicevuta::Size, [](const char* note) { return NoteLists::overdueSelection(note, kToday); },
        [](const char* note) { return NoteLists::dueLine().build(note); });
    // Damaged records do not make the whole read fail.
    QVERIFY(!overdue.failed);
    QCOMPARE(overdue.lines.size(), 2);
    QVERIFY(overdue.lines.at(0).startsWith("Nota n. 1 "));
    QVERIFY(overdue.lines.at(1).startsWith("Nota n. 3 "));
    // Positions count from 1, and reading goes on past a damaged record, which is why note 3 still
    // appears.
    QCOMPARE(overdue.unreadable, QList<qint64>({2, 4}));
}

void TestNoteLists::unreadableMessage_data()
{
    QTest::addColumn<QList<qint64>>("positions");
    QTest::addColumn<QString>("expected");

    // Closing sentence added after every notice, whatever the count.
    const QString after = "\n\r\n\rL'elenco mostra tutti gli altri conti non saldati oltre scadenza.";
    // One position uses the singular wording.
    QTest::newRow("one") << QList<qint64>{7}
                         << "Attenzione: la scheda in posizione 7 dell'archivio non contiene una data di ritiro "
                            "leggibile e non compare nell'elenco." +
                                after;
    QTest::newRow("two") << QList<qint64>{2, 4}
                         << "Attenzione: le schede in posizione 2 e 4 dell'archivio non contengono una data di ritiro "
                            "leggibile e non compaiono nell'elenco." +
                                after;
    // Three or more positions are joined by commas, with "e" before the last.
    QTest::newRow("three") << QList<qint64>{2, 4, 9}
                           << "Attenzione: le schede in posizione 2, 4 e 9 dell'archivio non contengono una data di "
                              "ritiro leggibile e non compaiono nell'elenco." +
                                  after;
    QList<qint64> many;
    for (qint64 p = 1; p <= 13; ++p)
        many.append(p * 10);
    // Only the first ten positions are named; the other three are counted as "e altre 3".
    QTest::newRow("thirteen") << many
                              << "Attenzione: le schede in posizione 10, 20, 30, 40, 50, 60, 70, 80, 90, 100 e altre 3 "
                                 "dell'archivio non contengono una data di ritiro leggibile e non compaiono "
                                 "nell'elenco." +
                                     after;
}

void TestNoteLists::unreadableMessage()
{
    QFETCH(QList<qint64>, positions);
    QFETCH(QString, expected);
    QCOMPARE(NoteLists::unreadableNotice(positions), expected);
}

void TestNoteLists::numbersSortAsText()
{
    // Sorted order compares whole lines as text, so "Nota n. 1 " comes first (a blank sorts before
    // 0), then "Nota n. 10", then "Nota n. 2".
    SummaryLines lines(LineOrder::Sorted);
    lines.assign({dueLineOf({"2", "Rossi", "Giacca", "1,00", "01/03/2015"}),
                  dueLineOf({"10", "Rossi", "Giacca", "1,00", "01/03/2015"}),
                  dueLineOf({"1", "Rossi", "Giacca", "1,00", "01/03/2015"})});
    QVERIFY(lines.at(0).startsWith("Nota n. 1 "));
    QVERIFY(lines.at(1).startsWith("Nota n. 10 "));
    QVERIFY(lines.at(2).startsWith("Nota n. 2 "));
}

void TestNoteLists::criteria_data()
{
    // Criterion texts in the order number, date, customer lines 1-4, services 1-4.
    QTest::addColumn<QStringList>("texts");
    // Texts are paired with the criteria fields by position; trailing fields that are not given
    // get no criterion.
    QTest::addColumn<QStringList>("expected"); // the numbers of the notes found

    QTest::newRow("none: every note") << QStringList() << QStringList{"1", "2", "3", "4", "15"};
    // Matching is a substring test that ignores the case of A-Z, so "ross" finds Mario Rossi,
    // ROSSI PAOLO and Grossi Anna.
    QTest::newRow("first customer line, any case") << QStringList{"", "", "ross"} << QStringList{"1", "2", "3"};
    QTest::newRow("second customer line only") << QStringList{"", "", "", "ross"} << QStringList{"4"};
    QTest::newRow("two criteria, both must match")
        << QStringList{"", "", "rossi", "", "", "", "giacca"} << QStringList{"1", "3"}; // Grossi holds rossi
    // A text of blanks only counts as not given, so the date criterion here filters nothing.
    QTest::newRow("spaces only count as not given") << QStringList{"", "   ", "ross"} << QStringList{"1", "2", "3"};
    QTest::newRow("a trailing space must match")
        << QStringList{"", "", "rossi "} << QStringList{"2", "3"}; // not "Mario Rossi", which ends there
    // The issue date is matched as text, so "05/2015" finds the notes issued in May 2015.
    QTest::newRow("date as text: a month") << QStringList{"", "05/2015"} << QStringList{"1", "2", "15"};
    QTest::newRow("date as text: a year") << QStringList{"", "2014"} << QStringList{"3", "4"};
    // "1" is a substring of both 1 and 15.
    QTest::newRow("a digit of the number") << QStringList{"1"} << QStringList{"1", "15"};
    QTest::newRow("fourth service") << QStringList{"", "", "", "", "", "", "", "", "", "tende"} << QStringList{"15"};
    QTest::newRow("nothing matches") << QStringList{"", "", "verdi"} << QStringList();
    // Only A-Z and a-z are taken as equal; every other character of the code page matches itself.
    QTest::newRow("accented letter as stored") << QStringList{"", "", "", "", "societÀ"} << QStringList{"15"};
    // The record stores the uppercase À, and only A-Z and a-z fold case, so the lowercase à finds
    // nothing.
    QTest::newRow("accented letter of the other case") << QStringList{"", "", "", "", "società"} << QStringList();
    QTest::newRow("a code-page sign") << QStringList{"", "", "", "", "\u20AC 5"} << QStringList{"15"};
    // A character the code page cannot hold matches no note.
    QTest::newRow("a character the code page lacks") << QStringList{"", "", "", "", "\u0141"} << QStringList();
}

void TestNoteLists::criteria()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);
    // The seventh field of each sample is its issue date, which the date criterion searches.
    QList<Note> notes = {
        {"1", "Mario Rossi", "Giacca", "1,00", "01/05/2015", kNo, "03/05/2015"},
        {"2", "ROSSI PAOLO", "Camicia", "1,00", "01/05/2015", kNo, "04/05/2015"},
        {"3", "Grossi Anna", "Giacca", "1,00", "01/05/2015", kNo, "05/12/2014"},
        {"4", "Bianchi Eva", "Giacca", "1,00", "01/05/2015", kNo, "06/12/2014"},
        {"15", "Neri", "Piumone", "1,00", "01/05/2015", kNo, "07/05/2015"},
    };
    QStringList numbers;
    // Note 4 has Rossi in its second customer line, note 15 curtains as its fourth service.
    TRecRicevuta four = record(notes.at(3));
    // Only note 4 carries Rossi in its second customer line, so the second-line criterion finds it
    // alone.
    four.setText(F::CliRigo02, "Rossi Mario");
    TRecRicevuta fifteen = record(notes.at(4));
    fifteen.setText(TRecRicevuta::Descrizione(4), "Tende salotto");
    // Third customer line, searched by the fifth text, used by the accented-letter and code-page
    // rows.
    fifteen.setText(F::CliRigo03, QStringLiteral("SOCIET\u00C0 \u20AC 5"));
    QList<CriteriaSearch::Criterion> criteria;
    for (int i = 0; i < texts.size(); ++i)
        criteria.append({texts.at(i), NoteLists::criteriaFields()[size_t(i)]});
    const CriteriaSearch search(TRecRicevuta::Layout(), criteria);
    const QList<TRecRicevuta> records = {record(notes.at(0)), record(notes.at(1)), record(notes.at(2)), four, fifteen};
    // Notes are visited in list order, so the numbers found come out in that order too.
    for (const TRecRicevuta& note : records) {
        if (search.accepts(note.bytes().constData()))
            numbers.append(note.text(F::NumRic));
    }
    QCOMPARE(numbers, expected);
}

void TestNoteLists::exportColumnsAndValues()
{
    const QList<NoteExport::Column>& columns = NoteExport::columns();
    // 25 columns: number, issue date, five customer lines, fourteen services, total, pick-up date,
    // pick-up time and the paid flag.
    QCOMPARE(columns.size(), 25);
    QStringList headers;
    QStringList readOnly;
    for (const NoteExport::Column& column : columns) {
        headers.append(column.fileHeader);
        // The grid and the file use the same header for each column.
        QCOMPARE(column.gridHeader, column.fileHeader);
        if (column.readOnly)
            readOnly.append(column.name);
    }
    QStringList expected = {"Nota n.",
                            "Data emissione",
                            "Dati cliente (rigo 1)",
                            "Dati cliente (rigo 2)",
                            "Dati cliente (rigo 3)",
                            "Dati cliente (rigo 4)",
                            "Dati cliente (rigo 5)"};
    for (int k = 1; k <= 14; ++k)
        expected.append(QString("Servizio fornito %1").arg(k));
    expected += QStringList{"Totale ricevuta", "Data ritiro", "Ora ritiro", "Saldato"};
    QCOMPARE(headers, expected);
    // Only the number, the first four customer lines and the first four services are read-only.
    QCOMPARE(readOnly, QStringList({"colNumRic", "colCliRigo01", "colCliRigo02", "colCliRigo03", "colCliRigo04",
                                    "colDescrizione01", "colDescrizione02", "colDescrizione03", "colDescrizione04"}));
    const QList<int> widths = {200, 200, 300, 300, 300, 300, 300};
    for (int i = 0; i < widths.size(); ++i)
        QCOMPARE(columns.at(i).fileWidth, widths.at(i));
    for (int i = 7; i < 21; ++i)
        QCOMPARE(columns.at(i).fileWidth, 300);
    QCOMPARE(columns.at(21).fileWidth, 250);
    QCOMPARE(columns.at(22).fileWidth, 200);
    QCOMPARE(columns.at(23).fileWidth, 200);
    QCOMPARE(columns.at(24).fileWidth, 180);

    TRecRicevuta note = record({"12", "Mario Rossi", "Giacca", "12,50", "20/05/2015", kYes});
    note.setText(F::CliRigo05, "Codice fiscale: RSSMRA80A01H501U");
    // Values come from the raw record bytes, in the same order as the columns.
    const QStringList values = NoteExport::values(note.bytes().constData());
    QCOMPARE(values.size(), 25);
    // The issue date and the pick-up time of 17:30 are not given by the note, so they come from
    // the record helper.
    QCOMPARE(values.mid(0, 3), QStringList({"12", "03/05/2015", "Mario Rossi"}));
    QCOMPARE(values.at(6), "Codice fiscale: RSSMRA80A01H501U");
    QCOMPARE(values.at(7), "Giacca");
    // Services 2 to 14 are empty, so indexes 8 to 20 give 13 empty strings.
    QCOMPARE(values.mid(8, 13), QStringList(13, QString()));
    QCOMPARE(values.mid(21), QStringList({"12,50", "20/05/2015", "17:30", "S\u00EC"}));
    // No exported value contains the laundry lines.
    QVERIFY(!values.contains("Lavanderia Stella")); // the laundry lines are not exported
}

QTEST_GUILESS_MAIN(TestNoteLists)
#include "test_note_lists.moc"
