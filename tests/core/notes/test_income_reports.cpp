/*
 * Tests IncomeSummary and MonthlyIncome. IncomeSummary checks a date range typed in boxes, lists
 * and sums the note totals between two dates with an optional customer filter, and names damaged
 * records. MonthlyIncome sums a year's archive by month, rounds the sums to the euro and turns
 * them into chart data. Archives are written with NoteFixture through writeNotes into a
 * TestFolder. When an archive is missing, fill and read both leave an empty file at its path. For
 * a malformed total, the summary leaves the note out and lists its position, while the statistics
 * refuse the whole year and name the first bad position.
 */
#include "core/notes/incomesummary.h"
#include "core/notes/monthlyincome.h"
#include "core/notes/notedate.h"
#include "notearchive.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cmath>

using IncomeSummary::Focus;

class TestIncomeReports : public QObject
{
    Q_OBJECT

private slots:
    void readsNoteDates_data();
    void readsNoteDates();
    void monthNamesAndDays();
    void checksInOrder_data();
    void checksInOrder();
    void acceptedRangeGivesItsDates();
    void totalText_data();
    void totalText();
    void fillSelectsByDateAndCustomer();
    void fillSumsTotals();
    void fillOnAYearWithoutArchive();
    void fillNamesDamagedRecords();
    void printedLines();
    void monthOfDateText_data();
    void monthOfDateText();
    void monthSums();
    void monthSumsRoundToTheEuro_data();
    void monthSumsRoundToTheEuro();
    void monthSumsFailures();
    void monthSumsIgnoreAnIncompleteTail();
    void hostileTotalsAreNeverSummed_data();
    void hostileTotalsAreNeverSummed();
    void chartPoints();
};

void TestIncomeReports::readsNoteDates_data()
{
    QTest::addColumn<QString>("text");
    // An invalid QDate stands for "not a date", so one column covers both outcomes.
    QTest::addColumn<QDate>("expected"); // invalid: not a date

    QTest::newRow("note date") << "03/05/2015" << QDate(2015, 5, 3);
    QTest::newRow("spaces around") << " 31/12/2014 " << QDate(2014, 12, 31);
    // Day and month may have one or two digits, but the year needs four and the separator must be
    // "/".
    QTest::newRow("one digit day and month") << "3/5/2015" << QDate(2015, 5, 3);
    QTest::newRow("leap day") << "29/02/2016" << QDate(2016, 2, 29);
    // The calendar is checked: 29/02 passes only in a leap year, and 31/04 never does.
    QTest::newRow("no leap day") << "29/02/2015" << QDate();
    QTest::newRow("31 April") << "31/04/2015" << QDate();
    QTest::newRow("month 13") << "01/13/2015" << QDate();
    QTest::newRow("two-digit year") << "01/01/15" << QDate();
    QTest::newRow("dashes") << "01-01-2015" << QDate();
    QTest::newRow("trailing text") << "01/01/2015x" << QDate();
    QTest::newRow("empty") << "" << QDate();
    // A control character inside the text makes it unreadable.
    QTest::newRow("control bytes") << QStringLiteral("0\x01/01/2015") << QDate();
}

void TestIncomeReports::readsNoteDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    // value_or maps an empty result to an invalid QDate for the comparison.
    QCOMPARE(NoteDate::read(text).value_or(QDate()), expected);
}

void TestIncomeReports::monthNamesAndDays()
{
    // Day texts are two-digit and zero-padded, from "01" to "31".
    QCOMPARE(IncomeSummary::dayTexts().size(), 31);
    QCOMPARE(IncomeSummary::dayTexts().first(), QStringLiteral("01"));
    QCOMPARE(IncomeSummary::dayTexts().last(), QStringLiteral("31"));
    QCOMPARE(IncomeSummary::monthNames().size(), 12);
    // monthNumber trims and ignores case, and returns an empty string for a partial name such as
    // "Genn".
    QCOMPARE(IncomeSummary::monthNumber(QStringLiteral(" settembre ")), QStringLiteral("09"));
    QCOMPARE(IncomeSummary::monthNumber(QStringLiteral("DICEMBRE")), QStringLiteral("12"));
    QCOMPARE(IncomeSummary::monthNumber(QStringLiteral("Genn")), QString());
    // A day text may have trailing space but needs two digits and no more than 31; month names
    // must be the Italian ones.
    QVERIFY(IncomeSummary::isDayText(QStringLiteral("07 ")));
    QVERIFY(!IncomeSummary::isDayText(QStringLiteral("7")));
    QVERIFY(!IncomeSummary::isDayText(QStringLiteral("32")));
    QVERIFY(IncomeSummary::isMonthName(QStringLiteral("maggio")));
    QVERIFY(!IncomeSummary::isMonthName(QStringLiteral("May")));
}

