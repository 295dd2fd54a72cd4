/*
 * Tests the counter workflow of the note editor: marking a note ready and telling the customer,
 * marking it collected, and listing the notes still waiting. Each test builds a CounterWorld,
 * which writes a 2016 archive of counter notes and browses to one. The test then drives buttons
 * and keys while onDialog answers every window the editor opens and shown records every message.
 * Note states live apart from the notes in 2016.sta, read and written by note position through
 * NoteStateFile, so most tests check both the state record and that the notes archive bytes did
 * not change. Addresses go to world.opened, or to a shell launcher that records them in opened.txt
 * once the open handler is cleared.
 */
#include "core/notes/customernotice.h"
#include "core/notes/notestatefile.h"
#include "core/report/pdftext.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/notes/counterguide.h"
#include "gui/notes/frmpronte.h"
#include "gui/notes/statedamage.h"
#include "gui/platform/tmisc.h"
#include "notesfixture.h"
#include "support/guitestbase.h"
#include "support/summarylisttesting.h"
#include "support/testserver.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>

namespace {

const QString kSaveFirst = QStringLiteral("Salvare la nota prima di cambiarne lo stato.");
const QString kNotPaid = QStringLiteral("Il conto della nota non risulta saldato. Segnarlo come saldato?");
// The time the tests expect a state marked "now" to carry; the state lines show it as 09/03/2016
// alle 10:30.
const QDateTime kNow(kToday, QTime(10, 30));
const QString kStaFile = QStringLiteral("2016.sta");
const QString kSavedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// A stored note as the counter meets it: Mario Rossi with his telephone, a pick-up date and time, 12,50.
QByteArray counterNote(int number, bool paid = false, const QString& telephone = QStringLiteral("Tel. 333 123 4567"))
{
    // Starts from the fixture's record for `number`, with the paid flag set from `paid`, and
    // overrides the customer, telephone, pick-up and amount fields. The single amount and the
    // total are both 12,50, so the note adds up.
    TRecRicevuta note(NotesWorld::noteRecord(number, paid ? kYes : kNo));
    note.setText(TRecRicevuta::CliRigo01, QStringLiteral("Mario Rossi"));
    note.setText(TRecRicevuta::CliRigo04, telephone);
    note.setText(TRecRicevuta::DataRitiro, QStringLiteral("12/03/2016"));
    note.setText(TRecRicevuta::OraRitiro, QStringLiteral("17:30"));
    note.setText(TRecRicevuta::Importo(1), QStringLiteral("12,50"));
    note.setText(TRecRicevuta::Totale, QStringLiteral("12,50"));
    return note.bytes();
}

// The editor on a year of counter notes (each given by its paid flag), showing note `shown`.
struct CounterWorld : EditorWorld
{
    // The report memory of StateDamage is cleared first, because damage is reported only once; a
    // report from an earlier test would otherwise hide this one's. Note i+1 sits at archive
    // position i+1, so `shown` is also the note number.
    explicit CounterWorld(const QList<bool>& paid = {false}, int shown = 1)
    {
        StateDamage::forgetReportedForTesting();
        QByteArray notes;
        for (int i = 0; i < paid.size(); ++i)
            notes += counterNote(i + 1, paid.at(i));
        folder.write(QStringLiteral("2016.ric"), notes);
        browseTo(shown);
    }

    // Goes to the first note and then clicks forward position−1 times; for example, position 3 is
    // cmdPrimo plus two cmdAvanti. Positions below 1 do nothing, which lets a test prepare files
    // before any note is shown.
    void browseTo(int position)
    {
        if (position < 1)
            return;
        click(QStringLiteral("cmdPrimo"));
        for (int i = 1; i < position; ++i)
            click(QStringLiteral("cmdAvanti"));
    }

    QString statePath() const { return folder.file(kStaFile); }
    // Positions are 1-based and match the note positions in the archive; a position with no state
    // record reads as a default NoteState.
    NoteState state(qint64 position) const { return NoteStateFile::read(statePath(), position).state; }
    void setState(qint64 position, const NoteState& state) const { NoteStateFile::write(statePath(), position, state); }
    QString stateLine() const { return field<QLabel>(QStringLiteral("lblStato"))->text(); }

