/*
 * Tests CustomerHistory against yearly archives written into a TestFolder. writeNotes fills
 * year-named .ric files; read collects one customer's notes, newest first within each year and
 * years descending. totals, line and exportValues turn those notes into figures and text. A note
 * is found by a name match (sameCustomerName) or through a link to the card number. The link comes
 * from a CounterSource callback given each archive path, or from the .sta state files that
 * noteStatesBeside reads beside each archive.
 */
#include "core/customers/customerhistory.h"
#include "core/notes/notestatefile.h"
#include "core/store/records.h"

#include "../notes/notearchive.h"
#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using CustomerHistory::Note;

namespace {

// Mario Rossi's notes in three years, among other customers'.
void writeThreeYears(const TestFolder& folder)
{
    // Mario Rossi matches five times: 2024/1, three 2025 notes (one upper case with padding, one
    // lower case) and 2026/2. "Mario Rossini" must not match. Only the notes given false are
    // unpaid.
    writeNotes(folder.file("2024.ric"),
               {{"1", "10/01/2024", "10,00", "Mario Rossi"}, {"2", "11/01/2024", "5,00", "Anna Bianchi"}});
    writeNotes(folder.file("2025.ric"), {{"1", "05/03/2025", "20,00", "  MARIO ROSSI ", "Camicia", false},
                                         {"2", "06/03/2025", "7,50", "Mario Rossi"},
                                         {"3", "01/03/2025", "2,50", "mario rossi"},
                                         {"4", "07/03/2025", "99,00", "Mario Rossini"}});
    writeNotes(folder.file("2026.ric"), {{"1", "02/01/2026", "3,00", "Anna Bianchi"},
                                         {"2", "03/01/2026", "12,50", "Mario Rossi", "Camicia", false}});
}

QStringList keysOf(const QList<Note>& notes)
{
    // Each note becomes "year/position", so a whole result order can be compared in one QCOMPARE.
    QStringList keys;
    for (const Note& note : notes)
        keys.append(QStringLiteral("%1/%2").arg(note.year).arg(note.position));
    return keys;
}

} // namespace

class TestCustomerHistory : public QObject
{
    Q_OBJECT

private slots:
    void sameName_data();
    void sameName();
    void everyYearNewestFirst();
    void onlyYearlyArchivesAreRead();
    void counterLinksJoinTheNotesFoundByName();
    void noteStatesBesideTheArchive();
    void totals();
    void lineAndExportRow();
};

void TestCustomerHistory::sameName_data()
{
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("same");
    // The rows fix the rules: case is folded for A–Z only, surrounding whitespace including tabs
    // is ignored, inner spacing must match, no partial match is accepted, and a blank card never
    // matches.
    QTest::newRow("equal") << "Mario Rossi"
                           << "Mario Rossi" << true;
    QTest::newRow("case of A-Z") << "Mario Rossi"
                                 << "MARIO ROSSI" << true;
    QTest::newRow("surrounding spaces") << " Mario Rossi  "
                                        << "\tMario Rossi " << true;
    QTest::newRow("inner spaces count") << "Mario Rossi"
                                        << "Mario  Rossi" << false;
    QTest::newRow("longer name") << "Mario Rossi"
                                 << "Mario Rossini" << false;
    QTest::newRow("part of a name") << "Rossi"
                                    << "Mario Rossi" << false;
    QTest::newRow("accented letters as they are") << "Nicol\u00F2"
                                                  << "NICOL\u00D2" << false;
    QTest::newRow("accented letters equal") << "Nicol\u00F2"
                                            << "NICOL\u00F2" << true;
    QTest::newRow("empty card") << "  "
                                << "" << false;
}

void TestCustomerHistory::sameName()
{
    QFETCH(QString, card);
    QFETCH(QString, line);
    QFETCH(bool, same);
    QCOMPARE(CustomerHistory::sameCustomerName(card, line), same);
}

