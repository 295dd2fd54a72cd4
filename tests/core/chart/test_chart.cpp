/*
 * Tests the monthly income chart. MonthlyIncome::chart turns twelve monthly values into ChartData,
 * ChartGeometry lays out bars or a pie for an area and a resolution, and ChartPainter paints the
 * chart on screen or into a PDF. Most tests take positions from the geometry (bar fronts, slice
 * angles, mark boxes, section rectangles) and sample the pixels of an image painted from the same
 * data and size, so painter and geometry must share one layout. Marks are the value labels; they
 * must not overlap, leave their area or sit on the pie.
 */
#include "core/chart/chart.h"
#include "core/chart/chartstyle.h"
#include "core/notes/monthlyincome.h"

#include "../report/pdftext.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Months are numbered 1 to 12 and moved to 0-based slots. Months not given stay zero.
ChartData monthsWith(std::initializer_list<std::pair<int, double>> values, const QString& year = {})
{
    std::array<double, 12> months{};
    for (auto [month, value] : values)
        months[size_t(month - 1)] = value;
    return MonthlyIncome::chart(months, year);
}

// The chart painted on a white image of the given size, as the screen or a test file would show it.
QImage rendered(const ChartData& data, ChartKind kind, const QSize& size = QSize(1340, 470))
{
    // ARGB32 makes pixel() return opaque 0xFFrrggbb values, the form the colour comparisons
    // expect.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartPainter::paint(painter, QRectF(QPointF(0, 0), size), data, kind);
    painter.end();
    // Kept for a look when asked for.
    if (const QByteArray folder = qgetenv("BRISELLA_CHART_PICTURES"); !folder.isEmpty()) {
        // The picture is named after the data row, or the test function when there is none, and
        // the size.
        image.save(QString::fromLocal8Bit(folder) +
                   QStringLiteral("/%1-%2x%3.png")
                       .arg(QTest::currentDataTag() ? QTest::currentDataTag() : QTest::currentTestFunction())
                       .arg(size.width())
                       .arg(size.height()));
    }
    return image;
}

ChartGeometry geometryOf(const ChartData& data, ChartKind kind, const QSize& size = QSize(1340, 470))
{
    // The default size and 96 dpi match rendered, so geometry positions land on the painted
    // pixels.
    return ChartGeometry(data, kind, QRectF(QPointF(0, 0), size), 96);
}

QRgb colourAt(const QImage& image, const QPointF& point)
{
    // toPoint rounds to the nearest pixel.
    return image.pixel(point.toPoint());
}

bool overlaps(const QList<ChartMark>& marks)
{
    // Every pair is compared once; the first intersecting pair ends the search.
    for (qsizetype i = 0; i < marks.size(); ++i)
        for (qsizetype j = i + 1; j < marks.size(); ++j)
            if (marks[i].box.intersects(marks[j].box))
                return true;
    return false;
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void barsShowEachMonthInItsColour();
    void zeroMonthsDrawNoSlab();
    void valuesGroupTheirThousands_data();
    void valuesGroupTheirThousands();
    void tallestBarLeavesRoomAbove_data();
    void tallestBarLeavesRoomAbove();
    void monthLabelsShortenedAllTogether_data();
    void monthLabelsShortenedAllTogether();
    void paleBarsHaveAVisibleEdge();
    void pieSlicesInTheirColours();
    void smallSlicesKeepTheirMarksApart_data();
    void smallSlicesKeepTheirMarksApart();
    void pieMarksStayOffTheBody_data();
    void pieMarksStayOffTheBody();
    void emptyPie();
    void everyPartInsideItsArea_data();
    void everyPartInsideItsArea();
    void printedPages();
};

