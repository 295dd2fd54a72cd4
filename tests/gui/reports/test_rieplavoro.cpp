/*
 * Drives the income summary from its entry screen. Year, date range and customer filter are typed
 * or chosen on TfrmMenuRiepLavoro, and btnVisualizza checks them before opening a TfrmRiepLavoro.
 * SummaryWorld catches every dialog through onDialog: a summary is shown, its lines and labels are
 * copied into the world, whileOpen runs against it, and the hook answers 0. Any other dialog goes
 * to otherDialog. Tests set whileOpen or otherDialog before calling ask, because the dialog is
 * handled during the click, and they read the copied fields and world.shown afterwards.
 */
#include "core/store/records.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/reports/frmmenurieplavoro.h"
#include "gui/reports/frmrieplavoro.h"
#include "gui/reports/incomeguides.h"
#include "gui/shared/guide.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"
#include "reportsfixture.h"

#include <QGroupBox>
#include <QListView>
#include <QPrinter>

namespace {

// Test world around one entry screen, opened over the main menu on construction.
struct SummaryWorld : ReportsWorld
{
    TfrmMenuRiepLavoro entry;
    // What the last summary showed, read while it was open.
    QStringList lines;
    QString total, customer, interval, count;
    std::function<void(TfrmRiepLavoro&)> whileOpen;
    // Every other dialog (the customer search, the guide).
    std::function<int(QDialog*)> otherDialog;

    SummaryWorld()
    {
        // On close the entry screen gives way to the main menu, which is checked to be visible
        // again after closing.
        entry.giveWayTo(&mainMenu);
        // The customer picker is supplied here, so the button opens TfrmTrovaClienti with the
        // income summary as caller; its lblMemory then reads "riepilogo".
        entry.setCustomerSearch(
            [](QWidget* parent) { return TfrmTrovaClienti::choose(parent, Caller::IncomeSummary); });
        open(entry, mainMenu);
        // Summaries are recognised by qobject_cast; anything else goes to otherDialog, or gets 0
        // when none is set.
        onDialog = [this](QDialog* dialog) {
            auto* summary = qobject_cast<TfrmRiepLavoro*>(dialog);
            if (!summary)
                return otherDialog ? otherDialog(dialog) : 0;
            // Shown first so the labels and visibility read below reflect the open screen.
            summary->show();
            lines = summary->lines();
            total = summary->findChild<QLabel*>("lblTotCosti")->text();
            customer = summary->findChild<QLabel*>("titTipologia")->text();
            interval = summary->findChild<QLabel*>("lblIntervallo")->text();
            count = summary->findChild<QLabel*>("lblConta")->text();
            if (whileOpen)
                whileOpen(*summary);
            return 0;
        };
    }

    // findText gives -1 for text the box does not hold, the empty string included, and index -1
    // leaves the box with no choice; ask relies on this to leave a box unset.
    void choose(QComboBox* box, const QString& text) const { box->setCurrentIndex(box->findText(text)); }

    // Fills every entry field and clicks btnVisualizza with the mouse; when the checks pass, the
    // summary is opened and handled by onDialog before ask returns.
    void ask(const QString& year, const QString& from, const QString& fromMonth, const QString& to,
             const QString& toMonth, const QString& customerFilter = {})
    {
        entry.findChild<QLineEdit*>("txtAnno")->setText(year);
        entry.findChild<QLineEdit*>("txtCliente")->setText(customerFilter);
        choose(entry.findChild<QComboBox*>("txtGiornoInizio"), from);
        choose(entry.findChild<QComboBox*>("txtMeseInizio"), fromMonth);
        choose(entry.findChild<QComboBox*>("txtGiornoFine"), to);
        choose(entry.findChild<QComboBox*>("txtMeseFine"), toMonth);
        QTest::mouseClick(entry.findChild<QPushButton*>("btnVisualizza"), Qt::LeftButton);
    }
};

// Warning expected when printing a summary with no lines.
const QString kNothingToPrint =
    QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");

} // namespace