    // Answers the notice window by pressing `button` in it.
    void answerNotice(const QString& button)
    {
        // Only the notice window is answered. Any other dialog is rejected untouched, and the
        // notice window reports its own result after the click, so the editor sees what the button
        // set.
        onDialog = [button](QDialog* dialog) {
            if (dialog->objectName() != QLatin1String("TfrmAvvisaCliente"))
                return int(QDialog::Rejected);
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            return dialog->result();
        };
    }
};

// Stops the whole run at once rather than returning null, so callers inside dialog handlers can
// use the result directly.
template <typename T> T* inDialog(QDialog* dialog, const QString& name)
{
    T* found = dialog->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// A launcher standing in for the desktop's: it writes the address it was given into `record`, and ends
// with `exitCode` (3 is the desktop launcher's "nothing can open this").
QString writeLauncher(const TestFolder& folder, int exitCode)
{
    // The script writes its first argument with printf '%s', so the address lands in opened.txt
    // unchanged, with no trailing newline. The owner-only execute permission lets the script be
    // run as a program.
    const QString path = folder.file(QStringLiteral("launcher.sh"));
    folder.write(QStringLiteral("launcher.sh"), QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n")
                                                    .arg(folder.file(QStringLiteral("opened.txt")))
                                                    .arg(exitCode)
                                                    .toUtf8());
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

// Registered so NoteStage can be a column type in noticeWindowChoices_data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(NoteStage)

class TestCounter : public GuiTestBase
{
    Q_OBJECT

private slots:
    void stateLineFollowsTheNote();
    void damagedStateIsReportedOnce();
    void stateFileThatCannotBeOpened();
    void aNoteMustBeSavedFirst_data();
    void aNoteMustBeSavedFirst();
    void commandsHaveHintsAndKeys_data();
    void commandsHaveHintsAndKeys();
    void readyAndToldThroughWhatsApp();
    void noticeWindowChoices_data();
    void noticeWindowChoices();
    void readyNoteAsksBeforeTellingAgain();
    void failedOpeningIsSaidAndNotRecorded();
    void buttonsWithoutAContactSayWhy();
    void noticeUsesTheLinkedCustomerCard();
    void messageFollowsTheSettingsTemplate();
    void importedCustomerIsLinkedOnSave();
    void collectingAnUnpaidNote_data();
    void collectingAnUnpaidNote();
    void collectingWhenTheSaveFails();
    void readyListOldestFirst();
    void readyListPrints();
    void counterGuide();
    void newUserWalkthrough();
};

void TestCounter::stateLineFollowsTheNote()
{
    // Four stored notes; only positions 2 and 3 get state records, so note 1 and note 4 read as
    // received.
    CounterWorld world({false, false, false, false}, 1);
    world.setState(2, NoteState().markedReady(QDateTime(QDate(2016, 3, 8), QTime(9, 15)), NoticeChannel::WhatsApp));
    world.setState(3, NoteState()
                          .markedReady(QDateTime(QDate(2016, 3, 8), QTime(9, 15)), NoticeChannel::None)
                          .markedCollected(QDateTime(QDate(2016, 3, 9), QTime(17, 5))));
    QCOMPARE(world.stateLine(), QStringLiteral("Ricevuta"));
    world.click(QStringLiteral("cmdAvanti"));
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 08/03/2016 alle 09:15, cliente avvisato via WhatsApp"));
    world.click(QStringLiteral("cmdAvanti"));
    QCOMPARE(world.stateLine(), QStringLiteral("Ritirata il 09/03/2016 alle 17:05"));
    world.click(QStringLiteral("cmdAvanti")); // beyond the state file: received
    QCOMPARE(world.stateLine(), QStringLiteral("Ricevuta"));
    // A new note has no position yet, so its state line stays empty until it is saved.
    world.click(QStringLiteral("cmdNuovo"));
    QCOMPARE(world.stateLine(), QString());
    world.fillRequired();
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.stateLine(), QStringLiteral("Ricevuta"));
    // The duplicate is never saved, so the archive ends with five records: the four stored ones
    // plus the note saved just above.
    world.click(QStringLiteral("cmdDuplica"));
    QCOMPARE(world.stateLine(), QString());
    world.editor.showNote(2, counterNote(2)); // as the lists hand a note over
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 08/03/2016 alle 09:15, cliente avvisato via WhatsApp"));
    // Showing a note does not write the archive.
    QCOMPARE(world.folder.read(QStringLiteral("2016.ric")).size(), 5 * TRecRicevuta::Size);
}

void TestCounter::damagedStateIsReportedOnce()
{
    CounterWorld world({false, false});
    // The first state record is filled with one repeated byte value, and the test expects the
    // editor to report it as unreadable.
    world.folder.write(kStaFile, QByteArray(TRecStatoNota::Size, char(0xC8)));
    // Note 1 is shown twice below (browsing there, then forward and back), yet `shown` must hold
    // one warning. That single warning is the "once" being tested.
    world.shown.clear();
    world.browseTo(1);
    world.click(QStringLiteral("cmdAvanti"));
    world.click(QStringLiteral("cmdIndietro"));
    QCOMPARE(world.stateLine(), QStringLiteral("Ricevuta"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, StateDamage::message(world.statePath(), {1})}}));
    QCOMPARE(world.shown.first().text,
             QStringLiteral("Attenzione: lo stato registrato per la nota in posizione 1 del file 2016.sta non si "
                            "pu\u00F2 leggere.\n\r\n\rLa nota \u00E8 considerata come ricevuta: segnandone di nuovo "
                            "lo stato, il dato viene riscritto correttamente."));
    // Marking it again writes a sound record.
    world.answerNotice(QStringLiteral("btnNonAvvisare"));
    // With the notice declined, the note becomes ready with no channel, so the state line carries
    // no "cliente avvisato" part.
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 09/03/2016 alle 10:30"));
}

// A state file that cannot be opened (here a folder in its place) never stops the notes: the state line
// says the state is not available, and changing it says the archive failed.
void TestCounter::stateFileThatCannotBeOpened()
{
    if (TestServer::inUse())
        QSKIP("a folder in the state file's place is a fault of the program folder's files");
    // Position 0 leaves the first note unshown until the folder stands where the state file should
    // be.
    CounterWorld world({false}, 0);
    QVERIFY(QDir().mkdir(world.statePath()));
    const QByteArray notes = world.archive();
    world.browseTo(1);
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
    QCOMPARE(world.stateLine(), QStringLiteral("Stato della nota non disponibile"));
    world.shown.clear();
    // Changing the state reports the archive failure and opens no notice window.
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Error, kArchiveFailureMessage}}));
    QVERIFY(world.dialogsOpened.isEmpty());
    world.shown.clear();
    // Saving the note itself still succeeds, and the archive bytes stay as they were.
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Information, kSavedMessage}}));
    QCOMPARE(world.archive(), notes);
}

void TestCounter::aNoteMustBeSavedFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("ready") << "cmdPronta";
    QTest::newRow("collected") << "cmdRitirata";
}