void TestCustomerHistory::everyYearNewestFirst()
{
    TestFolder folder;
    writeThreeYears(folder);
    // A lower-case card name still finds all five notes; card number 0 brings no links.
    const QList<Note> notes = CustomerHistory::read({QStringLiteral("mario rossi"), 0});
    // 2025: issued 06/03 (position 2), 05/03 (1), 01/03 (3).
    QCOMPARE(keysOf(notes), (QStringList{"2026/2", "2025/2", "2025/1", "2025/3", "2024/1"}));
    const Note& first = notes.first();
    QCOMPARE(first.number, QStringLiteral("2"));
    QCOMPARE(first.issued, QStringLiteral("03/01/2026"));
    QCOMPARE(first.service, QStringLiteral("Camicia"));
    QCOMPARE(first.total, QStringLiteral("12,50"));
    QVERIFY(!first.paid);
    QVERIFY(first.byName);
    // A name found in no archive gives an empty list.
    QVERIFY(CustomerHistory::read({QStringLiteral("Giulia Verdi"), 3}).isEmpty());
}

void TestCustomerHistory::onlyYearlyArchivesAreRead()
{
    TestFolder folder;
    writeThreeYears(folder);
    // Copies of 2026.ric under names that are not a plain year must be ignored, or read would
    // count their notes again.
    for (const char* other : {"20261.ric", "Copia.ric", "2023.ric.bak", "203.ric"})
        QFile::copy(folder.file("2026.ric"), folder.file(QString::fromLatin1(other)));
    QCOMPARE(CustomerHistory::archiveYears(), (QList<int>{2026, 2025, 2024}));
    QCOMPARE(CustomerHistory::read({QStringLiteral("Mario Rossi"), 0}).size(), 5);
}

void TestCustomerHistory::counterLinksJoinTheNotesFoundByName()
{
    TestFolder folder;
    writeThreeYears(folder);
    // The counter linked note 1 of 2026 (another name on it) and note 3 of 2025 to card 7.
    const CustomerHistory::CounterSource counter = [&](const QString& path) {
        QList<CustomerHistory::CounterEntry> entries;
        if (path == folder.file("2026.ric"))
            entries = {{7, QStringLiteral("Ritirata")}};
        if (path == folder.file("2025.ric"))
            entries = {{0, QString()}, {0, QStringLiteral("Pronta")}, {7, QStringLiteral("Ricevuta")}};
        return entries;
    };
    const QList<Note> notes = CustomerHistory::read({QStringLiteral("Mario Rossi"), 7}, counter);
    QCOMPARE(keysOf(notes), (QStringList{"2026/2", "2026/1", "2025/2", "2025/1", "2025/3", "2024/1"}));
    QList<bool> byName;
    QStringList states;
    for (const Note& note : notes) {
        byName.append(note.byName);
        states.append(note.state);
    }
    // 2025/3 matches by name but is linked to card 7, and it reports byName false. 2025/2 is
    // unlinked yet still takes its state "Pronta" from the entry.
    QCOMPARE(byName, (QList<bool>{true, false, true, true, false, true}));
    QCOMPARE(states, (QStringList{"", "Ritirata", "Pronta", "", "Ricevuta", ""}));
    // A card not yet stored has no links.
    QCOMPARE(CustomerHistory::read({QStringLiteral("Giulia Verdi"), 0}, counter).size(), 0);
}

