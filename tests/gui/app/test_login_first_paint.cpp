// The login window as start-up first paints it: its pictures come from files of pixels the build drew from their
// SVGs (each must be there, under the name the program looks for, and hold exactly what the SVG draws at that
// size), and its look under the first part of the style sheet alone is the look it keeps once the rest comes.
#include "support/guitestbase.h"

#include "gui/app/frmpassword.h"
#include "gui/platform/applicationstyle.h"
#include "gui/widgets/svgpictures.h"

#include <QApplication>

#include <QResource>
#include <QTest>

using Kind = SvgPictures::Kind;

class TestLoginFirstPaint : public GuiTestBase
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

    void firstWindowStyleGivesTheLoginItsWholeLook()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        TfrmPassword login;
        login.show();
        QApplication::setActiveWindow(&login);
        QVERIFY(QTest::qWaitForWindowActive(&login));
        applyFirstWindowStyle(*app);
        const QImage first = login.grab().toImage();
        applyApplicationStyle(*app);
        QCOMPARE(login.grab().toImage(), first);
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

QTEST_MAIN(TestLoginFirstPaint)
#include "test_login_first_paint.moc"