void TestIncomeReports::checksInOrder_data()
{
    QTest::addColumn<QStringList>("boxes"); // year, start day, start month, end day, end month
    QTest::addColumn<bool>("plainBox");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");

    const QString fourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    // The date boxes are empty too, yet the year is refused first, because the checks run in box
    // order and stop at the first failure.
    QTest::newRow("three-digit year before any date")
        << QStringList{"201", "", "", "", ""} << false << fourDigits << int(Focus::Year);
    // A start day of only a space counts as missing.
    QTest::newRow("start day")
        << QStringList{"2015", " ", "Gennaio", "31", "Dicembre"} << false
        << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
        << int(Focus::StartDay);
    QTest::newRow("start month")
        << QStringList{"2015", "01", "", "", ""} << false
        << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
        << int(Focus::StartMonth);
    QTest::newRow("end day") << QStringList{"2015", "01", "Gennaio", "", ""} << false
                             << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a "
                                "cascata."
                             << int(Focus::EndDay);
    QTest::newRow("end month") << QStringList{"2015", "01", "Gennaio", "31", ""} << false
                               << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a "
                                  "cascata."
                               << int(Focus::EndMonth);
    // A missing selection gets the non-plain message box, while a date that does not exist or a
    // reversed range gets the plain one.
    QTest::newRow("31 April") << QStringList{"2015", "31", "Aprile", "31", "Dicembre"} << true
                              << QStringLiteral("Attenzione: la data 31/04/2015 di inizio intervallo non esiste."
                                                "\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario "
                                                "indicare una data valida.")
                              << int(Focus::StartDay);
    QTest::newRow("29 February of a common year")
        << QStringList{"2015", "01", "Gennaio", "29", "Febbraio"} << true
        << QStringLiteral("Attenzione: la data 29/02/2015 di fine intervallo non esiste.\n\r\n\rPer poter "
                          "visualizzare il riepilogo \u00E8 necessario indicare una data valida.")
        << int(Focus::EndDay);
    // A reversed range leaves the focus unchanged, since no single box is to blame.
    QTest::newRow("end before start")
        << QStringList{"2015", "10", "Maggio", "01", "Maggio"} << true
        << QStringLiteral("Attenzione: la data di fine intervallo (01/05/2015) non pu\u00F2 essere anteriore a "
                          "quella di inizio intervallo (10/05/2015).\n\r\n\rPer poter visualizzare il riepilogo "
                          "\u00E8 necessario indicare un intervallo di tempo valido.")
        << int(Focus::Unchanged);
}

void TestIncomeReports::checksInOrder()
{
    QFETCH(QStringList, boxes);
    QFETCH(bool, plainBox);
    QFETCH(QString, message);
    QFETCH(int, focus);
    // check takes seven texts: year, start day, start month, start year, end day, end month, end
    // year; the test repeats the trimmed year box for both date years.
    const IncomeSummary::Checked checked = IncomeSummary::check(
        {boxes[0], boxes[1], boxes[2], boxes[0].trimmed(), boxes[3], boxes[4], boxes[0].trimmed()});
    QVERIFY(checked.refusal);
    QCOMPARE(checked.refusal->plainBox, plainBox);
    QCOMPARE(checked.refusal->message, message);
    QCOMPARE(int(checked.refusal->focus), focus);
}

