/*
 * Computes where each part of a chart falls in device coordinates, for both the painter and the
 * tests. The constructor scales fonts to the area's height in points, then lays out from the edges
 * inward: the title and optional subtitle at the top, the foot line at the bottom, the legend just
 * above the foot, and the plot in what is left. placeBars or placePie then fits the value axis and
 * bars, or the ellipse, into the plot. Bars, slices, legend entries and value marks are derived on
 * demand from these stored results, and m_data is a reference, so the ChartData must outlive the
 * geometry.
 */
#include "core/chart/chart.h"
#include "core/chart/chartstyle.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

using ChartStyle::font;

// A step of 1, 2, 2.5 or 5 times a power of ten that divides `maximum` into about five parts.
double niceStep(double maximum)
{
    // E.g. a maximum of 730: rough 146, magnitude 100, normalised 1.46, so the step is 2 × 100 =
    // 200. A normalised value above 5 takes 10. The maximum must be above 0 for the logarithm.
    const double rough = maximum / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double normalised = rough / magnitude;
    double nice = 10;
    for (double candidate : {1.0, 2.0, 2.5, 5.0}) {
        if (normalised <= candidate) {
            nice = candidate;
            break;
        }
    }
    return nice * magnitude;
}

bool allWhole(const QList<ChartPoint>& points)
{
    return std::all_of(points.begin(), points.end(),
                       [](const ChartPoint& point) { return point.value == std::floor(point.value); });
}

// The share of the width that the depth adds to the bars, in slots.
constexpr double kDepthSlots = 0.32;
constexpr double kBarWidthSlots = 0.6;
constexpr double kPieTilt = 0.5;       // the ellipse's height over its width
constexpr double kPieRimRatio = 0.14;  // the rim's height over the half width
constexpr double kAxisHeadroom = 0.04; // the least share of the tallest value left free above it

// A mark's box for its text: its bottom centre at `at`, or its centre when `centred`.
QRectF markBox(const QFontMetricsF& metrics, const QString& text, const QPointF& at, bool centred)
{
    // The padding scales with the line height, so boxes keep their shape at any font size.
    const double padX = metrics.height() * 0.35;
    const double padY = metrics.height() * 0.12;
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * padX, metrics.height() + 2 * padY);
    const QPointF topLeft =
        centred ? at - QPointF(size.width() / 2, size.height() / 2) : at - QPointF(size.width() / 2, size.height());
    return QRectF(topLeft, size);
}

// Moves the boxes of one side of the pie apart so that none overlaps the next, keeping them inside `bounds`
// where they fit.
void spread(QList<ChartMark*>& side, const QRectF& bounds, double gap)
{
    // Boxes are sorted top to bottom. The first pass lifts each box so it ends a gap above the
    // next one and not below bounds. The second pushes boxes down so each starts a gap below the
    // previous one and not above bounds.
    std::sort(side.begin(), side.end(),
              [](const ChartMark* a, const ChartMark* b) { return a->box.center().y() < b->box.center().y(); });
    // E.g. two boxes both at 50..60 with a gap of 2: the upper one is lifted to 38..48 and the
    // lower one stays.
    for (qsizetype i = side.size() - 1; i >= 0; --i) {
        double bottom = std::min(side[i]->box.bottom(), bounds.bottom());
        if (i + 1 < side.size())
            bottom = std::min(bottom, side[i + 1]->box.top() - gap);
        side[i]->box.moveBottom(bottom);
    }
    // This pass has the last word, so when the boxes do not fit, the lowest ones run past the
    // bottom of bounds.
    for (qsizetype i = 0; i < side.size(); ++i) {
        double top = std::max(side[i]->box.top(), bounds.top());
        if (i > 0)
            top = std::max(top, side[i - 1]->box.bottom() + gap);
        side[i]->box.moveTop(top);
    }
}

// The widest half-width of an ellipse between two heights; 0 where they miss it.
double halfWidthOver(const QRectF& ellipse, double top, double bottom)
{
    // Clamping the centre into the band finds the band's height closest to the centre, where the
    // ellipse is widest.
    const double y = std::clamp(ellipse.center().y(), top, bottom); // the height nearest the widest point
    const double across = (y - ellipse.center().y()) / (ellipse.height() / 2);
    // E.g. an ellipse 200 wide and 100 high, centred at y 0, over the band 30..60: y is 30, across
    // is 0.6, and the half-width is 100 × 0.8 = 80.
    return std::abs(across) >= 1 ? 0.0 : ellipse.width() / 2 * std::sqrt(1 - across * across);
}

