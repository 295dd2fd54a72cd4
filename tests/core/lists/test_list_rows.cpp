#include "core/export/spreadsheetfile.h"
#include "core/lists/listfilling.h"
#include "core/lists/listrows.h"
#include "core/lists/quickfind.h"
#include "core/lists/summarylines.h"
#include "core/notes/notelists.h"
#include "core/notes/pricelistitems.h"
#include "core/store/cp1252.h"
#include "core/store/shorttext.h"
#include "customerfixture.h"
#include "support/testfolder.h"

#include <QDir>
#include <QTest>

#include <algorithm>

using namespace ListFixture;

namespace {

// The rows of the customers, as the list screens fill them.
ListRows customerRows(const QList<TRecCliente>& customers, LineOrder order)
{
    ListRows rows(customerLine(), order);
    for (qsizetype i = 0; i < customers.size(); ++i)
        rows.append(i + 1, customers.at(i).bytes().constData());
    rows.sort();
    return rows;
}

} // namespace

// The compact rows must show, order and find exactly what whole lines of text did.
class TestListRows : public QObject
{
    Q_OBJECT

private slots:
    void sortedLikeTheirLines_data();
    void sortedLikeTheirLines();
    void sortedLikeTheirLinesInBulk_data();
    void sortedLikeTheirLinesInBulk();
    void lineIsTheLayoutsLine();
    void priceBoxTakesLettersAsSmall();
    void quickFindAsOnTheLines();
    void readingStopsWhenAsked();
    void dueTotalLine();
    void stoppedExportLeavesTheFileAsItWas();
};

void TestListRows::sortedLikeTheirLines_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("phones");
    QTest::newRow("letters alike, equal lines in file order")
        << QStringList{"bianchi", "Rossi", "BIANCHI", "Bianchi", "rossi"} << QStringList{"1", "1", "1", "1", "1"};
    QTest::newRow("a line that begins a longer one first")
        << QStringList{"Rossi Mario", "Rossi", "Ross", "Rossi M"} << QStringList{"", "", "", ""};
    QTest::newRow("signs between Z and a, accents by their code")
        << QStringList{"_Zeta", "[Alfa]", "alfa", "Élite", "élite", "Zeta", "\u20AC uno"}
        << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    // Equal beyond the first 32 key bytes: the name fills its column and the telephone tells them apart.
    QTest::newRow("told apart deep in the line")
        << QStringList{"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz0"}
        << QStringList{"06 5551239", "06 5551234", "06 5551234"};
    // Pairs equal in the first 32 key bytes (the name and "06 555"), told apart by the telephone's next digit or
    // only by their notes.
    QTest::newRow("pairs told apart past the first block")
        << QStringList{"Bcdefghijklmnopqrstuvwxyza", "Abcdefghijklmnopqrstuvwxyz", "Bcdefghijklmnopqrstuvwxyza",
                       "Abcdefghijklmnopqrstuvwxyz"}
        << QStringList{"06 5552", "06 5559", "06 5552", "06 5551"};
    QTest::newRow("empty values") << QStringList{"", "b", "", "a"} << QStringList{"", "", "x", ""};
}

void TestListRows::sortedLikeTheirLines()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, phones);
    QList<TRecCliente> customers;
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i) {
        customers.append(namedCustomer(names.at(i), phones.at(i), QStringLiteral("nota %1").arg(i)));
        lines.append(customerLine().build(customers.last()));
    }
    SummaryLines expected(LineOrder::Sorted);
    expected.assign(lines);
    const ListRows rows = customerRows(customers, LineOrder::Sorted);
    QCOMPARE(rows.lines(), expected.texts());
    // Every row keeps the position of its own record (equal lines included, by their notes).
    for (qsizetype row = 0; row < rows.size(); ++row)
        QCOMPARE(rows.line(row), lines.at(rows.position(row) - 1));

    const ListRows fileOrder = customerRows(customers, LineOrder::File);
    QCOMPARE(fileOrder.lines(), lines);
}

