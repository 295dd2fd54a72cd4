/*
 * Tests CardBrowser, which moves a card among the fixed-size records of a file and saves the card
 * back, over files of 8-byte records written into a TestFolder. Card wires a browser to a QLabel
 * holding the record position counted from 1, empty for a new record, and to a QLineEdit that the
 * loader and saver turn into and out of records. browsing performs one move per data row and
 * checks the position, the field, the message collected in TestSeams and that the file's bytes are
 * unchanged. The other tests cover saving, including a missing folder and an injected sync fault.
 */
#include "core/store/archivio.h"
#include "gui/platform/messages.h"
#include "gui/widgets/cardbrowser.h"
#include "support/guitestbase.h"
#include "support/injectedfault.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Record size in bytes, given both to the browser and to TestFolder::write.
constexpr int R = 8;

QByteArray recordOf(const QString& text)
{
    // Pads with spaces to R bytes; leftJustified does not cut longer text, which is kept whole.
    return text.toLatin1().leftJustified(R, ' ');
}

// A one-field card over a file of 8-byte records; the test's TestSeams records its messages.
struct Card
{
    // The browser gets the screen, the position label and four parts: the file path, the record
    // size, a loader that puts a record's trimmed text into field, and a saver that builds a
    // record from field.
    explicit Card(const QString& path)
        : browser(&screen, &position,
                  {[path] { return path; }, R,
                   [this](const QByteArray& r) { field.setText(QString::fromLatin1(r).trimmed()); },
                   [this] { return recordOf(field.text()); }})
    {
    }

    QWidget screen;
    QLabel position;
    QLineEdit field;
    // Declared last: members are built in declaration order, so screen, position and field exist
    // before the browser receives them and before its lambdas can reach field.
    CardBrowser browser;
};
} // namespace

class TestCardBrowser : public GuiTestBase
{
    Q_OBJECT

private slots:
    // Columns: the number of records in the file, the position label's text before and after the
    // move, the move itself, and whether the empty-archive message is expected; an empty position
    // marks a new record.
    void browsing_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("startPosition");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("endPosition");
        QTest::addColumn<bool>("emptyMessage");

