/*
 * Drives the three note list screens against a temporary archive built by NoteListsWorld: the note
 * search, the unpaid list and the overdue list. It checks what each screen lists, in what order,
 * and what it hands to an EditorStandIn listener when a line is chosen. Each test writes sample
 * notes or raw bytes into the year's archive, opens a screen, and reads back its lines, labels,
 * focus and the messages collected in world.shown. The world's clock reads 10/03/2015, so the
 * archive is 2015.ric and 11/03/2015 counts as tomorrow until setNow moves it. Positions handed to
 * the editor count records from 1 in archive order.
 */
#include "notelistsfixture.h"

#include "core/notes/notelists.h"
#include "core/report/pdftext.h"
#include "core/store/archivio.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/reports/frmdasaldare.h"
#include "gui/reports/frmscadutinonsaldati.h"
#include "gui/reports/frmtrovaricevute.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>

#include <memory>

using namespace NoteSamples;
using Kind = Messages::Kind;

namespace {

// Message expected whenever quick find runs on a list with no lines; the search, the unpaid list
// and the empty-year case all expect this same text.
const QString kEmptyListMessage = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

// Object names of the search criteria in the order Enter moves through them; the focus walk relies
// on this order and on each name's three-letter "txt" prefix, which it swaps for "eff" to find the
// field's highlight frame.
const QStringList kCriteria = {"txtNumRic",        "txtData",         "txtCliRigo01",     "txtCliRigo02",
                               "txtCliRigo03",     "txtCliRigo04",    "txtDescrizione01", "txtDescrizione02",
                               "txtDescrizione03", "txtDescrizione04"};

// Notes of 2015 in archive order: unpaid 2, 10 and 1, paid 5, unpaid 7 due tomorrow.
QList<Note> sampleNotes()
{
    // Archive positions follow this order from 1: note 2 at 1, note 10 at 2, note 1 at 3, note 5
    // at 4 and note 7 at 5. Tests that damage a note index this list from 0, so notes[1] is note
    // 10 at position 2. The fifth field is the due date and kYes marks note 5 as paid.
    return {
        {"2", "Mario Rossi", "Lavaggio giacca", "12,50", "09/03/2015"},
        {"10", "ROSSI PAOLO", "Camicia", "3,00", "10/03/2015"},
        {"1", "Grossi Anna", "Tende", "40,00", "01/03/2015"},
        {"5", "Bianchi Eva", "Piumone", "25,00", "02/03/2015", kYes},
        {"7", "Verdi Luca", "Lavaggio giacca", "12,50", "11/03/2015"},
    };
}

// Extracts each listed note number from the screen's lines, in display order.
QStringList numbersListed(const SummaryListScreen& list)
{
    QStringList numbers;
    for (const QString& line : list.lines())
        numbers.append(line.mid(8, 14).trimmed());
    return numbers;
}

// Fills the named criteria, runs the search with btnCerca and returns the numbers then listed;
// with no criteria the fields keep their current text, which on a fresh screen lists the whole
// archive.
QStringList searchFor(TfrmTrovaRicevute& search, const QList<QPair<QString, QString>>& criteria)
{
    for (const auto& [name, text] : criteria)
        search.criterionField(name)->setText(text);
    search.findChild<QPushButton*>("btnCerca")->click();
    return numbersListed(search);
}

} // namespace

// Each slot builds its own NoteListsWorld, so no archive, clock or collected message carries over
// between tests.
class TestNoteListScreens : public GuiTestBase
{
    Q_OBJECT

private slots:
    void searchStartsOnTheCriteria();
    void searchListsMatchingNotesInFileOrder();
    void searchOfAnEmptyYear();
    void searchHandsTheNoteOnlyToTheEditor_data();
    void searchHandsTheNoteOnlyToTheEditor();
    void unpaidListIsSortedAndHandsTheNoteOver();
    void identicalLinesHandOverTheirOwnNote();
    void overdueListFollowsTheClock();
    void overdueListNamesDamagedNotesAndGoesOn();
    void listsSayWhenTheArchiveCannotBeRead();
    void listsPrintWithTheirTitles();
    void openAccountsShowTheirCountAndTotalDue();
    void damagedArchiveNeverCrashes();
};