void TestCustomerHistory::noteStatesBesideTheArchive()
{
    TestFolder folder;
    writeNotes(folder.file("2026.ric"), {{"1", "02/01/2026", "3,00", "Anna Bianchi"},
                                         {"2", "03/01/2026", "12,50", "Mario Rossi"},
                                         {"3", "04/01/2026", "8,00", "Giulia Verdi"}});
    writeNotes(folder.file("2025.ric"), {{"1", "02/01/2025", "4,00", "Mario Rossi"}});
    // Note 1 was filled from card 7 when it was Anna's; Mario's own note 2 was collected; note 3 is
    // another card's.
    const QString states = folder.file("2026.sta");
    const QDateTime ready(QDate(2026, 1, 5), QTime(10, 30));
    // Note 1 was linked to card 7 and marked ready; note 2 was marked ready, then collected a day
    // later; note 3 was linked to card 9.
    NoteStateFile::write(
        states, 1, NoteState().linkedTo(7, QStringLiteral("Anna Bianchi")).markedReady(ready, NoticeChannel::None));
    NoteStateFile::write(states, 2,
                         NoteState().markedReady(ready, NoticeChannel::Sms).markedCollected(ready.addDays(1)));
    NoteStateFile::write(states, 3, NoteState().linkedTo(9, QStringLiteral("Giulia Verdi")));

    const QList<Note> notes =
        CustomerHistory::read({QStringLiteral("Mario Rossi"), 7}, CustomerHistory::noteStatesBeside());
    QCOMPARE(keysOf(notes), (QStringList{"2026/2", "2026/1", "2025/1"}));
    QVERIFY(notes[0].byName);
    // Once collected, the state shows the collection time, not the earlier ready time.
    QCOMPARE(notes[0].state, QStringLiteral("Ritirata il 06/01/2026 alle 10:30"));
    QVERIFY(!notes[1].byName);
    // The linked note carries its ready time, formatted as Italian text.
    QCOMPARE(notes[1].state, QStringLiteral("Pronta dal 05/01/2026 alle 10:30"));
    // 2025 has no side file: its note is found by name, with no state, and no side file appears.
    QVERIFY(notes[2].byName);
    QCOMPARE(notes[2].state, QString());
    QVERIFY(!QFile::exists(folder.file("2025.sta")));

    // A side file that cannot be read records nothing: the notes are still found by name.
    QVERIFY(QFile::remove(states));
    // A directory under the .sta name cannot be read as a file. The link to note 1 is lost,
    // leaving only the two name matches, and their states are empty.
    QVERIFY(QDir().mkdir(states));
    const QList<Note> unlinked =
        CustomerHistory::read({QStringLiteral("Mario Rossi"), 7}, CustomerHistory::noteStatesBeside());
    QCOMPARE(keysOf(unlinked), (QStringList{"2026/2", "2025/1"}));
    QCOMPARE(unlinked[0].state, QString());
}

void TestCustomerHistory::totals()
{
    TestFolder folder;
    writeThreeYears(folder);
    const CustomerHistory::Totals totals =
        CustomerHistory::totals(CustomerHistory::read({QStringLiteral("Mario Rossi"), 0}), 2025);
    QCOMPARE(totals.notesThisYear, 3);
    QCOMPARE(CustomerHistory::amountText(totals.totalThisYear), QStringLiteral("30,00"));
    QCOMPARE(totals.notes, 5);
    QCOMPARE(CustomerHistory::amountText(totals.total), QStringLiteral("52,50"));
    QCOMPARE(CustomerHistory::amountText(totals.due), QStringLiteral("32,50"));
}

void TestCustomerHistory::lineAndExportRow()
{
    Note note;
    note.year = 2026;
    note.position = 4;
    note.number = QStringLiteral("125");
    note.issued = QStringLiteral("03/01/2026");
    note.service = QStringLiteral("Giacca lavaggio a secco");
    note.total = QStringLiteral("27,50");
    note.byName = true;
    // The line uses fixed-width columns; an unpaid note shows "da saldare", and a note found by
    // name shows "per nome".
    QCOMPARE(CustomerHistory::line(note),
             QStringLiteral("2026  Nota n. 125       03/01/2026  Giacca lavaggio a secco     "
                            "  \u20AC     27,50  da saldare  per nome"));
    // Eight export fields: year, number, date, service, amount, paid (No), state (empty here) and
    // source.
    QCOMPARE(CustomerHistory::exportValues(note),
             (QStringList{"2026", "125", "03/01/2026", "Giacca lavaggio a secco", "27,50", "No", "", "per nome"}));
    note.paid = true;
    note.byName = false;
    note.state = QStringLiteral("Pronta");
    // When paid, "Saldata" is followed by 15 spaces and then the state; a linked note is exported
    // with the source "scheda cliente".
    QVERIFY(CustomerHistory::line(note).endsWith(QStringLiteral("27,50  Saldata") + QString(15, QLatin1Char(' ')) +
                                                 QStringLiteral("Pronta")));
    QCOMPARE(CustomerHistory::exportValues(note).mid(5),
             (QStringList{QStringLiteral("S\u00EC"), "Pronta", "scheda cliente"}));
    // A counter's state is shown whole, however long.
    note.state = QStringLiteral("Pronta dal 12/12/2026 alle 10:30, cliente avvisato via WhatsApp");
    QVERIFY(
        CustomerHistory::line(note).endsWith(QStringLiteral("Saldata") + QString(15, QLatin1Char(' ')) + note.state));
}

QTEST_MAIN(TestCustomerHistory)
#include "test_customer_history.moc"
