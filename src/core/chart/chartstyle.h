#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

// The look shared by the chart's geometry and its painter: fonts (design sizes in points, scaled with the
// chart) and the number format of marks and axis labels.
namespace ChartStyle {

constexpr double kTitlePoints = 20;
constexpr double kSubtitlePoints = 13;
constexpr double kFootPoints = 11;
constexpr double kLegendPoints = 9.5;
constexpr double kMarkPoints = 9;
constexpr double kAxisPoints = 8.5;

// "Verdana" at `points`, bold or not, sized in pixels of a device of that resolution (so measuring needs
// no device).
QFont font(double points, bool bold, double dotsPerInch);

// A value as marks and axis labels show it: whole numbers without decimals, others with two, the comma as
// decimal separator and the thousands grouped by points ("279.930", "1.234,50").
QString valueText(double value);

// Pixels of a length in points on a device of that resolution.
inline double pointsToPixels(double points, double dotsPerInch)
{
    return points * dotsPerInch / 72.0;
}

// A colour mixed with another: 0 keeps `colour`, 1 gives `other`.
QColor mixed(const QColor& colour, const QColor& other, double amount);

// The point of an ellipse at an angle in degrees, counter-clockwise from three o'clock, taken on the circle
// that the ellipse is a squashed view of (as Qt's arcs take it).
QPointF onEllipse(const QRectF& ellipse, double degrees);

} // namespace ChartStyle
