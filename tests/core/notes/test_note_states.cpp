/*
 * Checks the note state records kept in a .sta file beside each year's .ric archive. It covers how
 * a NoteState is encoded into a 256-byte record and how reads treat missing, short or damaged
 * files. It also covers how marking a note ready or collected changes its state, and how
 * ReadyNotes lists notes waiting for collection. NoteState is changed by value: markedReady,
 * markedCollected and linkedTo each return a new state and leave the original untouched.
 * NoteStateFile::write, read and forEach address records by note position counting from 1, so
 * record n occupies bytes (n - 1) * 256 up to n * 256 - 1.
 */
#include "notearchive.h"

#include "core/notes/notestatefile.h"
#include "core/notes/readynotes.h"
#include "core/store/archivio.h"
#include "support/testfolder.h"

#include <QProcess>
#include <QTest>

namespace {

// kReady keeps seconds so the tests can see where they are stored (the record) and where they are
// dropped (descriptions and ready lines).
const QDateTime kReady(QDate(2026, 12, 12), QTime(10, 30, 15));
const QDateTime kCollected(QDate(2026, 12, 13), QTime(17, 5));

QByteArray shortText(const QByteArray& latin1)
{
    // Builds a field the way the state file stores text: one length byte followed by the Latin-1
    // characters.
    return char(latin1.size()) + latin1;
}

// Record `position` of a state file's bytes.
QByteArray recordAt(const QByteArray& file, qint64 position)
{
    // Positions count from 1, so position 3 starts at byte 512.
    return file.mid((position - 1) * TRecStatoNota::Size, TRecStatoNota::Size);
}

NoteState readyState(NoticeChannel channel = NoticeChannel::None)
{
    // A state marked ready at kReady with no earlier history; by default nobody is told.
    return NoteState().markedReady(kReady, channel);
}

// A state record with the texts given at the fields given, every other byte zero.
QByteArray stateRecord(std::initializer_list<std::pair<TRecStatoNota::Field, QString>> fields)
{
    TRecStatoNota record;
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    return record.bytes();
}

} // namespace

// Registers NoteState with Qt's meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(NoteState)

char* toString(const NoteState& state)
{
    // QTest uses this overload to print a NoteState when a QCOMPARE fails, showing its description
    // and customer link.
    return QTest::toString(NoteStates::describe(state) +
                           QStringLiteral(" [scheda %1 %2]").arg(state.customerPosition).arg(state.customerName));
}

// Each slot is one QTest case, and the *_data slots supply rows for the slot of the same name.
class TestNoteStates : public QObject
{
    Q_OBJECT

private slots:
    void recordFieldsAtTheirOffsets();
    void writingGrowsTheFileAndLeavesTheNotesAlone();
    void missingAndShorterFilesMeanReceived();
    void damagedRecordsReadAsReceived_data();
    void damagedRecordsReadAsReceived();
    void describedAsTheEditorShowsIt_data();
    void describedAsTheEditorShowsIt();
    void markingReadyAgainKeepsWhenItBecameReady();
    void customerLinkSurvivesStateChanges();
    void twoCopiesMarkingAtOnceKeepEveryMark();
    void readyNotesOldestFirst();
    void readyLine_data();
    void readyLine();
};

