/*
 * Checks the report engine: PageLayout objects found and changed by name, paper size and margins,
 * a growing text band split over pages with a first-page title, a repeated header and a footer
 * after the band, the renderer placing boxes, lines, text and pictures in millimetres, PDF output,
 * and a page source that reads band lines only as pages are painted. listTemplate and listBand
 * build a landscape list page and a band whose line height fits 53 lines a page, and the expected
 * page counts follow from those numbers.
 */
#include "core/report/pagesource.h"
#include "core/report/report.h"
#include "core/report/reportrenderer.h"

#include "pdftext.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A landscape A4 list page with 10 mm margins: a title on the first page, a page header and a footer after the
// data, as the summary lists print.
PageLayout listTemplate()
{
    PageLayout page(QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    // FirstPage keeps the title on page one only; objects left unmarked repeat on every page.
    page.addText("txtTitolo", QRectF(2, 1, 273, 5), "Riepilogo").placement = Placement::FirstPage;
    page.addText("txtIntestazione", QRectF(2, 1, 273, 5), "Intestazione");
    // AfterBand places the footer below the band's end rather than at its template position.
    page.addText("txtPagina", QRectF(3, 2, 272, 5), "Stampa eseguita").placement = Placement::AfterBand;
    return page;
}

GrowingTextBand listBand(int lines)
{
    GrowingTextBand band;
    band.name = "txtRiepilogo";
    band.xMm = 3;
    band.widthMm = 273;
    // The band starts 8 mm below the printable top on every page and must end by 190 mm, leaving
    // 182 mm for lines.
    band.topMm = 8;
    band.nextPagesTopMm = 8;
    band.bottomMm = 190;
    // 3.3925 mm a line, so 182 / 3.3925 ≈ 53.6 fits 53 whole lines a page.
    band.lineHeightMm = pixelsToMm(12.822);
    // The padding, 2.646 mm, follows the last line of the band's final share.
    band.bottomPaddingMm = pixelsToMm(10);
    band.style.family = "Courier New";
    band.style.pointSize = 8;
    for (int i = 1; i <= lines; ++i)
        band.lines << QStringLiteral("Riga %1").arg(i);
    return band;
}

QStringList bandLinesOf(const PageLayout& page)
{
    const ReportObject* band = page.find("txtRiepilogo");
    // The band's text holds its lines joined by newlines; a missing band gives no lines.
    return band ? band->text.split('\n') : QStringList();
}

QColor pixelAtMm(const QImage& image, double xMm, double yMm, double dpi)
{
    // Truncates to whole pixels: 31 mm at 100 dpi is 31 × 100 / 25.4 ≈ 122.04, so pixel 122.
    return image.pixelColor(int(xMm * dpi / 25.4), int(yMm * dpi / 25.4));
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void objectsAreFoundAndSetByName();
    void paperFollowsOrientationAndMargins();
    void bandSplitsOverPages_data();
    void bandSplitsOverPages();
    void headerRepeatsTitleOnlyOnFirstPage();
    void footerFollowsTheBandOrMovesToANewPage();
    void renderingPlacesBoxesInMillimetres();
    void textIsCutAtItsBoxAndHiddenObjectsDoNotPrint();
    void pictureIsScaledIntoItsBox();
    void multiPagePdfCarriesEveryLineAndProperties();
    void paintingReadsTheLinesOnePageAtATime();
    void unwritablePdfFails();
};

void TestReportLayout::objectsAreFoundAndSetByName()
{
    PageLayout page;
    page.addText("txtA", QRectF(1, 2, 3, 4), "uno");
    page.addPicture("imgB", QRectF(0, 0, 10, 10));
    // Each setter returns true only when an object of that name exists, as the txtZ checks below
    // show.
    QVERIFY(page.setText("txtA", "due"));
    QCOMPARE(page.find("txtA")->text, QStringLiteral("due"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(page.setPicture("imgB", picture));
    QCOMPARE(page.find("imgB")->picture, picture);
    QVERIFY(page.setVisible("txtA", false));
    QVERIFY(!page.find("txtA")->visible);
    // setHeight keeps the top-left corner and the width and changes only the height.
    QVERIFY(page.setHeight("txtA", 9.5));
    QCOMPARE(page.find("txtA")->rectMm, QRectF(1, 2, 3, 9.5));

    QVERIFY(!page.find("txtZ"));
    QVERIFY(!page.setText("txtZ", "x"));
    QVERIFY(!page.setPicture("txtZ", picture));
    QVERIFY(!page.setVisible("txtZ", true));
}

void TestReportLayout::paperFollowsOrientationAndMargins()
{
    PageLayout page(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    QCOMPARE(page.paperSizeMm(), QSizeF(210, 297));
    // The printable rectangle is the paper less the margins, starting at the left and top margins.
    QCOMPARE(page.printableRectMm(), QRectF(10, 10, 190, 277));
    page.setOrientation(QPageLayout::Landscape);
    QCOMPARE(page.paperSizeMm(), QSizeF(297, 210));
    QCOMPARE(page.devicePageLayout().orientation(), QPageLayout::Landscape);
    // The page's margins are not passed on to the device's page layout.
    QCOMPARE(page.devicePageLayout().margins(), QMarginsF());
}

void TestReportLayout::bandSplitsOverPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("perPage");
    // 182 mm of room at 3.3925 mm a line: 53 lines a page.
    QTest::newRow("empty list") << 0 << QList<int>{0};
    QTest::newRow("one line") << 1 << QList<int>{1};
    QTest::newRow("exactly one page") << 53 << QList<int>{53};
    QTest::newRow("one line over") << 54 << QList<int>{53, 1};
    QTest::newRow("hundred lines") << 100 << QList<int>{53, 47};
    QTest::newRow("three pages") << 150 << QList<int>{53, 53, 44};
}

void TestReportLayout::bandSplitsOverPages()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, perPage);

    PageLayout layout = listTemplate();
    // Removing the footer lets the page counts depend on the band alone.
    layout.objects().removeIf([](const ReportObject& o) { return o.placement == Placement::AfterBand; });
    const Report report = Report::withGrowingBand(layout, listBand(lines), "Elenco");
    QCOMPARE(report.title(), QStringLiteral("Elenco"));
    QCOMPARE(report.pageCount(), perPage.size());
    // growingBandPageCount gives the same count from an empty band and the line count only.
    QCOMPARE(Report::growingBandPageCount(layout, listBand(0), lines), report.pageCount());

    QStringList printed;
    for (int i = 0; i < report.pageCount(); ++i) {
        const PageLayout& page = report.pages()[i];
        const ReportObject* band = page.find("txtRiepilogo");
        QVERIFY(band);
        // Splitting an empty text would give one empty line, so an empty share counts as none.
        const QStringList share = band->text.isEmpty() ? QStringList() : bandLinesOf(page);
        QCOMPARE(share.size(), perPage[i]);
        // For example 53 lines from 8 mm end at 8 + 53 × 3.3925 ≈ 187.8 mm, within 190.
        QVERIFY(band->rectMm.top() + share.size() * pixelsToMm(12.822) <= 190 + 1e-6);
        QCOMPARE(band->style.family, QStringLiteral("Courier New"));
        QCOMPARE(band->style.lineSpacingMm, pixelsToMm(12.822));
        printed << share;
    }
    QCOMPARE(printed, listBand(lines).lines);
    // The last share ends with the band's padding.
    const ReportObject* last = report.pages().last().find("txtRiepilogo");
    // For 100 lines the last share is 47 lines: 47 × 3.3925 + 2.646 ≈ 162.1 mm high.
    QCOMPARE(last->rectMm.height(), perPage.last() * pixelsToMm(12.822) + pixelsToMm(10));
}

void TestReportLayout::headerRepeatsTitleOnlyOnFirstPage()
{
    const Report report = Report::withGrowingBand(listTemplate(), listBand(120));
    // 120 lines at 53 a page need three pages: 53, 53 and 14.
    QCOMPARE(report.pageCount(), 3);
    QVERIFY(report.pages()[0].find("txtTitolo"));
    for (int i = 0; i < report.pageCount(); ++i) {
        QVERIFY(report.pages()[i].find("txtIntestazione"));
        QCOMPARE(report.pages()[i].orientation(), QPageLayout::Landscape);
        QVERIFY(i == 0 || !report.pages()[i].find("txtTitolo"));
    }
}

void TestReportLayout::footerFollowsTheBandOrMovesToANewPage()
{
    // 10 lines end at 8 + 10 * 3.3925 + 2.646 mm; the footer is 2 mm below that.
    Report report = Report::withGrowingBand(listTemplate(), listBand(10));
    QCOMPARE(report.pageCount(), 1);
    const double bandEnd = 8 + 10 * pixelsToMm(12.822) + pixelsToMm(10);
    QCOMPARE(report.pages()[0].find("txtPagina")->rectMm, QRectF(3, bandEnd + 2, 272, 5));

    // A full first page leaves 190 - 187.8 mm: no room for a 7 mm footer within the 190 mm printable height.
    report = Report::withGrowingBand(listTemplate(), listBand(53));
    QCOMPARE(report.pageCount(), 2);
    QVERIFY(!report.pages()[0].find("txtPagina"));
    // On the new page the footer sits 2 mm below the band's 8 mm top, as if an empty band ended
    // there.
    QCOMPARE(report.pages()[1].find("txtPagina")->rectMm, QRectF(3, 8 + 2, 272, 5));
    QVERIFY(report.pages()[1].find("txtIntestazione"));

    // The page count prediction also accounts for a footer pushed onto a new page.
    QCOMPARE(Report::growingBandPageCount(listTemplate(), listBand(0), 53), 2);

    // An empty list prints title and footer only.
    report = Report::withGrowingBand(listTemplate(), listBand(0));
    QCOMPARE(report.pageCount(), 1);
    QVERIFY(report.pages()[0].find("txtTitolo"));
    QVERIFY(report.pages()[0].find("txtPagina"));
}

void TestReportLayout::renderingPlacesBoxesInMillimetres()
{
    PageLayout page(QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 5, 10, 5));
    page.addBox("shp", QRectF(20, 30, 40, 10), BoxStyle{Qt::red, QColor()});
    page.addLine("lin", QPointF(0, 100), QPointF(100, 100), Qt::blue, 1);
    const double dpi = 100;
    const QImage image = ReportRenderer::pageImage(page, dpi);
    // The image covers the whole paper: at 100 dpi 297 mm is about 1169 px and 210 mm about 827
    // px.
    QCOMPARE(image.size(), QSize(qRound(297 * dpi / 25.4), qRound(210 * dpi / 25.4)));
    // Box from (30, 35) to (70, 45) on the paper.
    QCOMPARE(pixelAtMm(image, 31, 36, dpi), QColor(Qt::red));
    QCOMPARE(pixelAtMm(image, 69, 44, dpi), QColor(Qt::red));
    QCOMPARE(pixelAtMm(image, 29, 36, dpi), QColor(Qt::white));
    QCOMPARE(pixelAtMm(image, 31, 46, dpi), QColor(Qt::white));
    // The line at y 100 lands at 105 mm on the paper because of the 5 mm top margin.
    QCOMPARE(pixelAtMm(image, 60, 105, dpi), QColor(Qt::blue));
    QCOMPARE(pixelAtMm(image, 60, 107, dpi), QColor(Qt::white));
}

