/*
 * Checks that a CriteriaSearch on the first two customer lines of TRecRicevuta notes lists the
 * same notes however the archive reads them, and that its reading hint lets the archive skip
 * notes. Notes are built as zeroed records holding length-prefixed text at each line's offset. The
 * search helper then runs readSelected with the criteria and reads every note with the same hint,
 * recording both sets of positions. Positions count notes from 1, so the middle of three notes is
 * 2.
 */
#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "support/testfolder.h"

#include <QTest>

#include <algorithm>

namespace {

const FieldSpec& customerLine(int line)
{
    return TRecRicevuta::Layout().field(TRecRicevuta::CliRigo01 + line);
}

// A blank note whose first two customer lines hold exactly the given bytes (a length byte, then the text and
// whatever the field keeps beyond it).
QByteArray noteWith(const QByteArray& firstLine, const QByteArray& secondLine = {})
{
    QByteArray note(TRecRicevuta::Size, '\0');
    note.replace(customerLine(0).offset, firstLine.size(), firstLine);
    note.replace(customerLine(1).offset, secondLine.size(), secondLine);
    return note;
}

QByteArray field(const QByteArray& text)
{
    // Stores the text behind a single length byte, so "Rossi Mario" becomes the byte 11 followed
    // by its 11 characters.
    return char(text.size()) + text;
}

struct Read
{
    QList<qint64> visited; // what the archive handed over
    QList<qint64> listed;  // what the search listed
};

Read search(const QString& path, const CriteriaSearch& criteria)
{
    Read read;
    // Lists every note that the criteria accept, passes no progress callback, and hands the
    // criteria's hint to the archive so that it may leave notes out.
    const SelectedRecords selected = readSelected(
        path, TRecRicevuta::Size,
        [&](const char* record) { return criteria.accepts(record) ? Selection::Listed : Selection::Skipped; },
        [&](qint64 position, const char*) { read.listed.append(position); }, {}, criteria.readingHint());
    // A second plain read with the same hint records every note the archive hands over. The
    // visited positions must include the listed ones.
    TArchivio::ReadAll(
        path, TRecRicevuta::Size, [&](qint64 position, const char*) { read.visited.append(position); },
        criteria.readingHint());
    Q_ASSERT(!selected.failed);
    return read;
}

} // namespace

// The criteria search tells the archive what a note must contain; the archive may then leave notes out. Runs
// on the program folder's files (which read every note) and, as test_criteria_hint_server, on the tests'
// PostgreSQL server, which leaves out on its side the notes that cannot meet the criteria: the notes listed
// must be the same in both places.
class TestCriteriaHint : public QObject
{
    Q_OBJECT

private slots:
    void listsWhatTheCriteriaAccept_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<QByteArray>("secondLine");
        QTest::addColumn<QString>("firstCriterion");
        QTest::addColumn<QString>("secondCriterion");
        QTest::addColumn<bool>("listed");

