/*
 * Drives a SummaryListScreen over a customers archive written into a fresh TestFolder, and checks
 * the work around its lines: filling when shown, printing, Enter on a line and the window's size.
 * Escape is queued with postEvent before the work starts, and LongOperation::setDelayForTests(0)
 * decides whether the work looks at that queue. Messages meant for the user land in
 * TestSeams::shown instead of dialogs, and Dialogs::setPrintHandler sends prints to a PDF in the
 * folder.
 */
#include "core/lists/customerfixture.h"
#include "core/report/pdftext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"
#include "gui/print/reportprinting.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/shared/summarylistscreen.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <optional>

using namespace ListFixture;

namespace {

// Spec shared by the tests here; it sets layout rather than line and leaves rule and criteria at
// their defaults.
SummaryListSpec customerList()
{
    SummaryListSpec setup;
    setup.objectName = "TfrmProva";
    setup.caption = " Riepilogo di prova";
    setup.printTitle = "Riepilogo contatti";
    setup.archivePath = ArchivePaths::customers();
    setup.record = &TRecCliente::Layout();
    setup.layout = &customerLine();
    return setup;
}

// Names are zero-padded to four digits, so text order matches number order: with 10 customers the
// last name is "Cliente 0009".
void writeManyCustomers(int count)
{
    QList<TRecCliente> customers;
    for (int i = 0; i < count; ++i)
        customers.append(namedCustomer(QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0')), "06"));
    writeCustomers(customers);
}

// Escape as the user presses it while the work goes on: it waits in the queue until the work lets the
// window handle its events.
void pressEscapeDuringTheWork(QWidget* window)
{
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
}

// Gives an empty string both when the label is absent and when it is hidden, so a comparison with
// QString() covers either case.
QString statusLine(const QWidget& screen)
{
    const auto* status = screen.findChild<QLabel*>("lblStato");
    return status && status->isVisible() ? status->text() : QString();
}

} // namespace

// The work of a list screen that goes beyond its lines: long fillings and prints that stop at Escape,
// Enter on a line, the window's size.
class TestListScreenWork : public GuiTestBase
{
    Q_OBJECT

protected:
    // Each test gets its own folder and message seams.
    void initTest() override
    {
        m_folder.emplace();
        m_seams.emplace();
    }
    void cleanupTest() override
    {
        // Puts back the delay that some tests set to 0, so no later test inherits it; the seams
        // and folder are then dropped in the reverse order of their creation.
        LongOperation::setDelayForTests(-1);
        m_seams.reset();
        m_folder.reset();
    }

private slots:
    void escapeStopsALongFillingKeepingItsLines();
    void quickFillingShowsNothing();
    void escapeStopsALongPrintLeavingNoFile();
    void enterOnTheListOpensTheSelectedLine();
    void windowFitsItsLongestLineAndKeepsTheUsersSize();

private:
    std::optional<TestFolder> m_folder;
    std::optional<TestSeams> m_seams;
};

void TestListScreenWork::escapeStopsALongFillingKeepingItsLines()
{
    writeManyCustomers(1000);
    // With delay 0 the filling looks at queued events, so the Escape posted before show() is seen
    // while the 1000 records are read.
    LongOperation::setDelayForTests(0);
    SummaryListScreen screen(customerList());
    pressEscapeDuringTheWork(&screen);
    screen.show();
    // The reading stopped at its first look at the user's keys, after 255 records; those stay listed.
    QCOMPARE(screen.lines().size(), 255);
    QVERIFY(screen.isVisible());
    QCOMPARE(statusLine(screen),
             "Elenco incompleto: lettura dell'archivio interrotta con Esc (255 righe trovate fin qui).");
    // The wait cursor is gone and no message was shown: stopping is reported only in the status
    // line.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(m_seams->shown.isEmpty());
}

void TestListScreenWork::quickFillingShowsNothing()
{
    writeManyCustomers(1000);
    // Without setDelayForTests(0) the same queued Escape does not stop the filling, so all 1000
    // lines come and no status line shows.
    SummaryListScreen screen(customerList());
    pressEscapeDuringTheWork(&screen);
    screen.show();
    QCOMPARE(screen.lines().size(), 1000);
    QCOMPARE(statusLine(screen), QString());
}

void TestListScreenWork::escapeStopsALongPrintLeavingNoFile()
{
    writeManyCustomers(10);
    SummaryListScreen screen(customerList());
    screen.show();
    const QString pdf = m_folder->file("elenco.pdf");
    // Each print asks this handler, which points the printer at a PDF in the test folder and
    // returns true to go ahead.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    // Set after show(), when the 10 lines are already filled, so the Escape queued next is left
    // for the print that the click starts.
    LongOperation::setDelayForTests(0);
    pressEscapeDuringTheWork(&screen);
    screen.findChild<QPushButton*>("btnStampa")->click();
    // A stopped print leaves no file behind and is reported by a message, not in the status line.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(m_seams->shown, QList<Shown>({{Messages::Kind::Plain, kPrintStoppedMessage}}));
    QCOMPARE(statusLine(screen), QString());

    // Without Escape the same print is whole.
    m_seams->shown.clear();
    // No Escape is queued now, so this print runs to the end; "Cliente 0009" is the tenth and last
    // customer.
    screen.findChild<QPushButton*>("btnStampa")->click();
    QVERIFY(pdfText(pdf).contains("Cliente 0009"));
    QVERIFY(m_seams->shown.isEmpty());
}

void TestListScreenWork::enterOnTheListOpensTheSelectedLine()
{
    writeCustomers({namedCustomer("Verdi", "3"), namedCustomer("Bianchi", "2")});
    SummaryListScreen screen(customerList());
    std::optional<ChosenRecord> handed;
    QObject::connect(&screen, &SummaryListScreen::recordChosen, [&](const ChosenRecord& chosen) { handed = chosen; });
    screen.show();
    // Makes the window active so the key press reaches the list that holds focus.
    QApplication::setActiveWindow(&screen);
    auto* list = screen.findChild<QListView*>("lstRecords");
    list->setFocus();
    // Sorted, the lines are Bianchi then Verdi; row 1 is Verdi, the first record written, hence
    // position 1.
    screen.panel()->selectRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(handed.has_value());
    QCOMPARE(handed->position, 1);
    QCOMPARE(TRecCliente(handed->bytes).text(TRecCliente::Cliente), "Verdi");
    // Enter hands over the record and then closes the screen.
    QVERIFY(!screen.isVisible());
}

void TestListScreenWork::windowFitsItsLongestLineAndKeepsTheUsersSize()
{
    writeCustomers({namedCustomer("Rossi", "1"), namedCustomer("Bianchi", "2", QString(200, u'n'))});
    const QRect available = QApplication::primaryScreen()->availableGeometry();
    {
        // The inner scope destroys the first screen before the second is built, so the size the
        // second shows comes from what the first kept when it closed.
        SummaryListScreen screen(customerList());
        screen.show();
        // A line of 250 characters is wider than the screen: the window takes the whole width, no more.
        QCOMPARE(screen.frameGeometry().width(), available.width());
        QVERIFY(screen.height() <= available.height());
        // A size set as the user would set it, then the screen is closed with btnChiudi.
        screen.resize(640, 480);
        screen.findChild<QPushButton*>("btnChiudi")->click();
    }
    SummaryListScreen again(customerList());
    again.show();
    // The new screen opens at the kept 640x480 instead of fitting its longest line.
    QCOMPARE(again.size(), QSize(640, 480));
}

QTEST_MAIN(TestListScreenWork)
#include "test_list_screen_work.moc"
