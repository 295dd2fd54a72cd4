/*
 * Draws a chart described by ChartData onto any QPainter, either as 3D bars or as a tilted pie,
 * and can repeat it on paged devices or write it to a PDF. ChartPainter::paint builds one
 * ChartGeometry from the data, the target rectangle and the device resolution. Every helper reads
 * its positions, sizes and angles from that geometry, so the painting code does no layout of its
 * own. Titles are painted first, then the bars or the pie, then the legend. Marks (value boxes)
 * are painted after their bars or slices so they sit on top. paintPages repeats the same picture
 * on each page of a paged device, and writePdf sets up an A4 landscape PDF writer and paints one
 * page.
 */
#include "core/chart/chart.h"
#include "core/chart/chartstyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

using ChartStyle::font;
using ChartStyle::mixed;

const QColor kTitleColour(0x1F, 0x3A, 0x5F);
const QColor kFootColour(0x37, 0x47, 0x4F);
const QColor kWallFrame(0x8A, 0x96, 0xA6);
const QColor kGridColour(0xB8, 0xC2, 0xCF);
const QColor kMarkFill(0xFF, 0xFF, 0xE1);
const QColor kMarkFrame(0x80, 0x80, 0x80);
const QColor kEmptyPie(0xD9, 0xDD, 0xE3);

constexpr double kPageMarginMm = 10;
// Lightness on Qt's 0-255 scale above which the first darker shade is still too pale, so a
// stronger darkening is used instead.
constexpr int kPaleOutlineLightness = 120;

// The edge of a bar, slice or swatch: a darker shade of its colour, dark enough for the palest colours
// (Settembre's very pale blue) to stand out on white.
QColor outlineOf(const QColor& colour)
{
    // The colour is first mixed 45% towards black; when that shade's lightness is still above the
    // threshold, a 60% mix is returned instead.
    const QColor shade = mixed(colour, Qt::black, 0.45);
    return shade.lightness() > kPaleOutlineLightness ? mixed(colour, Qt::black, 0.6) : shade;
}