void TestIncomeReports::acceptedRangeGivesItsDates()
{
    // Equal dates are a range of one day; month names in any case and with spaces.
    const IncomeSummary::Checked checked =
        IncomeSummary::check({"2016", "15", " marzo ", "2016", "15", "MARZO", "2016"});
    QVERIFY(!checked.refusal);
    // Dates come back as zero-padded text and as QDate, after the month names have been trimmed
    // and matched in any case.
    QCOMPARE(checked.startText, QStringLiteral("15/03/2016"));
    QCOMPARE(checked.endText, QStringLiteral("15/03/2016"));
    QCOMPARE(checked.start, QDate(2016, 3, 15));
    QCOMPARE(checked.end, QDate(2016, 3, 15));
    // intervalText puts three spaces around "Dal" and "al".
    QCOMPARE(IncomeSummary::intervalText(checked.startText, checked.endText),
             QStringLiteral("Dal   15/03/2016   al   15/03/2016"));
}

void TestIncomeReports::totalText_data()
{
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("expected");

    // Totals show at least two decimals and up to four; no notes gives "0,00".
    QTest::newRow("nothing") << QStringList{} << "0,00";
    QTest::newRow("whole") << QStringList{"12"} << "12,00";
    QTest::newRow("one decimal") << QStringList{"12,5"} << "12,50";
    QTest::newRow("two decimals") << QStringList{"7,25"} << "7,25";
    // The sum of 0,10 and 0,20 prints as "0,30", so the floating-point remainder of the binary sum
    // never shows.
    QTest::newRow("floating-point rest removed") << QStringList{"0,10", "0,20"} << "0,30";
    QTest::newRow("two notes") << QStringList{"10,10", "20,20"} << "30,30";
    QTest::newRow("three decimals kept") << QStringList{"12,345"} << "12,345";
    // A fifth decimal is rounded into the fourth: 1,00005 becomes 1,0001.
    QTest::newRow("rounded to four decimals") << QStringList{"1,00005"} << "1,0001";
    QTest::newRow("below one") << QStringList{",5"} << "0,50";
}

void TestIncomeReports::totalText()
{
    QFETCH(QStringList, totals);
    QFETCH(QString, expected);
    // Each total goes into its own note dated inside the year, numbered from 1; the inner scope
    // closes the file before fill reads it.
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        int number = 0;
        for (const QString& total : totals)
            file.write(NoteFixture{QString::number(++number), QStringLiteral("10/03/2015"), total}.bytes());
    }
    // An empty customer text means no customer filter.
    const IncomeSummary::Summary summary = IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31));
    QCOMPARE(summary.lines.size(), totals.size());
    QCOMPARE(IncomeSummary::totalText(summary.sum), expected);
}