void TestCounter::aNoteMustBeSavedFirst()
{
    // Both rows run on a freshly filled new note that has never been saved: no window opens, state
    // 1 stays default, and the archive still holds only the one stored record.
    QFETCH(QString, command);
    CounterWorld world;
    world.click(QStringLiteral("cmdNuovo"));
    world.fillRequired();
    world.shown.clear();
    world.click(command);
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, kSaveFirst}}));
    QVERIFY(world.dialogsOpened.isEmpty());
    QCOMPARE(world.state(1), NoteState());
    QCOMPARE(world.folder.read(QStringLiteral("2016.ric")).size(), TRecRicevuta::Size);
}

void TestCounter::commandsHaveHintsAndKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("ready") << "cmdPronta" << int(Qt::Key_F6)
                           << "Segna la nota come pronta per il ritiro e avvisa il cliente. (F6)"
                           << "TfrmAvvisaCliente";
    QTest::newRow("collected") << "cmdRitirata" << int(Qt::Key_F7) << "Segna la nota come ritirata dal cliente. (F7)"
                               << "";
    QTest::newRow("ready list") << "cmdPronte" << int(Qt::Key_F8)
                                << "Visualizza le note pronte e non ancora ritirate. (F8)"
                                << "TfrmPronte";
}

// The note is paid ({true}), which lets the F7 row collect it at once without a question or a
// dialog.
void TestCounter::commandsHaveHintsAndKeys()
{
    QFETCH(QString, command);
    QFETCH(int, key);
    QFETCH(QString, hint);
    QFETCH(QString, dialog);
    CounterWorld world({true});
    auto* button = world.field<QWidget>(command);
    QVERIFY(button->isVisible());
    QCOMPARE(button->toolTip(), hint);
    // Hovering is simulated with an Enter event; the info panel must then show the same text as
    // the tooltip.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    QCOMPARE(world.field<QLabel>(QStringLiteral("panInfo"))->text(), hint);

    // Focus sits in a text field, so the keys must work as shortcuts while the user is typing.
    world.field(QStringLiteral("txtDescrizione01"))->setFocus();
    QTest::keyClick(&world.editor, Qt::Key(key));
    QCOMPARE(world.dialogsOpened, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (dialog.isEmpty()) // a paid note is collected at once
        QCOMPARE(world.state(1).stage, NoteStage::Ritirata);
}

void TestCounter::readyAndToldThroughWhatsApp()
{
    CounterWorld world;
    const QByteArray notes = world.archive();
    QString message;
    QStringList labels;
    // The labels and the message are read before the button is pressed, so they show what the
    // customer would see.
    world.onDialog = [&](QDialog* dialog) {
        for (const QString& name :
             {QStringLiteral("lblCliente"), QStringLiteral("lblNota"), QStringLiteral("lblRecapiti")})
            labels.append(inDialog<QLabel>(dialog, name)->text());
        message = inDialog<QPlainTextEdit>(dialog, QStringLiteral("txtMessaggio"))->toPlainText();
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnWhatsApp")), Qt::LeftButton);
        return dialog->result();
    };
    world.click(QStringLiteral("cmdPronta"));

    QCOMPARE(labels, (QStringList{QStringLiteral("Mario Rossi"),
                                  QStringLiteral("Nota n. 1 del 01/02/2016, totale \u20AC 12,50, da saldare."),
                                  QStringLiteral("Telefono: 333 123 4567")}));

    QCOMPARE(message, QStringLiteral("Gentile Mario Rossi,\nLe comunichiamo che i capi della nota n. 1 del "
                                     "01/02/2016 sono pronti per il ritiro.\nImporto da saldare: \u20AC 12,50\nLa "
                                     "aspettiamo in negozio.\nLavanderia Stella"));
    // The telephone "Tel. 333 123 4567" becomes "+393331234567": the prefix and spaces are dropped
    // and +39 is added. Here the encoded URL keeps only the digits after the plus sign.
    QCOMPARE(world.opened, QStringList{CustomerNotice::whatsAppUrl(QStringLiteral("+393331234567"), message)});
    QVERIFY(world.opened.first().startsWith(
        QStringLiteral("https://wa.me/393331234567?text=Gentile%20Mario%20Rossi%2C%0ALe%20comunichiamo")));
    QVERIFY(world.opened.first().contains(QStringLiteral("saldare%3A%20%E2%82%AC%2012%2C50%0A")));
    QCOMPARE(world.state(1), NoteState().markedReady(kNow, NoticeChannel::WhatsApp));
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 09/03/2016 alle 10:30, cliente avvisato via WhatsApp"));
    // Marking a note ready touches only the state file, and no message box is shown.
    QCOMPARE(world.archive(), notes);
    QVERIFY(world.shown.isEmpty());
}

void TestCounter::noticeWindowChoices_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<NoteStage>("stage");
    QTest::addColumn<int>("told");
    QTest::addColumn<QString>("opened");
    QTest::newRow("SMS") << "btnSms" << NoteStage::Pronta << int(NoticeChannel::Sms) << "sms:+393331234567?body=";
    QTest::newRow("nobody told") << "btnNonAvvisare" << NoteStage::Pronta << int(NoticeChannel::None) << "";
    QTest::newRow("cancelled") << "btnAnnulla" << NoteStage::Ricevuta << int(NoticeChannel::None) << "";
    QTest::newRow("Escape") << "Escape" << NoteStage::Ricevuta << int(NoticeChannel::None) << "";
}