QPen thinPen(const QColor& colour, const ChartGeometry& geometry)
{
    // The width grows with resolution so lines look alike on screen and on paper: at 96 dpi it
    // stays at the 1-pixel floor, and at 300 dpi it is about 2.7 pixels.
    QPen pen(colour, std::max(1.0, geometry.dotsPerInch() / 110.0));
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPolygonF parallelogram(const QPointF& a, const QPointF& b, const QPointF& depth)
{
    // Corners in drawing order are a, b, then b and a pushed back by the depth vector, giving the
    // side face of a box whose front edge runs from a to b.
    return QPolygonF({a, b, b + depth, a + depth});
}

void paintMark(QPainter& painter, const ChartGeometry& geometry, const QRectF& box, const QString& text)
{
    painter.setPen(thinPen(kMarkFrame, geometry));
    painter.setBrush(kMarkFill);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
}

void paintMarks(QPainter& painter, const ChartGeometry& geometry, bool leaders)
{
    painter.setFont(font(geometry.pointSize(ChartStyle::kMarkPoints), false, geometry.dotsPerInch()));
    for (const ChartMark& mark : geometry.marks()) {
        if (leaders) {
            // A box to the right of its anchor gets the leader at its left edge, otherwise at its
            // right edge, so the line never crosses the box; the line ends at the box's vertical
            // middle.
            const bool right = mark.box.left() >= mark.anchor.x();
            const QPointF end(right ? mark.box.left() : mark.box.right(), mark.box.center().y());
            painter.setPen(thinPen(kMarkFrame, geometry));
            painter.drawLine(mark.anchor, end);
        }
        paintMark(painter, geometry, mark.box, mark.text);
    }
}

void paintTexts(QPainter& painter, const ChartGeometry& geometry, const ChartData& data)
{
    const double dpi = geometry.dotsPerInch();
    painter.setFont(font(geometry.pointSize(ChartStyle::kTitlePoints), true, dpi));
    painter.setPen(kTitleColour);
    painter.drawText(geometry.titleRect(), Qt::AlignCenter, data.title);
    // The subtitle is optional, while the foot line is drawn even when its text is empty.
    if (!data.subtitle.isEmpty()) {
        painter.setFont(font(geometry.pointSize(ChartStyle::kSubtitlePoints), true, dpi));
        painter.drawText(geometry.subtitleRect(), Qt::AlignCenter, data.subtitle);
    }
    painter.setFont(font(geometry.pointSize(ChartStyle::kFootPoints), true, dpi));
    painter.setPen(kFootColour);
    painter.drawText(geometry.footRect(), Qt::AlignCenter, data.footLine);
}

void paintLegend(QPainter& painter, const ChartGeometry& geometry, const ChartData& data)
{
    const double dpi = geometry.dotsPerInch();
    painter.setPen(thinPen(kGridColour, geometry));
    painter.setBrush(QColor(0xF7, 0xF9, 0xFC));
    painter.drawRect(geometry.legendRect());
    painter.setFont(font(geometry.pointSize(ChartStyle::kLegendPoints), true, dpi));
    painter.setPen(kTitleColour);
    painter.drawText(geometry.legendTitleRect(), Qt::AlignLeft | Qt::AlignVCenter, data.legendTitle);
    painter.setFont(font(geometry.pointSize(ChartStyle::kLegendPoints), false, dpi));
    // Swatch and label rectangles are looked up by point index, so the legend has one row per data
    // point, in data order.
    for (int i = 0; i < data.points.size(); ++i) {
        const ChartPoint& point = data.points.at(i);
        painter.setPen(thinPen(outlineOf(point.colour), geometry));
        painter.setBrush(point.colour);
        painter.drawRect(geometry.legendSwatch(i));
        painter.setPen(Qt::black);
        painter.drawText(geometry.legendLabel(i), Qt::AlignLeft | Qt::AlignVCenter, point.label);
    }
}

void paintWalls(QPainter& painter, const ChartGeometry& geometry)
{
    const QPointF depth = geometry.depth();
    const QRectF front = geometry.frontPlane();
    // The gradient runs from the top to the bottom of the back wall, which is the front plane
    // pushed back by depth.
    QLinearGradient wallShade(front.topLeft() + depth, front.bottomLeft() + depth);
    wallShade.setColorAt(0, QColor(0xF6, 0xF8, 0xFB));
    wallShade.setColorAt(1, QColor(0xE1, 0xE6, 0xEE));
    painter.setPen(thinPen(kWallFrame, geometry));
    painter.setBrush(wallShade);
    // The back wall is drawn first, then the left wall and the floor as parallelograms from the
    // front plane's left and bottom edges, so the gridlines and bars painted later cover them.
    painter.drawRect(front.translated(depth));
    painter.setBrush(QColor(0xE8, 0xEC, 0xF2));
    painter.drawPolygon(parallelogram(front.bottomLeft(), front.topLeft(), depth));
    painter.setBrush(QColor(0xD3, 0xDA, 0xE3));
    painter.drawPolygon(parallelogram(front.bottomLeft(), front.bottomRight(), depth));

    const QFontMetricsF axis(font(geometry.pointSize(ChartStyle::kAxisPoints), false, geometry.dotsPerInch()));
    painter.setFont(font(geometry.pointSize(ChartStyle::kAxisPoints), false, geometry.dotsPerInch()));
    const double step = geometry.axisStep();
    // The half-step slack keeps the top tick when rounding makes tick * step come out slightly
    // above axisMaximum, without adding a tick a full step beyond it.
    for (int tick = 0; tick * step <= geometry.axisMaximum() + step / 2; ++tick) {
        const double value = tick * step;
        const double y = geometry.yOf(value);
        // Tick 0 lies on the floor's own edge, so it gets a label but no gridline; every other
        // tick draws a line up the left wall and across the back wall.
        if (tick > 0) {
            painter.setPen(thinPen(kGridColour, geometry));
            painter.drawLine(QPointF(front.left(), y), QPointF(front.left(), y) + depth);
            painter.drawLine(QPointF(front.left(), y) + depth, QPointF(front.right(), y) + depth);
        }
        painter.setPen(kFootColour);
        // The label box is 1000 pixels wide and ends 0.4 line heights left of the front plane.
        // Right alignment and vertical centring on the tick make labels of any width end just left
        // of the axis.
        const QRectF label(front.left() - axis.height() * 0.4 - 1000, y - axis.height(), 1000, 2 * axis.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, ChartStyle::valueText(value));
    }
}

void paintBars(QPainter& painter, const ChartGeometry& geometry, const ChartData& data)
{
    // Walls and grid are painted first so every bar covers them.
    paintWalls(painter, geometry);
    const QPointF depth = geometry.depth();
    const double dpi = geometry.dotsPerInch();
    const QFont labelFont = font(geometry.pointSize(ChartStyle::kLegendPoints), false, dpi);
    const QFontMetricsF labels(labelFont);
    const QStringList labelTexts = geometry.barLabels();
    for (int i = 0; i < data.points.size(); ++i) {
        const ChartPoint& point = data.points.at(i);
        const QRectF front = geometry.barFront(i);
        // A month without income has no bar at all, not even a slab on the floor.
        if (front.height() > 0) {
            // The side face is darkened 30% and the top face lightened 35%. The front face is
            // drawn last, over the edges it shares with them.
            painter.setPen(thinPen(outlineOf(point.colour), geometry));
            painter.setBrush(mixed(point.colour, Qt::black, 0.3));
            painter.drawPolygon(parallelogram(front.bottomRight(), front.topRight(), depth));
            painter.setBrush(mixed(point.colour, Qt::white, 0.35));
            painter.drawPolygon(parallelogram(front.topLeft(), front.topRight(), depth));
            painter.setBrush(point.colour);
            painter.drawRect(front);
        }
        // Labels are drawn for every point, including points with no bar. Each is centred under
        // its bar's slot, a fifth of a line below the floor.
        painter.setFont(labelFont);
        painter.setPen(Qt::black);
        const QRectF labelRect(front.center().x() - geometry.slotWidth() / 2, front.bottom() + labels.height() * 0.2,
                               geometry.slotWidth(), labels.height() * 1.3);
        painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop, labelTexts.at(i));
    }
    // Bar marks get no leader lines, unlike pie marks.
    paintMarks(painter, geometry, false);
}