void TestIncomeReports::fillSelectsByDateAndCustomer()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    NoteFixture rossi{QStringLiteral("1"), QStringLiteral("15/03/2015"), QStringLiteral("10,00")};
    NoteFixture shouting{QStringLiteral("2"), QStringLiteral("15/03/2015"), QStringLiteral("5,00"),
                         QStringLiteral("ROSSI ANNA")};
    NoteFixture bianchi{QStringLiteral("3"), QStringLiteral("15/03/2015"), QStringLiteral("7,00"),
                        QStringLiteral("Bianchi Luca")};
    NoteFixture dayBefore{QStringLiteral("4"), QStringLiteral("14/03/2015"), QStringLiteral("1,00")};
    NoteFixture lastYear{QStringLiteral("5"), QStringLiteral("15/03/2014"), QStringLiteral("2,00")};
    writeNotes(path, {rossi, shouting, bianchi, dayBefore, lastYear});

    // Each line starts with "Nota n. ", which is 8 characters, so mid(8, 14) is the padded number
    // column.
    auto numbers = [](const IncomeSummary::Summary& summary) {
        QStringList found;
        for (const QString& line : summary.lines)
            found.append(line.mid(8, 14).trimmed());
        return found;
    };
    const QDate ides(2015, 3, 15);
    // Only the notes on the chosen day are listed; the ones from the day before and from the year
    // before are left out.
    QCOMPARE(numbers(IncomeSummary::fill(path, QString(), ides, ides)), (QStringList{"1", "2", "3"}));
    // The filter matches without regard to case, so "rossi" finds both the mixed-case and the
    // upper-case customer.
    QCOMPARE(numbers(IncomeSummary::fill(path, QStringLiteral("rossi"), ides, ides)), (QStringList{"1", "2"}));
    // A filter of spaces is no filter; one with a trailing space must occur with it.
    QCOMPARE(numbers(IncomeSummary::fill(path, QStringLiteral("  "), ides, ides)), (QStringList{"1", "2", "3"}));
    // Here only the upper-case customer, whose name goes on past "ROSSI", contains "rossi " with
    // its trailing space.
    QCOMPARE(numbers(IncomeSummary::fill(path, QStringLiteral("rossi "), ides, ides)), (QStringList{"2"}));
    // The whole-year range takes in the day before but not the note dated in the previous year.
    QCOMPARE(numbers(IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31))),
             (QStringList{"1", "2", "3", "4"}));
    // Only the first customer line counts.
    NoteFixture secondLine{QStringLiteral("6"), QStringLiteral("15/03/2015"), QStringLiteral("3,00"),
                           QStringLiteral("Studio Verdi")};
    // writeNotes truncates the file, so the archive now holds only note 6.
    writeNotes(path, {secondLine});
    QVERIFY(IncomeSummary::fill(path, QStringLiteral("rossi"), ides, ides).lines.isEmpty());

    // The line's columns.
    QCOMPARE(IncomeSummary::fill(path, QString(), ides, ides).lines.first(),
             QStringLiteral("Nota n. 6               Data: 15/03/2015  Cliente: Studio Verdi                    "
                            "Servizio: Camicia                                 Totale: \u20AC 3,00"));
}

void TestIncomeReports::fillSumsTotals()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // The sum is 10,10 + 20,20 + 5 = 35,30, with notes on the first and last day of the year both
    // counted and a whole-euro total accepted.
    writeNotes(path, {{"1", "01/01/2015", "10,10"}, {"2", "31/12/2015", "20,20"}, {"3", "02/01/2015", "5"}});
    const IncomeSummary::Summary summary = IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31));
    QCOMPARE(summary.lines.size(), 3);
    QCOMPARE(IncomeSummary::totalText(summary.sum), QStringLiteral("35,30"));
    QVERIFY(summary.unreadable.isEmpty());
    QVERIFY(!summary.archiveFailed);
}

void TestIncomeReports::fillOnAYearWithoutArchive()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2031.ric"));
    // A missing archive gives no lines and a zero sum, and an empty file is left at the path.
    const IncomeSummary::Summary summary = IncomeSummary::fill(path, QString(), QDate(2031, 1, 1), QDate(2031, 12, 31));
    QVERIFY(summary.lines.isEmpty());
    QCOMPARE(IncomeSummary::totalText(summary.sum), QStringLiteral("0,00"));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFile(path).size(), 0);
}