void TestNoteStates::recordFieldsAtTheirOffsets()
{
    // The layout must total 256 bytes. Each text field is one length byte plus its maximum
    // characters; for example, the ready date at offset 11 takes 1 + 10 bytes.
    QCOMPARE(TRecStatoNota::Layout().size(), 256);
    NoteState state = readyState(NoticeChannel::WhatsApp).linkedTo(7, QStringLiteral("Mario Rossi"));
    const QByteArray ready = NoteStateFile::encode(state);
    QCOMPARE(ready.size(), 256);
    // The state text starts the record, and fields for a moment not yet reached, here collection,
    // stay all zero. The notice channel, its moment, the customer position and the customer name
    // follow, and bytes 144 to 255 are left zero.
    QCOMPARE(ready.mid(0, 7), shortText("Pronta"));
    QCOMPARE(ready.mid(11, 11), shortText("12/12/2026"));
    QCOMPARE(ready.mid(22, 9), shortText("10:30:15"));
    QCOMPARE(ready.mid(31, 11), QByteArray(11, '\0')); // not collected
    QCOMPARE(ready.mid(42, 9), QByteArray(9, '\0'));
    QCOMPARE(ready.mid(51, 9), shortText("WhatsApp"));
    // The notice moment equals the ready moment because markedReady with a channel records both at
    // once.
    QCOMPARE(ready.mid(62, 11), shortText("12/12/2026"));
    QCOMPARE(ready.mid(73, 9), shortText("10:30:15"));
    QCOMPARE(ready.mid(82, 2), shortText("7"));
    QCOMPARE(ready.mid(93, 12), shortText("Mario Rossi"));
    QCOMPARE(ready.mid(144), QByteArray(112, '\0'));

    // Marking a note collected keeps the ready date while filling in the collection moment, whose
    // seconds are written even when zero.
    const QByteArray collected = NoteStateFile::encode(state.markedCollected(kCollected));
    QCOMPARE(collected.mid(0, 9), shortText("Ritirata"));
    QCOMPARE(collected.mid(11, 11), shortText("12/12/2026")); // still says when it became ready
    QCOMPARE(collected.mid(31, 11), shortText("13/12/2026"));
    QCOMPARE(collected.mid(42, 9), shortText("17:05:00"));

    // A default state encodes as "Ricevuta", and an all-zero record decodes back to that default.
    // This is why untouched gaps in the file read as received notes.
    QCOMPARE(NoteStateFile::encode(NoteState()).left(9), shortText("Ricevuta"));
    QCOMPARE(NoteStateFile::decode(collected.constData()), state.markedCollected(kCollected));
    QCOMPARE(NoteStateFile::decode(QByteArray(256, '\0').constData()), NoteState());
}

void TestNoteStates::writingGrowsTheFileAndLeavesTheNotesAlone()
{
    TestFolder folder;
    const QString notes = folder.file(QStringLiteral("2026.ric"));
    writeNotes(notes, {{"1", "01/12/2026", "5,00"}, {"2", "02/12/2026", "7,50"}, {"3", "03/12/2026", "9,00"}});
    const QByteArray notesBefore = folder.read(QStringLiteral("2026.ric"));
    // pathBeside gives the state file next to the notes archive: 2026.ric becomes 2026.sta in the
    // same folder.
    const QString states = NoteStateFile::pathBeside(notes);
    QCOMPARE(states, folder.file(QStringLiteral("2026.sta")));

    // Writing position 3 to a missing file creates it and fills positions 1 and 2 with zero
    // records, which read as received.
    NoteStateFile::write(states, 3, readyState(NoticeChannel::Sms));
    QByteArray file = folder.read(QStringLiteral("2026.sta"));
    QCOMPARE(file.size(), 3 * 256);
    QCOMPARE(file.left(2 * 256), QByteArray(2 * 256, '\0')); // notes 1 and 2: nothing recorded
    QCOMPARE(recordAt(file, 3), NoteStateFile::encode(readyState(NoticeChannel::Sms)));

    // Marking note 1 rewrites bytes 0..255 only.
    NoteStateFile::write(states, 1, readyState());
    const QByteArray after = folder.read(QStringLiteral("2026.sta"));
    QCOMPARE(after.size(), 3 * 256);
    QCOMPARE(recordAt(after, 1), NoteStateFile::encode(readyState()));
    QCOMPARE(after.mid(256), file.mid(256));
    // Writing states leaves the notes archive byte-for-byte unchanged.
    QCOMPARE(folder.read(QStringLiteral("2026.ric")), notesBefore);
}

void TestNoteStates::missingAndShorterFilesMeanReceived()
{
    TestFolder folder;
    const QString states = folder.file(QStringLiteral("2026.sta"));
    // A missing file is not an error: every position reads as received and not damaged.
    NoteStateFile::Reading reading = NoteStateFile::read(states, 5);
    QCOMPARE(reading.state, NoteState());
    QVERIFY(!reading.damaged);

    NoteStateFile::write(states, 2, readyState());
    // A partial record at the end, as a copy stopped mid-write leaves it, is not a record.
    folder.write(QStringLiteral("2026.sta"), folder.read(QStringLiteral("2026.sta")) + QByteArray(100, 'x'));
    // Position 3 is only a partial record, so it reads as received and is not flagged as damaged,
    // while position 2 before it still reads back intact.
    reading = NoteStateFile::read(states, 3);
    QCOMPARE(reading.state.stage, NoteStage::Ricevuta);
    QVERIFY(!reading.damaged);
    QCOMPARE(NoteStateFile::read(states, 2).state, readyState());

    // The next write takes the partial record's place.
    NoteStateFile::write(states, 3, readyState());
    // The file holds exactly three whole records afterwards, so the 100 stray bytes did not stay
    // on after the new record.
    QCOMPARE(folder.read(QStringLiteral("2026.sta")).size(), 3 * 256);
    QCOMPARE(NoteStateFile::read(states, 3).state, readyState());
}