        // With no records, every move but previous on 1 shows the empty-archive message; of these
        // rows only next changes a set position, clearing "3".
        QTest::newRow("first, empty") << 0 << ""
                                      << "first"
                                      << "" << true;
        QTest::newRow("next, empty, clears position") << 0 << "3"
                                                      << "next"
                                                      << "" << true;
        QTest::newRow("previous on 1, empty: silent") << 0 << "1"
                                                      << "previous"
                                                      << "1" << false;
        QTest::newRow("last, empty") << 0 << ""
                                     << "last"
                                     << "" << true;
        QTest::newRow("first, empty, position kept") << 0 << "2"
                                                     << "first"
                                                     << "2" << true;
        QTest::newRow("previous, empty, new record") << 0 << ""
                                                     << "previous"
                                                     << "" << true;
        QTest::newRow("previous on 2, empty") << 0 << "2"
                                              << "previous"
                                              << "2" << true;
        QTest::newRow("next, empty, new record") << 0 << ""
                                                 << "next"
                                                 << "" << true;
        QTest::newRow("last, empty, position kept") << 0 << "2"
                                                    << "last"
                                                    << "2" << true;
        // With 3 records, a move from a new record lands on 1, except last, which lands on 3;
        // moves past either end stay put, even from 5, which lies beyond the file.
        QTest::newRow("first from new") << 3 << ""
                                        << "first"
                                        << "1" << false;
        QTest::newRow("previous from new goes to 1") << 3 << ""
                                                     << "previous"
                                                     << "1" << false;
        QTest::newRow("next from new goes to 1") << 3 << ""
                                                 << "next"
                                                 << "1" << false;
        QTest::newRow("previous on 1 stays") << 3 << "1"
                                             << "previous"
                                             << "1" << false;
        QTest::newRow("previous") << 3 << "3"
                                  << "previous"
                                  << "2" << false;
        QTest::newRow("next") << 3 << "1"
                              << "next"
                              << "2" << false;
        QTest::newRow("next on last stays") << 3 << "3"
                                            << "next"
                                            << "3" << false;
        QTest::newRow("last from new") << 3 << ""
                                       << "last"
                                       << "3" << false;
        QTest::newRow("next beyond the end stays") << 3 << "5"
                                                   << "next"
                                                   << "5" << false;
        QTest::newRow("first from last") << 3 << "3"
                                         << "first"
                                         << "1" << false;
        QTest::newRow("last") << 3 << "1"
                              << "last"
                              << "3" << false;
    }

    void browsing()
    {
        QFETCH(int, records);
        QFETCH(QString, startPosition);
        QFETCH(QString, move);
        QFETCH(QString, endPosition);
        QFETCH(bool, emptyMessage);

        TestFolder folder;
        TestSeams seams;
        QByteArray bytes;
        // Builds rec1..recN, each padded to 8 bytes.
        for (int i = 1; i <= records; ++i)
            bytes += recordOf(QStringLiteral("rec%1").arg(i));
        folder.write("c.pro", bytes, R);

        Card card(folder.file("c.pro"));
        card.position.setText(startPosition);
        // Set so that a move that loads nothing leaves a known text; the field is checked only
        // when the position changed to a non-empty value.
        card.field.setText("on screen");
        // With a functor on the browser's own thread, invokeMethod runs the move directly before
        // returning.
        QMetaObject::invokeMethod(&card.browser, [&] {
            if (move == "first")
                card.browser.first();
            else if (move == "previous")
                card.browser.previous();
            else if (move == "next")
                card.browser.next();
            else
                card.browser.last();
        });

        QCOMPARE(card.position.text(), endPosition);
        if (endPosition != startPosition && !endPosition.isEmpty())
            QCOMPARE(card.field.text(), QStringLiteral("rec%1").arg(endPosition));
        QCOMPARE(seams.shown.size(), emptyMessage ? 1 : 0);
        if (emptyMessage)
            QCOMPARE(seams.shown.first(), (Shown{Messages::Kind::Information, kArchiveEmptyMessage}));
        QCOMPARE(folder.read("c.pro"), bytes); // browsing never writes
    }

    void saveAppendsThenOverwrites()
    {
        TestFolder folder;
        TestSeams seams;
        // The file does not exist yet: save appends at position 1, and the file then holds just
        // that record.
        Card first(folder.file("new.pro"));
        first.field.setText("uno");
        QVERIFY(first.browser.save());
        QCOMPARE(first.position.text(), QString("1"));
        QCOMPARE(folder.read("new.pro"), recordOf("uno"));

        folder.write("c.pro", recordOf("one") + recordOf("two"), R);
        Card card(folder.file("c.pro"));

        card.field.setText("three");
        // With an empty position save appends; with two records already in the file, this one
        // becomes the third.
        QVERIFY(card.browser.save());
        QCOMPARE(card.position.text(), QString("3"));
        QCOMPARE(seams.shown.last().text, kRecordInsertedMessage);

        // Setting the position to 1 makes the next save overwrite that record in place instead of
        // appending.
        card.position.setText("1");
        card.field.setText("uno");
        QVERIFY(card.browser.save());
        QCOMPARE(card.position.text(), QString("1"));
        QCOMPARE(seams.shown.last(), (Shown{Messages::Kind::Information, kRecordSavedMessage}));
        QCOMPARE(folder.read("c.pro"), recordOf("uno") + recordOf("two") + recordOf("three"));
    }

    void failedSaveKeepsTheScreenAndWarns()
    {
        TestFolder folder;
        if (folder.onServer())
            QSKIP("a folder that is missing is a matter of files");
        TestSeams seams;
        // The folder in the path does not exist, so writing fails: save returns false and the
        // position stays empty.
        Card card(folder.path() + "missing-folder/c.pro");
        card.field.setText("x");
        QVERIFY(!card.browser.save());
        QCOMPARE(card.position.text(), QString());
        QCOMPARE(seams.shown.last(), (Shown{Messages::Kind::Warning, kArchiveFailureMessage}));

        // Browsing the same missing file reports the failure as an Error, where saving gave a
        // Warning, and leaves the field untouched.
        card.browser.first();
        QCOMPARE(seams.shown.last(), (Shown{Messages::Kind::Error, kArchiveFailureMessage}));
        QCOMPARE(card.field.text(), QString("x"));
    }

    // A record written whole whose sync fails: the save is reported as failed, yet the card points
    // at the record written, so saving again rewrites it instead of adding a second copy.
    void unsyncedSaveKeepsTheCardOnTheWrittenRecord()
    {
        TestFolder folder;
        if (folder.onServer())
            QSKIP("a disk that cannot sync is a matter of files");
        TestSeams seams;
        folder.write("c.pro", recordOf("one") + recordOf("two"), R);
        Card card(folder.file("c.pro"));
        card.field.setText("three");
        {
            // The fault holds only inside this block and ends before the second save.
            InjectedFault fault(PlatformFile::Testing::Fault::Sync);
            QVERIFY(!card.browser.save());
        }
        QCOMPARE(seams.shown.last(), (Shown{Messages::Kind::Warning, kArchiveFailureMessage}));
        QCOMPARE(card.position.text(), QString("3"));

        // The retry rewrites record 3, so the file ends with three records, not four.
        QVERIFY(card.browser.save());
        QCOMPARE(seams.shown.last(), (Shown{Messages::Kind::Information, kRecordSavedMessage}));
        QCOMPARE(folder.read("c.pro"), recordOf("one") + recordOf("two") + recordOf("three"));
    }
};

QTEST_MAIN(TestCardBrowser)
#include "test_cardbrowser.moc"
