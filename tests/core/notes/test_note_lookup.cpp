/*
 * Checks NoteLookup, which turns scanned or typed text into a note code of year and number and
 * then finds that note in the year's archive of fixed-size records. Each *_data slot supplies rows
 * that its matching test reads one at a time through QFETCH. scanText and storedNumberMatches test
 * parsing and stored-number matching on their own. lookUp, missingArchiveIsNotCreated and
 * damagedTailIsIgnored first write archives with writeNotes into a fresh TestFolder, then search
 * them through lookUp or find.
 */
#include "core/notes/notelookup.h"
#include "core/store/records.h"

#include "notearchive.h"
#include "support/testfolder.h"

#include <QFile>
#include <QtTest>

using NoteLookup::Outcome;

class TestNoteLookup : public QObject
{
    Q_OBJECT

private slots:
    void scanText_data();
    void scanText();
    void storedNumberMatches_data();
    void storedNumberMatches();
    void lookUp_data();
    void lookUp();
    void missingArchiveIsNotCreated();
    void damagedTailIsIgnored();
};

void TestNoteLookup::scanText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("number");
    // Each row gives the text, whether parse accepts it, and the expected year and number. A year
    // is optional, but when present it must be four digits joined to the number by a dash or an
    // apostrophe, with no spaces inside.
    QTest::newRow("code") << "2026-125" << true << "2026"
                          << "125";
    QTest::newRow("number") << "125" << true << ""
                            << "125";
    QTest::newRow("spaces around") << " 125 " << true << ""
                                   << "125";
    QTest::newRow("scanner's tab and return") << "\t2026-125\r" << true << "2026"
                                              << "125";
    QTest::newRow("dash typed by a US scanner on an Italian keyboard") << "2026'125" << true << "2026" << "125";
    // Leading zeros are dropped from the number, down to a lone "0" for "000".
    QTest::newRow("leading zeros") << "000125" << true << ""
                                   << "125";
    QTest::newRow("code with leading zeros") << "2026-0125" << true << "2026"
                                             << "125";
    QTest::newRow("zero") << "000" << true << ""
                          << "0";
    // The twenty-digit limit is counted after leading zeros go: twenty-two characters with two
    // leading zeros pass, while twenty-one significant digits fail.
    QTest::newRow("twenty digits") << "12345678901234567890" << true << ""
                                   << "12345678901234567890";
    QTest::newRow("zeros before twenty digits") << "0012345678901234567890" << true << ""
                                                << "12345678901234567890";
    QTest::newRow("year without number") << "2026-" << false << ""
                                         << "";
    QTest::newRow("number without year") << "-125" << false << ""
                                         << "";
    QTest::newRow("letters") << "abc" << false << ""
                             << "";
    QTest::newRow("number with a letter") << "125b" << false << ""
                                          << "";
    QTest::newRow("two-digit year") << "26-125" << false << ""
                                    << "";
    QTest::newRow("year with a letter") << "2O26-125" << false << ""
                                        << "";
    QTest::newRow("two dashes") << "2026-12-5" << false << ""
                                << "";
    QTest::newRow("space inside") << "2026 - 125" << false << ""
                                  << "";
    // Signs, blank text and digit characters outside ASCII are all refused rather than read as
    // numbers.
    QTest::newRow("sign") << "+125" << false << ""
                          << "";
    QTest::newRow("empty") << "   " << false << ""
                           << "";
    QTest::newRow("longer than a note number") << "123456789012345678901" << false << ""
                                               << "";
    QTest::newRow("other digits") << "\u0661\u0662" << false << ""
                                  << "";
}

void TestNoteLookup::scanText()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(QString, year);
    QFETCH(QString, number);
    // A code is compared only for readable rows, where there is one to dereference.
    const auto code = NoteLookup::parse(text);
    QCOMPARE(code.has_value(), readable);
    if (readable)
        QCOMPARE(*code, (NoteLookup::Code{year, number}));
}

void TestNoteLookup::storedNumberMatches_data()
{
    // isNumber compares raw archive bytes with an already parsed number. Leading zeros in the
    // stored field are ignored, but any other extra or missing character, a letter or an empty
    // field means no match.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same") << QByteArray("125") << true;
    QTest::newRow("stored with zeros") << QByteArray("0125") << true;
    QTest::newRow("longer") << QByteArray("1250") << false;
    QTest::newRow("shorter") << QByteArray("12") << false;
    QTest::newRow("with a letter") << QByteArray("125b") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestNoteLookup::storedNumberMatches()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, matches);
    // The QByteArray is viewed through a std::string_view of exactly its size, so no terminating
    // byte takes part in the comparison.
    QCOMPARE(NoteLookup::isNumber(std::string_view(stored.constData(), size_t(stored.size())), "125"), matches);
}

