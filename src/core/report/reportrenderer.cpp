/*
 * Paints PageLayouts onto any QPaintDevice by turning millimetres into device units at that
 * device's resolution, with DeviceScale making the conversion. paintPageAt moves each object by
 * the printable area's top-left and sends it to the painter for its kind; each painter saves and
 * restores the QPainter state, so the clip, font and pen of one object do not reach the next.
 * paint drives a paged device such as a printer or a PDF writer through a PageSource, one page
 * built at a time, and setting each page's paper before that page. pageImage paints a single page
 * onto a white bitmap, and writePdf wraps paint in a file that is only replaced once painting
 * succeeds. textWidthMm measures text with the same fonts the painters use.
 */
#include "core/report/reportrenderer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace {

// Millimetres to device units at the painter's resolution.
class DeviceScale
{
public:
    // Units per millimetre are dpi / 25.4, so a 600 dpi device gives about 23.62 units for each
    // millimetre.
    explicit DeviceScale(const QPaintDevice& device)
        : m_x(device.logicalDpiX() / 25.4), m_y(device.logicalDpiY() / 25.4)
    {
    }
    DeviceScale(double dpiX, double dpiY) : m_x(dpiX / 25.4), m_y(dpiY / 25.4) {}

    QPointF point(const QPointF& mm) const { return QPointF(mm.x() * m_x, mm.y() * m_y); }
    // The rectangle is converted corner by corner, so a line's reversed corners keep their
    // direction.
    QRectF rect(const QRectF& mm) const { return QRectF(point(mm.topLeft()), point(mm.bottomRight())); }
    double width(double mm) const { return mm * m_x; }
    double height(double mm) const { return mm * m_y; }

private:
    double m_x;
    double m_y;
};

