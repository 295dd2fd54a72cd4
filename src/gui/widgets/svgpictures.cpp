#include "gui/widgets/svgpictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

#include <cstring>

namespace {

// Pre-rendered pictures hold the pixels of a screen of scale 1; on any other the SVG is drawn for it.
bool screenOfScaleOne()
{
    return !qApp || qApp->devicePixelRatio() == 1.0;
}

// The drawing stretched over `size` device pixels, on transparency. Qt's SVG image reader draws it, loaded with
// the first SVG shown, so a program that shows none never loads the SVG library.
QImage drawSvg(const QString& svg, const QSize& size)
{
    QImageReader reader(svg, "svg");
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The pre-rendered pixels for `svgResource` when there are some and the screen takes them as they are. They are
// shown straight from the program's resources, without a decoder.
QPixmap prerendered(SvgPictures::Kind kind, const QString& svgResource, const QSize& size)
{
    if (!screenOfScaleOne())
        return {};
    const QResource resource(SvgPictures::prerenderedPath(kind, svgResource, size));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QPixmap::fromImage(SvgPictures::fromPixels(resource.data(), resource.size()));
}

} // namespace

namespace SvgPictures {

QString prerenderedPath(Kind kind, const QString& svgResource, const QSize& size)
{
    QString name = svgResource;
    if (name.startsWith(QLatin1String(":/")))
        name.remove(0, 2);
    if (name.endsWith(QLatin1String(".svg")))
        name.chop(4);
    if (kind == Kind::Picture)
        return QStringLiteral(":/prerendered/%1-%2x%3.argb").arg(name).arg(size.width()).arg(size.height());
    return QStringLiteral(":/prerendered/%1-icon%2.argb").arg(name).arg(size.width());
}

QByteArray toPixels(const QImage& image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const quint32 sides[2] = {quint32(pixels.width()), quint32(pixels.height())};
    QByteArray bytes(reinterpret_cast<const char*>(sides), sizeof sides);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    return bytes;
}

QImage fromPixels(const uchar* data, qint64 size)
{
    quint32 sides[2] = {0, 0};
    if (size < qint64(sizeof sides))
        return {};
    std::memcpy(sides, data, sizeof sides);
    const qint64 width = sides[0], height = sides[1];
    if (width == 0 || height == 0 || width > 4096 || height > 4096 || size != qint64(sizeof sides) + width * height * 4)
        return {};
    // Read-only over `data`, which lives as long as the program.
    return QImage(data + sizeof sides, int(width), int(height), int(width * 4), QImage::Format_ARGB32_Premultiplied);
}

QImage render(Kind kind, const QString& svgFile, const QSize& size)
{
    if (kind == Kind::Icon)
        return QIcon(svgFile).pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return drawSvg(svgFile, size);
}

QPixmap picture(const QString& svgResource, const QSize& size)
{
    if (QPixmap ready = prerendered(Kind::Picture, svgResource, size); !ready.isNull())
        return ready;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap = QPixmap::fromImage(drawSvg(svgResource, size * ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon icon(const QString& svgResource, const QList<int>& sizes)
{
    QIcon icon;
    for (int size : sizes) {
        const QPixmap ready = prerendered(Kind::Icon, svgResource, QSize(size, size));
        if (ready.isNull())
            return QIcon(svgResource);
        icon.addPixmap(ready);
    }
    return icon;
}

} // namespace SvgPictures