void TestIncomeReports::fillNamesDamagedRecords()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // A bad date and a bad total in the middle, a partial record at the end: the rest is listed and summed.
    writeNotes(path,
               {{"1", "01/02/2015", "10,00"},
                {"2", "31/02/2015", "99,00"},
                {"3", "03/02/2015", "abc"},
                {"4", "04/02/2015", "2,50"},
                {"5", "05/02/2015", "1e999"}},
               QByteArray(100, '\x07'));
    const IncomeSummary::Summary summary = IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31));
    // Only notes 1 and 4 are listed: 10,00 + 2,50 = 12,50.
    QCOMPARE(summary.lines.size(), 2);
    QCOMPARE(IncomeSummary::totalText(summary.sum), QStringLiteral("12,50"));
    QCOMPARE(summary.unreadable, (QList<qint64>{2, 3, 5, 6}));
    // The message uses the plural for several positions and the singular for one; an empty list
    // gives an empty string.
    QCOMPARE(IncomeSummary::unreadableRecordsMessage(summary.unreadable),
             QStringLiteral("Attenzione: l'archivio contiene 4 schede danneggiate che non \u00E8 possibile leggere "
                            "(posizioni 2, 3, 5, 6).\n\r\n\rIl riepilogo comprende tutte le altre note di tintoria; "
                            "le schede danneggiate non sono conteggiate nel totale."));
    QCOMPARE(IncomeSummary::unreadableRecordsMessage({7}),
             QStringLiteral("Attenzione: l'archivio contiene una scheda danneggiata che non \u00E8 possibile leggere "
                            "(posizione 7).\n\r\n\rIl riepilogo comprende tutte le altre note di tintoria; la scheda "
                            "danneggiata non \u00E8 conteggiata nel totale."));
    QCOMPARE(IncomeSummary::unreadableRecordsMessage({}), QString());

    // A note outside the range or of another customer is not read any further.
    QVERIFY(IncomeSummary::fill(path, QString(), QDate(2015, 2, 1), QDate(2015, 2, 2)).unreadable ==
            (QList<qint64>{2, 6}));
    // The customer filter turns note 2 away before its date is read, so only the tail is left.
    QVERIFY(IncomeSummary::fill(path, QStringLiteral("Bianchi"), QDate(2015, 2, 1), QDate(2015, 2, 2)).unreadable ==
            (QList<qint64>{6}));

    // An archive that cannot be opened.
    const QString folderPath = folder.file(QStringLiteral("2016.ric"));
    // A directory at the archive's path cannot be opened as a file, so fill sets archiveFailed.
    QVERIFY(QDir().mkdir(folderPath));
    QVERIFY(IncomeSummary::fill(folderPath, QString(), QDate(2016, 1, 1), QDate(2016, 12, 31)).archiveFailed);
}

void TestIncomeReports::printedLines()
{
    // customerShown trims, and a blank customer is shown as "- - -".
    QCOMPARE(IncomeSummary::customerShown(QStringLiteral("  ")), QStringLiteral("- - -"));
    QCOMPARE(IncomeSummary::customerShown(QStringLiteral(" rossi ")), QStringLiteral("rossi"));
    QCOMPARE(IncomeSummary::printTitle(QStringLiteral("- - -")), QStringLiteral("Riepilogo incassi - Cliente: - - -"));
    // printLines adds a dashed separator, the interval line and the total line after the note
    // lines.
    QCOMPARE(IncomeSummary::printLines({QStringLiteral("Nota n. 1")},
                                       QStringLiteral("Dal   01/01/2015   al   "
                                                      "31/12/2015"),
                                       QStringLiteral("12,50")),
             (QStringList{QStringLiteral("Nota n. 1"), QStringLiteral("- - - - - - - - - - - - - - - -"),
                          QStringLiteral("INTERVALLO SELEZIONATO:    Dal   01/01/2015   al   31/12/2015"),
                          QStringLiteral("TOTALE IMPORTI INCASSATI:  \u20AC 12,50")}));
}

void TestIncomeReports::monthOfDateText_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("month");

    // The month is taken by position from the trimmed text, and it counts only when the year there
    // equals the given year; otherwise the result is 0.
    QTest::newRow("May") << "03/05/2015" << 5;
    QTest::newRow("December with spaces") << "  28/12/2015 " << 12;
    QTest::newRow("another year") << "31/12/2014" << 0;
    QTest::newRow("month 00") << "01/00/2015" << 0;
    QTest::newRow("month 13") << "01/13/2015" << 0;
    // The day is not parsed, so a non-numeric day still gives the month.
    QTest::newRow("by position, not parsed") << "xx/07/2015" << 7;
    // A one-digit day moves every field, so the month position no longer holds a month.
    QTest::newRow("short day shifts the month") << "3/5/2015" << 0;
    QTest::newRow("month with a space") << "01/ 5/2015" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestIncomeReports::monthOfDateText()
{
    QFETCH(QString, date);
    QFETCH(int, month);
    QCOMPARE(MonthlyIncome::monthOf(date, QStringLiteral("2015")), month);
}