class TestRiepLavoro : public GuiTestBase
{
    Q_OBJECT

private slots:
    void entryScreenStartsEmpty();
    void checksStopAtTheFirstProblem();
    void dropDownBoxesTakeNoTyping();
    void dropDownBoxesChooseWhatIsTyped_data();
    void dropDownBoxesChooseWhatIsTyped();
    void customerFromTheRegistry();
    void summaryOfAYear();
    void summaryOfOneDayAndOneCustomer();
    void damagedRecordsAreNamed();
    void quickFindAndPrinting();
    void guide();
};

void TestRiepLavoro::entryScreenStartsEmpty()
{
    SummaryWorld world;
    TfrmMenuRiepLavoro& entry = world.entry;
    QCOMPARE(entry.windowTitle(), QStringLiteral(" Brisella - Riepilogo Incassi"));
    // The year field starts on 2016 and both year labels mirror it.
    QCOMPARE(entry.findChild<QLineEdit*>("txtAnno")->text(), QStringLiteral("2016"));
    QCOMPARE(entry.findChild<QLabel*>("lblAnnoInizio")->text(), QStringLiteral("2016"));
    QCOMPARE(entry.findChild<QLabel*>("lblAnnoFine")->text(), QStringLiteral("2016"));
    QCOMPARE(entry.focusWidget(), entry.findChild<QLineEdit*>("txtCliente"));
    // Length limits: 120 characters for the customer filter, 4 for the year.
    QCOMPARE(entry.findChild<QLineEdit*>("txtCliente")->maxLength(), 120);
    QCOMPARE(entry.findChild<QLineEdit*>("txtAnno")->maxLength(), 4);
    // There are 31 day choices; the months run from Gennaio, so index 11 is Dicembre.
    QCOMPARE(entry.findChild<QComboBox*>("txtGiornoInizio")->count(), 31);
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseFine")->itemText(11), QStringLiteral("Dicembre"));
    QCOMPARE(entry.findChild<QGroupBox*>("grpDataInizio")->title(), QStringLiteral(" Data inizio intervallo: "));
    QCOMPARE(entry.findChild<QGroupBox*>("grpDataFine")->title(), QStringLiteral(" Data fine intervallo: "));
    QVERIFY(entry.findChild<QLabel*>("lblAttendere")->isHidden());

    // The year labels follow the year as it is typed; only digits go in.
    entry.findChild<QLineEdit*>("txtAnno")->clear();
    // The letter is refused, so the keys become 2015 and both labels follow.
    QTest::keyClicks(entry.findChild<QLineEdit*>("txtAnno"), QStringLiteral("20a15"));
    QCOMPARE(entry.findChild<QLabel*>("lblAnnoInizio")->text(), QStringLiteral("2015"));
    QCOMPARE(entry.findChild<QLabel*>("lblAnnoFine")->text(), QStringLiteral("2015"));

    // Values stay while a summary is open and after it; closing and reopening empties them.
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
              QStringLiteral("Dicembre"), QStringLiteral("rossi"));
    // Exactly one summary was opened, and the entry screen keeps its values afterwards.
    QCOMPARE(world.dialogsOpened, QList<QString>{QStringLiteral("TfrmRiepLavoro")});
    QCOMPARE(entry.findChild<QLineEdit*>("txtCliente")->text(), QStringLiteral("rossi"));
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseFine")->currentText(), QStringLiteral("Dicembre"));
    QVERIFY(entry.findChild<QLabel*>("lblAttendere")->isHidden());
    entry.close();
    QVERIFY(world.mainMenu.isVisible());
    // Reopening the same screen resets it: the filter and boxes are empty, the month sits at index
    // -1 and the year is back to 2016.
    ReportsWorld::open(entry, world.mainMenu);
    QCOMPARE(entry.findChild<QLineEdit*>("txtCliente")->text(), QString());
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseFine")->currentText(), QString());
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseFine")->currentIndex(), -1);
    QCOMPARE(entry.findChild<QLineEdit*>("txtAnno")->text(), QStringLiteral("2016"));
}