// Whether a box reaches into the band between two heights.
bool overlapsBand(double from, double to, const QRectF& box)
{
    // The comparisons are strict: a box that only touches the band does not count.
    return box.bottom() > from && box.top() < to;
}

} // namespace

ChartGeometry::ChartGeometry(const ChartData& data, ChartKind kind, const QRectF& area, double dotsPerInch)
    : m_data(data), m_kind(kind), m_dpi(dotsPerInch)
{
    // Negative values are left out of the total, as they are left out of the slices.
    for (const ChartPoint& point : data.points)
        m_total += std::max(0.0, point.value);
    const double heightPoints = area.height() * 72.0 / m_dpi;
    // E.g. an area 300 pixels high at 96 dpi is 225 points; 225/420 is below 0.55, so fonts are
    // drawn at 55% of their design size.
    m_fontScale = std::clamp(heightPoints / 420.0, 0.55, 1.0);

    const double margin = std::min(area.width(), area.height()) * 0.025;
    const QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    const QFontMetricsF title(font(pointSize(ChartStyle::kTitlePoints), true, m_dpi));
    m_title = QRectF(inner.left(), inner.top(), inner.width(), title.height() * 1.6);
    if (!data.subtitle.isEmpty()) {
        const QFontMetricsF subtitle(font(pointSize(ChartStyle::kSubtitlePoints), true, m_dpi));
        // With a subtitle, the title's line gets less room and the subtitle follows under it.
        m_title.setHeight(title.height() * 1.25);
        m_subtitle = QRectF(inner.left(), m_title.bottom(), inner.width(), subtitle.height() * 1.3);
    }
    const double titleBottom = m_subtitle.isEmpty() ? m_title.bottom() : m_subtitle.bottom();
    const QFontMetricsF foot(font(pointSize(ChartStyle::kFootPoints), true, m_dpi));
    m_foot = QRectF(inner.left(), inner.bottom() - foot.height() * 1.5, inner.width(), foot.height() * 1.5);
    // The legend rests on m_foot, so the foot is placed first. The plot then fills the space from
    // the titles down to the legend, with a gap on each side, and is never less than 1 unit high.
    placeLegend(inner);
    const double gap = title.height() * 0.3;
    m_plot =
        QRectF(inner.left(), titleBottom + gap, inner.width(), std::max(1.0, m_legend.top() - gap - titleBottom - gap));
    if (m_kind == ChartKind::Bars)
        placeBars();
    else
        placePie();
}

void ChartGeometry::placeLegend(const QRectF& inner)
{
    const QFontMetricsF entry(font(pointSize(ChartStyle::kLegendPoints), false, m_dpi));
    const QFontMetricsF heading(font(pointSize(ChartStyle::kLegendPoints), true, m_dpi));
    double widestLabel = 0;
    for (const ChartPoint& point : m_data.points)
        widestLabel = std::max(widestLabel, entry.horizontalAdvance(point.label));
    const double swatch = entry.ascent();
    m_legendPadding = swatch * 0.8;
    // An entry holds room for the swatch and its space, the widest label, and space before the
    // next entry.
    m_legendEntry = QSizeF(swatch * 1.6 + widestLabel + swatch * 1.2, entry.height() * 1.5);
    m_legendTitleWidth = heading.horizontalAdvance(m_data.legendTitle) + swatch;

    const int count = std::max<int>(1, int(m_data.points.size()));
    const double available = inner.width() - 2 * m_legendPadding - m_legendTitleWidth;
    m_legendColumns = 1;
    // Tries every entry in one row, then two, three and four rows; e.g. 12 points try 12, 6, 4 and
    // 3 columns. When none fits, one column is used.
    for (int columns : {count, (count + 1) / 2, (count + 2) / 3, (count + 3) / 4}) {
        if (columns * m_legendEntry.width() <= available) {
            m_legendColumns = std::max(1, columns);
            break;
        }
    }
    const int rows = (count + m_legendColumns - 1) / m_legendColumns;
    const QSizeF size(m_legendTitleWidth + m_legendColumns * m_legendEntry.width() + 2 * m_legendPadding,
                      rows * m_legendEntry.height() + m_legendPadding);
    // Centred horizontally and resting on the foot line.
    m_legend = QRectF(inner.center().x() - size.width() / 2, m_foot.top() - size.height(), size.width(), size.height());
}