void TestIncomeReports::monthSums()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // Paid or not plays no part; a 2014 note in the 2015 archive counts nowhere; a bad total in another year's
    // note is never read.
    writeNotes(path, {{"1", "03/05/2015", "12,40"},
                      {"2", "28/05/2015", "7,20"},
                      {"3", "31/12/2014", "100,00"},
                      {"4", "15/11/2013", "not a number"}});
    // May holds 12,40 + 7,20 = 19,60, which the chart rounds to 20; the note dated in the previous
    // year counts nowhere.
    const MonthlyIncome::Sums sums = MonthlyIncome::read(path, QStringLiteral("2015"));
    QVERIFY(!sums.failure);
    const ChartData chart = MonthlyIncome::chart(sums.months);
    for (int month = 0; month < 12; ++month)
        QCOMPARE(chart.points.at(month).value, month == 4 ? 20.0 : 0.0);

    // A year without archive: twelve zeros and an empty archive.
    const QString missing = folder.file(QStringLiteral("2030.ric"));
    // A missing archive is no failure: all twelve months are zero and an empty file is created.
    const MonthlyIncome::Sums empty = MonthlyIncome::read(missing, QStringLiteral("2030"));
    QVERIFY(!empty.failure);
    QVERIFY(std::all_of(empty.months.begin(), empty.months.end(), [](double sum) { return sum == 0; }));
    QVERIFY(QFile::exists(missing));
}

void TestIncomeReports::monthSumsRoundToTheEuro_data()
{
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("rounded");

    // Rounding is to the nearest euro with halves going up: 10,50 gives 11 and 10,49 gives 10.
    QTest::newRow("half up") << 10.50 << 11.0;
    QTest::newRow("just below half") << 10.49 << 10.0;
    QTest::newRow("19,60") << 19.60 << 20.0;
    QTest::newRow("zero") << 0.0 << 0.0;
}

void TestIncomeReports::monthSumsRoundToTheEuro()
{
    QFETCH(double, sum);
    QFETCH(double, rounded);
    QCOMPARE(MonthlyIncome::roundedToEuro(sum), rounded);
}

void TestIncomeReports::monthSumsFailures()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // One bad total stops the whole year's statistics; the message names the 1-based position and
    // the archive's file name.
    writeNotes(path, {{"1", "03/05/2015", "12,40"}, {"2", "04/06/2015", "dodici"}});
    QCOMPARE(MonthlyIncome::read(path, QStringLiteral("2015")).failure.value_or(QString()),
             QStringLiteral("Attenzione: la nota di tintoria in posizione 2 dell'archivio 2015.ric ha un totale che "
                            "non \u00E8 un importo valido (\"dodici\").\n\r\n\rLe statistiche non possono essere "
                            "calcolate: richiamare la nota nell'ambiente Emissione note di tintoria, calcolarne il "
                            "totale e salvarla."));

    const QString unreadable = folder.file(QStringLiteral("2016.ric"));
    // A directory at the archive's path gives the message about reading the archive rather than a
    // total error.
    QVERIFY(QDir().mkdir(unreadable));
    QCOMPARE(MonthlyIncome::read(unreadable, QStringLiteral("2016")).failure.value_or(QString()),
             QStringLiteral("Attenzione: impossibile leggere l'archivio delle note di tintoria 2016.ric.\n\r\n\rIl "
                            "file non si pu\u00F2 aprire o leggere fino in fondo: accertarsi di possedere i privilegi "
                            "di lettura e scrittura nella cartella di installazione del programma."));
}

// The bytes of an incomplete last record are not a record: the year's statistics are made without them.
void TestIncomeReports::monthSumsIgnoreAnIncompleteTail()
{
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // The few bytes after note 1 are shorter than a record, so read skips them without reporting a
    // failure.
    writeNotes(path, {{"1", "03/05/2015", "12,40"}},
               QByteArray("\x0a"
                          "03/05/2015"));
    const MonthlyIncome::Sums sums = MonthlyIncome::read(path, QStringLiteral("2015"));
    QVERIFY(!sums.failure);
    // months[4] is May; the single note's total is summed exactly, with no rounding at this stage.
    QCOMPARE(sums.months[4], 12.40);
}

