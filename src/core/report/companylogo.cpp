/*
 * Supplies the logo printed on the notes. It reads Logo.bmp from the program folder, falls back to
 * a drawn euro-sign picture when the file cannot be read or is not a picture, and stores a new
 * logo as a bitmap. The default picture is euroSign painted over a gradient disc. store paints the
 * picture onto white before encoding it.
 */
#include "core/report/companylogo.h"

#include "core/store/programfolder.h"
#include "core/store/shopfile.h"

#include <QBuffer>

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QSaveFile>

namespace {

// The euro sign as a filled outline: an open ring and two bars, centred on `centre`.
QPainterPath euroSign(const QPointF& centre, double radius)
{
    const double stroke = radius * 0.3;
    QPainterPath ring;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // The ring runs 276 degrees starting at 42, leaving an 84-degree gap centred on the right,
    // like a C. Its stroke, 0.3 of the radius, becomes a filled outline with flat ends.
    ring.arcMoveTo(circle, 42);
    ring.arcTo(circle, 42, 276);
    QPainterPathStroker ringStroker;
    ringStroker.setWidth(stroke);
    ringStroker.setCapStyle(Qt::FlatCap);
    QPainterPath sign = ringStroker.createStroke(ring);

    const double barHeight = stroke * 0.62;
    const double left = centre.x() - radius - stroke * 1.15;
    const double right = centre.x() + radius * 0.38;
    // Two bars sit 0.24 of the radius above and below the centre, reaching from left of the ring
    // to a little right of centre. With radius 44 they run from 59.2 left of the centre to 16.7
    // right of it.
    for (double offset : {-radius * 0.24, radius * 0.24}) {
        // Bars slant a little, as in the printed sign.
        QPainterPath bar;
        const double y = centre.y() + offset - barHeight / 2;
        bar.moveTo(left, y + barHeight);
        bar.lineTo(left + barHeight * 0.5, y);
        bar.lineTo(right + barHeight * 0.5, y);
        bar.lineTo(right, y + barHeight);
        bar.closeSubpath();
        sign = sign.united(bar);
    }
    return sign;
}

QImage flattenedOnWhite(const QImage& picture)
{
    // RGB32 keeps no alpha, so transparent parts of the picture come out white once painted over
    // the white fill.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

} // namespace

namespace CompanyLogo {

QString path()
{
    return ProgramFolder::file(QStringLiteral("Logo.bmp"));
}

QImage defaultPicture()
{
    QImage image(kDefaultWidth, kDefaultHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A disc of radius 82 centred on 297 by 184 pixels leaves 10 pixels above and below it. The
    // gradient's centre lies up and to the left of the disc's, which makes the upper left lighter.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QPointF centre(kDefaultWidth / 2.0, kDefaultHeight / 2.0);
    const double radius = 82;
    QRadialGradient disc(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.6);
    disc.setColorAt(0, QColor(0x4a, 0x8b, 0xd8));
    disc.setColorAt(1, QColor(0x12, 0x3a, 0x78));
    painter.setPen(QPen(QColor(0x0d, 0x2b, 0x5a), 2));
    painter.setBrush(disc);
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x2e), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 8, radius - 8);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // Shifted 6 pixels right because the bars reach 59.2 left of the sign's centre while the ring
    // reaches only 50.6 right. The shift roughly balances the sign within the disc.
    painter.drawPath(euroSign(centre + QPointF(6, 0), 44));
    return image;
}

QImage blankPicture()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage loadOrDefault(const QString& file)
{
    QImage picture(file);
    return picture.isNull() ? defaultPicture() : picture;
}

QImage current()
{
    const std::optional<QByteArray> bytes = ShopFile::read(path());
    const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    return picture.isNull() ? defaultPicture() : picture;
}

bool store(const QImage& picture)
{
    if (picture.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Nothing is written when the bitmap cannot be encoded, because the write runs only after save
    // succeeds.
    return flattenedOnWhite(picture).save(&buffer, "BMP") && ShopFile::write(path(), bytes);
}

} // namespace CompanyLogo