QRectF ChartGeometry::legendTitleRect() const
{
    return QRectF(m_legend.left() + m_legendPadding, m_legend.top() + m_legendPadding / 2, m_legendTitleWidth,
                  m_legendEntry.height());
}

QRectF ChartGeometry::legendSwatch(int index) const
{
    const QRectF label = legendLabel(index);
    // Dividing by 1.5 recovers the text line's height from the entry height; the swatch is 0.8 of
    // it.
    const double side = label.height() / 1.5 * 0.8;
    return QRectF(label.left() - side * 1.6, label.center().y() - side / 2, side, side);
}

QRectF ChartGeometry::legendLabel(int index) const
{
    const int row = index / m_legendColumns;
    const int column = index % m_legendColumns;
    const double swatch = m_legendEntry.height() / 1.5 * 0.8;
    const double left =
        m_legend.left() + m_legendPadding + m_legendTitleWidth + column * m_legendEntry.width() + swatch * 1.6;
    return QRectF(left, m_legend.top() + m_legendPadding / 2 + row * m_legendEntry.height(),
                  m_legendEntry.width() - swatch * 1.6, m_legendEntry.height());
}

void ChartGeometry::placeBars()
{
    double maximum = 0;
    for (const ChartPoint& point : m_data.points)
        maximum = std::max(maximum, point.value);
    if (maximum <= 0) {
        // With no positive value, the axis is fixed at 0..100 in steps of 20.
        m_axisStep = 20;
        m_axisMaximum = 100;
    } else {
        m_axisStep = niceStep(maximum);
        // Whole-number data keeps a step of at least 1, so gridlines stay on whole values.
        if (allWhole(m_data.points))
            m_axisStep = std::max(1.0, m_axisStep);
        // The small tolerance keeps an exact multiple from being rounded up. E.g. a maximum of 400
        // with step 100 gives 400, which the headroom check then raises to 500 because 400 is
        // below 416; 730 with step 200 gives 800, which stays.
        m_axisMaximum = std::ceil(maximum / m_axisStep - 1e-9) * m_axisStep;
        // The tallest bar stays clear of the top of the walls.
        if (m_axisMaximum < maximum * (1 + kAxisHeadroom))
            m_axisMaximum += m_axisStep;
    }

    const QFontMetricsF axis(font(pointSize(ChartStyle::kAxisPoints), false, m_dpi));
    const QFontMetricsF mark(font(pointSize(ChartStyle::kMarkPoints), false, m_dpi));
    const QFontMetricsF label(font(pointSize(ChartStyle::kLegendPoints), false, m_dpi));
    double axisWidth = 0;
    // Steps through every gridline value; the extra half step lets the last one pass despite
    // accumulated rounding.
    for (double value = 0; value <= m_axisMaximum + m_axisStep / 2; value += m_axisStep)
        axisWidth = std::max(axisWidth, axis.horizontalAdvance(ChartStyle::valueText(value)));
    axisWidth += axis.height();

    const int count = std::max<int>(1, int(m_data.points.size()));
    // The bars take count slots, and the depth offset takes another 0.32 slot of the width left
    // after the axis labels.
    m_slot = (m_plot.width() - axisWidth) / (count + kDepthSlots);
    // The depth's height is capped at 12% of the plot height, so wide slots do not flatten the
    // bars.
    const double depthY = std::min(m_slot * 0.26, m_plot.height() * 0.12);
    m_depth = QPointF(m_slot * kDepthSlots, -depthY);
    const double markRoom = mark.height() * 1.8;
    const double labelRoom = label.height() * 1.7;
    // The front plane starts below room for the depth and the value marks, and ends above room for
    // the labels.
    const double top = m_plot.top() + depthY + markRoom;
    m_front = QRectF(m_plot.left() + axisWidth, top, m_slot * count, std::max(1.0, m_plot.bottom() - labelRoom - top));
}