// The visible part of a slice's rim: its stretch of the front half of the ellipse, down to the bottom face.
void paintRim(QPainter& painter, const ChartGeometry& geometry, double from, double to, const QColor& colour)
{
    const QRectF top = geometry.pieEllipse();
    const QRectF bottom = top.translated(0, geometry.rimHeight());
    // Only angles from -180 to 0 (the lower, front half of the ellipse in Qt's counter-clockwise
    // degrees) show a rim, so the slice's range is clipped to them. A slice lying entirely in the
    // upper half returns with nothing drawn. Example: the empty pie's range of -270 to 90 clips to
    // -180 to 0, which is the whole front rim.
    const double a1 = std::max(from, -180.0);
    const double a2 = std::min(to, 0.0);
    if (a2 <= a1)
        return;
    // The outline runs along the top ellipse from a1 to a2, straight down to the bottom ellipse at
    // a2, back along the bottom ellipse to a1, and is then closed up to the start.
    QPainterPath rim;
    rim.arcMoveTo(top, a1);
    rim.arcTo(top, a1, a2 - a1);
    rim.lineTo(ChartStyle::onEllipse(bottom, a2));
    rim.arcTo(bottom, a2, a1 - a2);
    rim.closeSubpath();
    // The horizontal gradient across the ellipse is darkest at both sides and lightest 40% of the
    // way from the left, which gives the rim a rounded look.
    QLinearGradient shade(top.left(), 0, top.right(), 0);
    shade.setColorAt(0, mixed(colour, Qt::black, 0.5));
    shade.setColorAt(0.4, mixed(colour, Qt::black, 0.12));
    shade.setColorAt(1, mixed(colour, Qt::black, 0.55));
    painter.setPen(thinPen(outlineOf(colour), geometry));
    painter.setBrush(shade);
    painter.drawPath(rim);
}