        const QByteArray rossi = field("Rossi Mario");
        // Matching ignores case only for A to Z and a to z.
        QTest::newRow("typed in lower case") << rossi << QByteArray() << "ross"
                                             << "" << true;
        QTest::newRow("typed in capitals") << field("rossi") << QByteArray() << "ROSSI"
                                           << "" << true;
        QTest::newRow("mixed case") << rossi << QByteArray() << "rOsSi mA"
                                    << "" << true;
        QTest::newRow("another name") << rossi << QByteArray() << "bianchi"
                                      << "" << false;
        QTest::newRow("leading space kept") << rossi << QByteArray() << " mario"
                                            << "" << true;
        // Spaces in a criterion are kept, so "mario " needs a space after "Mario", and the text
        // ends there.
        QTest::newRow("trailing space kept") << rossi << QByteArray() << "mario "
                                             << "" << false;
        // A criterion of spaces only is ignored, so only "roma" on the second line must match.
        QTest::newRow("spaces only: not a criterion") << rossi << field("Via Roma 1") << "   "
                                                      << "roma" << true;
        QTest::newRow("longer than the text") << field("Ross") << QByteArray() << "rossi"
                                              << "" << false;
        // An empty field holds nothing, so even a one-letter criterion fails.
        QTest::newRow("empty field") << field("") << QByteArray() << "q"
                                     << "" << false;
        // Only A-Z and a-z are taken as equal.
        QTest::newRow("same accented letter") << field("Caff\xe8") << QByteArray() << "caff\u00e8"
                                              << "" << true;
        QTest::newRow("accented capital") << field("caff\xe8") << QByteArray() << "CAFF\u00c8"
                                          << "" << false;
        QTest::newRow("y diaeresis and its capital") << field("\xff") << QByteArray() << "\u0178"
                                                     << "" << false;
        // The criterion is turned into the stored code page, so the euro sign matches the byte
        // that stands for it there.
        QTest::newRow("euro sign") << field("10 \x80") << QByteArray() << "\u20ac"
                                   << "" << true;
        QTest::newRow("unassigned byte as its control") << field("a\x81z") << QByteArray() << "A\u0081Z"
                                                        << "" << true;
        // The server compares escaped text: an escape's digits are not the text's.
        QTest::newRow("digits of an escape") << field("a\x81z") << QByteArray() << "201"
                                             << "" << false;
        QTest::newRow("backslash") << field("a\\b") << QByteArray() << "A\\B"
                                   << "" << true;
        QTest::newRow("backslash and digits") << field("\\201") << QByteArray() << "\\201"
                                              << "" << true;
        QTest::newRow("zero byte in the text") << field(QByteArray("Ro\0ssi", 6)) << QByteArray() << "ssi"
                                               << "" << true;
        QTest::newRow("zero byte in the criterion") << field(QByteArray("Ro\0ssi", 6)) << QByteArray()
                                                    << QString(QStringLiteral("O") + QChar(0) + u's') << "" << true;
        // The % and _ characters in the criterion are matched literally and never act as
        // wildcards.
        QTest::newRow("LIKE's wildcards as text") << field("50% a_b") << QByteArray() << "0% A_"
                                                  << "" << true;
        QTest::newRow("wildcard not matching") << field("50 ab") << QByteArray() << "%"
                                               << "" << false;
        QTest::newRow("quote") << field("D'Angelo") << QByteArray() << "d'ang"
                               << "" << true;
        QTest::newRow("capital I folds to i") << field("ILARIA") << QByteArray() << "ilaria"
                                              << "" << true;
        // A character the code page lacks occurs in no stored text, even where a stand-in would be stored.
        QTest::newRow("not in the code page") << field("Lukasz") << QByteArray() << "\u0141ukasz"
                                              << "" << false;
        // The stored "?" does not match a character outside the basic plane, even though it would
        // be stored as "?".
        QTest::newRow("beyond the basic plane") << field("a?b") << QByteArray() << "a\U0001F600b"
                                                << "" << false;
        // The length byte bounds the text, and counts as the capacity beyond it.
        QTest::newRow("text past the length byte") << QByteArray("\x05Rossi Mario") << QByteArray() << "mario"
                                                   << "" << false;
        // The length is 4, so the text is "Ross" and the fifth byte cannot complete "rossi".
        QTest::newRow("across the length byte") << QByteArray("\x04Rossi") << QByteArray() << "rossi"
                                                << "" << false;
        // A length of 200 is beyond the field, so the whole capacity counts as text, and the last
        // five bytes, "Rossi", lie inside it.
        const QByteArray full = char(200) + QByteArray(customerLine(0).capacity - 5, 'x') + "Rossi";
        QTest::newRow("length beyond the capacity, text at its end") << full << QByteArray() << "ROSSI"
                                                                     << "" << true;
        // "Ro" closes the first field and "ssi" opens the second. A criterion never spans two
        // fields, so the note is not listed.
        QTest::newRow("length beyond the capacity, text after it")
            << char(200) + QByteArray(customerLine(0).capacity - 2, 'x') + "Ro" << field("ssi") << "rossi"
            << "" << false;
        // Every criterion given must occur, each in its own field.
        QTest::newRow("both lines match") << rossi << field("Via Roma 1") << "mario"
                                          << "roma" << true;
        // The second criterion has to occur in the second line, and "milano" does not.
        QTest::newRow("second line does not") << rossi << field("Via Roma 1") << "mario"
                                              << "milano" << false;
        // "roma" is only in the second line, while the criterion is given for the first.
        QTest::newRow("in the other line") << rossi << field("Via Roma 1") << "roma"
                                           << "" << false;
        // A criterion with a character the code page lacks fails, so the whole note fails even
        // though "mario" matches.
        QTest::newRow("one criterion the code page lacks") << rossi << field("Via Roma 1") << "mario"
                                                           << "\u0141" << false;
    }

    void listsWhatTheCriteriaAccept()
    {
        QFETCH(QByteArray, firstLine);
        QFETCH(QByteArray, secondLine);
        QFETCH(QString, firstCriterion);
        QFETCH(QString, secondCriterion);
        QFETCH(bool, listed);

        TestFolder folder;
        const QString path = folder.file("2015.ric");
        // The note between two that no criterion of the table meets.
        const QByteArray other = noteWith(field("Verdi Giuseppe"), field("Corso Torino"));
        // The note under test sits between two others that no row's criteria meet, so a match can
        // only be at position 2.
        folder.write("2015.ric", other + noteWith(firstLine, secondLine) + other);
        const CriteriaSearch criteria(TRecRicevuta::Layout(), {{firstCriterion, TRecRicevuta::CliRigo01},
                                                               {secondCriterion, TRecRicevuta::CliRigo02}});
        const Read read = search(path, criteria);

        QCOMPARE(read.listed, listed ? QList<qint64>{2} : QList<qint64>{});
        for (const qint64 position : read.listed)
            QVERIFY(read.visited.contains(position));
    }

    void serverLeavesOutWhatCannotMatch()
    {
        TestFolder folder;
        const QString path = folder.file("2015.ric");
        QByteArray notes;
        for (int i = 1; i <= 50; ++i)
            notes += noteWith(field(i % 10 == 0 ? "Rossi Mario" : "Bianchi Anna"));
        folder.write("2015.ric", notes);
        const CriteriaSearch criteria(TRecRicevuta::Layout(), {{QStringLiteral("ROSS"), TRecRicevuta::CliRigo01}});
        const Read read = search(path, criteria);

        const QList<qint64> tenths{10, 20, 30, 40, 50};
        QCOMPARE(read.listed, tenths);
        // The server hands over only the five matching notes, while the files hand over all 50.
        QCOMPARE(read.visited.size(), folder.onServer() ? 5 : 50);
    }

    // A search that meets no note still tells its progress while it reads, and still stops when asked: the
    // server hands nothing over, batch after batch (about 1,960 notes each), and says how far it has gone.
    void searchMeetingNothingTellsItsProgress()
    {
        TestFolder folder;
        const QString path = folder.file("2015.ric");
        // 4,500 notes span more than two batches of about 1,960 notes, so progress must be told
        // more than once even though nothing matches.
        constexpr int kNotes = 4500;
        QByteArray notes;
        for (int i = 1; i <= kNotes; ++i)
            notes += noteWith(field("Bianchi Anna"));
        folder.write("2015.ric", notes);
        const CriteriaSearch criteria(TRecRicevuta::Layout(), {{QStringLiteral("ROSS"), TRecRicevuta::CliRigo01}});
        const RecordSelection select = [&](const char* record) {
            return criteria.accepts(record) ? Selection::Listed : Selection::Skipped;
        };
        int listed = 0;
        const auto nothingListed = [&](qint64, const char*) { ++listed; };

        QList<qint64> told;
        qint64 totalTold = 0;
        SelectedRecords read = readSelected(
            path, TRecRicevuta::Size, select, nothingListed,
            [&](qint64 done, qint64 total) {
                // The done counts are collected to check that they only grow and never pass the
                // total. Returning true lets the read continue.
                told.append(done);
                totalTold = total;
                return true;
            },
            criteria.readingHint());
        // The total told is the note count of the file, not the number of notes handed over.
        QCOMPARE(totalTold, qint64(kNotes));
        QVERIFY(!read.stopped && !read.failed);
        QVERIFY2(told.size() >= 2, qPrintable(QString::number(told.size())));
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QVERIFY(told.last() <= kNotes);

        int asked = 0;
        read = readSelected(
            path, TRecRicevuta::Size, select, nothingListed,
            [&](qint64, qint64) {
                ++asked;
                // Returning false at the first report stops the read, so the callback is asked
                // only once.
                return false;
            },
            criteria.readingHint());
        QVERIFY(read.stopped);
        QCOMPARE(asked, 1);
        // listed is shared by both reads, so 0 shows that neither listed a note.
        QCOMPARE(listed, 0);
    }
};

QTEST_GUILESS_MAIN(TestCriteriaHint)
#include "test_criteria_hint.moc"
