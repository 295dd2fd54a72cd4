// The login window's pictures come from files of pixels the build drew from their SVGs: each must be there, under
// the name the program looks for, and hold exactly what the SVG draws at that size.
#include "support/guitestbase.h"

#include "gui/widgets/svgpictures.h"

#include <QResource>
#include <QTest>

using Kind = SvgPictures::Kind;

class TestPrerenderedPictures : public GuiTestBase
{
    Q_OBJECT

private slots:
    void sameAsTheSvgDrawing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("padlock") << Kind::Picture << ":/app/lock.svg" << QSize(96, 96);
        QTest::newRow("OK") << Kind::Icon << ":/icons/check.svg" << QSize(32, 32);
        QTest::newRow("exit") << Kind::Icon << ":/icons/exit.svg" << QSize(32, 32);
        for (int side : {16, 32, 64, 128})
            QTest::addRow("window icon %d", side) << Kind::Icon << ":/app/logo.svg" << QSize(side, side);
    }
    void sameAsTheSvgDrawing()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        const QResource pixels(SvgPictures::prerenderedPath(kind, resource, size));
        QVERIFY2(pixels.isValid(), qPrintable(pixels.fileName()));
        QCOMPARE(pixels.compressionAlgorithm(), QResource::NoCompression);
        const QImage prerendered = SvgPictures::fromPixels(pixels.data(), pixels.size());
        QCOMPARE(prerendered, SvgPictures::render(kind, resource, size));

        // What the screens get is that picture.
        const QPixmap shown = kind == Kind::Picture ? SvgPictures::picture(resource, size)
                                                    : SvgPictures::icon(resource, {size.width()}).pixmap(size);
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), prerendered);
    }

    void picturesNotPrerenderedAreDrawnFromTheirSvg()
    {
        const QSize size(150, 150);
        QVERIFY(!QResource(SvgPictures::prerenderedPath(Kind::Picture, ":/app/logo.svg", size)).isValid());
        QCOMPARE(
            SvgPictures::picture(":/app/logo.svg", size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            SvgPictures::render(Kind::Picture, ":/app/logo.svg", size));
    }
};

QTEST_MAIN(TestPrerenderedPictures)
#include "test_prerendered_pictures.moc"
