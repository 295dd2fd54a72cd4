/*
 * Tests how SummaryReport lays a list of text lines onto landscape pages. Each page has a title
 * band, a "txtRiepilogo" band holds the lines, a "txtPagina" footer follows the last line, and a
 * "txtNumeroPagina" object numbers the page. The tests build reports from plain lines and check
 * the band and footer geometry, the splitting across pages, and that pageCount(n) predicts build()
 * from the line count alone. They also check that the band falls back to a fixed-pitch font, and
 * that pages() fed from a ListRows gives the same pages as build() fed the same texts. init pins
 * Clock before every test so the footer's print date is fixed, and cleanup clears it afterwards.
 */
#include "core/clock.h"
#include "core/lists/listrows.h"
#include "core/lists/summaryreport.h"
#include "core/report/reportrenderer.h"

#include <QFontMetricsF>

#include <QTest>

namespace {

// Lines are numbered from 1 so each is distinct, which lets a comparison catch lost, repeated or
// reordered lines. A count of 0 gives an empty list.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("Nota n. %1").arg(i));
    return lines;
}

// Joins every page's band text, split at newlines, into one list. An absent or empty band is
// skipped because splitting an empty string would give one empty line, so an empty report yields
// an empty list rather than {""}.
QStringList bandLines(const Report& report)
{
    QStringList lines;
    for (const PageLayout& page : report.pages()) {
        if (const ReportObject* band = page.find("txtRiepilogo"); band && !band->text.isEmpty())
            lines += band->text.split(u'\n');
    }
    return lines;
}

// Compares field by field, so a failure names the field that differs.
void compareObjects(const ReportObject& actual, const ReportObject& expected)
{
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.kind, expected.kind);
    QCOMPARE(actual.rectMm, expected.rectMm);
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.placement, expected.placement);
    QCOMPARE(actual.visible, expected.visible);
    QCOMPARE(actual.style.family, expected.style.family);
    QCOMPARE(actual.style.pointSize, expected.style.pointSize);
    QCOMPARE(actual.style.bold, expected.style.bold);
    QCOMPARE(actual.style.alignment, expected.style.alignment);
    QCOMPARE(actual.style.lineSpacingMm, expected.style.lineSpacingMm);
    QCOMPARE(actual.box.fill, expected.box.fill);
    QCOMPARE(actual.box.frame, expected.box.frame);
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
    void everyPageHasTitleAndNumber_data();
    void everyPageHasTitleAndNumber();
    void linesKeepAFixedPitchWithoutTheirFont();
    void pagesFromRowsAreThePagesOfTheLines_data();
    void pagesFromRowsAreThePagesOfTheLines();
};

void TestSummaryReport::templateIsLandscapeA4WithNamedObjects()
{
    // A4 landscape is 297 x 210 mm, so 10 mm margins leave a printable area of 277 x 190 mm; the
    // title band runs from x = 2 to 2 + 273 = 275 mm, inside that width.
    const PageLayout page = SummaryReport::layoutTemplate();
    QCOMPARE(page.orientation(), QPageLayout::Landscape);
    QCOMPARE(page.paperSizeMm(), QSizeF(297, 210));
    QCOMPARE(page.marginsMm(), QMarginsF(10, 10, 10, 10));
    QCOMPARE(page.find("txtTitolo")->text, "Riepilogo");
    QCOMPARE(page.find("txtTitolo")->rectMm, QRectF(2, 1, 273, 5));
    QCOMPARE(page.find("txtRiepilogo")->style.family, "Courier New");
    // The footer band has the title band's left and right edges.
    QCOMPARE(page.find("txtPagina")->rectMm, QRectF(2, 2, 273, 5));
    // The footer's date comes from the pinned clock in day/month/year form.
    QCOMPARE(page.find("txtPagina")->text, "Stampa eseguita in data 10/03/2015");
}

void TestSummaryReport::emptyListPrintsTitleAndFooterOnly()
{
    // Even with no lines there is one page, and the given title appears both in the title band and
    // as the report's title.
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
    // Expected height is three line pitches plus the band padding, converted from units to mm; the
    // 0.01 mm tolerance absorbs floating-point error from that conversion.
    const double bandHeight = pixelsToMm(3 * SummaryReport::kLineUnits + SummaryReport::kBandPaddingUnits);
    QVERIFY(qAbs(band->rectMm.height() - bandHeight) < 0.01);
    // The footer follows the band's end.
    QVERIFY(qAbs(page.find("txtPagina")->rectMm.top() - (band->rectMm.bottom() + 2)) < 0.01);
}

void TestSummaryReport::longListSplitsOverPages()
{
    // With 300 distinct lines, bandLines equal to the input proves that no line is dropped or
    // repeated at a page break.
    const QStringList lines = numberedLines(300);
    const Report report = SummaryReport::build("Riepilogo note di tintoria emesse", lines);
    QVERIFY(report.pageCount() >= 6);
    QCOMPARE(bandLines(report), lines);
    // The footer appears only after the last line, so it is on the last page and absent from the
    // first.
    QVERIFY(report.pages().last().find("txtPagina"));
    QVERIFY(!report.pages().first().find("txtPagina"));
    // Object rectangles are compared against the printable height, which holds only when they are
    // measured from the top of the printable area; the 1e-6 tolerance allows for rounding.
    for (const PageLayout& page : report.pages()) {
        for (const ReportObject& object : page.objects())
            QVERIFY2(object.rectMm.bottom() <= page.printableRectMm().height() + 1e-6, qPrintable(object.name));
    }
}