double ChartGeometry::yOf(double value) const
{
    // Values are clamped to the axis, so a negative value sits on the floor and nothing rises
    // above the top gridline.
    const double share = m_axisMaximum > 0 ? std::clamp(value / m_axisMaximum, 0.0, 1.0) : 0.0;
    return m_front.bottom() - share * m_front.height();
}

QStringList ChartGeometry::barLabels() const
{
    const QFontMetricsF labels(font(pointSize(ChartStyle::kLegendPoints), false, m_dpi));
    QStringList shown;
    bool shorten = false;
    for (const ChartPoint& point : m_data.points) {
        shown.append(point.label);
        // A label fails when it is wider than 96% of the slot; once one fails, all are cut to
        // three letters.
        shorten = shorten || labels.horizontalAdvance(point.label) > m_slot * 0.96;
    }
    if (shorten) {
        for (QString& label : shown)
            label.truncate(3);
    }
    return shown;
}

QRectF ChartGeometry::barFront(int index) const
{
    // Each bar sits in the middle of its slot and is 0.6 slot wide.
    const double centre = m_front.left() + m_slot * (index + 0.5);
    const double width = m_slot * kBarWidthSlots;
    const double top = yOf(m_data.points.at(index).value);
    return QRectF(centre - width / 2, top, width, m_front.bottom() - top);
}

void ChartGeometry::placePie()
{
    const QFontMetricsF mark(font(pointSize(ChartStyle::kMarkPoints), false, m_dpi));
    double widestMark = 0;
    for (const ChartPoint& point : m_data.points)
        widestMark = std::max(widestMark, mark.horizontalAdvance(ChartStyle::valueText(point.value)));
    // Each side keeps room for the widest mark text plus a few lines of space.
    const double labelRoom = widestMark + mark.height() * 3.5;
    const double markRoom = mark.height() * 2.2;
    const double halfWidth = (m_plot.width() - 2 * labelRoom) / 2;
    // The pie's full height is the ellipse (radius × 2 × 0.5) plus the rim (radius × 0.14), that
    // is radius × 1.14.
    const double fromHeight = (m_plot.height() - 2 * markRoom) / (2 * kPieTilt + kPieRimRatio);
    // The radius is at least 4 units, even when the plot leaves less room.
    const double radius = std::max(4.0, std::min(halfWidth, fromHeight));
    m_rim = radius * kPieRimRatio;
    // Raised by half the rim, so the top face and the wall together sit centred in the plot.
    const QPointF centre = m_plot.center() - QPointF(0, m_rim / 2);
    m_ellipse = QRectF(centre.x() - radius, centre.y() - radius * kPieTilt, 2 * radius, 2 * radius * kPieTilt);
}

double ChartGeometry::sliceStart(int index) const
{
    double before = 0;
    for (int i = 0; i < index; ++i)
        before += std::max(0.0, m_data.points.at(i).value);
    // Starts at twelve o'clock and moves clockwise by the share of the slices before it. E.g.
    // values 1 and 3: slice 0 starts at 90 with span -90, and slice 1 starts at 0 with span -270.
    return m_total > 0 ? 90.0 - before / m_total * 360.0 : 90.0;
}

double ChartGeometry::sliceSpan(int index) const
{
    // Negative spans run clockwise in Qt's angle convention.
    return m_total > 0 ? -std::max(0.0, m_data.points.at(index).value) / m_total * 360.0 : 0.0;
}

std::optional<QPointF> ChartGeometry::sliceCentre(int index) const
{
    if (m_total <= 0 || m_data.points.at(index).value <= 0)
        return std::nullopt;
    // A point on an ellipse 60% of the size, along the slice's middle angle, lands well inside the
    // slice's top face.
    const QSizeF inner = m_ellipse.size() * 0.6;
    const QRectF innerEllipse(m_ellipse.center() - QPointF(inner.width() / 2, inner.height() / 2), inner);
    return ChartStyle::onEllipse(innerEllipse, sliceStart(index) + sliceSpan(index) / 2);
}

QList<ChartMark> ChartGeometry::marks() const
{
    return m_kind == ChartKind::Bars ? barMarks() : pieMarks();
}