void TestRiepLavoro::checksStopAtTheFirstProblem()
{
    SummaryWorld world;
    TfrmMenuRiepLavoro& entry = world.entry;
    // A three-digit year fails the first check, and focus goes back to the year.
    world.ask(QStringLiteral("201"), QString(), QString(), QString(), QString());
    QCOMPARE(world.lastShown(),
             (Shown{Messages::Kind::Warning,
                    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")}));
    QCOMPARE(entry.focusWidget(), entry.findChild<QLineEdit*>("txtAnno"));

    // With a valid year and a day but no start month, the month check fires next and takes the
    // focus.
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QString(), QString(), QString());
    QCOMPARE(world.lastShown().text,
             QStringLiteral("Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."));
    QCOMPARE(entry.focusWidget(), entry.findChild<QComboBox*>("txtMeseInizio"));

    // 31 Aprile passes the box checks but is no date; the start label shows it while the end label
    // stays empty, because the checks stop before the end date is built.
    world.ask(QStringLiteral("2015"), QStringLiteral("31"), QStringLiteral("Aprile"), QStringLiteral("01"),
              QStringLiteral("Maggio"));
    QCOMPARE(world.lastShown(),
             (Shown{Messages::Kind::Plain, QStringLiteral("Attenzione: la data 31/04/2015 di inizio intervallo non "
                                                          "esiste.\n\r\n\rPer poter visualizzare il riepilogo \u00E8 "
                                                          "necessario indicare una data valida.")}));
    QCOMPARE(entry.focusWidget(), entry.findChild<QComboBox*>("txtGiornoInizio"));
    QCOMPARE(entry.findChild<QLabel*>("lblDataInizio")->text(), QStringLiteral("31/04/2015"));
    QCOMPARE(entry.findChild<QLabel*>("lblDataFine")->text(), QString());

    entry.findChild<QComboBox*>("txtMeseFine")->setFocus();
    // 10 Maggio to 01 Maggio: the end comes before the start, so the fourth warning opens with
    // both dates.
    world.ask(QStringLiteral("2015"), QStringLiteral("10"), QStringLiteral("Maggio"), QStringLiteral("01"),
              QStringLiteral("Maggio"));
    QVERIFY(world.lastShown().text.startsWith(
        QStringLiteral("Attenzione: la data di fine intervallo (01/05/2015) non pu\u00F2 essere anteriore a quella di "
                       "inizio intervallo (10/05/2015).")));
    QVERIFY(entry.findChild<QLabel*>("lblAttendere")->isHidden());
    // None of the four failures opened a summary or created 2015.ric, unlike a summary of a year
    // with no archive.
    QVERIFY(world.dialogsOpened.isEmpty());
    QCOMPARE(world.shown.size(), 4);
    QVERIFY(!world.folder.exists(QStringLiteral("2015.ric")));
}

void TestRiepLavoro::dropDownBoxesTakeNoTyping()
{
    SummaryWorld world;
    TfrmMenuRiepLavoro& entry = world.entry;
    QComboBox* day = entry.findChild<QComboBox*>("txtGiornoInizio");
    day->setFocus();
    // Letters and punctuation choose nothing.
    QTest::keyClicks(day, QStringLiteral("x,"));
    QCOMPARE(day->currentText(), QString());
    // Down from no choice picks the first day, then the next.
    QTest::keyClick(day, Qt::Key_Down);
    QCOMPARE(day->currentText(), QStringLiteral("01"));
    QTest::keyClick(day, Qt::Key_Down);
    QCOMPARE(day->currentText(), QStringLiteral("02"));
    // Backspace and Delete both clear the choice.
    QTest::keyClick(day, Qt::Key_Backspace);
    QCOMPARE(day->currentText(), QString());
    QTest::keyClick(day, Qt::Key_Down);
    QTest::keyClick(day, Qt::Key_Delete);
    QCOMPARE(day->currentText(), QString());

    // After a pause a digit starts a new choice.
    QTest::keyClick(day, Qt::Key_3);
    // Waiting longer than the keyboard search interval makes 1 start a new search, so the earlier
    // 3 is dropped and 01 is chosen instead of 31.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClick(day, Qt::Key_1);
    QCOMPARE(day->currentText(), QStringLiteral("01"));
    QTest::keyClick(day, Qt::Key_Backspace);

    // Enter walks the chain to the button, which shows the summary.
    QTest::keyClick(day, Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), entry.findChild<QComboBox*>("txtMeseInizio"));
    QTest::keyClick(entry.findChild<QComboBox*>("txtMeseInizio"), Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), entry.findChild<QComboBox*>("txtGiornoFine"));
    QTest::keyClick(entry.findChild<QComboBox*>("txtGiornoFine"), Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), entry.findChild<QComboBox*>("txtMeseFine"));
    QTest::keyClick(entry.findChild<QComboBox*>("txtMeseFine"), Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), entry.findChild<QPushButton*>("btnVisualizza"));
    // With the day cleared, the first check to fail is the start day, and focus returns to that
    // box.
    QTest::keyClick(entry.findChild<QPushButton*>("btnVisualizza"), Qt::Key_Return);
    QCOMPARE(world.lastShown().text,
             QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a "
                            "cascata."));
    QCOMPARE(entry.focusWidget(), day);

    // A text that is not in the list is emptied when the box is left.
    day->setEditText(QStringLiteral("45"));
    entry.findChild<QComboBox*>("txtMeseInizio")->setEditText(QStringLiteral(" MARZO "));
    entry.findChild<QComboBox*>("txtMeseInizio")->setFocus();
    QCOMPARE(day->currentText(), QString());
    entry.findChild<QComboBox*>("txtGiornoFine")->setFocus();
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseInizio")->currentText(), QStringLiteral(" MARZO "));
    entry.findChild<QComboBox*>("txtMeseInizio")->setEditText(QStringLiteral("Marz"));
    entry.findChild<QComboBox*>("txtMeseInizio")->setFocus();
    entry.findChild<QComboBox*>("txtGiornoFine")->setFocus();
    QCOMPARE(entry.findChild<QComboBox*>("txtMeseInizio")->currentText(), QString());

    // The year and the customer take Enter too.
    QTest::keyClick(entry.findChild<QLineEdit*>("txtAnno"), Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), entry.findChild<QLineEdit*>("txtCliente"));
    QTest::keyClick(entry.findChild<QLineEdit*>("txtCliente"), Qt::Key_Return);
    QCOMPARE(entry.focusWidget(), day);
}