void TestCounter::noticeWindowChoices()
{
    QFETCH(QString, button);
    QFETCH(NoteStage, stage);
    QFETCH(int, told);
    QFETCH(QString, opened);
    CounterWorld world;
    // The Escape row presses the key instead of a button. The cancelled and Escape rows must leave
    // the note received, with no channel and nothing opened.
    world.onDialog = [&](QDialog* dialog) {
        if (button == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(inDialog<QPushButton>(dialog, button), Qt::LeftButton);
        return dialog->result();
    };
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.state(1).stage, stage);
    QCOMPARE(world.state(1).notice, NoticeChannel(told));
    QCOMPARE(world.opened.size(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        QVERIFY(world.opened.first().startsWith(opened));
    // Ready rows are compared with NoteStates::describe, so only the received case is spelled out
    // here.
    QCOMPARE(world.stateLine(),
             stage == NoteStage::Ricevuta ? QStringLiteral("Ricevuta") : NoteStates::describe(world.state(1)));
}

void TestCounter::readyNoteAsksBeforeTellingAgain()
{
    CounterWorld world;
    const QDateTime earlier(QDate(2016, 3, 8), QTime(18, 45));
    world.setState(1, NoteState().markedReady(earlier, NoticeChannel::Sms));
    world.answerNotice(QStringLiteral("btnWhatsApp"));
    const QString question = QStringLiteral("La nota \u00E8 gi\u00E0 pronta dal 08/03/2016 alle 18:45. Avvisare di "
                                            "nuovo il cliente?");

    // First the question is answered no: only the question appears and no notice window opens.
    world.answer = false;
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Question, question}}));
    QVERIFY(world.dialogsOpened.isEmpty());

    // Answering yes opens the window again. The ready time keeps the earlier 08/03 18:45, while
    // the channel and notice time are replaced by WhatsApp at kNow.
    world.answer = true;
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.dialogsOpened, QStringList{QStringLiteral("TfrmAvvisaCliente")});
    const NoteState state = world.state(1);
    QCOMPARE(state.readyAt, earlier);
    QCOMPARE(state.notice, NoticeChannel::WhatsApp);
    QCOMPARE(state.noticeAt, kNow);
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 08/03/2016 alle 18:45, cliente avvisato via WhatsApp"));
}

// When nothing on the machine opens the address, the user is told and the customer does not count as told:
// the window stays open for another way.
void TestCounter::failedOpeningIsSaidAndNotRecorded()
{
    CounterWorld world;
    // Clearing the open handler routes the address to the launcher script, which exits with 3
    // here.
    TMisc::setOpenHandler(nullptr);
    TMisc::setLauncher(writeLauncher(world.folder, 3));
    QString url;
    bool stayedOpen = false;
    world.onDialog = [&](QDialog* dialog) {
        auto* whatsApp = inDialog<QPushButton>(dialog, QStringLiteral("btnWhatsApp"));
        QTest::mouseClick(whatsApp, Qt::LeftButton);
        // The launcher runs as a separate process, so the handler waits up to ten seconds for the
        // warning before it checks the window.
        static_cast<void>(QTest::qWaitFor([&] { return !world.shown.isEmpty(); }, 10000));
        url = QString::fromUtf8(world.folder.read(QStringLiteral("opened.txt")));
        // Still open means no result yet, the WhatsApp button enabled again and the waiting label
        // hidden; the window is then closed with Annulla.
        stayedOpen = dialog->result() == 0 && whatsApp->isEnabled() &&
                     !inDialog<QLabel>(dialog, QStringLiteral("lblAttendere"))->isVisibleTo(dialog);
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnAnnulla")), Qt::LeftButton);
        return dialog->result();
    };
    world.click(QStringLiteral("cmdPronta"));
    QVERIFY(stayedOpen);
    QVERIFY(url.startsWith(QStringLiteral("https://wa.me/393331234567?text=Gentile%20Mario")));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, TMisc::noProgramMessage(url)}}));
    // A failed opening records nothing: the state stays default and the line still reads Ricevuta.
    QCOMPARE(world.state(1), NoteState());
    QCOMPARE(world.stateLine(), QStringLiteral("Ricevuta"));
}

void TestCounter::buttonsWithoutAContactSayWhy()
{
    CounterWorld world;
    // "Tel. " leaves the line with no number, and the card has no e-mail, so every channel is
    // unavailable.
    TRecRicevuta note(counterNote(1, false, QStringLiteral("Tel. ")));
    world.folder.write(QStringLiteral("2016.ric"), note.bytes());
    world.browseTo(1);
    QList<bool> enabled;
    QStringList hints;
    QString why;
    QString contacts;
    bool focusOnNonAvvisare = false;
    world.onDialog = [&](QDialog* dialog) {
        for (const QString& name :
             {QStringLiteral("btnWhatsApp"), QStringLiteral("btnSms"), QStringLiteral("btnEmail")}) {
            auto* button = inDialog<QPushButton>(dialog, name);
            enabled.append(button->isEnabled());
            hints.append(button->toolTip());
        }
        why = inDialog<QLabel>(dialog, QStringLiteral("lblNonDisponibili"))->text();
        contacts = inDialog<QLabel>(dialog, QStringLiteral("lblRecapiti"))->text();
        // With every channel disabled, focus is expected on the "do not notify" button.
        focusOnNonAvvisare = dialog->focusWidget() == inDialog<QPushButton>(dialog, QStringLiteral("btnNonAvvisare"));
        return int(QDialog::Rejected);
    };
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(world.dialogsOpened.size(), 1);
    QCOMPARE(enabled, (QList<bool>{false, false, false}));
    const QString noNumber = QStringLiteral("Non \u00E8 disponibile nessun numero di telefono del cliente.");
    const QString noEmail = QStringLiteral("Non \u00E8 disponibile nessun indirizzo e-mail del cliente.");
    // Each tooltip pairs the missing contact with the channel it blocks. The label below joins
    // WhatsApp and SMS under one number sentence, and e-mail under another.
    QCOMPARE(hints, (QStringList{noNumber + QStringLiteral(" WhatsApp non \u00E8 disponibile."),
                                 noNumber + QStringLiteral(" L'SMS non \u00E8 disponibile."),
                                 noEmail + QStringLiteral(" L'e-mail non \u00E8 disponibile.")}));
    QCOMPARE(why, noNumber + QStringLiteral(" WhatsApp e SMS non sono disponibili.\n") + noEmail +
                      QStringLiteral(" L'e-mail non \u00E8 disponibile."));
    QCOMPARE(contacts, QStringLiteral("La nota non riporta nessun recapito del cliente."));
    QVERIFY(focusOnNonAvvisare);
    QCOMPARE(world.state(1), NoteState());
}

