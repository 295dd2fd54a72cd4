/*
 * Checks SummaryListScreen over a customers archive: sorted lines filled when shown, quick find in
 * txtTrova, double-clicks handing over a record through recordChosen, the criteria search panel,
 * printing, and the speed of SummaryListPanel on a long list. listSpec builds the screen in one of
 * two modes: a fixed rule that keeps only customers marked to recontact, or criteria fields the
 * user fills before searching. Each test writes its records into a fresh TestFolder, and TestSeams
 * collects the messages the screen shows, so they can be checked without a dialog.
 */
#include "core/lists/customerfixture.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/shared/summarylistscreen.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace ListFixture;

namespace {

// By default a customer has no town and is marked to recontact, so the rule of listSpec(false)
// keeps it.
TRecCliente customer(const QString& name, const QString& phone, const QString& town = {}, bool recontact = true)
{
    TRecCliente record = namedCustomer(name, phone);
    record.setText(TRecCliente::ComuneRes, town);
    record.setYesNo(TRecCliente::Ricontatta, recontact);
    return record;
}

SummaryListSpec listSpec(bool withCriteria)
{
    SummaryListSpec setup;
    setup.objectName = "TfrmProva";
    setup.caption = " Riepilogo di prova";
    setup.printTitle = "Riepilogo contatti";
    setup.archivePath = ArchivePaths::customers();
    setup.record = &TRecCliente::Layout();
    setup.line = lineOfCustomer();
    // With criteria the screen starts on its search panel; each criterion is given as an object
    // name, a label and the record field it searches.
    if (withCriteria) {
        setup.hasMemory = true;
        setup.criteria = {{"txtCliente", "Cognome e nome:", TRecCliente::Cliente},
                          {"txtComuneRes", "Comune di residenza:", TRecCliente::ComuneRes}};
    } else {
        // The rule receives each raw record, copies TRecCliente::Size bytes from it and keeps only
        // records whose Ricontatta is Yes.
        setup.rule = [](const char* record) {
            return TRecCliente(QByteArray(record, TRecCliente::Size)).yesNo(TRecCliente::Ricontatta) == YesNo::Yes;
        };
    }
    return setup;
}

void doubleClickRow(QListView* list, int row)
{
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

class TestSummaryListScreen : public GuiTestBase
{
    Q_OBJECT

protected:
    void initTest() override;
    void cleanupTest() override;

private slots:
    void fillsSortedLinesOfSelectedRecordsWhenShown();
    void quickFindCyclesAndSelects();
    void quickFindOnEmptyListSaysSo();
    void enterInQuickFindFindsAndMovesToFindButton();
    void doubleClickHandsOverTheLinesOwnRecord();
    void doubleClickWithoutArchiveClosesSilently();
    void doubleClickBelowTheLines_data();
    void doubleClickBelowTheLines();
    void searchListsMatchingRecordsWithCount();
    void searchFailureKeepsTheSearchPanel();
    void printHandsTheLinesToThePrinter();
    void longListFillsQuickly();

private:
    std::optional<TestFolder> m_folder;
    std::optional<TestSeams> m_messages;
};

void TestSummaryListScreen::initTest()
{
    m_folder.emplace();
    m_messages.emplace();
}

void TestSummaryListScreen::cleanupTest()
{
    m_messages.reset();
    m_folder.reset();
}

void TestSummaryListScreen::fillsSortedLinesOfSelectedRecordsWhenShown()
{
    // Neri is not marked to recontact, so the rule leaves 3 lines; the order bianchi, Rossi, Verdi
    // shows that case is ignored, since a plain comparison would put lowercase "bianchi" after the
    // capitals.
    writeCustomers(
        {customer("Verdi", "3"), customer("bianchi", "2"), customer("Neri", "9", {}, false), customer("Rossi", "1")});
    SummaryListScreen screen(listSpec(false));
    screen.show();
    const QStringList lines = screen.lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).startsWith("bianchi "));
    QVERIFY(lines.at(1).startsWith("Rossi "));
    QVERIFY(lines.at(2).startsWith("Verdi "));
    QCOMPARE(screen.findChild<QListView*>("lstRecords")->model()->rowCount(), 3);
    QVERIFY(screen.findChild<QLabel*>("lblRigo03")->isVisibleTo(&screen));
    // A screen without criteria has no start panel at all.
    QVERIFY(!screen.findChild<QWidget*>("panAvvio"));
    QCOMPARE(screen.focusWidget(), screen.findChild<QLineEdit*>("txtTrova"));
    // Each row is as wide as the item width, so long lines scroll sideways.
    QVERIFY(screen.findChild<QListView*>("lstRecords")
                ->visualRect(screen.findChild<QListView*>("lstRecords")->model()->index(0, 0))
                .width() >= 1600);
}

