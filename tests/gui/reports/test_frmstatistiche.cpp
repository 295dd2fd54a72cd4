/*
 * Tests the yearly income statistics screen: the year panel with its four-digit field, the month
 * totals shown in twelve labels and a chart, the choice of bars or pie, errors from unreadable
 * archives, printing with a number of copies, and the hints and guide. StatisticsWorld inherits
 * ReportsWorld's clock, so the year defaults to 2016. It shows the screen from the main menu as
 * the menu would, with giveWayTo telling the screen where to return. Year archives are written
 * with writeYear before openYear. Messages, questions and the input and print dialogs are answered
 * through the world and the Dialogs handlers.
 */
#include "core/notes/incomesummary.h"
#include "core/notes/monthlyincome.h"
#include "gui/reports/chartstats.h"
#include "gui/reports/frmstatistiche.h"
#include "gui/reports/incomeguides.h"
#include "gui/shared/guide.h"
#include "gui/widgets/picture.h"
#include "reportsfixture.h"

#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// Warning shown for a year shorter than four characters.
const QString kFourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// Asked before the copies prompt; answering no stops printing there.
const QString kPrintQuestion = QStringLiteral("Si vuole stampare il presente grafico statistico?");

struct StatisticsWorld : ReportsWorld
{
    TfrmStatistiche screen;

    StatisticsWorld()
    {
        // Set before open, so that closing the screen shows mainMenu again.
        screen.giveWayTo(&mainMenu);
        open(screen, mainMenu);
    }

    void openYear(const QString& year)
    {
        screen.findChild<QLineEdit*>("txtAnno")->setText(year);
        // Apri loads whatever year txtAnno holds; the field takes at most four characters.
        QTest::mouseClick(screen.findChild<QPushButton*>("btnApri"), Qt::LeftButton);
    }

    QStringList monthLabels() const
    {
        QStringList texts;
        // Labels are named mem plus the month name and read in monthNames order, so index 0 is
        // January.
        for (const QString& month : IncomeSummary::monthNames())
            texts.append(screen.findChild<QLabel*>(QStringLiteral("mem") + month)->text());
        return texts;
    }
};

QStringList zerosBut(int month, const QString& value)
{
    // month is 1-based: zerosBut(5, "20") puts "20" at index 4, which is May.
    QStringList texts(12, QStringLiteral("0"));
    texts[month - 1] = value;
    return texts;
}

} // namespace

class TestFrmStatistiche : public GuiTestBase
{
    Q_OBJECT

private slots:
    void opensOnTheYearPanel();
    void yearMustHaveFourCharacters();
    void monthSumsMakeTheChart();
    void chartKindStaysAcrossYears();
    void unreadableArchiveKeepsTheYearPanel();
    void printing_data();
    void printing();
    void printingCanBeStopped();
    void hintsAndGuide();
};