void TestReportLayout::textIsCutAtItsBoxAndHiddenObjectsDoNotPrint()
{
    PageLayout page;
    TextStyle big;
    big.pointSize = 40;
    big.color = Qt::black;
    // Twenty W at 40 pt far exceed the 20 mm box, so any ink to its right would mean the text was
    // not cut.
    page.addText("txtLungo", QRectF(10, 10, 20, 20), "WWWWWWWWWWWWWWWWWWWW", big);
    page.addBox("shpNascosto", QRectF(100, 100, 20, 20), BoxStyle{Qt::red, QColor()});
    page.setVisible("shpNascosto", false);
    const QImage image = ReportRenderer::pageImage(page, 100);

    // Samples the area every 0.25 mm and counts pixels with lightness below 128.
    auto darkPixels = [&](const QRectF& mm) {
        int dark = 0;
        for (double y = mm.top(); y < mm.bottom(); y += 0.25)
            for (double x = mm.left(); x < mm.right(); x += 0.25)
                dark += pixelAtMm(image, x, y, 100).lightness() < 128;
        return dark;
    };
    QVERIFY(darkPixels(QRectF(10, 10, 20, 20)) > 0);
    // From 0.5 mm past the box's right edge onwards no pixel may be dark.
    QCOMPARE(darkPixels(QRectF(30.5, 10, 60, 20)), 0);
    // The hidden red box leaves its place white.
    QCOMPARE(pixelAtMm(image, 110, 110, 100), QColor(Qt::white));
}