void TestRiepLavoro::dropDownBoxesChooseWhatIsTyped_data()
{
    // typed is sent as key clicks and chosen is the text expected after them. A key that extends
    // no item starts a new search: there is no day 35, so 5 picks 05, and no month 13, so 3 picks
    // Marzo. Months match by number or by the first letters of their name in any case.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("3 then 1") << "txtGiornoInizio"
                              << "31"
                              << "31";
    QTest::newRow("one digit") << "txtGiornoFine"
                               << "3"
                               << "03";
    QTest::newRow("no day 35: the 5th") << "txtGiornoInizio"
                                        << "35"
                                        << "05";
    QTest::newRow("leading zero") << "txtGiornoInizio"
                                  << "09"
                                  << "09";
    QTest::newRow("letters choose no day") << "txtGiornoInizio"
                                           << "x"
                                           << "";
    QTest::newRow("month by number") << "txtMeseInizio"
                                     << "12"
                                     << "Dicembre";
    QTest::newRow("no month 13: March") << "txtMeseFine"
                                        << "13"
                                        << "Marzo";
    QTest::newRow("month by its first letters") << "txtMeseInizio"
                                                << "mag"
                                                << "Maggio";
    QTest::newRow("capitals too") << "txtMeseFine"
                                  << "SE"
                                  << "Settembre";
}

