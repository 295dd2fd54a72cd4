/*
 * Turns a text into Code 128 bars through zint and reduces zint's vector drawing to whole-module
 * bars that the page can scale. code128 checks and encodes the text, has zint draw it and hands
 * the drawing to barsOf. The deleter frees the zint symbol on every return path.
 */
#include "core/report/barcode.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using Symbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// zint draws the symbol as rectangles in units of its own; the bars' outer edges span the symbol's width
// in modules, which gives the unit.
BarcodeBars barsOf(const zint_symbol& symbol)
{
    BarcodeBars result;
    if (!symbol.vector || symbol.width <= 0)
        return result;
    float left = 0;
    float right = 0;
    bool first = true;
    // First pass: find the extent of all rectangles, from the leftmost bar's left edge to the
    // rightmost bar's right edge.
    for (const zint_vector_rect* rect = symbol.vector->rectangles; rect; rect = rect->next) {
        left = first ? rect->x : std::min(left, rect->x);
        right = first ? rect->x + rect->width : std::max(right, rect->x + rect->width);
        first = false;
    }
    if (first || right <= left)
        return result;
    // Example: rectangles spanning 136 units from a left edge at 0, on a symbol 68 modules wide,
    // give a unit of 2. A rectangle at 20 units and 4 units wide then becomes start 10, width 2.
    // Rounding absorbs any float error.
    const double unit = double(right - left) / symbol.width;
    for (const zint_vector_rect* rect = symbol.vector->rectangles; rect; rect = rect->next) {
        const int start = int(std::lround((rect->x - left) / unit));
        const int width = int(std::lround(rect->width / unit));
        if (width > 0)
            result.bars.append({start, width});
    }
    // Sorted by start so the bars run left to right, whatever order the list held them in.
    std::sort(result.bars.begin(), result.bars.end(),
              [](const BarcodeBars::Bar& a, const BarcodeBars::Bar& b) { return a.start < b.start; });
    result.modules = symbol.width;
    return result;
}

} // namespace

QList<QRectF> BarcodeBars::rects(double moduleWidth, double height) const
{
    QList<QRectF> result;
    result.reserve(bars.size());
    for (const Bar& bar : bars)
        result.append(QRectF(bar.start * moduleWidth, 0, bar.width * moduleWidth, height));
    return result;
}

namespace Barcode {

BarcodeBars code128(const QString& text)
{
    const QByteArray data = text.toLatin1();
    // An empty text has nothing to encode, and characters outside Latin-1 do not survive the round
    // trip. Both cases give empty bars.
    if (data.isEmpty() || text.size() != data.size() || QString::fromLatin1(data) != text)
        return {};
    Symbol symbol(ZBarcode_Create());
    if (!symbol)
        return {};
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = DATA_MODE;
    symbol->show_hrt = 0; // the readable text is the page's own
    const int encoded =
        ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    if (encoded >= ZINT_ERROR || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        return {};
    return barsOf(*symbol);
}

} // namespace Barcode
