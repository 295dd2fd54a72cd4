/*
 * Checks that the note editor, as start-up builds it with the 2015 archive open, reaches the
 * report screens through cmdTrova, cmdDaSaldare, cmdScaduti and cmdEsporta, and that a note chosen
 * in a list comes back into the editor's fields with its archive position. EditorWithReports
 * writes yearNotes before start-up so the editor can open 2015. Its answer template hooks the
 * dialog seam, so each report screen is driven while it is modal. answer has to be set before the
 * editor command is clicked.
 */
#include "notelistsfixture.h"

#include "gui/app/startup.h"
#include "gui/notes/frmricevute.h"
#include "gui/reports/frmdasaldare.h"
#include "gui/reports/frmexpricevute.h"
#include "gui/reports/frmscadutinonsaldati.h"
#include "gui/reports/frmtrovaricevute.h"
#include "gui/widgets/picturebutton.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace NoteSamples;

namespace {

// Notes of 2015 in archive order; note 10 is paid and has a second customer line.
QList<Note> yearNotes()
{
    // Archive positions follow this order, 1 to 4: note 2 sits at position 1, note 10 at 2 and
    // note 7 at 4, the values the tests read from lblPosizione. The fifth value lands in
    // txtDataRitiro. With today 10/03/2015, notes 1 and 2 are overdue, note 7 is due tomorrow and
    // note 10 is paid.
    return {
        {"2", "Mario Rossi", "Lavaggio giacca", "12,50", "09/03/2015"},
        {"10", "ROSSI PAOLO", "Camicia", "3,00", "10/03/2015", kYes},
        {"1", "Grossi Anna", "Tende", "40,00", "01/03/2015"},
        {"7", "Verdi Luca", "Lavaggio giacca", "12,50", "11/03/2015"},
    };
}

// The program's screens as start-up makes them, with the note editor open on 2015.
struct EditorWithReports : NoteListsWorld
{
    ApplicationScreens screens;
    TfrmRicevute* editor = nullptr;

    EditorWithReports()
    {
        // Written first so that openYear below reads these four notes.
        writeNotes(yearNotes());
        screens.mainMenu(); // start-up makes the applications with the main menu
        // The editor is found among the top-level widgets by its object name and is used straight
        // after, so start-up must have made a widget named TfrmRicevute.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("TfrmRicevute"))
                editor = qobject_cast<TfrmRicevute*>(widget);
        }
        editor->openYear(QStringLiteral("2015"));
        editor->show();
    }

    // Answers the next screen the editor opens with `answer` (which receives it shown).
    template <typename Screen> void answer(const std::function<void(Screen&)>& answer)
    {
        // Every dialog passes through this handler, but only a Screen is shown and driven. The
        // result the dialog holds afterwards, for instance one set when a line is chosen, is what
        // the editor gets back as the dialog's answer.
        answerDialogs([answer](QDialog* dialog) {
            if (auto* screen = qobject_cast<Screen*>(dialog)) {
                screen->show();
                answer(*screen);
            }
            return dialog->result();
        });
    }

    // These helpers read the editor's widgets by object name, so the tests check what the editor
    // displays.
    QString field(const char* name) const { return editor->findChild<QLineEdit*>(name)->text(); }
    QString position() const { return editor->findChild<QLabel*>("lblPosizione")->text(); }
    bool paid() const { return editor->findChild<QCheckBox*>("chkDaSaldare")->isChecked(); }
    void click(const char* command) const { editor->findChild<PictureButton*>(command)->click(); }
};

} // namespace

class TestEditorReports : public GuiTestBase
{
    Q_OBJECT

private slots:
    void commandsAreShown();
    void searchLoadsTheNoteWithItsPosition();
    void searchOpensAnewEachTime();
    void unpaidAndOverdueListsLoadTheirNote();
    void exportOpensOnTheEditorsYear();
};

void TestEditorReports::commandsAreShown()
{
    EditorWithReports world;
    // QVERIFY2 reports the failing command's name.
    for (const char* command : {"cmdTrova", "cmdDaSaldare", "cmdScaduti", "cmdEsporta"})
        QVERIFY2(world.editor->findChild<QWidget*>(command)->isVisible(), command);
}