void TestCounter::noticeUsesTheLinkedCustomerCard()
{
    CounterWorld world;
    TRecCliente other;
    other.setText(TRecCliente::Cliente, QStringLiteral("Luca Verdi"));
    TRecCliente card;
    card.setText(TRecCliente::Cliente, QStringLiteral("Mario Rossi"));
    card.setText(TRecCliente::TelCel, QStringLiteral("347 765 4321"));
    card.setText(TRecCliente::Recapito, QStringLiteral("06.555.1234"));
    card.setText(TRecCliente::Email, QStringLiteral("mario.rossi@example.it"));
    // The card is the second record of the customer file, so position 2 is the one linked below;
    // the link also stores the name the card had.
    world.folder.write(QStringLiteral("Contatti.pro"), other.bytes() + card.bytes());
    world.setState(1, NoteState().linkedTo(2, QStringLiteral("Mario Rossi")));

    QStringList numbers;
    QString recapiti;
    world.onDialog = [&](QDialog* dialog) {
        recapiti = inDialog<QLabel>(dialog, QStringLiteral("lblRecapiti"))->text();
        auto* combo = inDialog<QComboBox>(dialog, QStringLiteral("cmbNumero"));
        for (int i = 0; i < combo->count(); ++i)
            numbers.append(combo->itemData(i).toString());
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnEmail")), Qt::LeftButton);
        return dialog->result();
    };
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(recapiti, QStringLiteral("Cellulare: 347 765 4321\nTelefono preferenziale: 06.555.1234\n"
                                      "E-mail: mario.rossi@example.it"));
    // The numbers come from the card: mobile first, then the preferred telephone. Each gets +39
    // with spaces and dots dropped, so "06.555.1234" becomes "+39065551234".
    QCOMPARE(numbers, (QStringList{"+393477654321", "+39065551234"}));
    QCOMPARE(world.opened.size(), 1);
    // The mail body breaks lines as %0D%0A, while the WhatsApp text uses %0A.
    QVERIFY2(world.opened.first().startsWith(QStringLiteral(
                 "mailto:mario.rossi@example.it?subject=Nota%20n.%201%3A%20capi%20pronti%20per%20il%20ritiro"
                 "&body=Gentile%20Mario%20Rossi%2C%0D%0ALe%20comunichiamo")),
             qPrintable(world.opened.first()));
    QCOMPARE(world.state(1).notice, NoticeChannel::Email);
    QCOMPARE(world.state(1).customerPosition, qint64(2)); // the link stays

    // A card that now belongs to someone else is not used: the note's own telephone is.
    card.setText(TRecCliente::Cliente, QStringLiteral("Maria Rossini"));
    world.folder.write(QStringLiteral("Contatti.pro"), other.bytes() + card.bytes());
    world.onDialog = [&](QDialog* dialog) {
        recapiti = inDialog<QLabel>(dialog, QStringLiteral("lblRecapiti"))->text();
        return int(QDialog::Rejected);
    };
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(recapiti, QStringLiteral("Telefono: 333 123 4567"));
}

void TestCounter::messageFollowsTheSettingsTemplate()
{
    CounterWorld world({true});
    // The template's "\n" sequences become line breaks, and Prefisso replaces the default country
    // code.
    world.folder.write(QStringLiteral("Lavanderia.ini"),
                       "[Avvisi]\r\nMessaggio=Ciao {cliente}!\\nNota {numero} pronta.\\nDa pagare: {dasaldare}\r\n"
                       "Prefisso=41\r\n");
    QString message;
    QString number;
    world.onDialog = [&](QDialog* dialog) {
        message = inDialog<QPlainTextEdit>(dialog, QStringLiteral("txtMessaggio"))->toPlainText();
        number = inDialog<QComboBox>(dialog, QStringLiteral("cmbNumero"))->currentData().toString();
        return int(QDialog::Rejected);
    };
    world.click(QStringLiteral("cmdPronta"));
    QCOMPARE(message, QStringLiteral("Ciao Mario Rossi!\nNota 1 pronta.")); // paid: no amount due line
    // The note's "333 123 4567" with prefix 41 gives "+413331234567".
    QCOMPARE(number, QStringLiteral("+413331234567"));
}

