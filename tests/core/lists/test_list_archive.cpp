/*
 * Tests collectLines and findLastEqualLine, which read a fixed-size record archive and turn each
 * record into a list line. Each test runs in its own TestFolder and writes the customer archive
 * through the fixture before reading it. Positions that findLastEqualLine reports count records
 * from 1. collectLines reports trouble through its failed flag and keeps the lines gathered before
 * it. findLastEqualLine throws ArchiveError when the file cannot be read or the failure comes
 * before any match.
 */
#include "core/lists/customerfixture.h"
#include "support/testfolder.h"

#include <QTest>

#include <stdexcept>

using namespace ListFixture;

class TestListArchive : public QObject
{
    Q_OBJECT

private slots:
    void collectsLinesOfAcceptedRecords();
    void missingArchiveIsCreatedEmpty();
    void ruleFailureStopsAtThatRecord();
    void damagedArchiveNeverBreaksTheList();
    void laterOfTwoEqualLinesIsChosen();
    void chosenLineIsComparedTrimmedAndExactly();
    void failureAfterAMatchKeepsThatMatch();
    void unreadableArchiveThrows();
};

void TestListArchive::collectsLinesOfAcceptedRecords()
{
    TestFolder folder;
    writeCustomers({namedCustomer("Rossi", "1"), namedCustomer("Bianchi", "2"), namedCustomer("Verdi", "3")});
    // A null filter accepts every record. Lines keep file order, so index 1 is the second record
    // written.
    const CollectedLines all = collectLines(ArchivePaths::customers(), TRecCliente::Size, nullptr, lineOfCustomer());
    QCOMPARE(all.lines.size(), 3);
    QVERIFY(!all.failed);
    QVERIFY(all.lines.at(1).startsWith("Bianchi "));

    const CollectedLines some = collectLines(
        ArchivePaths::customers(), TRecCliente::Size,
        [](const char* record) {
            // The filter sees the raw record bytes and returns false only for Recapito "2",
            // leaving Rossi and Verdi.
            return TRecCliente(QByteArray(record, TRecCliente::Size)).text(TRecCliente::Recapito) != "2";
        },
        lineOfCustomer());
    QCOMPARE(some.lines.size(), 2);
    QVERIFY(some.lines.at(1).startsWith("Verdi "));
}

void TestListArchive::missingArchiveIsCreatedEmpty()
{
    TestFolder folder;
    const CollectedLines collected =
        collectLines(ArchivePaths::customers(), TRecCliente::Size, nullptr, lineOfCustomer());
    QVERIFY(collected.lines.isEmpty());
    QVERIFY(!collected.failed);
    // The missing archive is left behind as a file.
    QVERIFY(QFile::exists(ArchivePaths::customers()));
}

void TestListArchive::ruleFailureStopsAtThatRecord()
{
    TestFolder folder;
    writeCustomers({namedCustomer("Rossi", "1"), namedCustomer("Bianchi", "bad"), namedCustomer("Verdi", "3")});
    const CollectedLines collected = collectLines(
        ArchivePaths::customers(), TRecCliente::Size,
        [](const char* record) {
            if (TRecCliente(QByteArray(record, TRecCliente::Size)).text(TRecCliente::Recapito) == "bad")
                throw std::invalid_argument("not a number");
            return true;
        },
        lineOfCustomer());
    QVERIFY(collected.failed);
    QCOMPARE(collected.lines.size(), 1);
}

void TestListArchive::damagedArchiveNeverBreaksTheList()
{
    TestFolder folder;
    QByteArray damaged = namedCustomer("Rossi", "1").bytes();
    damaged[0] = char(0xFF); // a length byte beyond the capacity of 50
    // The four bytes after the length byte become a high byte, a newline, a zero and another high
    // byte, so the line builder must turn controls into spaces.
    damaged.replace(1, 4, "\x81\n\x00\x9D", 4);
    // Verdi is cut to 1000 bytes, so the file ends partway through a record.
    QByteArray bytes = namedCustomer("Bianchi", "2").bytes() + damaged + namedCustomer("Verdi", "3").bytes().left(1000);
    folder.write("Contatti.pro", bytes);

    const CollectedLines collected =
        collectLines(ArchivePaths::customers(), TRecCliente::Size, nullptr, lineOfCustomer());
    QVERIFY(!collected.failed);
    QCOMPARE(collected.lines.size(), 2); // the partial last record is not a record
    const QString line = collected.lines.at(1);
    QCOMPARE(line.indexOf("  Tel. "), 26); // the name column keeps its width
    QVERIFY(!line.contains(u'\n'));
    QVERIFY(!line.contains(QChar(0)));

    // The damaged record can still be chosen by its line.
    const auto chosen = findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), line);
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->position, 2);
}

