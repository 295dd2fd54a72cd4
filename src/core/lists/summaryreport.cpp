#include "core/lists/summaryreport.h"

#include "core/clock.h"

namespace {

const QColor kSlateGrey(0x70, 0x80, 0x90);
constexpr double kTitleBandMm = 8;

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
    page.addText(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), QStringLiteral("Riepilogo"), captionStyle(9),
                 BoxStyle{kSlateGrey, QColor()})
        .placement = Placement::FirstPage;
    page.addText(QStringLiteral("txtRiepilogo"), QRectF(3, kTitleBandMm, 273, 0), QString(), linesStyle()).placement =
        Placement::FirstPage;
    // The footer band lines up with the title band above the lines, edge for edge.
    page.addText(QStringLiteral("txtPagina"), QRectF(2, 2, 273, 5), footerText(Clock::today()), captionStyle(8),
                 BoxStyle{kSlateGrey, QColor()})
        .placement = Placement::AfterBand;
    return page;
}

Report build(const QString& title, const QStringList& lines)
{
    PageLayout page = layoutTemplate();
    page.setText(QStringLiteral("txtTitolo"), title);

    const ReportObject* memo = page.find(QStringLiteral("txtRiepilogo"));
    GrowingTextBand band;
    band.name = memo->name;
    band.xMm = memo->rectMm.x();
    band.widthMm = memo->rectMm.width();
    band.topMm = memo->rectMm.y();
    band.nextPagesTopMm = 0;
    band.bottomMm = page.printableRectMm().height();
    band.lineHeightMm = pixelsToMm(kLineUnits);
    band.bottomPaddingMm = pixelsToMm(kBandPaddingUnits);
    band.style = memo->style;
    band.lines = lines;
    return Report::withGrowingBand(page, band, title);
}

QString footerText(const QDate& day)
{
    return printedOnText(day);
}

} // namespace SummaryReport