void TestCounter::importedCustomerIsLinkedOnSave()
{
    CounterWorld world;
    TRecCliente card;
    card.setText(TRecCliente::Cliente, QStringLiteral("Anna Bianchi"));
    card.setText(TRecCliente::Recapito, QStringLiteral("333 000 1111"));
    TRecCliente other;
    other.setText(TRecCliente::Cliente, QStringLiteral("Luca Verdi"));
    world.folder.write(QStringLiteral("Contatti.pro"), other.bytes() + card.bytes());
    world.onDialog = [](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(dialog);
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnCerca")), Qt::LeftButton);
        chooseLine(*search, QStringLiteral("Anna"));
        return int(QDialog::Accepted);
    };
    world.click(QStringLiteral("impCliente"));
    QCOMPARE(world.field(QStringLiteral("txtCliRigo04"))->text(), QStringLiteral("Tel. 333 000 1111"));
    world.click(QStringLiteral("cmdSalva"));
    // Saving records the card's position and name with the note, and the stage stays received.
    NoteState state = world.state(1);
    QCOMPARE(state.customerPosition, qint64(2));
    QCOMPARE(state.customerName, QStringLiteral("Anna Bianchi"));
    QCOMPARE(state.stage, NoteStage::Ricevuta);

    // Browsing keeps it; a note whose customer line now names someone else loses it on saving.
    world.browseTo(1);
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.state(1).customerPosition, qint64(2));
    // A copy keeps the customer lines, and so the link.
    world.click(QStringLiteral("cmdDuplica"));
    // The copy is given number 2 and saved; the position and state checks that follow show it
    // became position 2 with the same link.
    world.field(QStringLiteral("txtNumRic"))->setText(QStringLiteral("2"));
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    QCOMPARE(world.state(2).customerPosition, qint64(2));
    world.browseTo(1);
    world.field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Giulia Neri"));
    world.click(QStringLiteral("cmdSalva"));
    // A customer line that no longer matches the linked name drops the link on saving.
    QVERIFY(!world.state(1).hasCustomerLink());
}

void TestCounter::collectingAnUnpaidNote_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("collected");
    QTest::addColumn<QByteArray>("paidBytes");
    // The last column is the three bytes at offset 2241 of the first note record after collecting.
    // Yes expects different bytes than No and Annulla, which expect the same bytes.
    QTest::newRow("Si: paid and saved") << int(Messages::Answer::Yes) << true << QByteArray("\x02\x53\xEC");
    QTest::newRow("No: collected, still to pay") << int(Messages::Answer::No) << true << QByteArray("\x02\x4E\x6F");
    QTest::newRow("Annulla: nothing") << int(Messages::Answer::Cancel) << false << QByteArray("\x02\x4E\x6F");
}

void TestCounter::collectingAnUnpaidNote()
{
    QFETCH(int, answer);
    QFETCH(bool, collected);
    QFETCH(QByteArray, paidBytes);
    CounterWorld world({false, false});
    // Note 1 is ready and told by SMS, and `choice` answers the Choice box about the unpaid bill.
    world.setState(1, NoteState().markedReady(QDateTime(QDate(2016, 3, 8), QTime(9, 0)), NoticeChannel::Sms));
    const QByteArray before = world.archive();
    world.choice = Messages::Answer(answer);
    world.click(QStringLiteral("cmdRitirata"));

    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Choice, kNotPaid}})); // no save confirmation
    QCOMPARE(world.state(1).stage, collected ? NoteStage::Ritirata : NoteStage::Pronta);
    QCOMPARE(world.stateLine(), collected
                                    ? QStringLiteral("Ritirata il 09/03/2016 alle 10:30")
                                    : QStringLiteral("Pronta dal 08/03/2016 alle 09:00, cliente avvisato via SMS"));
    const QByteArray after = world.archive();
    QCOMPARE(after.mid(2241, 3), paidBytes);
    // Only the first note's record may change; every later byte must match the archive before
    // collecting.
    QCOMPARE(after.mid(TRecRicevuta::Size), before.mid(TRecRicevuta::Size));
    // The checkbox ends checked only after a Yes answer.
    QCOMPARE(world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->isChecked(), answer == int(Messages::Answer::Yes));

    // A collected note says so and stays as it is.
    world.shown.clear();
    world.click(QStringLiteral("cmdRitirata"));
    // After Annulla the note is still ready, so the second press is not checked.
    if (collected)
        QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Information,
                                             QStringLiteral("La nota risulta gi\u00E0 ritirata il 09/03/2016 alle "
                                                            "10:30.")}}));
}

void TestCounter::collectingWhenTheSaveFails()
{
    CounterWorld world;
    // An empty pick-up time makes the save fail, so the last message is the save warning, whatever
    // came before it.
    world.field(QStringLiteral("txtOraRitiro"))->clear();
    world.click(QStringLiteral("cmdRitirata"));
    QCOMPARE(world.shown.last(),
             (Shown{Messages::Kind::Warning, QStringLiteral("Attenzione: per salvare la nota di tintoria \u00E8 "
                                                            "necessario indicare l'ora prevista per il ritiro dei "
                                                            "capi da parte del cliente.")}));
    // A failed save records no collection and leaves the checkbox and the bytes at offset 2241 as
    // for an unpaid note.
    QCOMPARE(world.state(1), NoteState());
    QVERIFY(!world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->isChecked());
    QCOMPARE(world.archive().mid(2241, 3), QByteArray("\x02\x4E\x6F"));
}