QList<ChartMark> ChartGeometry::barMarks() const
{
    const QFontMetricsF metrics(ChartStyle::font(pointSize(ChartStyle::kMarkPoints), false, m_dpi));
    QList<ChartMark> marks;
    for (int i = 0; i < m_data.points.size(); ++i) {
        const QRectF front = barFront(i);
        ChartMark mark;
        mark.index = i;
        mark.text = ChartStyle::valueText(m_data.points.at(i).value);
        // Half the depth across and the full depth up puts the anchor on the back edge of the
        // bar's top face; the box ends a quarter line above it.
        mark.anchor = QPointF(front.center().x() + m_depth.x() / 2, front.top() + m_depth.y());
        mark.box = markBox(metrics, mark.text, mark.anchor - QPointF(0, metrics.height() * 0.25), false);
        marks.append(mark);
    }
    return marks;
}

QList<ChartMark> ChartGeometry::pieMarks() const
{
    QList<ChartMark> marks;
    if (m_total <= 0)
        return marks;
    const QFontMetricsF metrics(ChartStyle::font(pointSize(ChartStyle::kMarkPoints), false, m_dpi));
    // lead, 1.4 lines, sets how far outside the ellipse marks start; the outer ellipse grows less
    // in height because the pie is tilted.
    const double lead = metrics.height() * 1.4;
    const QRectF outer = m_ellipse.adjusted(-lead, -lead * 0.7, lead, lead * 0.7);
    for (int i = 0; i < m_data.points.size(); ++i) {
        if (m_data.points.at(i).value <= 0)
            continue;
        const double middle = sliceStart(i) + sliceSpan(i) / 2;
        const double radians = middle * M_PI / 180.0;
        // For slices in the lower half (negative sine), the anchor drops by the rim to the wall's
        // lower edge.
        const QPointF drop(0, std::sin(radians) < 0 ? m_rim : 0);
        const bool right = std::cos(radians) >= 0;
        ChartMark mark;
        mark.index = i;
        mark.text = ChartStyle::valueText(m_data.points.at(i).value);
        mark.anchor = ChartStyle::onEllipse(m_ellipse, middle) + drop;
        const QPointF at = ChartStyle::onEllipse(outer, middle) + drop;
        mark.box = markBox(metrics, mark.text, at, true);
        const double clear = lead * 0.3;
        // The box starts on the outer ellipse, but at least a distance of clear from the anchor,
        // outward on its side.
        mark.box.moveLeft(right ? std::max(at.x(), mark.anchor.x() + clear)
                                : std::min(at.x(), mark.anchor.x() - clear) - mark.box.width());
        marks.append(mark);
    }
    QList<ChartMark*> left, right;
    for (ChartMark& mark : marks)
        (mark.box.left() >= mark.anchor.x() ? right : left).append(&mark);
    spread(left, m_plot, metrics.height() * 0.15);
    spread(right, m_plot, metrics.height() * 0.15);
    // A mark moved up or down stays outside the pie: beside its body (top, wall and bottom edge, with a small
    // margin) over the whole height of the mark.
    const double clear = lead * 0.3;
    const QRectF guard = m_ellipse.adjusted(-clear, -clear, clear, clear);
    const QRectF guardBottom = guard.translated(0, m_rim);
    // E.g. a box that overlaps the band between the top and bottom ellipse centres must clear the
    // full half-width, since the wall is as wide as the pie there.
    for (ChartMark& mark : marks) {
        const double half =
            std::max({halfWidthOver(guard, mark.box.top(), mark.box.bottom()),
                      halfWidthOver(guardBottom, mark.box.top(), mark.box.bottom()),
                      overlapsBand(guard.center().y(), guardBottom.center().y(), mark.box) ? guard.width() / 2 : 0.0});
        if (half <= 0)
            continue;
        if (mark.box.left() >= mark.anchor.x())
            mark.box.moveLeft(std::max(mark.box.left(), guard.center().x() + half));
        else
            mark.box.moveRight(std::min(mark.box.right(), guard.center().x() - half));
    }
    return marks;
}

QPainterPath ChartGeometry::pieBody() const
{
    QPainterPath body;
    body.addEllipse(m_ellipse);
    body.addEllipse(m_ellipse.translated(0, m_rim));
    body.addRect(QRectF(m_ellipse.left(), m_ellipse.center().y(), m_ellipse.width(), m_rim));
    // simplified merges the two ellipses and the wall rectangle into one outline.
    return body.simplified();
}