// Thousands of lines with few names, telephones and notes: long runs of lines equal far into the line (sorted
// by counting bytes rather than comparing), notes that end exactly where the sort's blocks of key bytes end
// (the customer line's columns take 86 characters, so a note of 10 ends at 96) or just before and after, and
// many equal lines, which keep their file order. Then lines whose names and telephones take thousands of
// values, some of them found only late in the list, beside names that take few.
void TestListRows::sortedLikeTheirLinesInBulk_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("phones");
    QTest::addColumn<int>("lines");
    QTest::newRow("few values")
        << QStringList{"Rossi Mario", "rossi mario", "Bianchi", "Abcdefghijklmnopqrstuvwxyz", "", "_Zeta"}
        << QStringList{"06 5551234", "06 5551239", ""} << 3000;
    QStringList names = {"Rossi Mario", "Bianchi"};
    QStringList phones;
    for (int i = 0; i < 5000; ++i) {
        names.append(QStringLiteral("Cliente %1 Tintoria").arg(i * 37 % 5000));
        phones.append(QStringLiteral("06 %1").arg(i * 7919 % 9000 + 1000));
    }
    QTest::newRow("many values") << names << phones << 12000;
}

void TestListRows::sortedLikeTheirLinesInBulk()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, phones);
    QFETCH(int, lines);
    const QStringList notes = {"", "abcdefghi", "abcdefghij", "abcdefghijk", "ABCDEFGHIJ", "abcdefghij e oltre"};
    QList<TRecCliente> customers;
    QStringList texts;
    for (int i = 0; i < lines; ++i) {
        const int pick = i * 7919 % 1000003;
        customers.append(namedCustomer(names.at(pick % names.size()), phones.at(pick / 7 % phones.size()),
                                       notes.at(pick / 31 % notes.size())));
        texts.append(customerLine().build(customers.last()));
    }
    SummaryLines expected(LineOrder::Sorted);
    expected.assign(texts);
    const ListRows rows = customerRows(customers, LineOrder::Sorted);
    QCOMPARE(rows.lines(), expected.texts());
    for (qsizetype row = 1; row < rows.size(); ++row) {
        if (rows.line(row) == rows.line(row - 1))
            QVERIFY(rows.position(row) > rows.position(row - 1));
    }
}

void TestListRows::lineIsTheLayoutsLine()
{
    TRecCliente damaged =
        namedCustomer("  Rossi\tMario con un nome lunghissimo oltre la colonna  ", "06\n1", " nota\r finale ");
    TRecCliente blank;
    const ListRows rows = customerRows({damaged, blank}, LineOrder::File);
    QCOMPARE(rows.line(0), customerLine().build(damaged));
    QCOMPARE(rows.line(1), customerLine().build(blank));
    QCOMPARE(rows.longestLine(), customerLine().build(damaged).size());
    QCOMPARE(rows.position(1), 2);
}

// The note editor's box folds letters to small ones: "_" (between Z and a) sorts after capitals there.
void TestListRows::priceBoxTakesLettersAsSmall()
{
    TestFolder folder;
    QByteArray bytes;
    for (const char* description : {"beta", "_promo", "Alfa", "", "[set]", "alfa"}) {
        TRecServizio item;
        item.setText(TRecServizio::Descrizione, QString::fromUtf8(description));
        item.setText(TRecServizio::Prezzo, QStringLiteral("1,00"));
        bytes += item.bytes();
    }
    folder.write("Magazzino.pro", bytes);
    QStringList expected;
    for (const char* description : {"beta", "_promo", "Alfa", "[set]", "alfa"})
        expected.append(PriceListItems::itemText(QString::fromUtf8(description), QStringLiteral("1,00")));
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
        return Cp1252::lessByCode(ShortText::foldAsciiCase(a), ShortText::foldAsciiCase(b));
    });
    QCOMPARE(PriceListItems::load(ArchivePaths::priceList()), expected);
    QCOMPARE(PriceListItems::descriptionOf(expected.first()), "[set]");
}