// Frames are at least one device unit wide: 0.25 mm at 96 dpi is about 0.94 units and becomes 1,
// so thin frames still show. Mitre joins and square caps keep corners sharp.
QPen framePen(const BoxStyle& box, const DeviceScale& scale)
{
    QPen pen(box.frame);
    pen.setWidthF(std::max(1.0, scale.width(box.frameWidthMm)));
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// The fill comes first so the frame is drawn on top of it; an invalid colour skips that part.
void paintBox(QPainter& painter, const QRectF& rect, const BoxStyle& box, const DeviceScale& scale)
{
    if (box.fill.isValid())
        painter.fillRect(rect, box.fill);
    if (box.frame.isValid()) {
        painter.setPen(framePen(box, scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
}

// The line runs between the rectangle's corners, as addLine stored them.
void paintLine(QPainter& painter, const QRectF& rect, const BoxStyle& box, const DeviceScale& scale)
{
    if (!box.frame.isValid())
        return;
    painter.setPen(framePen(box, scale));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
}

} // namespace

QFont ReportRenderer::fontOf(const TextStyle& style)
{
    // fontOf turns a TextStyle into a QFont with the size in points, so the same style gives the
    // same physical size on any device.
    QFont font(style.family);
    font.setPointSizeF(style.pointSize);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // The hint chooses the family that stands in for a missing one.
    font.setStyleHint(style.fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    font.setFixedPitch(style.fixedPitch);
    return font;
}

namespace {

// The background and frame are painted even when the text is empty. Padding is only applied left
// and right, and the clip keeps long text inside the object's own rectangle.
void paintText(QPainter& painter, const QRectF& rect, const ReportObject& object, const DeviceScale& scale)
{
    paintBox(painter, rect, object.box, scale);
    if (object.text.isEmpty())
        return;
    const TextStyle& style = object.style;
    const double padding = scale.width(style.paddingMm);
    const QRectF inner = rect.adjusted(padding, 0, -padding, 0);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(ReportRenderer::fontOf(style));
    painter.setPen(style.color);
    const int wrap = style.wordWrap ? int(Qt::TextWordWrap) : 0;
    // With a fixed spacing, each line gets its own strip of that height and is centred vertically
    // in it, keeping only the horizontal alignment. wordWrap has no effect here, and lines below
    // the rectangle are clipped away.
    if (style.lineSpacingMm > 0) {
        // One line per step, so a tall text keeps the pitch its page was cut for.
        const double pitch = scale.height(style.lineSpacingMm);
        const Qt::Alignment horizontal = style.alignment & Qt::AlignHorizontal_Mask;
        double top = inner.top();
        for (const QString& line : object.text.split(QLatin1Char('\n'))) {
            painter.drawText(QRectF(inner.left(), top, inner.width(), pitch), int(horizontal | Qt::AlignVCenter), line);
            top += pitch;
        }
    } else {
        painter.drawText(inner, int(style.alignment) | wrap, object.text);
    }
    painter.restore();
}

// With KeepAspect, a 400×100 picture in a 40×20 box scales to 40×10 and is centred, leaving 5
// above and 5 below. A picture with an empty size falls back to the whole box.
QRectF fittedRect(const QRectF& box, const QSize& picture, PictureFit fit)
{
    if (fit == PictureFit::Stretch || picture.isEmpty())
        return box;
    QSizeF size = QSizeF(picture).scaled(box.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(box.center());
    return fitted;
}

void paintPicture(QPainter& painter, const QRectF& rect, const ReportObject& object)
{
    // A null image draws nothing, not even a placeholder.
    if (object.picture.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fittedRect(rect, object.picture.size(), object.fit), object.picture);
    painter.restore();
}

// Each bar's edges rounded to whole device units, without antialiasing: a scanner reads clean edges.
void paintBars(QPainter& painter, const QRectF& rect, const ReportObject& object, const DeviceScale& scale)
{
    // Each bar's rectangle is in millimetres from the object's top-left, so the bars move with the
    // object.
    paintBox(painter, rect, object.box, scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& bar : object.barsMm) {
        const QPointF topLeft = rect.topLeft() + scale.point(bar.topLeft());
        const QPointF bottomRight = rect.topLeft() + scale.point(bar.bottomRight());
        painter.fillRect(QRectF(QPointF(std::round(topLeft.x()), std::round(topLeft.y())),
                                QPointF(std::round(bottomRight.x()), std::round(bottomRight.y()))),
                         object.barColor);
    }
    painter.restore();
}

// The origin is the printable area's top-left, which is where every rectMm is measured from.
void paintObject(QPainter& painter, const ReportObject& object, const QPointF& originMm, const DeviceScale& scale)
{
    const QRectF rect = scale.rect(object.rectMm.translated(originMm));
    switch (object.kind) {
    case ObjectKind::Text:
        paintText(painter, rect, object, scale);
        break;
    case ObjectKind::Box:
        paintBox(painter, rect, object.box, scale);
        break;
    case ObjectKind::Line:
        paintLine(painter, rect, object.box, scale);
        break;
    case ObjectKind::Picture:
        paintPicture(painter, rect, object);
        break;
    case ObjectKind::Bars:
        paintBars(painter, rect, object, scale);
        break;
    }
}

// Objects are painted in list order, so later objects cover earlier ones; hidden objects are
// skipped.
void paintPageAt(QPainter& painter, const PageLayout& page, const DeviceScale& scale)
{
    const QPointF origin = page.printableRectMm().topLeft();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const ReportObject& object : page.objects()) {
        if (object.visible)
            paintObject(painter, object, origin, scale);
    }
    painter.restore();
}

} // namespace

namespace ReportRenderer {

// The scale comes from the painter's own device, so the same page paints at the right size on a
// widget, an image or a printer.
void paintPage(QPainter& painter, const PageLayout& page)
{
    paintPageAt(painter, page, DeviceScale(*painter.device()));
}

// The first page's paper is set before begin because the device takes its layout when painting
// starts; each later page sets its own paper before newPage. Copies below 1 count as 1, and every
// page is repeated for each copy. With 3 pages and 2 copies, total is 6 and progress sees 0 to 5
// before each page; returning false ends painting and gives false.
bool paint(const PageSource& pages, QPagedPaintDevice& device, int copies, const PaintProgress& progress)
{
    if (pages.isEmpty())
        return false;
    if (!device.setPageLayout(pages.paper(0).devicePageLayout()))
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const int repeats = std::max(1, copies);
    const int total = repeats * pages.pageCount();
    int painted = 0;
    for (int copy = 0; copy < repeats; ++copy) {
        for (int index = 0; index < pages.pageCount(); ++index) {
            if (progress && !progress(painted, total)) {
                painter.end();
                return false;
            }
            if (painted > 0) {
                device.setPageLayout(pages.paper(index).devicePageLayout());
                if (!device.newPage())
                    return false;
            }
            paintPage(painter, pages.page(index));
            ++painted;
        }
    }
    return painter.end();
}

double textWidthMm(const QString& text, const TextStyle& style)
{
    // Measured at a printer's resolution, where the font's hinting changes the advance the least.
    constexpr int kDpi = 1200;
    // The 1×1 image is only there to give the font metrics a device at that resolution; nothing is
    // painted on it.
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(kDpi / 0.0254));
    device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    return QFontMetricsF(fontOf(style), &device).horizontalAdvance(text) * 25.4 / kDpi;
}

QImage pageImage(const PageLayout& page, double dotsPerInch)
{
    const QSizeF paper = page.paperSizeMm();
    // A4 portrait at 96 dpi gives 210·96/25.4 ≈ 793.7 → 794 by 297·96/25.4 ≈ 1122.5 → 1123 pixels.
    const QSize pixels(qRound(paper.width() * dotsPerInch / 25.4), qRound(paper.height() * dotsPerInch / 25.4));
    QImage image(pixels, QImage::Format_RGB32);
    // Storing the resolution in the image lets QPainter and the font metrics on it use the same
    // dpi as the scale passed below.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // RGB32 pixels start undefined, so the page is cleared to white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPageAt(painter, page, DeviceScale(dotsPerInch, dotsPerInch));
    return image;
}

bool writePdf(const PageSource& pages, const QString& path, const QString& title, const QString& subject)
{
    // QSaveFile writes to a temporary file, and an existing file at path is only replaced on
    // commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    // The resolution sets the writer's units and logical dpi, which DeviceScale picks up through
    // paintPage.
    writer.setResolution(600);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Brisella"));
    // The title and subject are escaped so that characters such as < or & cannot break the
    // metadata's XML.
    writer.setDocumentXmpMetadata(QStringLiteral(R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?>
<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xmp="http://ns.adobe.com/xap/1.0/">
<dc:title><rdf:Alt><rdf:li xml:lang="x-default">%1</rdf:li></rdf:Alt></dc:title>
<dc:description><rdf:Alt><rdf:li xml:lang="x-default">%2</rdf:li></rdf:Alt></dc:description>
<xmp:CreatorTool>Brisella</xmp:CreatorTool>
</rdf:Description></rdf:RDF></x:xmpmeta>
<?xpacket end="w"?>)")
                                      .arg(title.toHtmlEscaped(), subject.toHtmlEscaped())
                                      .toUtf8());
    // If painting fails or is stopped, the temporary file is discarded and any earlier PDF at path
    // is left as it was.
    if (!paint(pages, writer)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ReportRenderer
