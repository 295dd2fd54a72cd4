#include "core/clock.h"
#include "core/lists/summaryreport.h"

#include <QTest>

namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Nota n. %1").arg(i));
    return lines;
}

QStringList bandLines(const Report& report)
{
    QStringList lines;
    for (const PageLayout& page : report.pages()) {
        if (const ReportObject* band = page.find("txtRiepilogo"); band && !band->text.isEmpty())
            lines += band->text.split(u'\n');
    }
    return lines;
}

} // namespace

class TestSummaryReport : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setForTesting(QDateTime(QDate(2015, 3, 10), QTime(9, 30))); }
    void cleanup() { Clock::setForTesting({}); }
    void templateIsLandscapeA4WithNamedObjects();
    void emptyListPrintsTitleAndFooterOnly();
    void bandGrowsWithItsLines();
    void longListSplitsOverPages();
};

void TestSummaryReport::templateIsLandscapeA4WithNamedObjects()
{
    const PageLayout page = SummaryReport::layoutTemplate();
    QCOMPARE(page.orientation(), QPageLayout::Landscape);
    QCOMPARE(page.paperSizeMm(), QSizeF(297, 210));
    QCOMPARE(page.marginsMm(), QMarginsF(10, 10, 10, 10));
    QCOMPARE(page.find("txtTitolo")->text, "Riepilogo");
    QCOMPARE(page.find("txtTitolo")->rectMm, QRectF(2, 1, 273, 5));
    QCOMPARE(page.find("txtRiepilogo")->style.family, "Courier New");
    // The footer band has the title band's left and right edges.
    QCOMPARE(page.find("txtPagina")->rectMm, QRectF(2, 2, 273, 5));
    QCOMPARE(page.find("txtPagina")->text, "Stampa eseguita in data 10/03/2015");
}

void TestSummaryReport::emptyListPrintsTitleAndFooterOnly()
{
    const Report report = SummaryReport::build("Riepilogo contatti", {});
    QCOMPARE(report.pageCount(), 1);
    const PageLayout& page = report.pages().first();
    QCOMPARE(page.find("txtTitolo")->text, "Riepilogo contatti");
    QVERIFY(bandLines(report).isEmpty());
    QVERIFY(page.find("txtPagina"));
    QCOMPARE(report.title(), "Riepilogo contatti");
}

void TestSummaryReport::bandGrowsWithItsLines()
{
    const Report report = SummaryReport::build("Riepilogo", numberedLines(3));
    QCOMPARE(report.pageCount(), 1);
    const PageLayout& page = report.pages().first();
    const ReportObject* band = page.find("txtRiepilogo");
    const double bandHeight = pixelsToMm(3 * SummaryReport::kLineUnits + SummaryReport::kBandPaddingUnits);
    QVERIFY(qAbs(band->rectMm.height() - bandHeight) < 0.01);
    // The footer follows the band's end.
    QVERIFY(qAbs(page.find("txtPagina")->rectMm.top() - (band->rectMm.bottom() + 2)) < 0.01);
}

void TestSummaryReport::longListSplitsOverPages()
{
    const QStringList lines = numberedLines(300);
    const Report report = SummaryReport::build("Riepilogo note di tintoria emesse", lines);
    QVERIFY(report.pageCount() >= 6);
    QCOMPARE(bandLines(report), lines);
    QVERIFY(report.pages().first().find("txtTitolo"));
    QVERIFY(!report.pages().at(1).find("txtTitolo"));
    QVERIFY(report.pages().last().find("txtPagina"));
    QVERIFY(!report.pages().first().find("txtPagina"));
    for (const PageLayout& page : report.pages()) {
        for (const ReportObject& object : page.objects())
            QVERIFY2(object.rectMm.bottom() <= page.printableRectMm().height() + 1e-6, qPrintable(object.name));
    }
}

QTEST_GUILESS_MAIN(TestSummaryReport)
#include "test_summary_report.moc"
