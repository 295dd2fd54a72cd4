#include "core/chart/chartstyle.h"

#include <algorithm>
#include <cmath>

namespace ChartStyle {

QFont font(double points, bool bold, double dotsPerInch)
{
    QFont result(QStringLiteral("Verdana"));
    result.setPixelSize(std::max(1, int(std::lround(pointsToPixels(points, dotsPerInch)))));
    result.setBold(bold);
    return result;
}

QString valueText(double value)
{
    if (std::abs(value - std::round(value)) < 1e-9)
        return QString::number(qint64(std::llround(value)));
    return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QColor mixed(const QColor& colour, const QColor& other, double amount)
{
    const QColor a = colour.toRgb();
    const QColor b = other.toRgb();
    auto mix = [amount](int x, int y) { return int(std::lround(x + (y - x) * amount)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
}

QPointF onEllipse(const QRectF& ellipse, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return ellipse.center() +
           QPointF(ellipse.width() / 2 * std::cos(radians), -ellipse.height() / 2 * std::sin(radians));
}

} // namespace ChartStyle