void TestNoteListScreens::searchStartsOnTheCriteria()
{
    NoteListsWorld world;
    TfrmTrovaRicevute search(world.archivePath());
    // With the note editor as caller, the hidden lblMemory label is expected to read "ricevute",
    // the value the hand-over test treats as the editor's.
    search.setCaller(Caller::NoteEditor);
    search.show();
    // Making the window active lets focusWidget and QApplication::focusWidget report real focus,
    // which the Enter walk below waits on.
    QApplication::setActiveWindow(&search);
    QCOMPARE(search.objectName(), "TfrmTrovaRicevute");
    QCOMPARE(search.windowTitle(), " Trova note di tintoria in archivio");
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panContainer")->isVisible());
    QVERIFY(!search.findChild<QLabel*>("lblMemory")->isVisible());
    QCOMPARE(search.findChild<QLabel*>("lblMemory")->text(), "ricevute");
    QCOMPARE(search.focusWidget(), search.criterionField("txtNumRic"));

    const QStringList captions = {"Nota di tintoria n.",
                                  "Data emissione (gg/mm/aaaa):",
                                  "Dati cliente (rigo 1):",
                                  "Dati cliente (rigo 2):",
                                  "Dati cliente (rigo 3):",
                                  "Dati cliente (rigo 4):",
                                  "Descrizione servizio fornito 1:",
                                  "Descrizione servizio fornito 2:",
                                  "Descrizione servizio fornito 3:",
                                  "Descrizione servizio fornito 4:"};
    QStringList shownCaptions;
    // Keeps only the known captions, in child order, so the comparison checks that all ten are
    // present and in this order while ignoring any other label.
    for (QLabel* label : search.findChild<QWidget*>("panAvvio")->findChildren<QLabel*>()) {
        if (captions.contains(label->text()))
            shownCaptions.append(label->text());
    }
    QCOMPARE(shownCaptions, captions);

    // Enter walks the criteria with their highlight frames, from the last back to the first.
    QWidget* field = search.criterionField(kCriteria.first());
    field->setFocus();
    // Ten steps: each Enter moves to kCriteria[step % 10], so step 10 wraps to index 0 and focus
    // must end back on txtNumRic; qWaitFor allows for focus changes delivered through the event
    // loop.
    for (int step = 1; step <= kCriteria.size(); ++step) {
        QVERIFY2(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }),
                 qPrintable(field->objectName()));
        // For txtData the frame is effData: "eff" plus the name without its prefix.
        const QWidget* frame = search.findChild<QWidget*>("eff" + field->objectName().mid(3));
        QVERIFY2(frame && frame->isVisible(), qPrintable(field->objectName()));
        QTest::keyClick(field, Qt::Key_Return);
        field = search.criterionField(kCriteria.at(step % kCriteria.size()));
    }
    QCOMPARE(QApplication::focusWidget(), search.criterionField("txtNumRic"));
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente elenco contiene 0 schede.");
}