void TestSummaryListScreen::quickFindCyclesAndSelects()
{
    // In file order: Rossi, Bianchi, ROSSI.
    SummaryListSpec setup = listSpec(false);
    setup.order = LineOrder::File;
    writeCustomers({customer("Rossi", "1"), customer("Bianchi", "2"), customer("ROSSI", "3")});
    SummaryListScreen screen(setup);
    screen.show();
    auto* panel = screen.panel();
    QTest::keyClicks(screen.findChild<QLineEdit*>("txtTrova"), "rossi");
    // "rossi" matches Rossi at row 0 and ROSSI at row 2 whatever their case; each click moves to
    // the next match, and after row 2 it wraps back to 0.
    for (const int expected : {0, 2, 0}) {
        QTest::mouseClick(screen.findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
        QCOMPARE(panel->selectedRow(), expected);
    }
    // A text with no match leaves the selection where it was and shows no message.
    screen.findChild<QLineEdit*>("txtTrova")->setText("nessuno");
    QTest::mouseClick(screen.findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
    QCOMPARE(panel->selectedRow(), 0);
    QVERIFY(m_messages->shown.isEmpty());
}

void TestSummaryListScreen::quickFindOnEmptyListSaysSo()
{
    // No records are written, so the list is empty.
    SummaryListScreen screen(listSpec(false));
    screen.show();
    QTest::keyClicks(screen.findChild<QLineEdit*>("txtTrova"), "rossi");
    QTest::mouseClick(screen.findChild<QPushButton*>("btnTrova"), Qt::LeftButton);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().kind, Messages::Kind::Plain);
    QCOMPARE(m_messages->shown.first().text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

void TestSummaryListScreen::enterInQuickFindFindsAndMovesToFindButton()
{
    writeCustomers({customer("Rossi", "1"), customer("Bianchi", "2")});
    SummaryListScreen screen(listSpec(false));
    screen.show();
    QApplication::setActiveWindow(&screen);
    screen.findChild<QLineEdit*>("txtTrova")->setFocus();
    QTest::keyClicks(screen.findChild<QLineEdit*>("txtTrova"), "bianchi");
    // Enter in the field runs the find and moves focus to btnTrova; unlike Enter on the list, the
    // screen stays open.
    QTest::keyClick(screen.findChild<QLineEdit*>("txtTrova"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), screen.findChild<QPushButton*>("btnTrova"));
    QCOMPARE(screen.panel()->selectedRow(), 0); // Enter finds at once
    QVERIFY(screen.isVisible());
}

void TestSummaryListScreen::doubleClickHandsOverTheLinesOwnRecord()
{
    // first and later have the same name and phone and differ only in Email, so their lines are
    // equal; sorted, Bianchi is row 0 and both Mario Rossi lines follow.
    TRecCliente first = customer("Mario Rossi", "06 111");
    TRecCliente later = first;
    later.setText(TRecCliente::Email, "later@example.com");
    writeCustomers({first, customer("Bianchi", "2"), later});
    SummaryListScreen screen(listSpec(false));
    std::optional<ChosenRecord> handed;
    QObject::connect(&screen, &SummaryListScreen::recordChosen, [&](const ChosenRecord& chosen) { handed = chosen; });
    screen.show();
    QCOMPARE(screen.lines().size(), 3);
    doubleClickRow(screen.findChild<QListView*>("lstRecords"), 2); // the second of the two equal lines
    QVERIFY(handed.has_value());
    // Row 2 is later, the third record written; positions count records in the file from 1, so it
    // is 3, and later's own bytes come with it, not those of the first equal line.
    QCOMPARE(handed->position, 3);
    QCOMPARE(TRecCliente(handed->bytes).text(TRecCliente::Email), "later@example.com");
    // chosenRecord() still holds the choice after the screen has closed and emptied its lines.
    QCOMPARE(screen.chosenRecord()->position, 3);
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QCOMPARE(screen.lines().size(), 0); // closing empties the list
}

void TestSummaryListScreen::doubleClickWithoutArchiveClosesSilently()
{
    writeCustomers({customer("Rossi", "1")});
    SummaryListScreen screen(listSpec(false));
    bool handed = false;
    QObject::connect(&screen, &SummaryListScreen::recordChosen, [&](const ChosenRecord&) { handed = true; });
    screen.show();
    // Putting a folder at the archive's path makes the read of the chosen record fail.
    QFile::remove(ArchivePaths::customers());
    QDir().mkdir(ArchivePaths::customers()); // the archive can no longer be read
    doubleClickRow(screen.findChild<QListView*>("lstRecords"), 0);
    // The failure closes the screen without a signal or a message.
    QVERIFY(!handed);
    QVERIFY(!screen.isVisible());
    QVERIFY(m_messages->shown.isEmpty());
}

void TestSummaryListScreen::doubleClickBelowTheLines_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("handedName");
    // -1 means no click before the double-click; in the sorted lines Bianchi, Rossi, row 1 is
    // Rossi.
    QTest::newRow("no line chosen: closes") << -1 << QString();
    QTest::newRow("a line chosen: opens it") << 1 << QString("Rossi");
}

// A double-click on the empty part of the list acts on the chosen line; with none, the screen closes.
void TestSummaryListScreen::doubleClickBelowTheLines()
{
    QFETCH(int, selectedRow);
    QFETCH(QString, handedName);
    writeCustomers({customer("Rossi", "1"), customer("Bianchi", "2")});
    SummaryListScreen screen(listSpec(false));
    QString handed;
    QObject::connect(&screen, &SummaryListScreen::recordChosen, [&](const ChosenRecord& chosen) {
        handed = TRecCliente(chosen.bytes).text(TRecCliente::Cliente);
    });
    screen.show();
    QCOMPARE(screen.lines().size(), 2);
    if (selectedRow >= 0)
        QTest::mouseClick(screen.findChild<QListView*>("lstRecords")->viewport(), Qt::LeftButton, {},
                          screen.findChild<QListView*>("lstRecords")
                              ->visualRect(screen.findChild<QListView*>("lstRecords")->model()->index(selectedRow, 0))
                              .center());
    // 20 pixels in and 10 above the viewport's bottom, which lies below the two rows; the next
    // line checks that no item is there.
    const QPoint empty(20, screen.findChild<QListView*>("lstRecords")->viewport()->height() - 10);
    QVERIFY(!screen.findChild<QListView*>("lstRecords")->indexAt(empty).isValid());
    QTest::mouseDClick(screen.findChild<QListView*>("lstRecords")->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(handed, handedName);
    QVERIFY(!screen.isVisible());
    QVERIFY(m_messages->shown.isEmpty());
}

void TestSummaryListScreen::searchListsMatchingRecordsWithCount()
{
    writeCustomers({customer("Mario Rossi", "1", "Roma"), customer("ROSSINI ANNA", "2", "Milano"),
                    customer("Bianchi", "3", "Roma")});
    SummaryListScreen screen(listSpec(true));
    screen.setCaller(Caller::CustomerCard);
    screen.show();
    QVERIFY(screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!screen.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(screen.focusWidget(), screen.criterionField("txtCliente"));
    QVERIFY(screen.findChild<QWidget*>("effCliente"));
    QCOMPARE(screen.findChild<QLabel*>("lblTrovate")->text(), "Il presente elenco contiene 0 schede.");

    QTest::keyClicks(screen.criterionField("txtCliente"), "rossi");
    // Only spaces in the town field do not narrow the search: ROSSINI ANNA from Milano is still
    // listed; "rossi" finds Mario Rossi and ROSSINI ANNA whatever the case and wherever it falls
    // in the name, but not Bianchi.
    QTest::keyClicks(screen.criterionField("txtComuneRes"), "  ");
    QTest::mouseClick(screen.findChild<QPushButton*>("btnCerca"), Qt::LeftButton);
    QCOMPARE(screen.findChild<QLabel*>("lblConta")->text(), "1");
    QCOMPARE(screen.lines().size(), 2);
    // After the search the same label says riepilogo instead of elenco and counts the 2 lines.
    QCOMPARE(screen.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 2 schede.");
    QVERIFY(!screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(screen.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(screen.focusWidget(), screen.findChild<QLineEdit*>("txtTrova"));
    QCOMPARE(screen.findChild<QLabel*>("lblMemory")->text(), "clienti");
    QVERIFY(m_messages->shown.isEmpty());
}

void TestSummaryListScreen::searchFailureKeepsTheSearchPanel()
{
    // A folder in the archive's place makes the search fail to read it.
    QDir().mkdir(ArchivePaths::customers());
    SummaryListScreen screen(listSpec(true));
    screen.show();
    QTest::mouseClick(screen.findChild<QPushButton*>("btnCerca"), Qt::LeftButton);
    QCOMPARE(m_messages->shown.size(), 1);
    QCOMPARE(m_messages->shown.first().kind, Messages::Kind::Plain);
    QCOMPARE(m_messages->shown.first().text, kArchiveFailureMessage);
    // On failure the search panel stays up and the list stays hidden.
    QVERIFY(screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!screen.findChild<QWidget*>("panContainer")->isVisible());
}

void TestSummaryListScreen::printHandsTheLinesToThePrinter()
{
    QList<TRecCliente> customers;
    // Names are zero-padded to three digits, from "Cliente 001" to "Cliente 100".
    for (int i = 1; i <= 100; ++i)
        customers.append(customer(QStringLiteral("Cliente %1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)));
    writeCustomers(customers);
    SummaryListScreen screen(listSpec(false));
    screen.show();
    const QString pdf = m_folder->file("riepilogo.pdf");
    int asked = 0;
    // Counts the calls to check that the print asks for a printer once; output goes to a PDF in
    // the test folder.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(screen.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    // More than 1000 bytes is taken to mean the lines were drawn, not an empty document.
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // When the environment variable is set, a copy of the PDF is kept at the path it names.
    if (qEnvironmentVariableIsSet("BRISELLA_KEEP_PRINT"))
        QFile::copy(pdf, qEnvironmentVariable("BRISELLA_KEEP_PRINT"));
    QVERIFY(m_messages->shown.isEmpty());
}

void TestSummaryListScreen::longListFillsQuickly()
{
    QStringList lines;
    for (int i = 0; i < 100000; ++i)
        lines.append(QStringLiteral("Cliente %1                Tel. %2").arg((i * 7919) % 100000, 6).arg(i));
    // The panel is used alone, without a screen or an archive, and is fed lines directly.
    SummaryListPanel panel(SummaryListPanel::Options{});
    panel.resize(900, 500);
    panel.show();
    QElapsedTimer timer;
    // The timing covers both setLines and quickFind over 100000 lines; the elapsed milliseconds
    // show in the failure text.
    timer.start();
    panel.setLines(lines);
    panel.findChild<QLineEdit*>("txtTrova")->setText("e  99999");
    panel.quickFind();
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // "e  99999" matches the end of "Cliente" followed by the padded number.
    QVERIFY(panel.selectedLine().contains("Cliente  99999"));
}

QTEST_MAIN(TestSummaryListScreen)
#include "test_summary_list_screen.moc"