void TestChart::barsShowEachMonthInItsColour()
{
    // A May-only archive: May's bar, pale green, stands above April's.
    const ChartData data = monthsWith({{5, 20}});
    const QImage image = rendered(data, ChartKind::Bars);
    const ChartGeometry geometry = geometryOf(data, ChartKind::Bars);
    // Bars are indexed from 0, so index 4 is May and index 3 is April.
    const QRectF may = geometry.barFront(4);
    const QRectF april = geometry.barFront(3);
    QVERIFY(may.height() > april.height());
    // The front face is painted in the month's own opaque colour.
    QCOMPARE(colourAt(image, may.center()), QRgb(0xFFC0DCC0));
    // May's top face is a lighter shade of the same colour, its side a darker one.
    const QColor top(
        colourAt(image, QPointF(may.center().x() + geometry.depth().x() / 2, may.top() + geometry.depth().y() / 2)));
    QVERIFY(top.lightness() > QColor(0xC0DCC0).lightness());
    const QColor side(colourAt(image, QPointF(may.right() + geometry.depth().x() / 2, may.center().y())));
    QVERIFY(side.lightness() < QColor(0xC0DCC0).lightness());

    // Every month with a value shows its colour on its bar.
    ChartData all = monthsWith({});
    for (int month = 0; month < 12; ++month)
        all.points[month].value = 100 + 50 * month;
    const QImage full = rendered(all, ChartKind::Bars);
    const ChartGeometry fullGeometry = geometryOf(all, ChartKind::Bars);
    for (int month = 0; month < 12; ++month) {
        QCOMPARE(colourAt(full, fullGeometry.barFront(month).center()), all.points.at(month).colour.rgba());
        // Marks come in month order, one for each bar.
        QCOMPARE(fullGeometry.marks().at(month).text, QString::number(100 + 50 * month));
    }
    QVERIFY(!overlaps(fullGeometry.marks()));
    // A value axis of round steps that holds the tallest bar.
    QCOMPARE(fullGeometry.axisMaximum(), 800.0);
    QCOMPARE(fullGeometry.axisStep(), 200.0);
}

void TestChart::zeroMonthsDrawNoSlab()
{
    const ChartData data = monthsWith({{2, 300}});
    const ChartGeometry geometry = geometryOf(data, ChartKind::Bars);
    const QImage image = rendered(data, ChartKind::Bars);
    for (int month = 0; month < 12; ++month) {
        if (month == 1)
            continue;
        const QRectF front = geometry.barFront(month);
        QCOMPARE(front.height(), 0.0);
        // Zero months still get a "0" mark in the bar chart.
        QCOMPARE(geometry.marks().at(month).text, QStringLiteral("0"));
        // Where a slab would lie, the floor shows.
        const QPointF floor = front.center() + geometry.depth() / 2;
        QCOMPARE(QColor(colourAt(image, floor)), QColor(0xD3, 0xDA, 0xE3));
    }
    // Even with every month zero there are twelve points and the axis maximum stays above zero.
    QVERIFY(monthsWith({}).points.size() == 12 && geometryOf(monthsWith({}), ChartKind::Bars).axisMaximum() > 0);
}

// Marks and axis group the thousands the Italian way.
void TestChart::valuesGroupTheirThousands_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("units") << 0.0 << "0";
    QTest::newRow("hundreds") << 950.0 << "950";
    // Thousands are grouped with dots and decimals follow a comma. Whole values show no decimals;
    // others show two places.
    QTest::newRow("thousands") << 279930.0 << "279.930";
    QTest::newRow("a thousand") << 1000.0 << "1.000";
    QTest::newRow("millions") << 1234567.0 << "1.234.567";
    QTest::newRow("decimals") << 1234.5 << "1.234,50";
    QTest::newRow("negative") << -2500.0 << "-2.500";
}

void TestChart::valuesGroupTheirThousands()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(ChartStyle::valueText(value), text);
}

// The tallest bar never reaches the top of the walls, even when it lands on a gridline.
void TestChart::tallestBarLeavesRoomAbove_data()
{
    QTest::addColumn<double>("tallest");
    QTest::newRow("on a gridline") << 800.0;
    QTest::newRow("just under a gridline") << 799.0;
    QTest::newRow("a year's income") << 279930.0;
    QTest::newRow("one euro") << 1.0;
}

void TestChart::tallestBarLeavesRoomAbove()
{
    QFETCH(double, tallest);
    const ChartData data = monthsWith({{1, tallest / 2}, {7, tallest}});
    const ChartGeometry geometry = geometryOf(data, ChartKind::Bars);
    // The axis must leave at least 4% of headroom. For 800 it must reach 832 or more, so it cannot
    // stop at the 800 gridline.
    QVERIFY(geometry.axisMaximum() >= tallest * 1.04);
    // Index 6 is July, the tallest bar. Screen y grows downward, so a larger top lies lower, below
    // the top of the walls.
    QVERIFY(geometry.barFront(6).top() > geometry.frontPlane().top());
}

// The month names under the bars are all whole or all cut to three letters, never a mix.
void TestChart::monthLabelsShortenedAllTogether_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    // At 1340 pixels every full month name fits; at 600 all are cut to three letters.
    QTest::newRow("wide") << 1340 << true;
    QTest::newRow("narrow") << 600 << false;
}