void TestNoteListScreens::searchListsMatchingNotesInFileOrder()
{
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    TfrmTrovaRicevute search(world.archivePath());
    search.show();
    // "ross" matches Mario Rossi, ROSSI PAOLO and Grossi Anna regardless of case, and they come
    // back in archive order 2, 10, 1; the blank-only description criterion filters nothing out.
    QCOMPARE(searchFor(search, {{"txtCliRigo01", "ross"}, {"txtDescrizione02", "   "}}), QStringList({"2", "10", "1"}));
    QCOMPARE(search.findChild<QLabel*>("lblConta")->text(), "1");
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 3 schede.");
    QVERIFY(search.findChild<QWidget*>("panContainer")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panAvvio")->isVisible());
    QCOMPARE(search.focusWidget(), search.findChild<QLineEdit*>("txtTrova"));
    // The first line must equal what NoteLists::searchLine builds from the first archive record,
    // tying the screen to the shared line format.
    QCOMPARE(search.lines().first(), NoteLists::searchLine().build(record(sampleNotes().first())));
    QVERIFY(world.shown.isEmpty());

    TfrmTrovaRicevute all(world.archivePath());
    all.show();
    // With no criteria every note is listed, paid note 5 included.
    QCOMPARE(searchFor(all, {}), QStringList({"2", "10", "1", "5", "7"}));
    QCOMPARE(all.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 5 schede.");

    // Quick find walks the matches, round and round.
    all.findChild<QLineEdit*>("txtTrova")->setText("GIACCA");
    all.findChild<QPushButton*>("btnTrova")->click();
    // Only rows 0 and 4 (notes 2 and 7, "Lavaggio giacca") contain the text; the uppercase needle
    // still finds them, and the third click wraps from row 4 back to row 0.
    QCOMPARE(all.panel()->selectedRow(), 0);
    all.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(all.panel()->selectedRow(), 4);
    all.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(all.panel()->selectedRow(), 0);
}

void TestNoteListScreens::searchOfAnEmptyYear()
{
    NoteListsWorld world;
    TfrmTrovaRicevute search(world.archivePath());
    search.show();
    // No 2015 archive exists yet, so this search finds nothing.
    QCOMPARE(searchFor(search, {{"txtNumRic", "1"}}), QStringList());
    QVERIFY(world.folder.exists(QStringLiteral("2015.ric"))); // the year's archive is created empty
    QCOMPARE(world.folder.read("2015.ric").size(), 0);
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 0 schede.");
    // Quick find on the empty result answers with the plain empty-list message instead of
    // searching.
    search.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(world.shown, QList<Shown>({{Kind::Plain, kEmptyListMessage}}));
}

void TestNoteListScreens::searchHandsTheNoteOnlyToTheEditor_data()
{
    // mode goes straight into lblMemory and handed says whether the chosen note should reach the
    // editor; the rows show that surrounding blanks are ignored but case is not, and an empty
    // value hands nothing.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("handed");
    QTest::newRow("note editor") << "ricevute" << true;
    QTest::newRow("with blanks") << " ricevute " << true;
    QTest::newRow("other caller") << "riepilogo" << false;
    QTest::newRow("no caller") << "" << false;
    QTest::newRow("other case") << "Ricevute" << false;
}

void TestNoteListScreens::searchHandsTheNoteOnlyToTheEditor()
{
    QFETCH(QString, mode);
    QFETCH(bool, handed);
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    EditorStandIn editor;
    TfrmTrovaRicevute search(world.archivePath());
    // Overwriting lblMemory after construction is enough to change who receives the note, so the
    // label is the only input varied here.
    search.findChild<QLabel*>("lblMemory")->setText(mode);
    editor.listenTo(search);
    search.show();
    searchFor(search, {{"txtDescrizione01", "giacca"}});
    // Picks the line starting "Nota n. 7 " and opens it; the screen closes as accepted whether or
    // not the note is handed over.
    QVERIFY(chooseLine(search, "Nota n. 7 "));
    QVERIFY(!search.isVisible());
    QCOMPARE(search.result(), int(QDialog::Accepted));
    QVERIFY(search.lines().isEmpty()); // closing empties the list
    QCOMPARE(editor.received.size(), handed ? 1 : 0);
    if (handed) {
        // Note 7 is the fifth record, so its position is 5 and its bytes equal the record built
        // from sampleNotes().at(4).
        QCOMPARE(editor.received.first().position, 5);
        QCOMPARE(editor.received.first().bytes, record(sampleNotes().at(4)).bytes());
    }
}

void TestNoteListScreens::unpaidListIsSortedAndHandsTheNoteOver()
{
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    EditorStandIn editor;
    TfrmDaSaldare list(world.archivePath());
    editor.listenTo(list);
    list.show();
    QCOMPARE(list.objectName(), "TfrmDaSaldare");
    QCOMPARE(list.windowTitle(), " Riepilogo conti non ancora saldati");
    // The list screens have no criteria panel; they fill their list as soon as they are shown.
    QVERIFY(!list.findChild<QWidget*>("panAvvio"));
    // Paid note 5 is left out; the expected order compares the number field as text, so "10" falls
    // between "1" and "2", and note 2's line is third.
    QCOMPARE(numbersListed(list), QStringList({"1", "10", "2", "7"}));
    QCOMPARE(list.lines().at(2), NoteLists::dueLine().build(record(sampleNotes().first())));
    QCOMPARE(list.focusWidget(), list.findChild<QLineEdit*>("txtTrova"));
    QVERIFY(world.shown.isEmpty());

    QVERIFY(chooseLine(list, "Nota n. 10 "));
    QVERIFY(!list.isVisible());
    QCOMPARE(editor.received.size(), 1);
    // Note 10 is the second record in the archive.
    QCOMPARE(editor.received.first().position, 2);
    QCOMPARE(TRecRicevuta(editor.received.first().bytes).text(TRecRicevuta::CliRigo01), "ROSSI PAOLO");

    // Nothing unpaid: an empty list, and the quick find says so.
    world.writeNotes({{"5", "Bianchi Eva", "Piumone", "25,00", "02/03/2015", kYes}});
    TfrmDaSaldare none(world.archivePath());
    none.show();
    QVERIFY(none.lines().isEmpty());
    none.findChild<QLineEdit*>("txtTrova")->setText("x");
    none.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(world.shown, QList<Shown>({{Kind::Plain, kEmptyListMessage}}));
}

void TestNoteListScreens::identicalLinesHandOverTheirOwnNote()
{
    NoteListsWorld world;
    TRecRicevuta first = record({"3", "Mario Rossi", "Giacca", "5,00", "01/03/2015"});
    TRecRicevuta second = first;
    second.setText(TRecRicevuta::CliRigo02, "Via Appia 3"); // not in the line
    // Archive layout: first at position 1, note 4 at position 2, second at position 3; the two
    // note-3 records differ only in a field the line leaves out.
    world.folder.write("2015.ric",
                       first.bytes() + record({"4", "Neri", "Tende", "1,00", "01/03/2015"}).bytes() + second.bytes());
    // Each of the two equal lines opens the note behind it, by its position in the archive.
    for (const bool overdue : {false, true}) {
        for (const int equalLine : {0, 1}) {
            EditorStandIn editor;
            // Both screens derive from NoteListScreen, so one loop body checks each; due
            // 01/03/2015 is before today, so the overdue list shows all three records too.
            std::unique_ptr<NoteListScreen> list;
            if (overdue)
                list = std::make_unique<TfrmScadutiNonSaldati>(world.archivePath());
            else
                list = std::make_unique<TfrmDaSaldare>(world.archivePath());
            editor.listenTo(*list);
            list->show();
            QCOMPARE(numbersListed(*list), QStringList({"3", "3", "4"}));
            QVERIFY(chooseLine(*list, "Nota n. 3 ", equalLine));
            QCOMPARE(editor.received.size(), 1);
            QCOMPARE(editor.received.first().position, equalLine == 0 ? 1 : 3);
            QCOMPARE(TRecRicevuta(editor.received.first().bytes).text(TRecRicevuta::CliRigo02),
                     equalLine == 0 ? "" : "Via Appia 3");
        }
    }
}

void TestNoteListScreens::overdueListFollowsTheClock()
{
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    TfrmScadutiNonSaldati list(world.archivePath());
    list.show();
    QCOMPARE(list.objectName(), "TfrmScadutiNonSaldati");
    QCOMPARE(list.windowTitle(), " Riepilogo conti non ancora saldati oltre scadenza");
    // Today is 10/03/2015: due yesterday and today are listed, due tomorrow (note 7) and paid (note 5) are not.
    QCOMPARE(numbersListed(list), QStringList({"1", "10", "2"}));
    // Note 10's line, second in the list, carries its due date with two blanks on each side.
    QVERIFY(list.lines().at(1).contains("  Scad. 10/03/2015  "));

    // Moving the clock to midnight of the 11th makes note 7 due today, so a new screen lists it
    // too.
    world.setNow(QDateTime(QDate(2015, 3, 11), QTime(0, 0)));
    TfrmScadutiNonSaldati tomorrow(world.archivePath());
    tomorrow.show();
    QCOMPARE(numbersListed(tomorrow), QStringList({"1", "10", "2", "7"}));
    QVERIFY(world.shown.isEmpty());
}

void TestNoteListScreens::overdueListNamesDamagedNotesAndGoesOn()
{
    NoteListsWorld world;
    QList<Note> notes = sampleNotes();
    notes[1].due = "10-03-2015"; // an unpaid note whose pick-up date cannot be read
    notes[3].due = "";           // a paid one: it would not be listed anyway
    world.writeNotes(notes);
    TfrmScadutiNonSaldati list(world.archivePath());
    list.show();
    // The notes after the damaged one are still listed; the warning waits until the list is on screen.
    QCOMPARE(numbersListed(list), QStringList({"1", "2"}));
    QVERIFY(world.shown.isEmpty());
    // QTRY_COMPARE runs the event loop until the warning arrives; it names position 2, where note
    // 10 sits.
    QTRY_COMPARE(
        world.shown,
        QList<Shown>({{Kind::Warning, "Attenzione: la scheda in posizione 2 dell'archivio non contiene una data di "
                                      "ritiro leggibile e non compare nell'elenco.\n\r\n\rL'elenco mostra tutti "
                                      "gli altri conti non saldati oltre scadenza."}}));

    // The unpaid list needs no date: it lists the damaged note and says nothing.
    world.shown.clear();
    TfrmDaSaldare unpaid(world.archivePath());
    unpaid.show();
    // Note 10 is back here, between 1 and 2, because this list never reads the due date.
    QCOMPARE(numbersListed(unpaid), QStringList({"1", "10", "2", "7"}));
    QVERIFY(world.shown.isEmpty());
}

void TestNoteListScreens::listsSayWhenTheArchiveCannotBeRead()
{
    NoteListsWorld world;
    world.folder.makeUnusable("2015.ric"); // a folder where the archive should be
    TfrmTrovaRicevute search(world.archivePath());
    search.show();
    // The folder makes the search fail; the failure message is shown and the screen stays on the
    // criteria panel with the typed text kept.
    searchFor(search, {{"txtCliRigo01", "rossi"}});
    QCOMPARE(world.shown, QList<Shown>({{Kind::Plain, kArchiveFailureMessage}}));
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QCOMPARE(search.criterionField("txtCliRigo01")->text(), "rossi");

    world.shown.clear();
    TfrmDaSaldare unpaid(world.archivePath());
    unpaid.show();
    TfrmScadutiNonSaldati overdue(world.archivePath());
    overdue.show();
    // Each list screen reports the failure once when shown, and neither shows any line.
    QCOMPARE(world.shown, QList<Shown>({{Kind::Plain, kArchiveFailureMessage}, {Kind::Plain, kArchiveFailureMessage}}));
    QVERIFY(unpaid.lines().isEmpty() && overdue.lines().isEmpty());
}

void TestNoteListScreens::listsPrintWithTheirTitles()
{
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    const QString printed = world.folder.file("elenco.pdf");
    // Replaces the print dialog: output goes to a PDF in the test folder and returning true lets
    // printing go ahead; each later print writes the same file again.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    // pdfText reads the printed text back so the checks can look for titles and names.
    const auto printedText = [&] { return pdfText(printed); };

    TfrmTrovaRicevute search(world.archivePath());
    search.show();
    searchFor(search, {{"txtCliRigo01", "rossi"}});
    search.findChild<QPushButton*>("btnStampa")->click();
    QString text = printedText();
    // Only the rossi matches are printed, so Verdi Luca is absent; the footer date matches the
    // world's clock.
    QVERIFY(text.contains("Riepilogo note di tintoria emesse"));
    QVERIFY(text.contains("Nota n. 10"));
    QVERIFY(!text.contains("Verdi Luca"));
    QVERIFY(text.contains("Stampa eseguita in data 10/03/2015"));

    TfrmDaSaldare unpaid(world.archivePath());
    unpaid.show();
    unpaid.findChild<QPushButton*>("btnStampa")->click();
    text = printedText();
    // The unpaid print includes unpaid note 7 and leaves out paid note 5.
    QVERIFY(text.contains("Riepilogo conti non ancora saldati"));
    QVERIFY(text.contains("Verdi Luca"));
    QVERIFY(!text.contains("Bianchi Eva"));

    TfrmScadutiNonSaldati overdue(world.archivePath());
    overdue.show();
    overdue.findChild<QPushButton*>("btnStampa")->click();
    text = printedText();
    QVERIFY(text.contains("Riepilogo conti non ancora saldati oltre scadenza"));
    // Note 7 is not yet overdue, so it is absent from this print.
    QVERIFY(!text.contains("Verdi Luca"));
    QVERIFY(world.shown.isEmpty());
}

void TestNoteListScreens::openAccountsShowTheirCountAndTotalDue()
{
    NoteListsWorld world;
    world.writeNotes(sampleNotes());
    const QString printed = world.folder.file("elenco.pdf");
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    // Four unpaid notes: 40,00 + 3,00 + 12,50 + 12,50 = 68,00.
    const QString unpaidLine =
        QStringLiteral("Il presente riepilogo contiene 4 note per un totale da saldare di \u20AC 68,00.");
    TfrmDaSaldare unpaid(world.archivePath());
    unpaid.show();
    QCOMPARE(unpaid.findChild<QLabel*>("lblTotali")->text(), unpaidLine);
    QVERIFY(unpaid.findChild<QLabel*>("lblTotali")->isVisible());
    unpaid.findChild<QPushButton*>("btnStampa")->click();
    // The same line appears in the printout.
    QVERIFY(pdfText(printed).contains(unpaidLine));

    TfrmScadutiNonSaldati overdue(world.archivePath());
    overdue.show();
    // The overdue list drops note 7: 68,00 - 12,50 = 55,50 over three notes.
    QCOMPARE(overdue.findChild<QLabel*>("lblTotali")->text(),
             QStringLiteral("Il presente riepilogo contiene 3 note per un totale da saldare di \u20AC 55,50."));

    // The search lists notes, not accounts: it has no such line.
    TfrmTrovaRicevute search(world.archivePath());
    search.show();
    QVERIFY(!search.findChild<QLabel*>("lblTotali"));
    QVERIFY(world.shown.isEmpty());
}

void TestNoteListScreens::damagedArchiveNeverCrashes()
{
    NoteListsWorld world;
    QList<Note> notes = sampleNotes();
    notes[0].total = "dodici";                    // a total that is not a number
    notes[2].due = "32/13/2015";                  // a date that is not a date
    notes[2].customer = "Grossi\x01\x02\nAnna\r"; // control bytes
    world.writeNotes(notes);
    // Thirty random whole records follow the five notes.
    for (int i = 0; i < 30; ++i)
        world.append(noise(TRecRicevuta::Size));
    world.append(QByteArray(TRecRicevuta::Size, char(0xFF))); // every length byte beyond its capacity
    world.append(record(notes.at(1)).bytes().left(1000));     // a partial last record

    TfrmTrovaRicevute search(world.archivePath());
    search.setCaller(Caller::NoteEditor);
    EditorStandIn editor;
    editor.listenTo(search);
    search.show();
    // 5 notes + 30 random records + the all-0xFF record make 36; the trailing partial record is
    // not listed.
    QCOMPARE(searchFor(search, {}).size(), 36); // every whole record
    // Control bytes must not reach a line, so each line stays one row.
    for (const QString& line : search.lines())
        QVERIFY(!line.contains(u'\n') && !line.contains(u'\r') && !line.contains(QChar(0)));
    QVERIFY(chooseLine(search, "Nota n. 1 "));
    QCOMPARE(editor.received.size(), 1);
    // Note 1 is still found at position 3 despite its damaged customer and date.
    QCOMPARE(editor.received.first().position, 3);

    TfrmDaSaldare unpaid(world.archivePath());
    unpaid.show();
    // Note 2, whose total is not a number, is still listed as unpaid.
    QVERIFY(numbersListed(unpaid).contains("2"));
    // Opening the last line, whichever record it comes from, must not crash.
    unpaid.panel()->selectRow(int(unpaid.lines().size()) - 1);
    unpaid.openChosenLine();

    TfrmScadutiNonSaldati overdue(world.archivePath());
    overdue.show();
    // Note 10 is still listed after the damaged records are passed.
    QVERIFY(numbersListed(overdue).contains("10"));
    // Note 1 is unpaid with a pick-up date that is not a date: the one message names it.
    QTRY_COMPARE(world.shown, QList<Shown>({{Kind::Warning, NoteLists::unreadableNotice({3})}}));
}

// QTEST_MAIN supplies main and the application object the widgets need.
QTEST_MAIN(TestNoteListScreens)
#include "test_note_lists_screens.moc"