void TestEditorReports::searchLoadsTheNoteWithItsPosition()
{
    EditorWithReports world;
    QString mode;
    world.answer<TfrmTrovaRicevute>([&](TfrmTrovaRicevute& search) {
        mode = search.findChild<QLabel*>("lblMemory")->text();
        search.criterionField("txtCliRigo01")->setText("rossi");
        search.findChild<QPushButton*>("btnCerca")->click();
        // The trailing space keeps a shorter number from also matching a longer one, as "Nota n.
        // 1" would match note 10's line.
        QVERIFY(chooseLine(search, "Nota n. 10 "));
    });
    world.click("cmdTrova");
    QCOMPARE(world.dialogsOpened, QStringList{"TfrmTrovaRicevute"});
    QCOMPARE(mode, "ricevute");
    QCOMPARE(world.field("txtNumRic"), "10");
    // yearNotes sets no issue date, pickup time or laundry line; these are the values every sample
    // note carries, as the export test's expected row also shows.
    QCOMPARE(world.field("txtData"), "03/05/2015");
    QCOMPARE(world.field("txtDataRitiro"), "10/03/2015");
    QCOMPARE(world.field("txtOraRitiro"), "17:30");
    QCOMPARE(world.field("txtLavRigo01"), "Lavanderia Stella");
    QCOMPARE(world.field("txtCliRigo01"), "ROSSI PAOLO");
    QCOMPARE(world.field("txtDescrizione01"), "Camicia");
    QCOMPARE(world.field("txtImporto01"), "3,00");
    QCOMPARE(world.editor->findChild<QLabel*>("txtTotale")->text(), "3,00");
    // Note 10 is the second record in yearNotes.
    QCOMPARE(world.position(), "2");
    QVERIFY(world.paid());
    QVERIFY(world.shown.isEmpty());

    // Saving it now rewrites note 2 in place.
    world.click("cmdSalva");
    QCOMPARE(world.shown.last().text, kRecordSavedMessage);
    // Still four records: the save overwrote record 2 rather than appending a fifth.
    QCOMPARE(world.folder.read("2015.ric").size(), 4 * TRecRicevuta::Size);
}

void TestEditorReports::searchOpensAnewEachTime()
{
    EditorWithReports world;
    QList<bool> freshPanels;
    world.answer<TfrmTrovaRicevute>([&](TfrmTrovaRicevute& search) {
        // Recorded on each opening: the start panel is showing, there are no result lines and the
        // number criterion is empty. A search screen that kept the previous search would record
        // false.
        freshPanels.append(search.findChild<QWidget*>("panAvvio")->isVisible() && search.lines().isEmpty() &&
                           search.criterionField("txtNumRic")->text().isEmpty());
        search.criterionField("txtNumRic")->setText("7");
        search.findChild<QPushButton*>("btnCerca")->click();
        search.findChild<QPushButton*>("btnChiudi")->click();
    });
    world.click("cmdTrova");
    world.click("cmdTrova");
    QCOMPARE(freshPanels, QList<bool>({true, true}));
    QCOMPARE(world.position(), ""); // closing without a choice leaves the new note on screen
    QVERIFY(world.field("txtCliRigo01").isEmpty());
}

void TestEditorReports::unpaidAndOverdueListsLoadTheirNote()
{
    EditorWithReports world; // today is 10/03/2015
    QStringList unpaid;
    world.answer<TfrmDaSaldare>([&](TfrmDaSaldare& list) {
        unpaid = list.lines();
        QVERIFY(chooseLine(list, "Nota n. 7 "));
    });
    world.click("cmdDaSaldare");
    // Every note except the paid note 10.
    QCOMPARE(unpaid.size(), 3);
    QCOMPARE(world.field("txtNumRic"), "7");
    QCOMPARE(world.field("txtCliRigo01"), "Verdi Luca");
    // Note 7 is the fourth record in the archive.
    QCOMPARE(world.position(), "4");
    QVERIFY(!world.paid());

    QStringList overdue;
    world.answer<TfrmScadutiNonSaldati>([&](TfrmScadutiNonSaldati& list) {
        overdue = list.lines();
        QVERIFY(chooseLine(list, "Nota n. 2 "));
    });
    world.click("cmdScaduti");
    QCOMPARE(world.dialogsOpened, QStringList({"TfrmDaSaldare", "TfrmScadutiNonSaldati"}));
    QCOMPARE(overdue.size(), 2); // notes 1 and 2; note 7 is due tomorrow
    QCOMPARE(world.field("txtNumRic"), "2");
    QCOMPARE(world.field("txtDescrizione01"), "Lavaggio giacca");
    QCOMPARE(world.position(), "1");
}

void TestEditorReports::exportOpensOnTheEditorsYear()
{
    EditorWithReports world;
    int rows = -1;
    world.answer<TfrmExpRicevute>([&](TfrmExpRicevute& screen) {
        // One row per yearNotes entry shows the export screen read the editor's 2015 archive.
        rows = screen.findChild<QTableView*>("grdRecords")->model()->rowCount();
        screen.findChild<QToolButton*>("cmdEsci")->click();
    });
    world.click("cmdEsporta");
    QCOMPARE(world.dialogsOpened, QStringList{"TfrmExpRicevute"});
    QCOMPARE(rows, 4);
}

QTEST_MAIN(TestEditorReports)
#include "test_editor_reports.moc"