void TestFrmStatistiche::opensOnTheYearPanel()
{
    StatisticsWorld world;
    TfrmStatistiche& screen = world.screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Brisella - Statistiche Incassi"));
    // The default year comes from the clock, 9 March 2016.
    QCOMPARE(screen.findChild<QLineEdit*>("txtAnno")->text(), QStringLiteral("2016"));
    QCOMPARE(screen.focusWidget(), screen.findChild<QLineEdit*>("txtAnno"));
    QVERIFY(screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!screen.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(screen.findChild<QLineEdit*>("txtAnno")->maxLength(), 4);
    QVERIFY(screen.findChild<ChartStats*>("ChartStats"));
    QCOMPARE(screen.findChild<QLabel*>("lblApri")->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
    for (const QString& month : IncomeSummary::monthNames())
        QVERIFY(screen.findChild<QLabel*>(QStringLiteral("mem") + month)->isHidden());

    // Only digits go in; Enter moves to Apri and Enter there opens the year.
    screen.findChild<QLineEdit*>("txtAnno")->clear();
    // The letter and the space are dropped as they are typed, leaving 2015.
    QTest::keyClicks(screen.findChild<QLineEdit*>("txtAnno"), QStringLiteral("20x1 5"));
    QCOMPARE(screen.findChild<QLineEdit*>("txtAnno")->text(), QStringLiteral("2015"));
    QTest::keyClick(screen.findChild<QLineEdit*>("txtAnno"), Qt::Key_Return);
    QCOMPARE(screen.focusWidget(), screen.findChild<QPushButton*>("btnApri"));
    QTest::keyClick(screen.findChild<QPushButton*>("btnApri"), Qt::Key_Return);
    QVERIFY(screen.findChild<QWidget*>("panContainer")->isVisible());
    // Opening a year with no archive creates an empty one and shows twelve zeros.
    QVERIFY(world.folder.exists(QStringLiteral("2015.ric")));
    QCOMPARE(world.monthLabels(), QStringList(12, QStringLiteral("0")));

    // Closing goes back to the main menu; the next opening starts again from the year panel.
    QTest::mouseClick(screen.findChild<QPushButton*>("btnEsci"), Qt::LeftButton);
    QVERIFY(!screen.isVisible());
    QVERIFY(world.mainMenu.isVisible());
    // Reopened as the menu would do it; the year panel and the default year come back.
    ReportsWorld::open(screen, world.mainMenu);
    QVERIFY(screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!screen.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(screen.findChild<QLineEdit*>("txtAnno")->text(), QStringLiteral("2016"));
    // The picture imgEsci leaves the screen just as btnEsci does.
    clickPicture(screen.findChild<Picture*>("imgEsci"));
    QVERIFY(world.mainMenu.isVisible());
}

void TestFrmStatistiche::yearMustHaveFourCharacters()
{
    StatisticsWorld world;
    world.openYear(QStringLiteral("201"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, kFourDigits}}));
    QCOMPARE(world.screen.focusWidget(), world.screen.findChild<QLineEdit*>("txtAnno"));
    QVERIFY(world.screen.findChild<QWidget*>("panAvvio")->isVisible());
    // The short year is rejected before any archive is created.
    QVERIFY(!world.folder.exists(QStringLiteral("201.ric")));
}

void TestFrmStatistiche::monthSumsMakeTheChart()
{
    StatisticsWorld world;
    // Note 3 is dated 2014 although it sits in the 2015 archive. It counts in no month, since
    // December stays 0 below.
    world.writeYear(QStringLiteral("2015"), {{"1", "03/05/2015", "12,40"},
                                             {"2", "28/05/2015", "7,20"},
                                             {"3", "31/12/2014", "50,00"},
                                             {"4", "10/11/2015", "10,49"}});
    world.openYear(QStringLiteral("2015"));
    TfrmStatistiche& screen = world.screen;
    QVERIFY(world.shown.isEmpty());
    QVERIFY(screen.findChild<QWidget*>("panContainer")->isVisible());
    QVERIFY(!screen.findChild<QWidget*>("panAvvio")->isVisible());
    QCOMPARE(screen.findChild<QLabel*>("lblTitolo")->text(),
             QStringLiteral("Rappresentazione grafica degli incassi percepiti nell'anno 2015."));
    QCOMPARE(screen.findChild<QLabel*>("lblFile")->text(), world.folder.file(QStringLiteral("2015.ric")));
    // May sums 12,40 and 7,20 to 19,60, shown rounded as 20. November's 10,49 shows as 10, at
    // index 10.
    QStringList expected = zerosBut(5, QStringLiteral("20"));
    expected[10] = QStringLiteral("10");
    QCOMPARE(world.monthLabels(), expected);
    const ChartData& chart = screen.findChild<ChartStats*>("ChartStats")->data();
    QCOMPARE(chart.points.size(), 12);
    // The chart holds the rounded whole value, 20, not 19.6.
    QCOMPARE(chart.points.at(4).value, 20.0);
    QCOMPARE(chart.points.at(4).colour.rgba(), QRgb(0xFFC0DCC0));
    QCOMPARE(screen.findChild<ChartStats*>("ChartStats")->kind(), ChartKind::Bars);
    QCOMPARE(chart.subtitle, QStringLiteral("Anno 2015"));

    // What the screen shows: May's bar in its colour.
    const QImage shot = screen.findChild<ChartStats*>("ChartStats")->grab().toImage();
    // The geometry is built from the same data, kind, widget rect and DPI as the painted chart, so
    // barFront(4) lands on May's bar in the grabbed image.
    const ChartGeometry geometry(chart, ChartKind::Bars, QRectF(screen.findChild<ChartStats*>("ChartStats")->rect()),
                                 shot.logicalDpiY());
    QCOMPARE(shot.pixel(geometry.barFront(4).center().toPoint()), QRgb(0xFFC0DCC0));
}

void TestFrmStatistiche::chartKindStaysAcrossYears()
{
    StatisticsWorld world;
    world.openYear(QStringLiteral("2015"));
    auto* bars = world.screen.findChild<QPushButton*>(QStringLiteral("btnBarre"));
    auto* pie = world.screen.findChild<QPushButton*>(QStringLiteral("btnTorta"));
    // The button of the kind on screen is the pressed one.
    QVERIFY(bars->isChecked() && !pie->isChecked());
    QTest::mouseClick(pie, Qt::LeftButton);
    QCOMPARE(world.screen.findChild<ChartStats*>("ChartStats")->kind(), ChartKind::Pie);
    QVERIFY(pie->isChecked() && !bars->isChecked());
    // Another year, even after leaving the screen, keeps the pie.
    world.screen.close();
    ReportsWorld::open(world.screen, world.mainMenu);
    QVERIFY(world.screen.findChild<ChartStats*>("ChartStats")->data().points.isEmpty());
    world.openYear(QStringLiteral("2014"));
    QCOMPARE(world.screen.findChild<ChartStats*>("ChartStats")->kind(), ChartKind::Pie);
    QVERIFY(pie->isChecked());
    QTest::mouseClick(bars, Qt::LeftButton);
    QCOMPARE(world.screen.findChild<ChartStats*>("ChartStats")->kind(), ChartKind::Bars);
    QVERIFY(bars->isChecked() && !pie->isChecked());
}

void TestFrmStatistiche::unreadableArchiveKeepsTheYearPanel()
{
    StatisticsWorld world;
    world.writeYear(QStringLiteral("2015"), {{"1", "03/05/2015", "12,40"}});
    // The second 2014 note has a semicolon in its amount, so that record cannot be read.
    world.writeYear(QStringLiteral("2014"), {{"1", "03/05/2014", "12,40"}, {"2", "04/05/2014", "12;40"}});
    // A good year is loaded first, so the checks below show that a failure returns to the year
    // panel rather than keeping the earlier chart.
    world.openYear(QStringLiteral("2015"));
    world.screen.close();
    ReportsWorld::open(world.screen, world.mainMenu);

    world.openYear(QStringLiteral("2014"));
    QCOMPARE(world.shown.size(), 1);
    QCOMPARE(world.shown.first().kind, Messages::Kind::Error);
    // The message names the position of the bad record and the archive file.
    QVERIFY(world.shown.first().text.contains(QStringLiteral("posizione 2 dell'archivio 2014.ric")));
    QVERIFY(world.screen.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!world.screen.findChild<QWidget*>("panContainer")->isVisible());

    // An archive that cannot be opened at all.
    world.folder.makeUnusable(QStringLiteral("2013.ric"));
    world.openYear(QStringLiteral("2013"));
    QCOMPARE(world.shown.size(), 2);
    QVERIFY(world.shown.last().text.startsWith(
        QStringLiteral("Attenzione: impossibile leggere l'archivio delle note di tintoria 2013.ric.")));
    QVERIFY(world.screen.findChild<QWidget*>("panAvvio")->isVisible());
    // None of the earlier 2015 data survives the failed openings.
    QVERIFY(world.screen.findChild<ChartStats*>("ChartStats")->data().points.isEmpty());
}

void TestFrmStatistiche::printing_data()
{
    QTest::addColumn<QString>("answer");
    // preset is the copy count the print dialog opens with for that answer.
    QTest::addColumn<int>("preset");

    QTest::newRow("one") << "1" << 1;
    QTest::newRow("three") << "3" << 3;
    // Only a bare whole number is taken. With a trailing space, blanks or letters the count falls
    // back to 1, and a number too large for the count is held to MonthlyIncome::kMostCopies.
    QTest::newRow("two and a space") << "2 " << 1;
    QTest::newRow("blank") << "  " << 1;
    QTest::newRow("letters") << "tre" << 1;
    QTest::newRow("a very big number") << "99999999999999999999999" << MonthlyIncome::kMostCopies;
}

void TestFrmStatistiche::printing()
{
    QFETCH(QString, answer);
    QFETCH(int, preset);
    StatisticsWorld world;
    world.writeYear(QStringLiteral("2015"), {{"1", "03/05/2015", "12,40"}});
    world.openYear(QStringLiteral("2015"));
    QTest::mouseClick(world.screen.findChild<QPushButton*>("btnTorta"), Qt::LeftButton);

    QString inputTitle, inputPrompt, inputDefault;
    // Stands in for the copies prompt: records what it showed, then types the row's answer.
    Dialogs::setInputHandler([&](const QString& title, const QString& prompt, QString* value) {
        inputTitle = title;
        inputPrompt = prompt;
        inputDefault = *value;
        *value = answer;
        return true;
    });
    int presetSeen = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    const QString pdf = world.folder.file(QStringLiteral("grafico.pdf"));
    // Stands in for the print dialog: records the copy count and orientation it opened with, then
    // prints to a PDF and changes the count to two, as a user could.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        presetSeen = printer->copyCount();
        orientation = printer->pageLayout().orientation();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setCopyCount(2); // the user asks for two copies in the dialog
        return true;
    });
    QTest::mouseClick(world.screen.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Question, kPrintQuestion}}));
    QCOMPARE(inputTitle, QStringLiteral("Numero copie da stampare"));
    QCOMPARE(inputPrompt, QStringLiteral("Copie:"));
    QCOMPARE(inputDefault, QStringLiteral("1"));
    QCOMPARE(presetSeen, preset);
    QCOMPARE(orientation, QPageLayout::Landscape);
    // One landscape page per copy that the dialog finally holds.
    const QByteArray bytes = world.folder.read(QStringLiteral("grafico.pdf"));
    // "/Type /Page" also occurs inside each "/Type /Pages", so those are subtracted to count
    // pages. The result is two, one per copy the dialog holds, whatever the prompt's number was.
    QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(bytes));
    QVERIFY(box.hasMatch());
    // A MediaBox wider than it is tall is a landscape page.
    QVERIFY(box.captured(1).toDouble() > box.captured(2).toDouble());
}

