#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

class QPagedPaintDevice;
class QPainter;

// A chart of one series of labelled, coloured values, drawn as three-dimensional bars or as a
// three-dimensional pie on any QPainter: the screen widget, a printed page, an image or a PDF.

struct ChartPoint
{
    QString label;
    double value = 0;
    QColor colour;
};

enum class ChartKind { Bars, Pie };

struct ChartData
{
    QString title;       // above the plot
    QString subtitle;    // under the title, when not empty (the year the chart is of)
    QString footLine;    // under everything
    QString legendTitle; // before the legend's entries
    QString emptyText;   // in the middle of a pie whose values are all 0
    QList<ChartPoint> points;
};

// A value mark: its text in a box, and the point of the bar or slice that it belongs to.
struct ChartMark
{
    int index = 0;
    QString text;
    QPointF anchor;
    QRectF box;
};

// Where the parts of a chart fall inside a rectangle of a device; the painter and the tests share it.
class ChartGeometry
{
public:
    // `dotsPerInch` is the device's logical resolution: fonts are in points and keep their size.
    ChartGeometry(const ChartData& data, ChartKind kind, const QRectF& area, double dotsPerInch);

    ChartKind kind() const { return m_kind; }
    QRectF titleRect() const { return m_title; }
    QRectF subtitleRect() const { return m_subtitle; } // empty without a subtitle
    QRectF plotRect() const { return m_plot; }
    QRectF legendRect() const { return m_legend; }
    // The legend's title and the swatch and label of point i inside it.
    QRectF legendTitleRect() const;
    QRectF legendSwatch(int index) const;
    QRectF legendLabel(int index) const;
    QRectF footRect() const { return m_foot; }

    // Bars: the front face of point i (a line on the floor for a value of 0, which draws nothing), and the
    // depth offset of the top and side faces.
    QRectF barFront(int index) const;
    // The labels under the bars: the month names, or their first three letters for all of them when any
    // name is wider than its slot.
    QStringList barLabels() const;
    QPointF depth() const { return m_depth; }
    // The front plane of the plot: the floor's front edge at its bottom, the top gridline at its top.
    QRectF frontPlane() const { return m_front; }
    double slotWidth() const { return m_slot; }
    // The value axis: its greatest value and the step between gridlines.
    double axisMaximum() const { return m_axisMaximum; }
    double axisStep() const { return m_axisStep; }
    // The height on the front plane of a value.
    double yOf(double value) const;

    // Pie: the top ellipse, the rim's height and a point well inside slice i's top face (none for a value
    // of 0, or when every value is 0).
    QRectF pieEllipse() const { return m_ellipse; }
    double rimHeight() const { return m_rim; }
    std::optional<QPointF> sliceCentre(int index) const;
    // Slice i's start angle and span in degrees, counter-clockwise from three o'clock (Qt's convention);
    // slices run clockwise from twelve o'clock.
    double sliceStart(int index) const;
    double sliceSpan(int index) const;

    // The value marks: one per bar; one per slice with a value, spread so that none overlaps another nor the
    // pie's body (its top and its 3-D wall).
    QList<ChartMark> marks() const;
    // Pie: the silhouette of the whole pie, its top, wall and bottom edge.
    QPainterPath pieBody() const;

    double total() const { return m_total; }
    double pointSize(double designPoints) const { return designPoints * m_fontScale; }
    double dotsPerInch() const { return m_dpi; }

private:
    void placeLegend(const QRectF& inner);
    void placeBars();
    void placePie();
    QList<ChartMark> barMarks() const;
    QList<ChartMark> pieMarks() const;

    const ChartData& m_data;
    ChartKind m_kind;
    double m_dpi;
    double m_fontScale = 1;
    double m_total = 0;
    QRectF m_title, m_subtitle, m_plot, m_legend, m_foot;
    // Legend: entries per row, one entry's size, the title's width, inner padding
    int m_legendColumns = 1;
    QSizeF m_legendEntry;
    double m_legendTitleWidth = 0;
    double m_legendPadding = 0;
    // Bars
    double m_axisMaximum = 0, m_axisStep = 0;
    QRectF m_front; // the front plane of the plot: floor line at its bottom
    QPointF m_depth;
    double m_slot = 0;
    // Pie
    QRectF m_ellipse;
    double m_rim = 0;
};

namespace ChartPainter {

// Paints the whole chart (white background, title, plot, legend, foot line) into `area`. The painter's
// device gives the resolution that fonts are measured in.
void paint(QPainter& painter, const QRectF& area, const ChartData& data, ChartKind kind);

// Paints `pages` landscape pages with the chart on a printer or PDF writer already set up; false when the
// device cannot be painted on. No page at all for 0.
bool paintPages(QPagedPaintDevice& device, const ChartData& data, ChartKind kind, int pages);

// Writes one chart page (A4 landscape) as a PDF; false when the file cannot be written.
bool writePdf(const QString& path, const ChartData& data, ChartKind kind);

} // namespace ChartPainter
