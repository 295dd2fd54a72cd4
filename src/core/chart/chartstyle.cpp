/*
 * Shared helpers for the chart geometry and painter: fonts scaled to a resolution, the grouped
 * decimal format of values, linear colour mixing and points on an ellipse.
 */
#include "core/chart/chartstyle.h"

#include <algorithm>
#include <cmath>

namespace ChartStyle {

QFont font(double points, bool bold, double dotsPerInch)
{
    QFont result(QStringLiteral("Verdana"));
    // Example: 9 points at 300 dpi is 37.5 pixels, rounded to 38; any size that rounds below 1
    // becomes 1.
    result.setPixelSize(std::max(1, int(std::lround(pointsToPixels(points, dotsPerInch)))));
    result.setBold(bold);
    return result;
}

QString valueText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    // Values within 1e-9 of an integer count as whole and get no decimals.
    const bool whole = std::abs(value - std::round(value)) < 1e-9;
    // Fixed notation with two decimals, then the whole part grouped by thousands.
    QString digits = QString::number(std::abs(value), 'f', whole ? 0 : 2);
    QString decimals;
    if (const qsizetype point = digits.indexOf(u'.'); point >= 0) {
        decimals = u',' + digits.mid(point + 1);
        digits.truncate(point);
    }
    // A point is inserted every three digits counting from the right, so "1234567" becomes
    // "1.234.567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    // The minus sign is dropped only when the text is a bare "0": -0.3 stays "-0,30", while
    // -0.0000000001 becomes "0".
    const bool negative = value < 0 && (digits != QLatin1String("0") || !decimals.isEmpty());
    return (negative ? QStringLiteral("-") : QString()) + digits + decimals;
}

QColor mixed(const QColor& colour, const QColor& other, double amount)
{
    const QColor a = colour.toRgb();
    const QColor b = other.toRgb();
    // Each channel moves linearly toward the other colour and is then rounded: red 200 mixed with
    // black at 0.45 gives 200 - 90 = 110. The alpha comes from the first colour.
    auto mix = [amount](int x, int y) { return int(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
}

QPointF onEllipse(const QRectF& ellipse, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    // The sine is negated because y grows downward on screen, so 90 degrees gives the top middle
    // of the ellipse.
    return ellipse.center() +
           QPointF(ellipse.width() / 2 * std::cos(radians), -ellipse.height() / 2 * std::sin(radians));
}

} // namespace ChartStyle