void TestNoteStates::damagedRecordsReadAsReceived_data()
{
    using F = TRecStatoNota::Field;
    QTest::addColumn<QByteArray>("record");
    // Each row is a single 256-byte record that decode must reject. Any one of these makes the
    // whole record damaged: a length byte larger than its field, an unknown state or channel, a
    // ready or collected stage without a valid moment, a notice without its moment, or a
    // non-numeric customer position.
    QByteArray overlong = NoteStateFile::encode(readyState());
    overlong[0] = char(11); // beyond the state field's ten characters
    QTest::newRow("length byte beyond its field") << overlong;
    QTest::newRow("unknown state") << stateRecord({{F::Stato, QStringLiteral("Persa")}});
    QTest::newRow("ready without a date") << stateRecord({{F::Stato, QStringLiteral("Pronta")}});
    QTest::newRow("date that does not exist") << stateRecord({{F::Stato, QStringLiteral("Pronta")},
                                                              {F::DataPronta, QStringLiteral("31/02/2026")},
                                                              {F::OraPronta, QStringLiteral("10:00:00")}});
    QTest::newRow("time that cannot be read") << stateRecord({{F::Stato, QStringLiteral("Ritirata")},
                                                              {F::DataRitirata, QStringLiteral("13/12/2026")},
                                                              {F::OraRitirata, QStringLiteral("25:00")}});
    QTest::newRow("unknown channel") << stateRecord({{F::Avviso, QStringLiteral("Piccione")},
                                                     {F::DataAvviso, QStringLiteral("12/12/2026")},
                                                     {F::OraAvviso, QStringLiteral("10:00:00")}});
    QTest::newRow("told without a moment") << stateRecord({{F::Avviso, QStringLiteral("SMS")}});
    QTest::newRow("customer position not a number") << stateRecord({{F::PosCliente, QStringLiteral("7a")}});
    // Uniform filler bytes across the whole record are rejected too.
    QTest::newRow("random bytes") << QByteArray(256, char(0xB7));
}

void TestNoteStates::damagedRecordsReadAsReceived()
{
    QFETCH(QByteArray, record);
    TestFolder folder;
    const QString states = folder.file(QStringLiteral("2026.sta"));
    // The damaged record becomes position 2, after a sound one at position 1.
    folder.write(QStringLiteral("2026.sta"), NoteStateFile::encode(readyState()) + record);

    // decode gives an empty result for the damaged bytes. read turns them into a default state and
    // sets damaged so the caller can report it.
    QVERIFY(!NoteStateFile::decode(record.constData()));
    const NoteStateFile::Reading reading = NoteStateFile::read(states, 2);
    QVERIFY(reading.damaged);
    QCOMPARE(reading.state, NoteState());

    QList<NoteStage> stages;
    const QList<qint64> damaged =
        NoteStateFile::forEach(states, [&](qint64, const NoteState& state) { stages.append(state.stage); });
    QCOMPARE(damaged, QList<qint64>{2});
    QCOMPARE(stages, (QList<NoteStage>{NoteStage::Pronta, NoteStage::Ricevuta}));

    // Marking the note again writes a sound record over the damaged one.
    NoteStateFile::write(states, 2, readyState());
    QVERIFY(!NoteStateFile::read(states, 2).damaged);
}

void TestNoteStates::describedAsTheEditorShowsIt_data()
{
    QTest::addColumn<NoteState>("state");
    QTest::addColumn<QString>("text");
    // Descriptions drop the seconds: 10:30:59 is shown as 10:30, not rounded up.
    const QDateTime ready(QDate(2026, 12, 12), QTime(10, 30, 59));
    QTest::newRow("received") << NoteState() << QStringLiteral("Ricevuta");
    // Telling nobody adds nothing to the description; any channel appends who was told and how.
    QTest::newRow("ready, nobody told") << NoteState().markedReady(ready, NoticeChannel::None)
                                        << QStringLiteral("Pronta dal 12/12/2026 alle 10:30");
    QTest::newRow("ready, WhatsApp") << NoteState().markedReady(ready, NoticeChannel::WhatsApp)
                                     << QStringLiteral(
                                            "Pronta dal 12/12/2026 alle 10:30, cliente avvisato via WhatsApp");
    QTest::newRow("ready, SMS") << NoteState().markedReady(ready, NoticeChannel::Sms)
                                << QStringLiteral("Pronta dal 12/12/2026 alle 10:30, cliente avvisato via SMS");
    QTest::newRow("ready, e-mail") << NoteState().markedReady(ready, NoticeChannel::Email)
                                   << QStringLiteral("Pronta dal 12/12/2026 alle 10:30, cliente avvisato via e-mail");
    // Once a note is collected, its description gives only the collection moment, with neither its
    // readiness nor its notice.
    QTest::newRow("collected") << NoteState().markedReady(ready, NoticeChannel::Sms).markedCollected(kCollected)
                               << QStringLiteral("Ritirata il 13/12/2026 alle 17:05");
}