void TestNoteLookup::lookUp_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chosenYear");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<QString>("message");
    // Kind is stored in the table as an int and compared as an int.
    const int found = int(Outcome::Kind::Found);
    // Positions count records from 1 in the 2026 archive, and 0 means no note. A year in the code
    // overrides the chosen year: "2026-125" with 2025 chosen is found at position 2 of 2026, while
    // a bare "7" uses the chosen 2026 and is record 1.
    QTest::newRow("code of another year") << "2026-125"
                                          << "2025" << found << qint64(2) << "";
    QTest::newRow("number in the chosen year") << "7"
                                               << "2026" << found << qint64(1) << "";
    // "2026-9" matches the stored "009" at position 4. Number 30 is stored at positions 3, 5 and
    // 6, and the last of them, 6, is returned with a message giving the count of 3.
    QTest::newRow("stored with zeros") << "2026-9"
                                       << "" << found << qint64(4) << "";
    QTest::newRow("latest of three") << "2026-30"
                                     << "" << found << qint64(6)
                                     << "Nell'archivio del 2026 ci sono 3 note con il n. 30: \u00E8 mostrata l'ultima "
                                        "inserita.";
    // A miss names the number as normalised (125 for "0125 ") and the year searched. 1999 has no
    // archive at all and still gives NotFound. A two-character chosen year, with no year in the
    // code, yields NoYear.
    QTest::newRow("absent") << "0125 "
                            << "2025" << int(Outcome::Kind::NotFound) << qint64(0)
                            << "Nessuna nota n. 125 nell'archivio del 2025.";
    QTest::newRow("absent year") << "1999-125"
                                 << "2026" << int(Outcome::Kind::NotFound) << qint64(0)
                                 << "Nessuna nota n. 125 nell'archivio del 1999.";
    QTest::newRow("no year chosen") << "125"
                                    << "20" << int(Outcome::Kind::NoYear) << qint64(0) << "";
    QTest::newRow("unreadable") << "2026-"
                                << "2026" << int(Outcome::Kind::Unreadable) << qint64(0) << NoteLookup::kUnreadableCode;
}

void TestNoteLookup::lookUp()
{
    QFETCH(QString, text);
    QFETCH(QString, chosenYear);
    QFETCH(int, kind);
    QFETCH(qint64, position);
    QFETCH(QString, message);
    TestFolder folder;
    // Record 7 stores "125/B", which does not match 125, so looking up 125 returns record 2 with
    // no count message.
    writeNotes(folder.file("2026.ric"), {{"7", "02/01/2026", "1,00"},
                                         {"125", "03/01/2026", "2,00"},
                                         {"30", "04/01/2026", "3,00"},
                                         {"009", "05/01/2026", "4,00"},
                                         {"30", "06/01/2026", "5,00"},
                                         {"30", "07/01/2026", "6,00"},
                                         {"125/B", "08/01/2026", "7,00"}});
    // The 2025 archive holds only 124, so a search there for 125 finds nothing.
    writeNotes(folder.file("2025.ric"), {{"124", "02/01/2025", "1,00"}});
    const Outcome outcome = NoteLookup::lookUp(text, chosenYear);
    QCOMPARE(int(outcome.kind), kind);
    QCOMPARE(outcome.note.position, position);
    QCOMPARE(outcome.message, message);
    const QByteArray archive = folder.read("2026.ric");
    // Every found row is in 2026, so the returned bytes must equal the slice of that archive
    // starting at (position - 1) times the record size.
    if (position > 0)
        QCOMPARE(outcome.note.record, archive.mid((position - 1) * TRecRicevuta::Size, TRecRicevuta::Size));
}

void TestNoteLookup::missingArchiveIsNotCreated()
{
    TestFolder folder;
    // The chosen year is empty, but the code carries 2031, so the search targets 2031.ric. It must
    // report NotFound without leaving an empty archive behind.
    QCOMPARE(NoteLookup::lookUp("2031-1", "").kind, Outcome::Kind::NotFound);
    QVERIFY(!QFile::exists(folder.file("2031.ric")));
}

void TestNoteLookup::damagedTailIsIgnored()
{
    TestFolder folder;
    // The trailing argument adds the first 100 bytes of another note numbered 1 after the whole
    // record. find must count only the one whole record and return position 1.
    writeNotes(folder.file("2026.ric"), {{"1", "02/01/2026", "1,00"}}, NoteFixture{"1", "", ""}.bytes().left(100));
    const NoteLookup::Found found = NoteLookup::find(folder.file("2026.ric"), "1");
    QCOMPARE(found.count, 1);
    QCOMPARE(found.position, qint64(1));
}

QTEST_MAIN(TestNoteLookup)
#include "test_note_lookup.moc"