// The day and month boxes choose by typing, as a combo box's keyboard search does, and show the text
// fields' highlight frame while they have the focus.
void TestRiepLavoro::dropDownBoxesChooseWhatIsTyped()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    SummaryWorld world;
    auto* combo = world.entry.findChild<QComboBox*>(box);
    // The highlight frame shares the box's name, with "eff" in place of "txt".
    auto* frame = world.entry.findChild<QWidget*>(QStringLiteral("eff") + box.mid(3));
    QVERIFY(combo && frame);
    QVERIFY(!frame->isVisible());
    // The frame shows only while the box has focus.
    combo->setFocus();
    QVERIFY(frame->isVisible());
    QTest::keyClicks(combo, typed);
    QCOMPARE(combo->currentText(), chosen);
    // Leaving keeps what was chosen.
    world.entry.findChild<QWidget*>(QStringLiteral("txtCliente"))->setFocus();
    QCOMPARE(combo->currentText(), chosen);
    QVERIFY(!frame->isVisible());
}

void TestRiepLavoro::customerFromTheRegistry()
{
    SummaryWorld world;
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, QStringLiteral("Bianchi Luca"));
    // A single customer record in the registry file, so the search lists one row.
    world.folder.write(QStringLiteral("Contatti.pro"), customer.bytes());
    QString mode;
    // Drives the customer search as a user would: show it, search, pick row 0, open it, and answer
    // 1.
    world.otherDialog = [&](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(dialog);
        mode = search->findChild<QLabel*>("lblMemory")->text();
        search->show();
        search->search();
        search->panel()->selectRow(0);
        search->openChosenLine();
        return 1;
    };
    QTest::mouseClick(world.entry.findChild<PictureButton*>("impCliente"), Qt::LeftButton);
    // The search opened with the income summary as caller.
    QCOMPARE(mode, QStringLiteral("riepilogo"));
    // Opening the chosen line puts the customer's name into the filter.
    QCOMPARE(world.entry.findChild<QLineEdit*>("txtCliente")->text(), QStringLiteral("Bianchi Luca"));
}

void TestRiepLavoro::summaryOfAYear()
{
    SummaryWorld world;
    // The third note is dated 2014 though stored in the 2015 archive, so the date range leaves it
    // out.
    world.writeYear(
        QStringLiteral("2015"),
        {{"1", "01/01/2015", "10,10"}, {"2", "31/12/2015", "20,20", "ROSSI ANNA"}, {"3", "15/06/2014", "99,00"}});
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
              QStringLiteral("Dicembre"));
    QVERIFY(world.shown.isEmpty());
    QCOMPARE(world.lines.size(), 2);
    QVERIFY(world.lines.at(0).startsWith(QStringLiteral("Nota n. 1               Data: 01/01/2015")));
    QVERIFY(world.lines.at(1).endsWith(QStringLiteral("Totale: \u20AC 20,20")));
    // 10,10 + 20,20 = 30,30.
    QCOMPARE(world.total, QStringLiteral("30,30"));
    // With no filter the customer label shows "- - -".
    QCOMPARE(world.customer, QStringLiteral("- - -"));
    QCOMPARE(world.count, QStringLiteral("0"));
    // The interval label puts three blanks around each part.
    QCOMPARE(world.interval, QStringLiteral("Dal   01/01/2015   al   31/12/2015"));

    // A year without archive: an empty archive, an empty list, 0,00.
    world.ask(QStringLiteral("2031"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
              QStringLiteral("Dicembre"));
    QVERIFY(world.lines.isEmpty());
    QCOMPARE(world.total, QStringLiteral("0,00"));
    // Asking for the year created its archive file.
    QVERIFY(world.folder.exists(QStringLiteral("2031.ric")));
}