// A total that is not a plain decimal amount within the total field's range is damaged: the income summary
// leaves it out of its lines and its sum and names it, the statistics refuse it by its position.
void TestIncomeReports::hostileTotalsAreNeverSummed_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("readable");
    // Exponents in any case, inf, nan, blanks, a plus sign or more than twelve whole digits make a
    // total damaged.
    QTest::newRow("1e308") << "1e308" << false;
    QTest::newRow("1E308") << "1E308" << false;
    QTest::newRow("small exponent") << "1e2" << false;
    QTest::newRow("inf") << "inf" << false;
    QTest::newRow("nan") << "nan" << false;
    QTest::newRow("bare comma") << "," << false;
    QTest::newRow("blank inside") << "1 000,00" << false;
    QTest::newRow("thirteen whole digits") << "1234567890123" << false;
    QTest::newRow("plus sign") << "+5,00" << false;
    QTest::newRow("twelve whole digits") << "999999999999,99" << true;
    // Leading zeros do not count towards the twelve whole digits, and a minus sign is allowed for
    // refunds.
    QTest::newRow("leading zeros do not count") << "000000000000005" << true;
    QTest::newRow("whole euros") << "5" << true;
    QTest::newRow("comma first") << ",5" << true;
    QTest::newRow("comma last") << "5," << true;
    QTest::newRow("refund") << "-3,50" << true;
    QTest::newRow("four decimals") << "12,3456" << true;
}

void TestIncomeReports::hostileTotalsAreNeverSummed()
{
    QFETCH(QString, total);
    QFETCH(bool, readable);
    TestFolder folder;
    const QString path = folder.file(QStringLiteral("2015.ric"));
    // Notes 2 and 3 carry the same total, so a damaged value shows up at two positions.
    writeNotes(path, {{"1", "03/05/2015", "10,00"}, {"2", "04/05/2015", total}, {"3", "05/05/2015", total}});

    const IncomeSummary::Summary summary = IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31));
    if (readable) {
        QVERIFY(summary.unreadable.isEmpty());
        QCOMPARE(summary.lines.size(), 3);
    } else {
        // Only the valid note is listed and summed when the total is damaged.
        QCOMPARE(summary.unreadable, (QList<qint64>{2, 3}));
        QCOMPARE(summary.lines.size(), 1);
        QCOMPARE(IncomeSummary::totalText(summary.sum), QStringLiteral("10,00"));
    }

    const MonthlyIncome::Sums sums = MonthlyIncome::read(path, QStringLiteral("2015"));
    QCOMPARE(sums.failure.has_value(), !readable);
    if (!readable)
        QVERIFY(sums.failure->contains(QStringLiteral("posizione 2 ")));
    // Whatever the totals, no month sum may become infinite or NaN.
    QVERIFY(std::all_of(sums.months.begin(), sums.months.end(), [](double sum) { return std::isfinite(sum); }));
}

void TestIncomeReports::chartPoints()
{
    // The chart rounds 0.49 down to 0 and 1234.5 up to 1235.
    std::array<double, 12> months{};
    months[0] = 0.49;
    months[11] = 1234.5;
    const ChartData chart = MonthlyIncome::chart(months);
    QCOMPARE(chart.title, QStringLiteral("Statistiche incassi percepiti"));
    QCOMPARE(chart.footLine, QStringLiteral("Tutti gli importi sono arrotondati all'euro"));
    QCOMPARE(chart.legendTitle, QStringLiteral("Incassi:"));
    QCOMPARE(chart.points.size(), 12);
    QCOMPARE(chart.points.at(0).label, QStringLiteral("Gennaio"));
    QCOMPARE(chart.points.at(0).value, 0.0);
    QCOMPARE(chart.points.at(11).value, 1235.0);
    // One fixed colour per month, in month order.
    const QList<QRgb> colours = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                 0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
    for (int month = 0; month < 12; ++month) {
        QCOMPARE(chart.points.at(month).colour.rgba(), colours.at(month));
        // Chart labels are the same month names that IncomeSummary offers.
        QCOMPARE(chart.points.at(month).label, IncomeSummary::monthNames().at(month));
    }
}

// Chart data and colours are plain values here, so no GUI application is created.
QTEST_GUILESS_MAIN(TestIncomeReports)
#include "test_income_reports.moc"