// Every page is headed by the title band, the lines start under it, and the foot of each page gives its
// number among all the pages; the page count is known from the number of lines alone.
void TestSummaryReport::everyPageHasTitleAndNumber_data()
{
    // Rows pair a line count with the expected page count; 51 lines need a second page even though
    // the rows below expect 40 lines to fit on one.
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one page") << 40 << 1;
    QTest::newRow("a full first page pushes the footer over") << 51 << 2;
    QTest::newRow("several pages") << 300 << 6;
}

void TestSummaryReport::everyPageHasTitleAndNumber()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    const Report report = SummaryReport::build("Riepilogo note di tintoria emesse", numberedLines(lines));
    QCOMPARE(report.pageCount(), pages);
    // pageCount must give the same answer from the number alone as build() does after laying out
    // the lines.
    QCOMPARE(SummaryReport::pageCount(lines), pages);
    for (int i = 0; i < report.pageCount(); ++i) {
        const PageLayout& page = report.pages().at(i);
        QCOMPARE(page.find("txtTitolo")->text, "Riepilogo note di tintoria emesse");
        const ReportObject* number = page.find("txtNumeroPagina");
        QVERIFY(number);
        // Page numbers are 1-based and the total is the same on every page.
        QCOMPARE(number->text, QStringLiteral("Pagina %1 di %2").arg(i + 1).arg(pages));
        if (const ReportObject* band = page.find("txtRiepilogo")) {
            QVERIFY(band->rectMm.top() >= page.find("txtTitolo")->rectMm.bottom());
            // A band of n lines holds n - 1 newlines, so this checks that the top of the band's
            // last line lies above the page number.
            QVERIFY(band->rectMm.top() + band->text.count(u'\n') * pixelsToMm(SummaryReport::kLineUnits) <
                    number->rectMm.top());
        }
        // When a page carries the footer, the footer must end above the page number.
        if (const ReportObject* footer = page.find("txtPagina"))
            QVERIFY(footer->rectMm.bottom() <= number->rectMm.top());
    }
}

// Where the machine has no Courier-compatible font, the lines print in another fixed-pitch font, so their
// columns stay lined up.
void TestSummaryReport::linesKeepAFixedPitchWithoutTheirFont()
{
    // Keeps the band's size and weight but gives it a family name that is not expected to exist,
    // so fontOf must fall back; equal advances for ten narrow and ten wide letters show the
    // fallback is fixed-pitch.
    TextStyle style = SummaryReport::layoutTemplate().find("txtRiepilogo")->style;
    style.family = QStringLiteral("Brisella Missing Typewriter");
    const QFontMetricsF metrics(ReportRenderer::fontOf(style));
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiiiiiiiii")),
             metrics.horizontalAdvance(QStringLiteral("MMMMMMMMMM")));
}

// A list printed from its rows, with a heading before them and totals after, gives the very pages of the
// same lines held as texts: the same page breaks, titles, page numbers and footer.
void TestSummaryReport::pagesFromRowsAreThePagesOfTheLines_data()
{
    // before and after are texts printed around the rows; the heading ends with an empty string,
    // which prints as a blank line.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QStringList heading{"ROSSI MARIO", "Note dell'anno: 3    Note di tutti gli anni: 9", QString()};
    const QStringList totals{"- - - - - - - - - - - - - - - -", "TOTALE IMPORTI INCASSATI:  \u20AC 12,50"};
    QTest::newRow("empty list") << 0 << QStringList() << QStringList();
    QTest::newRow("only the totals") << 0 << QStringList() << totals;
    QTest::newRow("footer pushed to a page of its own") << 51 << QStringList() << QStringList();
    QTest::newRow("several pages with heading") << 300 << heading << QStringList();
    // 153 rows followed by the totals make the totals cross a page break.
    QTest::newRow("several pages with totals across a break") << 153 << QStringList() << totals;
}

void TestSummaryReport::pagesFromRowsAreThePagesOfTheLines()
{
    QFETCH(int, rows);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    // Each row gets a suffix with an accented letter and a euro sign, so the row texts carry
    // non-ASCII characters through both paths.
    ListRows listRows(LineOrder::File);
    const QStringList listed = numberedLines(rows);
    for (int i = 0; i < rows; ++i)
        listRows.appendLine(i + 1, listed.at(i) + QStringLiteral("   à € 1,50"));
    const QString title = "Riepilogo note di tintoria emesse";

    // pages() gets the rows through a pointer to listRows, while expected is built from the
    // concatenated texts, so both paths see the same lines in the same order.
    const PageSource pages = SummaryReport::pages(title, {before, &listRows, after});
    const Report expected = SummaryReport::build(title, before + listRows.lines() + after);
    QCOMPARE(pages.title(), expected.title());
    QCOMPARE(pages.pageCount(), expected.pageCount());
    // The page count covers the heading and totals lines as well as the rows.
    QCOMPARE(pages.pageCount(), SummaryReport::pageCount(before.size() + rows + after.size()));
    for (int i = 0; i < pages.pageCount(); ++i) {
        // page(i) returns a PageLayout by value, which is compared object by object, in order,
        // with build()'s page at the same index.
        const PageLayout page = pages.page(i);
        const PageLayout& wanted = expected.pages().at(i);
        QCOMPARE(page.orientation(), wanted.orientation());
        QCOMPARE(page.marginsMm(), wanted.marginsMm());
        QCOMPARE(page.objects().size(), wanted.objects().size());
        for (qsizetype o = 0; o < page.objects().size(); ++o)
            compareObjects(page.objects().at(o), wanted.objects().at(o));
    }
}

// QTEST_MAIN rather than the GUI-less variant, because QFontMetricsF needs a QGuiApplication.
QTEST_MAIN(TestSummaryReport)
#include "test_summary_report.moc"