void TestRiepLavoro::summaryOfOneDayAndOneCustomer()
{
    SummaryWorld world;
    world.writeYear(QStringLiteral("2015"), {{"1", "15/03/2015", "0,10", "Mario Rossi"},
                                             {"2", "15/03/2015", "0,20", "ROSSI ANNA"},
                                             {"3", "15/03/2015", "5", "Bianchi Luca"},
                                             {"4", "16/03/2015", "7", "Mario Rossi"}});
    world.ask(QStringLiteral("2015"), QStringLiteral("15"), QStringLiteral("Marzo"), QStringLiteral("15"),
              QStringLiteral("Marzo"), QStringLiteral(" rossi"));
    QCOMPARE(world.lines.size(), 1); // the filter is taken as typed: " rossi" is in "Mario Rossi" only
    // Without the blank, notes 1 and 2 of the 15th match; note 3 is another customer and note 4
    // falls on the 16th, so the total is 0,10 + 0,20 = 0,30.
    world.ask(QStringLiteral("2015"), QStringLiteral("15"), QStringLiteral("Marzo"), QStringLiteral("15"),
              QStringLiteral("Marzo"), QStringLiteral("rossi"));
    QCOMPARE(world.lines.size(), 2);
    QCOMPARE(world.total, QStringLiteral("0,30"));
    // The customer label shows the filter as typed.
    QCOMPARE(world.customer, QStringLiteral("rossi"));
    QCOMPARE(world.count, QStringLiteral("1"));
}

void TestRiepLavoro::damagedRecordsAreNamed()
{
    SummaryWorld world;
    // Record 2's date holds a control byte, so it cannot be read.
    world.writeYear(QStringLiteral("2015"),
                    {{"1", "01/02/2015", "10,00"}, {"2", "0\x01/02/2015", "3,00"}, {"3", "03/02/2015", "2,50"}});
    // The warning waits until the summary is on screen.
    qsizetype shownWhenShowing = -1;
    // Counts the messages at the moment the summary is shown, then waits for one more, proving the
    // warning arrives after the summary is on screen.
    world.whileOpen = [&](TfrmRiepLavoro&) {
        shownWhenShowing = world.shown.size();
        QTRY_COMPARE(world.shown.size(), shownWhenShowing + 1);
    };
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
              QStringLiteral("Dicembre"));
    QCOMPARE(shownWhenShowing, 0);
    QCOMPARE(world.shown.size(), 1);
    QCOMPARE(world.shown.first().kind, Messages::Kind::Warning);
    // The warning names the damaged record by its position, counted from 1.
    QVERIFY(world.shown.first().text.contains(QStringLiteral("(posizione 2)")));
    // The rest is listed and its total is theirs.
    QCOMPARE(world.lines.size(), 2);
    // 10,00 + 2,50 = 12,50; the damaged record's 3,00 is left out.
    QCOMPARE(world.total, QStringLiteral("12,50"));
    // The interval shows the range asked for, not the dates found.
    QCOMPARE(world.interval, QStringLiteral("Dal   01/01/2015   al   31/12/2015"));

    // An archive that cannot be read at all.
    world.folder.makeUnusable(QStringLiteral("2014.ric"));
    world.ask(QStringLiteral("2014"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
              QStringLiteral("Dicembre"));
    // For the summary, an unreadable archive is reported with a warning.
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Warning, kArchiveFailureMessage}));
    QVERIFY(world.lines.isEmpty());
}