void TestCounter::readyListOldestFirst()
{
    // Five notes, with only note 2 paid. Note 3's record is replaced in the archive bytes so its
    // customer reads Anna Bianchi.
    CounterWorld world({false, true, false, false, false}, 5);
    TRecRicevuta third(counterNote(3));
    third.setText(TRecRicevuta::CliRigo01, QStringLiteral("Anna Bianchi"));
    QByteArray notes = world.archive();
    notes.replace(2 * TRecRicevuta::Size, TRecRicevuta::Size, third.bytes());
    world.folder.write(QStringLiteral("2016.ric"), notes);
    // States: note 1 ready 08/03 09:00, note 2 ready 09/03 08:00, note 3 ready 01/03 18:00, note 4
    // collected, note 5 none. Only notes 1 to 3 are listed.
    world.setState(1, NoteState().markedReady(QDateTime(QDate(2016, 3, 8), QTime(9, 0)), NoticeChannel::WhatsApp));
    world.setState(2, NoteState().markedReady(QDateTime(QDate(2016, 3, 9), QTime(8, 0)), NoticeChannel::None));
    world.setState(3, NoteState().markedReady(QDateTime(QDate(2016, 3, 1), QTime(18, 0)), NoticeChannel::None));
    world.setState(4, NoteState()
                          .markedReady(QDateTime(QDate(2016, 3, 1), QTime(9, 0)), NoticeChannel::None)
                          .markedCollected(QDateTime(QDate(2016, 3, 2), QTime(9, 0))));

    QStringList lines;
    QString count;
    world.onDialog = [&](QDialog* dialog) {
        // The list is filled by hand because the handler runs before it is shown.
        auto* list = qobject_cast<TfrmPronte*>(dialog);
        list->fill(); // as showing it does
        lines = list->lines();
        count = inDialog<QLabel>(dialog, QStringLiteral("lblTrovate"))->text();
        inDialog<QLineEdit>(dialog, QStringLiteral("txtTrova"))->setText(QStringLiteral("bianchi"));
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnTrova")), Qt::LeftButton);
        // The search for "bianchi" must select row 0 (note 3); otherwise the window is rejected
        // and the checks below fail.
        if (list->panel()->selectedRow() != 0)
            return int(QDialog::Rejected);
        chooseLine(*list, QStringLiteral("Nota n. 1 "));
        return dialog->result();
    };
    world.click(QStringLiteral("cmdPronte"));
    QCOMPARE(world.dialogsOpened, QStringList{QStringLiteral("TfrmPronte")});
    // Ordered by ready time, oldest first: note 3, then 1, then 2. With kNow on 09/03 their ages
    // are 8 days, 1 day and "oggi". Note 2 is paid, so its line ends at the amount without "da
    // saldare".
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Nota n. 3       dal 01/03/2016 18:00  8 giorni   Anna Bianchi            "
                                         "\u20AC 12,50    da saldare"));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Nota n. 1       dal 08/03/2016 09:00  1 giorno ")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("Nota n. 2       dal 09/03/2016 08:00  oggi ")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral("\u20AC 12,50")));
    QCOMPARE(count, QStringLiteral("Note pronte e non ancora ritirate: 3."));
    // The double-click put note 1 on the editor.
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
    QCOMPARE(world.stateLine(), QStringLiteral("Pronta dal 08/03/2016 alle 09:00, cliente avvisato via WhatsApp"));
}

void TestCounter::readyListPrints()
{
    CounterWorld world({false, true});
    world.setState(2, NoteState().markedReady(QDateTime(QDate(2016, 3, 7), QTime(9, 0)), NoticeChannel::Sms));
    const QString printed = world.folder.file(QStringLiteral("pronte.pdf"));
    // The print handler turns printing into a PDF file in the test folder, so its text can be read
    // back.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    world.onDialog = [](QDialog* dialog) {
        auto* list = qobject_cast<TfrmPronte*>(dialog);
        list->fill();
        QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnStampa")), Qt::LeftButton);
        return int(QDialog::Rejected);
    };
    world.click(QStringLiteral("cmdPronte"));
    const QString text = pdfText(printed);
    QVERIFY2(text.contains(QStringLiteral("Riepilogo note pronte e non ancora ritirate")), qPrintable(text));
    // The text tool collapses the runs of spaces; the words and their order are the list's.
    QVERIFY2(
        text.simplified().contains(QStringLiteral("Nota n. 2 dal 07/03/2016 09:00 2 giorni Mario Rossi \u20AC 12,50")),
        qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Nota n. 1 ")));
}

void TestCounter::counterGuide()
{
    CounterWorld world;
    const QStringList section = CounterGuide::paragraphs();
    // The guide section has seven paragraphs and must mention the three keys, the amount
    // placeholder and the settings section.
    QCOMPARE(section.size(), 7);
    const QString guide = section.join(u'\n');
    for (const QString& mention :
         {QStringLiteral("(tasto F6)"), QStringLiteral("(tasto F7)"), QStringLiteral("(tasto F8)"),
          QStringLiteral("{dasaldare}"), QStringLiteral("[Avvisi]")})
        QVERIFY2(guide.contains(mention), qPrintable(mention));
    // The notice window opens the counter's guide (Guida, or F1).
    world.onDialog = [](QDialog* dialog) {
        if (dialog->objectName() == QLatin1String("TfrmAvvisaCliente")) {
            QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnGuida")), Qt::LeftButton);
            // The dialog is shown and made active because F1 is a shortcut that needs an active
            // window. If activation fails, F1 is never sent and the comparison below fails.
            dialog->show(); // a shortcut works in the active window
            QApplication::setActiveWindow(dialog);
            if (QTest::qWaitForWindowActive(dialog))
                QTest::keyClick(dialog, Qt::Key_F1);
            dialog->hide();
        }
        return int(QDialog::Rejected);
    };
    world.click(QStringLiteral("cmdPronta"));
    // The Guida button and F1 each open one guide window after the notice window.
    QCOMPARE(world.dialogsOpened, (QStringList{"TfrmAvvisaCliente", "TfrmGuida", "TfrmGuida"}));
}