void TestFrmStatistiche::printingCanBeStopped()
{
    StatisticsWorld world;
    world.openYear(QStringLiteral("2015"));
    int inputs = 0;
    int dialogs = 0;
    bool giveCopies = false;
    Dialogs::setInputHandler([&](const QString&, const QString&, QString*) {
        ++inputs;
        return giveCopies;
    });
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        ++dialogs;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(world.folder.file(QStringLiteral("none.pdf")));
        printer->setCopyCount(0);
        return true;
    });
    // Answering no to kPrintQuestion ends printing before the copies prompt.
    world.answer = false;
    QTest::mouseClick(world.screen.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    QCOMPARE(inputs, 0);
    world.answer = true;
    // Yes to the question, but the copies prompt is cancelled, so no print dialog opens.
    QTest::mouseClick(world.screen.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    QCOMPARE(inputs, 1);
    QCOMPARE(dialogs, 0);
    // No copy left in the dialog: no page at all.
    giveCopies = true;
    // The prompt is accepted, and the print dialog comes back with zero copies.
    QTest::mouseClick(world.screen.findChild<QPushButton*>("btnStampa"), Qt::LeftButton);
    QCOMPARE(dialogs, 1);
    QVERIFY(!world.folder.exists(QStringLiteral("none.pdf")));
    // The print question was asked on each of the three clicks.
    QCOMPARE(world.shown.size(), 3);
}

void TestFrmStatistiche::hintsAndGuide()
{
    StatisticsWorld world;
    world.openYear(QStringLiteral("2015"));
    TfrmStatistiche& screen = world.screen;
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), QStringLiteral("Grafico statistico degli incassi annuali."));
    const QList<QPair<QWidget*, QString>> hints = {
        {screen.findChild<QPushButton*>("btnBarre"),
         "Visualizza le statistiche degli incassi percepiti sotto forma di grafico a barre "
         "tridimensionali."},
        {screen.findChild<QPushButton*>("btnTorta"),
         "Visualizza le statistiche degli incassi percepiti sotto forma di grafico a torta "
         "tridimensionale."},
        {screen.findChild<QPushButton*>("btnStampa"), "Stampa il grafico corrente."},
        {screen.findChild<QPushButton*>("btnEsci"), "Esci da questo ambiente di lavoro."},
        {screen.findChild<Picture*>("cmdGuida"), "Visualizza la pagina della guida sensibile al contesto."}};
    for (const auto& [command, hint] : hints) {
        // Entering a command writes its hint into panInfo, and moving over the chart clears it, so
        // each hint is checked starting from an empty panel.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(command, &enter);
        QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), hint);
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen.findChild<ChartStats*>("ChartStats"), &move);
        QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), QString());
    }

    QString guideTitle;
    world.onDialog = [&](QDialog* dialog) {
        guideTitle = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        // Returning at once closes the guide.
        return 0;
    };
    clickPicture(screen.findChild<Picture*>("cmdGuida"));
    QCOMPARE(world.dialogsOpened, QList<QString>{QStringLiteral("TfrmGuida")});
    QCOMPARE(guideTitle, QStringLiteral("Applicazione Statistiche Incassi"));
    // The guide's section is built from statisticsParagraphs, which holds four paragraphs.
    QCOMPARE(IncomeGuides::statisticsSection().paragraphs, IncomeGuides::statisticsParagraphs());
    QCOMPARE(IncomeGuides::statisticsParagraphs().size(), 4);
}

QTEST_MAIN(TestFrmStatistiche)
#include "test_frmstatistiche.moc"