void TestNoteStates::describedAsTheEditorShowsIt()
{
    QFETCH(NoteState, state);
    QFETCH(QString, text);
    QCOMPARE(NoteStates::describe(state), text);
}

void TestNoteStates::markingReadyAgainKeepsWhenItBecameReady()
{
    // Marking an already ready note ready again keeps its first ready moment but replaces the
    // channel and notice moment with the new ones.
    const QDateTime later = kReady.addSecs(3600);
    const NoteState first = readyState(NoticeChannel::Sms);
    const NoteState toldAgain = first.markedReady(later, NoticeChannel::WhatsApp);
    QCOMPARE(toldAgain.readyAt, kReady);
    QCOMPARE(toldAgain.notice, NoticeChannel::WhatsApp);
    QCOMPARE(toldAgain.noticeAt, later);
    // Choosing to tell nobody this time forgets nothing of the earlier notice.
    QCOMPARE(first.markedReady(later, NoticeChannel::None), first);
    // A collected note made ready again starts afresh.
    const NoteState again = first.markedCollected(kCollected).markedReady(later, NoticeChannel::None);
    QCOMPARE(again.stage, NoteStage::Pronta);
    QCOMPARE(again.readyAt, later);
    QCOMPARE(again.notice, NoticeChannel::None);
    QVERIFY(!again.collectedAt.isValid());
}

void TestNoteStates::customerLinkSurvivesStateChanges()
{
    // The customer link is kept through every stage change and through an encode and decode round
    // trip.
    const NoteState linked = NoteState().linkedTo(12, QStringLiteral("Anna Bianchi"));
    const NoteState collected = linked.markedReady(kReady, NoticeChannel::Email).markedCollected(kCollected);
    QCOMPARE(collected.customerPosition, qint64(12));
    QCOMPARE(collected.customerName, QStringLiteral("Anna Bianchi"));
    QCOMPARE(NoteStateFile::decode(NoteStateFile::encode(collected).constData()), collected);
    // Linking to position 0 removes the link and also clears the name.
    QVERIFY(!collected.linkedTo(0, QStringLiteral("x")).hasCustomerLink());
    QCOMPARE(collected.linkedTo(0, QStringLiteral("x")).customerName, QString());
}

// Two copies of the program marking different notes of one year as fast as they can, both growing the
// file: every mark survives, and nothing but whole records is written.
void TestNoteStates::twoCopiesMarkingAtOnceKeepEveryMark()
{
    TestFolder folder;
    const QString states = folder.file(QStringLiteral("2026.sta"));
    // Each copy marks 150 notes, so 300 marked records are expected in all.
    constexpr int kEach = 150;
    QProcess odd;
    QProcess even;
    // Both copies run STATE_MARKER on the same file at once. The checks below expect the odd
    // positions marked via WhatsApp and the even ones via SMS, each ready at 10:00 plus its
    // position in seconds.
    odd.start(QStringLiteral(STATE_MARKER), {states, "1", "2", QString::number(kEach)});
    even.start(QStringLiteral(STATE_MARKER), {states, "2", "2", QString::number(kEach)});
    // Each copy is given up to two minutes to finish.
    QVERIFY(odd.waitForFinished(120000));
    QVERIFY(even.waitForFinished(120000));
    QCOMPARE(odd.exitCode(), 0);
    QCOMPARE(even.exitCode(), 0);

    const qint64 size = folder.read(QStringLiteral("2026.sta")).size();
    // A size that is not a multiple of 256 would mean a partial record had been written.
    QCOMPARE(size % 256, 0);
    // The file must hold at least 300 records, and any record beyond them must read as received.
    QVERIFY(size >= 2 * kEach * 256);
    int marked = 0;
    const QList<qint64> damaged = NoteStateFile::forEach(states, [&](qint64 position, const NoteState& state) {
        if (position > 2 * kEach) {
            QCOMPARE(state, NoteState()); // a blank added while both grew the file
            return;
        }
        const QDateTime at(QDate(2026, 12, 12), QTime(10, 0).addSecs(int(position)));
        QCOMPARE(state, NoteState().markedReady(at, position % 2 ? NoticeChannel::WhatsApp : NoticeChannel::Sms));
        ++marked;
    });
    // No record may be damaged, and all 300 marks must read back exactly.
    QVERIFY(damaged.isEmpty());
    QCOMPARE(marked, 2 * kEach);
}