void TestListRows::quickFindAsOnTheLines()
{
    QList<TRecCliente> customers;
    for (const char* name : {"Rossi", "Bianchi", "ROSSI", "Élite", "Neri"})
        customers.append(namedCustomer(QString::fromUtf8(name), "06 1"));
    const ListRows rows = customerRows(customers, LineOrder::File);
    SummaryLines lines(LineOrder::File);
    lines.assign(rows.lines());
    // Labels count as part of the line; only A-Z and a-z are taken alike; a character outside the code
    // page is in no line.
    for (const QString& key : {"rossi", "ssi  ", "TEL. 06", "élite", "Élite", "\u0416", "", "neri"}) {
        QuickFind onRows;
        QuickFind onLines;
        for (const qsizetype selected : {-1, 0, 2, 2}) {
            const QuickFind::Result fromRows = onRows.find(rows, selected, key);
            const QuickFind::Result fromLines = onLines.find(lines, selected, key);
            QCOMPARE(fromRows.status, fromLines.status);
            QCOMPARE(fromRows.row, fromLines.row);
        }
    }
}

void TestListRows::readingStopsWhenAsked()
{
    TestFolder folder;
    QList<TRecCliente> customers;
    for (int i = 0; i < 600; ++i)
        customers.append(namedCustomer(QStringLiteral("Cliente %1").arg(i), QString::number(i)));
    writeCustomers(customers);
    ListSource source;
    source.archivePath = ArchivePaths::customers();
    source.record = &TRecCliente::Layout();
    source.layout = &customerLine();
    source.order = LineOrder::File;
    qint64 asked = 0;
    const FilledList stopped = fillList(source, [&](qint64 read, qint64 total) {
        asked = read;
        return read < 512 && total == 600;
    });
    QVERIFY(stopped.read.stopped);
    QVERIFY(!stopped.read.failed);
    QCOMPARE(asked, 512);
    QCOMPARE(stopped.rows.size(), 511); // the records before the one where it stopped
    QCOMPARE(stopped.rows.line(510), customerLine().build(customers.at(510)));

    const FilledList whole = fillList(source, [](qint64, qint64) { return true; });
    QVERIFY(!whole.read.stopped);
    QCOMPARE(whole.rows.size(), 600);
}

void TestListRows::dueTotalLine()
{
    QCOMPARE(NoteLists::dueTotalLine(1, 12.5L),
             QStringLiteral("Il presente riepilogo contiene 1 nota per un totale da saldare di \u20AC 12,50."));
    QCOMPARE(NoteLists::dueTotalLine(0, 0),
             QStringLiteral("Il presente riepilogo contiene 0 note per un totale da saldare di \u20AC 0,00."));
    QCOMPARE(NoteLists::dueTotalLine(3, 0.1L + 0.2L + 1234.5L),
             QStringLiteral("Il presente riepilogo contiene 3 note per un totale da saldare di \u20AC 1234,80."));
}

void TestListRows::stoppedExportLeavesTheFileAsItWas()
{
    TestFolder folder;
    folder.write("Clienti.xls", "before");
    const SpreadsheetFile file(QStringLiteral("Riepilogo"), {{QStringLiteral("N."), 40}});
    const auto rowAt = [](qsizetype row) { return QStringList{QString::number(row)}; };
    QVERIFY(!file.write(folder.file("Clienti.xls"), 1000, rowAt,
                        [](qsizetype written, qsizetype) { return written < 512; }));
    QCOMPARE(folder.read("Clienti.xls"), QByteArray("before"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"Clienti.xls"});
    QVERIFY(file.write(folder.file("Clienti.xls"), 1000, rowAt, [](qsizetype, qsizetype) { return true; }));
    QCOMPARE(folder.read("Clienti.xls").count("<tr>"), 1001);
}

QTEST_GUILESS_MAIN(TestListRows)
#include "test_list_rows.moc"