void paintSliceTop(QPainter& painter, const ChartGeometry& geometry, double start, double span, const QColor& colour)
{
    const QRectF top = geometry.pieEllipse();
    painter.setPen(thinPen(outlineOf(colour), geometry));
    painter.setBrush(colour);
    // A span of a full turn, allowing for rounding, is drawn as a whole ellipse. A path from the
    // centre around 360 degrees would also stroke a radius line.
    if (std::abs(span) >= 359.999) {
        painter.drawEllipse(top);
        return;
    }
    // The path starts at the centre, so arcTo first adds a line out to the arc's start; closing
    // the subpath returns to the centre.
    QPainterPath slice(top.center());
    slice.arcTo(top, start, span);
    slice.closeSubpath();
    painter.drawPath(slice);
}

void paintPie(QPainter& painter, const ChartGeometry& geometry, const ChartData& data)
{
    // With no positive total there is nothing to divide. A grey full disc is drawn with its front
    // rim, and the data's empty text is placed in the middle.
    if (geometry.total() <= 0) {
        paintRim(painter, geometry, -270, 90, kEmptyPie);
        // A start of 90 with a span of -360 runs clockwise from twelve o'clock through a full
        // turn.
        paintSliceTop(painter, geometry, 90, -360, kEmptyPie);
        painter.setFont(font(geometry.pointSize(ChartStyle::kMarkPoints), true, geometry.dotsPerInch()));
        painter.setPen(kFootColour);
        painter.drawText(geometry.pieEllipse(), Qt::AlignCenter, data.emptyText);
        return;
    }
    // Only slices with a negative (clockwise) span are drawn. All rims are drawn in a first pass
    // and all tops in a second, so each top covers the upper edges of the neighbouring rims.
    for (int i = 0; i < data.points.size(); ++i) {
        const double start = geometry.sliceStart(i);
        const double span = geometry.sliceSpan(i);
        if (span < 0)
            paintRim(painter, geometry, start + span, start, data.points.at(i).colour);
    }
    for (int i = 0; i < data.points.size(); ++i) {
        if (geometry.sliceSpan(i) < 0)
            paintSliceTop(painter, geometry, geometry.sliceStart(i), geometry.sliceSpan(i), data.points.at(i).colour);
    }
    // Pie marks are joined to their slices by leader lines.
    paintMarks(painter, geometry, true);
}

double resolutionOf(const QPainter& painter)
{
    // Without a device, a resolution of 96 dpi is assumed.
    return painter.device() ? painter.device()->logicalDpiY() : 96.0;
}

} // namespace

namespace ChartPainter {

void paint(QPainter& painter, const QRectF& area, const ChartData& data, ChartKind kind)
{
    // The state saved here is restored at the end, so the pen, brush, font and hints set by the
    // helpers do not leak back to the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(area, Qt::white);
    // The geometry is built once per call, from the painter's device resolution, after the
    // background has been filled.
    const ChartGeometry geometry(data, kind, area, resolutionOf(painter));
    paintTexts(painter, geometry, data);
    // With no points, only the texts and the legend box are painted.
    if (!data.points.isEmpty()) {
        if (kind == ChartKind::Bars)
            paintBars(painter, geometry, data);
        else
            paintPie(painter, geometry, data);
    }
    paintLegend(painter, geometry, data);
    painter.restore();
}

bool paintPages(QPagedPaintDevice& device, const ChartData& data, ChartKind kind, int pages)
{
    // Asking for no pages succeeds at once, without opening a painter on the device.
    if (pages <= 0)
        return true;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The 10 mm margin is converted to device pixels: at 300 dpi that is 10 × 300 / 25.4 ≈ 118
    // pixels on every side.
    const double margin = kPageMarginMm * device.logicalDpiX() / 25.4;
    const QRectF area = QRectF(0, 0, device.width(), device.height()).adjusted(margin, margin, -margin, -margin);
    for (int page = 0; page < pages; ++page) {
        // The first page exists once the painter has begun. Each further page must be started with
        // newPage, and a failure there ends the run with false.
        if (page > 0 && !device.newPage())
            return false;
        paint(painter, area, data, kind);
    }
    // The result of end() reports whether the device finished writing.
    return painter.end();
}

bool writePdf(const QString& path, const ChartData& data, ChartKind kind)
{
    QPdfWriter writer(path);
    // 300 dpi sets the pixel size of the page that paint lays out in. The page layout has no
    // margins because paintPages applies its own 10 mm margin.
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    writer.setTitle(data.title);
    return paintPages(writer, data, kind, 1);
}

} // namespace ChartPainter
