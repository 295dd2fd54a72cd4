/*
 * Builds the printout of a summary list from one page template. layoutTemplate places the title
 * band, the box where the lines start, the footer and the page number. band() turns that box into
 * a growing band whose bottom stops just above the page number. pages(), build() and pageCount()
 * then hand lines to that band. PrintedLines joins the screen's heading lines, the list's rows and
 * the totals into one run read by index, so pages() can fetch each line only when its page is
 * built.
 */
#include "core/lists/summaryreport.h"

#include "core/clock.h"
#include "core/lists/listrows.h"

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);
const QColor kPageNumberGrey(0x40, 0x4A, 0x55);
// The lines' box starts this far down, just below the title band, and band() starts every
// following page at the same height.
constexpr double kTitleBandMm = 8;
// The page number's line at the foot of every page, and the gap kept above it.
constexpr double kPageNumberHeightMm = 4;
constexpr double kPageNumberGapMm = 1;

TextStyle captionStyle(double pointSize)
{
    TextStyle style;
    style.family = QStringLiteral("Verdana");
    style.pointSize = pointSize;
    style.bold = true;
    style.color = Qt::white;
    style.alignment = Qt::AlignCenter;
    return style;
}

TextStyle linesStyle()
{
    TextStyle style;
    style.family = QStringLiteral("Courier New");
    style.fixedPitch = true;
    style.pointSize = 8;
    style.color = Qt::black;
    return style;
}

} // namespace

namespace SummaryReport {

const QString kLayoutName = QStringLiteral("Riepilogo dati");

PageLayout layoutTemplate()
{
    PageLayout page(QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    // The title band heads every page.
    page.addText(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), QStringLiteral("Riepilogo"), captionStyle(9),
                 BoxStyle{kSlateGrey, QColor()});
    // The box has zero height because it only marks where the growing band begins and what font it
    // uses; band() reads its position and style.
    page.addText(QStringLiteral("txtRiepilogo"), QRectF(3, kTitleBandMm, 273, 0), QString(), linesStyle()).placement =
        Placement::FirstPage;
    TextStyle numberStyle = captionStyle(7.5);
    numberStyle.color = kPageNumberGrey;
    numberStyle.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Pinned to the bottom of the printable area, so band() can take its top as the limit for the
    // lines.
    page.addText(QStringLiteral("txtNumeroPagina"),
                 QRectF(2, page.printableRectMm().height() - kPageNumberHeightMm, 273, kPageNumberHeightMm),
                 kPageNumberTexts, numberStyle);
    // The footer band lines up with the title band above the lines, edge for edge.
    page.addText(QStringLiteral("txtPagina"), QRectF(2, 2, 273, 5), footerText(Clock::today()), captionStyle(8),
                 BoxStyle{kSlateGrey, QColor()})
        .placement = Placement::AfterBand;
    return page;
}

GrowingTextBand band(const PageLayout& page)
{
    const ReportObject* memo = page.find(QStringLiteral("txtRiepilogo"));
    GrowingTextBand band;
    band.name = memo->name;
    band.xMm = memo->rectMm.x();
    band.widthMm = memo->rectMm.width();
    band.topMm = memo->rectMm.y();
    // Continuation pages reuse the first page's top, so their lines also start below the title
    // band.
    band.nextPagesTopMm = memo->rectMm.y();
    // For a printable height of 190 mm the number's box starts at 186 mm and the lines stop at 185
    // mm.
    band.bottomMm = page.find(QStringLiteral("txtNumeroPagina"))->rectMm.top() - kPageNumberGapMm;
    band.lineHeightMm = pixelsToMm(kLineUnits);
    band.bottomPaddingMm = pixelsToMm(kBandPaddingUnits);
    band.style = memo->style;
    return band;
}

qsizetype PrintedLines::size() const
{
    return before.size() + (rows ? rows->size() : 0) + after.size();
}

// Indexes run through before, then rows, then after: with 2 lines before, 100 rows and 1 after,
// index 101 gives rows->line(99) and index 102 gives after.at(0).
QString PrintedLines::line(qsizetype index) const
{
    if (index < before.size())
        return before.at(index);
    index -= before.size();
    const qsizetype listed = rows ? rows->size() : 0;
    if (index < listed)
        return rows->line(index);
    return after.at(index - listed);
}

namespace {

PageLayout titledTemplate(const QString& title)
{
    PageLayout page = layoutTemplate();
    page.setText(QStringLiteral("txtTitolo"), title);
    return page;
}

} // namespace

PageSource pages(const QString& title, const PrintedLines& lines)
{
    const PageLayout page = titledTemplate(title);
    // The lambda holds its own copy of `lines`, but the `rows` pointer in that copy still points
    // at the caller's rows.
    return growingBandPages(
        page, band(page), lines.size(), [lines](qsizetype index) { return lines.line(index); }, title);
}

Report build(const QString& title, const QStringList& lines)
{
    const PageLayout page = titledTemplate(title);
    GrowingTextBand lineBand = band(page);
    lineBand.lines = lines;
    return Report::withGrowingBand(page, lineBand, title);
}

int pageCount(qsizetype lineCount)
{
    // No title is set: only the band's bounds and the line count are passed on.
    const PageLayout page = layoutTemplate();
    return Report::growingBandPageCount(page, band(page), lineCount);
}

QString footerText(const QDate& day)
{
    return printedOnText(day);
}

} // namespace SummaryReport
