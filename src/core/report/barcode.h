#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// A one-row barcode as its dark bars, measured in modules (the narrowest bar's width) from the first bar.
// The encoding is zint's; printing places the bars at any module width.
struct BarcodeBars
{
    struct Bar
    {
        int start; // first module
        int width; // in modules
        bool operator==(const Bar&) const = default;
    };

    int modules = 0; // from the left edge of the first bar to the right edge of the last
    QList<Bar> bars;

    bool isEmpty() const { return bars.isEmpty(); }

    // The bars as rectangles `moduleWidth` wide per module and `height` tall, from the point (0, 0).
    QList<QRectF> rects(double moduleWidth, double height) const;
};

namespace Barcode {

// The quiet zone that Code 128 asks on either side of its bars, in modules.
constexpr int kQuietModules = 10;

// Code 128 of `text` (ASCII), encoded by zint; empty when the text cannot be encoded.
BarcodeBars code128(const QString& text);

} // namespace Barcode