void TestListArchive::laterOfTwoEqualLinesIsChosen()
{
    TestFolder folder;
    TRecCliente first = namedCustomer("Mario Rossi", "06 111", "abituale");
    TRecCliente second = first;
    // The email differs only to tell which of the two equal lines was returned.
    second.setText(TRecCliente::Email, "later@example.com"); // not in the line
    writeCustomers({first, namedCustomer("Bianchi", "2"), second, namedCustomer("Verdi", "3")});

    const auto chosen =
        findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), customerLine().build(first));
    QVERIFY(chosen.has_value());
    QCOMPARE(chosen->position, 3);
    // chosen->bytes holds the whole record, so its email shows that record 3 came back.
    QCOMPARE(TRecCliente(chosen->bytes).text(TRecCliente::Email), "later@example.com");
}

void TestListArchive::chosenLineIsComparedTrimmedAndExactly()
{
    TestFolder folder;
    writeCustomers({namedCustomer("Mario Rossi", "1"), namedCustomer("Bianchi", "2")});
    const QString line = customerLine().build(namedCustomer("Mario Rossi", "1"));

    const auto padded =
        findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), "  " + line + "  ");
    QVERIFY(padded.has_value());
    QCOMPARE(padded->position, 1);
    // Unlike sorting and quick find, this comparison is case-sensitive, so the upper-cased line
    // matches nothing.
    QVERIFY(!findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), line.toUpper()));
    // An empty wanted line matches no record, not even a blank one.
    QVERIFY(!findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), QString()));
}

void TestListArchive::failureAfterAMatchKeepsThatMatch()
{
    TestFolder folder;
    const TRecCliente rossi = namedCustomer("Mario Rossi", "1");
    writeCustomers({rossi, namedCustomer("Bianchi", "2"), namedCustomer("Verdi", "3"), rossi});
    const QString wanted = customerLine().build(rossi);
    // Reading record `failAt` fails, as a damaged disk would.
    const auto failingAt = [](qint64 failAt) {
        // The counter is captured by value and the lambda is mutable, so it grows across calls.
        // The call numbered failAt throws.
        return [failAt, count = qint64(0)](const char* record) mutable {
            if (++count == failAt)
                throw ArchiveError("read failed");
            return customerLine().build(record);
        };
    };

    // Record 1 matched before record 3's read failed, so the match is returned instead of the
    // error.
    const auto kept = findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, failingAt(3), wanted);
    QVERIFY(kept.has_value());
    QCOMPARE(kept->position, 1); // record 4, after the failure, is never reached
    // Failing at record 1 leaves no match to fall back on, so the ArchiveError propagates.
    QVERIFY_THROWS_EXCEPTION(ArchiveError,
                             findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, failingAt(1), wanted));
}

void TestListArchive::unreadableArchiveThrows()
{
    TestFolder folder;
    // A directory at the archive path exists but cannot be read as records.
    QDir().mkdir(ArchivePaths::customers()); // a folder where the archive should be
    QVERIFY_THROWS_EXCEPTION(ArchiveError,
                             findLastEqualLine(ArchivePaths::customers(), TRecCliente::Size, lineOfCustomer(), "x"));
    // The same unreadable path makes collectLines set failed rather than throw.
    QVERIFY(collectLines(ArchivePaths::customers(), TRecCliente::Size, nullptr, lineOfCustomer()).failed);
}

QTEST_GUILESS_MAIN(TestListArchive)
#include "test_list_archive.moc"