void TestReportLayout::pictureIsScaledIntoItsBox()
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    PageLayout page;
    page.addPicture("imgFit", QRectF(10, 10, 40, 40), wide);
    page.addPicture("imgStretch", QRectF(100, 10, 40, 40), wide, PictureFit::Stretch);
    const QImage image = ReportRenderer::pageImage(page, 100);
    // Kept in shape: 40 x 20 mm, centred in its box.
    QCOMPARE(pixelAtMm(image, 30, 30, 100), QColor(Qt::green));
    QCOMPARE(pixelAtMm(image, 30, 18, 100), QColor(Qt::white));
    // The 2:1 picture fitted to the 40 mm box is 20 mm high, leaving 10 mm above and below: 18 mm
    // is above it, 21 mm just inside.
    QCOMPARE(pixelAtMm(image, 11, 21, 100), QColor(Qt::green));
    // Stretched: the whole box.
    QCOMPARE(pixelAtMm(image, 120, 12, 100), QColor(Qt::green));
    QCOMPARE(pixelAtMm(image, 120, 48, 100), QColor(Qt::green));
}

void TestReportLayout::multiPagePdfCarriesEveryLineAndProperties()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("elenco.pdf");
    QVERIFY(ReportRenderer::writePdf(Report::withGrowingBand(listTemplate(), listBand(100)), pdf, "Elenco clienti",
                                     "Riepilogo dati"));
    const QString info = pdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Title:\\s+Elenco clienti\\n")));
    QVERIFY(info.contains(QRegularExpression("Creator:\\s+Brisella\\n")));
    // The subject travels in the document's XMP metadata.
    QVERIFY(pdfTool("pdfinfo", {"-meta", pdf})
                .contains("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">"
                          "Riepilogo dati</rdf:li>"));
    const QString text = pdfText(pdf);
    // The title prints only on page one, the header on both pages and the footer once, after the
    // band.
    QCOMPARE(text.count("Riepilogo"), 1);
    QCOMPARE(text.count("Intestazione"), 2);
    QCOMPARE(text.count("Stampa eseguita"), 1);
    for (int i = 1; i <= 100; ++i)
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\bRiga %1\\b").arg(i))),
                 qPrintable(QString::number(i)));
    // Printed lines keep their order across the page break.
    QVERIFY(text.indexOf("Riga 53\n") < text.indexOf("Riga 54\n"));
}