void TestNoteStates::readyNotesOldestFirst()
{
    TestFolder folder;
    const QString notes = folder.file(QStringLiteral("2026.ric"));
    // Only note 2 names a customer, and collect copies that name into its entry along with the
    // note's total.
    writeNotes(notes, {{"1", "01/12/2026", "5,00"},
                       {"2", "02/12/2026", "7,50", QStringLiteral("Anna Bianchi")},
                       {"3", "03/12/2026", "9,00"},
                       {"4", "04/12/2026", "1,00"}});
    const QString states = NoteStateFile::pathBeside(notes);
    // Note 1 became ready a day after note 2, so the oldest-first order puts note 2 first. Note 3
    // is collected and is left out of the list.
    NoteStateFile::write(states, 1, NoteState().markedReady(kReady.addDays(1), NoticeChannel::None));
    NoteStateFile::write(states, 2, NoteState().markedReady(kReady, NoticeChannel::Sms));
    NoteStateFile::write(states, 3, NoteState().markedReady(kReady, NoticeChannel::None).markedCollected(kCollected));
    // Note 4 stays received; a state beyond the last note belongs to no note.
    NoteStateFile::write(states, 6, NoteState().markedReady(kReady, NoticeChannel::None));
    QFile file(states);
    QVERIFY(file.open(QIODevice::Append));
    // Position 7 holds a record of filler bytes that cannot be decoded.
    file.write(QByteArray(256, char(0xFF))); // position 7: damaged
    file.close();

    // collect lists only ready notes that exist in the archive, oldest ready first, and reports
    // damaged state positions separately instead of failing.
    const ReadyNotes::Collected ready = ReadyNotes::collect(notes);
    QCOMPARE(ready.damaged, QList<qint64>{7});
    QCOMPARE(ready.notes.size(), 2);
    QCOMPARE(ready.notes.at(0).position, qint64(2));
    QCOMPARE(ready.notes.at(0).customer, QStringLiteral("Anna Bianchi"));
    QCOMPARE(ready.notes.at(0).total, QStringLiteral("7,50"));
    QCOMPARE(ready.notes.at(0).notice, NoticeChannel::Sms);
    QCOMPARE(ready.notes.at(1).position, qint64(1));
}

void TestNoteStates::readyLine_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("unpaid");
    QTest::addColumn<QString>("line");
    //                               number 6     date and time     waiting 9
    const QString start = QStringLiteral("Nota n. 12      dal 12/12/2026 10:30  ");
    const QString customer = QStringLiteral("  Mario Rossi             \u20AC "); // 22 wide
    // Waiting time counts calendar days from the ready date, in a column 9 characters wide. The
    // same day shows "oggi" and one day shows "1 giorno"; 12/12/2026 to 02/01/2027 is 19 days of
    // December plus 2, shown as "21 giorni".
    QTest::newRow("same day, paid") << QDate(2026, 12, 12) << false
                                    << start + QStringLiteral("oggi     ") + customer + QStringLiteral("12,50");
    // An unpaid note adds "da saldare" after the total; otherwise the total ends the line.
    QTest::newRow("next day, unpaid") << QDate(2026, 12, 13) << true
                                      << start + QStringLiteral("1 giorno ") + customer +
                                             QStringLiteral("12,50    da saldare");
    QTest::newRow("three weeks") << QDate(2027, 1, 2) << false
                                 << start + QStringLiteral("21 giorni") + customer + QStringLiteral("12,50");
}

void TestNoteStates::readyLine()
{
    QFETCH(QDate, today);
    QFETCH(bool, unpaid);
    QFETCH(QString, line);
    ReadyNotes::ReadyNote note;
    note.position = 3;
    // The ready time 10:30:15 appears as 10:30 in the line.
    note.readyAt = kReady;
    note.number = QStringLiteral("12");
    note.customer = QStringLiteral("Mario Rossi");
    note.total = QStringLiteral("12,50");
    note.unpaid = unpaid;
    QCOMPARE(ReadyNotes::line(note, today), line);
}

QTEST_GUILESS_MAIN(TestNoteStates)
#include "test_note_states.moc"