void TestRiepLavoro::quickFindAndPrinting()
{
    SummaryWorld world;
    world.writeYear(QStringLiteral("2015"), {{"1", "01/02/2015", "10,00", "Mario Rossi"},
                                             {"2", "02/02/2015", "3,00", "Bianchi Luca"},
                                             {"3", "03/02/2015", "2,50", "ROSSI ANNA"}});
    QString printedTitle;
    int printDialogs = 0;
    // Counts print dialogs and records the document name, then returns false so nothing is
    // printed.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        ++printDialogs;
        printedTitle = printer->docName();
        return false;
    });
    QList<int> found;
    // Runs inside the open summary, where its quick find and print buttons live.
    world.whileOpen = [&](TfrmRiepLavoro& summary) {
        QCOMPARE(summary.focusWidget(), summary.findChild<QLineEdit*>("txtTrova"));
        QVERIFY(!summary.findChild<QLabel*>(QStringLiteral("lblRigo03")));
        summary.findChild<QLineEdit*>("txtTrova")->setText(QStringLiteral("rossi"));
        // Enter in txtTrova finds at once and keeps the focus there.
        QTest::keyClick(summary.findChild<QLineEdit*>("txtTrova"), Qt::Key_Return);
        QCOMPARE(summary.focusWidget(), summary.findChild<QLineEdit*>("txtTrova"));
        // Rows 0 and 2 hold Mario Rossi and ROSSI ANNA: Enter finds row 0, the next click row 2,
        // and the one after wraps to row 0.
        found.append(summary.panel()->selectedRow());
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(summary.findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
            found.append(summary.panel()->selectedRow());
        }
        // One queued answer refuses the first print question; the test expects the second question
        // to lead to the single print dialog.
        world.answers = {false};
        QTest::mouseClick(summary.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
        QTest::mouseClick(summary.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    };
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Febbraio"), QStringLiteral("28"),
              QStringLiteral("Febbraio"));
    QCOMPARE(found, (QList<int>{0, 2, 0}));
    const Shown question{Messages::Kind::Question, QStringLiteral("Si vuole stampare il presente riepilogo?")};
    QCOMPARE(world.shown, (QList<Shown>{question, question}));
    QCOMPARE(printDialogs, 1);
    // The document name joins the summary title and the customer label.
    QCOMPARE(printedTitle, QStringLiteral("Riepilogo incassi - Cliente: - - -"));

    // An empty summary prints nothing and says so; the quick find says it does not apply.
    world.shown.clear();
    // March has no notes, so both buttons meet an empty list.
    world.whileOpen = [&](TfrmRiepLavoro& summary) {
        QTest::mouseClick(summary.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
        QTest::mouseClick(summary.findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
    };
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Marzo"), QStringLiteral("31"),
              QStringLiteral("Marzo"));
    QCOMPARE(world.shown,
             (QList<Shown>{{Messages::Kind::Warning, kNothingToPrint},
                           {Messages::Kind::Plain,
                            QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")}}));
    // No print dialog opened for the empty summary.
    QCOMPARE(printDialogs, 1);
}

void TestRiepLavoro::guide()
{
    SummaryWorld world;
    // The guide section must carry the summary paragraphs unchanged.
    QCOMPARE(IncomeGuides::summarySection().paragraphs, IncomeGuides::summaryParagraphs());
    QString title;
    // The guide opens as another dialog; only its title is read.
    world.otherDialog = [&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        return 0;
    };
    // Clicking the guide picture while the summary is open opens the guide.
    world.whileOpen = [&](TfrmRiepLavoro& summary) { clickPicture(summary.findChild<Picture*>("imgGuida")); };
    world.ask(QStringLiteral("2015"), QStringLiteral("01"), QStringLiteral("Marzo"), QStringLiteral("31"),
              QStringLiteral("Marzo"));
    QCOMPARE(title, QStringLiteral("Applicazione Riepilogo Incassi."));
}

// QTEST_MAIN supplies main and the application object; the moc include builds the slots declared
// here.
QTEST_MAIN(TestRiepLavoro)
#include "test_rieplavoro.moc"