void TestChart::monthLabelsShortenedAllTogether()
{
    QFETCH(int, width);
    QFETCH(bool, whole);
    const ChartData data = monthsWith({{3, 410}});
    const QStringList labels = geometryOf(data, ChartKind::Bars, QSize(width, 420)).barLabels();
    QCOMPARE(labels.size(), 12);
    for (int month = 0; month < 12; ++month) {
        const QString name = data.points.at(month).label;
        QCOMPARE(labels.at(month), whole ? name : name.left(3));
    }
}

// Settembre's very pale blue bar is framed by an edge that stands out on white.
void TestChart::paleBarsHaveAVisibleEdge()
{
    const ChartData data = monthsWith({{9, 500}});
    const ChartGeometry geometry = geometryOf(data, ChartKind::Bars);
    const QImage image = rendered(data, ChartKind::Bars);
    const QRectF bar = geometry.barFront(8);
    int darkest = 255;
    // Five pixels across the bar's left edge are scanned at mid-height for the darkest, on Qt's
    // 0–255 lightness scale.
    for (int x = int(bar.left()) - 2; x <= int(bar.left()) + 2; ++x)
        darkest = std::min(darkest, QColor(image.pixel(x, int(bar.center().y()))).lightness());
    QVERIFY2(darkest < 140, qPrintable(QString::number(darkest)));
}

void TestChart::pieSlicesInTheirColours()
{
    const ChartData may = monthsWith({{5, 20}});
    const ChartGeometry whole = geometryOf(may, ChartKind::Pie);
    // sliceCentre is empty for a month of zero, so April has no slice.
    QCOMPARE(colourAt(rendered(may, ChartKind::Pie), *whole.sliceCentre(4)), QRgb(0xFFC0DCC0));
    QVERIFY(!whole.sliceCentre(3));
    // Unlike bars, the pie gives no mark to zero months.
    QCOMPARE(whole.marks().size(), 1);
    QCOMPARE(whole.marks().first().text, QStringLiteral("20"));

    const ChartData three = monthsWith({{1, 300}, {6, 200}, {10, 100}});
    const ChartGeometry geometry = geometryOf(three, ChartKind::Pie);
    const QImage image = rendered(three, ChartKind::Pie);
    for (int month : {1, 6, 10})
        QCOMPARE(colourAt(image, *geometry.sliceCentre(month - 1)), three.points.at(month - 1).colour.rgba());
    // Half of the pie is January's, clockwise from twelve o'clock.
    QCOMPARE(geometry.sliceStart(0), 90.0);
    QCOMPARE(geometry.sliceSpan(0), -180.0);
    QCOMPARE(geometry.sliceStart(5), -90.0);
    // The rim under the front of the pie is a shade of the slice in front.
    const QRectF ellipse = geometry.pieEllipse();
    // The sample lies a tenth of the width left of centre, halfway down the rim. June spans from
    // -90 to -210 degrees, so it covers the front just left of centre.
    const QColor rim(colourAt(
        image, QPointF(ellipse.center().x() - ellipse.width() * 0.1, ellipse.bottom() + geometry.rimHeight() / 2)));
    // June's (yellow) rim: red and green, darker than the top.
    QVERIFY(rim.red() > 2 * rim.blue() && rim.green() > 2 * rim.blue());
    QVERIFY(rim.lightness() < QColor(0xFFFF00).lightness());
}

void TestChart::smallSlicesKeepTheirMarksApart_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("screen") << 1340 << 470;
    QTest::newRow("small window") << 800 << 360;
}

void TestChart::smallSlicesKeepTheirMarksApart()
{
    QFETCH(int, width);
    QFETCH(int, height);
    // One big month and eleven tiny ones: their marks would pile up on each other where they point.
    ChartData data = monthsWith({{1, 100000}});
    // February to December get the values 1 to 11, beside January's 100000.
    for (int month = 1; month < 12; ++month)
        data.points[month].value = month;
    const QSize size(width, height);
    // Painting here only keeps a picture when asked for; the checks below use the geometry alone.
    rendered(data, ChartKind::Pie, size);
    const ChartGeometry geometry = geometryOf(data, ChartKind::Pie, size);
    QCOMPARE(geometry.marks().size(), 12);
    QVERIFY(!overlaps(geometry.marks()));
    // Every mark stays inside the whole image.
    for (const ChartMark& mark : geometry.marks())
        QVERIFY(QRectF(QPointF(0, 0), size).contains(mark.box));
}