// A long band is printed without holding its lines: each page reads its own lines just before it is
// painted, every line once, and a stopped print reads no further.
void TestReportLayout::paintingReadsTheLinesOnePageAtATime()
{
    constexpr qsizetype kLines = 2000;
    const QStringList held = listBand(int(kLines)).lines;
    QList<qsizetype> read;
    // The reader returns the line at an index and records each index, so the test sees when and in
    // what order lines are read.
    const PageSource pages = growingBandPages(listTemplate(), listBand(0), kLines, [&](qsizetype index) {
        read.append(index);
        return held.at(index);
    });
    const Report whole = Report::withGrowingBand(listTemplate(), listBand(int(kLines)));
    // The page count and paper are known before any line has been read.
    QCOMPARE(pages.pageCount(), whole.pageCount());
    QCOMPARE(pages.paper(3).paperSizeMm(), QSizeF(297, 210));
    QVERIFY(read.isEmpty());

    QBuffer output;
    output.open(QIODevice::WriteOnly);
    QPdfWriter writer(&output);
    qsizetype linesBeforePage = 0;
    // The callback runs before each page with the number of pages done, and returning false stops
    // the print.
    const bool painted = ReportRenderer::paint(pages, writer, 1, [&](int done, int) {
        // Before page `done`, exactly the lines of the pages already painted have been read.
        if (done > 0)
            linesBeforePage += bandLinesOf(whole.pages().at(done - 1)).size();
        return read.size() == linesBeforePage;
    });
    QVERIFY(painted);
    QCOMPARE(read.size(), kLines);
    for (qsizetype i = 0; i < kLines; ++i)
        QCOMPARE(read.at(i), i);

    read.clear();
    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    QPdfWriter stoppedWriter(&stopped);
    // Returning false once two pages are done stops before page three, so paint fails and only the
    // first two pages' lines were read.
    QVERIFY(!ReportRenderer::paint(pages, stoppedWriter, 1, [](int done, int) { return done < 2; }));
    QCOMPARE(read.size(), bandLinesOf(whole.pages().at(0)).size() + bandLinesOf(whole.pages().at(1)).size());
}

void TestReportLayout::unwritablePdfFails()
{
    QTemporaryDir dir;
    const QString missingFolder = dir.filePath("manca/elenco.pdf");
    // A path inside a missing folder fails and leaves no file behind.
    QVERIFY(!ReportRenderer::writePdf(Report(PageLayout()), missingFolder, "t", "s"));
    QVERIFY(!QFile::exists(missingFolder));
    // A report with no pages fails as well.
    QVERIFY(!ReportRenderer::writePdf(Report(), dir.filePath("vuoto.pdf"), "t", "s"));
}

QTEST_MAIN(TestReportLayout)
#include "test_report_layout.moc"
