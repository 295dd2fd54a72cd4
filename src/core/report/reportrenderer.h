#pragma once

#include "core/report/pagesource.h"
#include "core/report/report.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

// Paints report pages. Millimetres become device units through the device's resolution (mm * dpi / 25.4) and
// fonts stay in points, so a page looks the same on a printer, in a PDF and in an image.
namespace ReportRenderer {

// The font of a text style; a fixed-pitch style falls back to a fixed-pitch family where its own is missing.
QFont fontOf(const TextStyle& style);

// Paints one page on a painter already begun on its device; the origin is the paper's top-left corner.
void paintPage(QPainter& painter, const PageLayout& page);

// Asked before each page with the pages painted so far and all the pages to paint; false stops the painting.
using PaintProgress = std::function<bool(int painted, int total)>;

// Paints every page on a printer or PDF writer (pages sized from their layouts), the whole report `copies`
// times, building each page just before painting it and dropping it after; false when the device cannot be
// painted on, or when `progress` stopped the painting.
bool paint(const PageSource& pages, QPagedPaintDevice& device, int copies = 1, const PaintProgress& progress = {});

// One page as a white image at the given resolution (preview, tests).
QImage pageImage(const PageLayout& page, double dotsPerInch);

// How wide a text prints in that style, in millimetres (without the style's padding).
double textWidthMm(const QString& text, const TextStyle& style);

// Writes the report as a PDF file (replacing it), with the document's title and subject and the program as
// creator; false when the file cannot be written.
bool writePdf(const PageSource& pages, const QString& path, const QString& title, const QString& subject);

} // namespace ReportRenderer