// However the slices fall, no value mark sits on the pie: neither on its top nor on its 3-D wall.
void TestChart::pieMarksStayOffTheBody_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("a year") << QList<double>{1200, 800, 15, 0, 2300, 940, 600, 300, 450, 700, 1500, 2100};
    QTest::newRow("two halves") << QList<double>{0, 0, 0, 0, 0, 500, 500, 0, 0, 0, 0, 0};
    QTest::newRow("front slices") << QList<double>{10, 10, 10, 10, 10, 300, 300, 300, 10, 10, 10, 10};
    QTest::newRow("one big, eleven small") << QList<double>{100000, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void TestChart::pieMarksStayOffTheBody()
{
    QFETCH(QList<double>, values);
    ChartData data = monthsWith({});
    for (int month = 0; month < 12; ++month)
        data.points[month].value = values.at(month);
    for (const QSize size : {QSize(1340, 470), QSize(800, 360)}) {
        rendered(data, ChartKind::Pie, size);
        const ChartGeometry geometry = geometryOf(data, ChartKind::Pie, size);
        const QPainterPath body = geometry.pieBody();
        for (const ChartMark& mark : geometry.marks())
            QVERIFY2(!body.intersects(mark.box), qPrintable(mark.text));
        QVERIFY(!overlaps(geometry.marks()));
    }
}

void TestChart::emptyPie()
{
    const ChartData data = monthsWith({});
    const ChartGeometry geometry = geometryOf(data, ChartKind::Pie);
    QVERIFY(geometry.marks().isEmpty());
    const QImage image = rendered(data, ChartKind::Pie);
    // A grey disc rather than nothing.
    QCOMPARE(colourAt(image, geometry.pieEllipse().center() + QPointF(geometry.pieEllipse().width() / 4, 0)),
             QRgb(0xFFD9DDE3));
}

void TestChart::everyPartInsideItsArea_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bars") << int(ChartKind::Bars);
    QTest::newRow("pie") << int(ChartKind::Pie);
}

void TestChart::everyPartInsideItsArea()
{
    QFETCH(int, kind);
    const ChartData data = monthsWith({{1, 1200}, {2, 800}, {3, 15}, {5, 2300}, {12, 940}});
    for (const QSize size : {QSize(1340, 470), QSize(3508, 2480)}) {
        const QRectF area(QPointF(0, 0), size);
        // The larger size is an A4 landscape page at 300 dpi, as printing would lay it out.
        const ChartGeometry geometry(data, ChartKind(kind), area, size.width() > 2000 ? 300 : 96);
        for (const QRectF& part :
             {geometry.titleRect(), geometry.plotRect(), geometry.legendRect(), geometry.footRect()})
            QVERIFY(area.contains(part));
        // Title, plot, legend and foot are stacked top to bottom without overlap. The legend may
        // reach half a pixel into the foot.
        QVERIFY(geometry.titleRect().bottom() <= geometry.plotRect().top());
        QVERIFY(geometry.plotRect().bottom() <= geometry.legendRect().top());
        QVERIFY(geometry.legendRect().bottom() <= geometry.footRect().top() + 0.5);
        for (const ChartMark& mark : geometry.marks())
            QVERIFY(geometry.plotRect().contains(mark.box));
        QVERIFY(!overlaps(geometry.marks()));
        for (int i = 0; i < 12; ++i)
            QVERIFY(geometry.legendRect().contains(geometry.legendLabel(i)));
    }
}

void TestChart::printedPages()
{
    QTemporaryDir folder;
    const ChartData data = monthsWith({{3, 410}, {5, 20}}, QStringLiteral("2015"));
    QCOMPARE(MonthlyIncome::printName(data), QStringLiteral("Statistiche incassi percepiti - Anno 2015"));
    for (ChartKind kind : {ChartKind::Bars, ChartKind::Pie}) {
        const QString path =
            folder.filePath(kind == ChartKind::Bars ? QStringLiteral("bars.pdf") : QStringLiteral("pie.pdf"));
        QVERIFY(ChartPainter::writePdf(path, data, kind));
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // "/Type /Pages" also contains "/Type /Page", so subtracting its count leaves the single
        // pages: exactly one.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
        // The printed page names the year it is of.
        QVERIFY(pdfText(path).contains(QStringLiteral("Anno 2015")));
        if (const QByteArray keep = qgetenv("BRISELLA_CHART_PICTURES"); !keep.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(keep) + QLatin1Char('/') + QFileInfo(path).fileName());
    }
    // writePdf returns false when the target folder does not exist.
    QVERIFY(!ChartPainter::writePdf(folder.filePath(QStringLiteral("missing/folder/x.pdf")), data, ChartKind::Bars));
}

// Unlike the backup tests, this one uses the full test main, since it paints with QPainter and
// writes PDFs.
QTEST_MAIN(TestChart)
#include "test_chart.moc"