// A new user's day at the counter, with the program closed and opened again between the steps: a saved
// unpaid note, marked ready and the customer told through WhatsApp (the desktop's launcher gets the
// address), then collected and paid.
void TestCounter::newUserWalkthrough()
{
    NotesWorld world;
    StateDamage::forgetReportedForTesting();
    // Each block below builds and destroys its own editor, so every step starts from the files
    // alone, as after restarting the program.
    const auto openEditor = [](TfrmRicevute& editor) {
        editor.openYear(QStringLiteral("2016"));
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
    };
    const auto control = [](TfrmRicevute& editor, const QString& name) { return editor.findChild<QWidget*>(name); };
    {
        TfrmRicevute editor;
        openEditor(editor);
        editor.findChild<QLineEdit*>(QStringLiteral("txtLavRigo01"))->setText(QStringLiteral("Lavanderia Stella"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Mario Rossi"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtCliRigo04"))->setText(QStringLiteral("Tel. 333/1234567"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtDescrizione01"))->setText(QStringLiteral("Cappotto"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtImporto01"))->setText(QStringLiteral("18,00"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtDataRitiro"))->setText(QStringLiteral("12/03/2016"));
        editor.findChild<QLineEdit*>(QStringLiteral("txtOraRitiro"))->setText(QStringLiteral("17:30"));
        QTest::mouseClick(control(editor, QStringLiteral("cmdSalva")), Qt::LeftButton);
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("lblStato"))->text(), QStringLiteral("Ricevuta"));
    }
    // Snapshot of the saved note, used to show that telling the customer leaves it alone and that
    // collecting changes only bytes from offset 2241.
    const QByteArray savedNote = world.folder.read(QStringLiteral("2016.ric"));

    TMisc::setOpenHandler(nullptr);
    // Exit code 0 makes the launcher report success.
    TMisc::setLauncher(writeLauncher(world.folder, 0));
    {
        TfrmRicevute editor;
        openEditor(editor);
        QTest::mouseClick(control(editor, QStringLiteral("cmdUltimo")), Qt::LeftButton);
        world.onDialog = [](QDialog* dialog) {
            QTest::mouseClick(inDialog<QPushButton>(dialog, QStringLiteral("btnWhatsApp")), Qt::LeftButton);
            // The launcher runs as a separate process, so the handler waits up to ten seconds for
            // the window to accept.
            static_cast<void>(QTest::qWaitFor([dialog] { return dialog->result() == QDialog::Accepted; }, 10000));
            return dialog->result();
        };
        QTest::keyClick(&editor, Qt::Key_F6);
    }
    const QString opened = QString::fromUtf8(world.folder.read(QStringLiteral("opened.txt")));
    // "Tel. 333/1234567" gives the same number as the spaced form; the note is dated the day it
    // was saved, 09/03/2016.
    QCOMPARE(opened, CustomerNotice::whatsAppUrl(
                         QStringLiteral("+393331234567"),
                         QStringLiteral("Gentile Mario Rossi,\nLe comunichiamo che i capi della nota n. 1 del "
                                        "09/03/2016 sono pronti per il ritiro.\nImporto da saldare: \u20AC "
                                        "18,00\nLa aspettiamo in negozio.\nLavanderia Stella")));
    QCOMPARE(world.folder.read(QStringLiteral("2016.ric")), savedNote);

    // Collection happens two days later at 17:05, so it must show as 11/03/2016.
    TestSeams::setNow(QDateTime(kToday.addDays(2), QTime(17, 5)));
    {
        TfrmRicevute editor;
        openEditor(editor);
        QTest::mouseClick(control(editor, QStringLiteral("cmdUltimo")), Qt::LeftButton);
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("lblStato"))->text(),
                 QStringLiteral("Pronta dal 09/03/2016 alle 10:30, cliente avvisato via WhatsApp"));
        world.choice = Messages::Answer::Yes;
        QTest::keyClick(&editor, Qt::Key_F7);
    }
    {
        TfrmRicevute editor;
        openEditor(editor);
        QTest::mouseClick(control(editor, QStringLiteral("cmdUltimo")), Qt::LeftButton);
        QCOMPARE(editor.findChild<QLabel*>(QStringLiteral("lblStato"))->text(),
                 QStringLiteral("Ritirata il 11/03/2016 alle 17:05"));
        // Checked after the Yes answer, matching collectingAnUnpaidNote.
        QVERIFY(editor.findChild<QCheckBox*>(QStringLiteral("chkDaSaldare"))->isChecked());
    }
    const QByteArray paid = world.folder.read(QStringLiteral("2016.ric"));
    // Still one record. It is identical to the saved note up to offset 2241, and the Yes bytes
    // follow.
    QCOMPARE(paid.size(), TRecRicevuta::Size);
    QCOMPARE(paid.mid(2241, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(paid.left(2241), savedNote.left(2241));
    const NoteState state = NoteStateFile::read(world.folder.file(kStaFile), 1).state;
    QCOMPARE(state.stage, NoteStage::Ritirata);
    // The ready time stays the one recorded at kNow even though the clock moved on.
    QCOMPARE(state.readyAt, kNow);
    QCOMPARE(state.notice, NoticeChannel::WhatsApp);
    // Over the whole day only two messages appear: the insert confirmation and the unpaid
    // question. Telling the customer shows none.
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Information,
                                         QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.")},
                                        {Messages::Kind::Choice, kNotPaid}}));
}

QTEST_MAIN(TestCounter)
#include "test_counter.moc"
