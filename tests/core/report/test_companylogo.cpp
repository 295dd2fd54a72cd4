/*
 * Checks the company logo pictures: the built-in default and blank ones, the fallback to the
 * default when the stored Logo.bmp is missing or unreadable, and storing an image as a bitmap with
 * its transparency painted onto white. Each test runs inside a TestFolder, which the path check
 * shows is where CompanyLogo::path() looks.
 */
#include "core/report/companylogo.h"

#include "support/testfolder.h"

#include <QtTest>

class TestCompanyLogo : public QObject
{
    Q_OBJECT

private slots:
    void defaultPictureIsAEuroSignOnWhite();
    void currentFallsBackToDefault_data();
    void currentFallsBackToDefault();
    void storeWritesABitmapFlattenedOnWhite();
};

void TestCompanyLogo::defaultPictureIsAEuroSignOnWhite()
{
    const QImage picture = CompanyLogo::defaultPicture();
    QCOMPARE(picture.size(), QSize(297, 184));
    QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
    // The sign's white strokes stand on a blue disc.
    QVERIFY(picture.pixelColor(148, 30).blue() > 100 && picture.pixelColor(148, 30).red() < 100);
    const QImage blank = CompanyLogo::blankPicture();
    QCOMPARE(blank.size(), QSize(2, 2));
    QCOMPARE(blank.pixelColor(1, 1), QColor(Qt::white));
}

void TestCompanyLogo::currentFallsBackToDefault_data()
{
    QTest::addColumn<QByteArray>("content");
    // A null array means no file is written at all, unlike the last row, whose empty array writes
    // a zero-byte file.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("BM questo non è un bitmap");
    QTest::newRow("empty file") << QByteArray("");
}

void TestCompanyLogo::currentFallsBackToDefault()
{
    QFETCH(QByteArray, content);
    TestFolder folder;
    // Confirms the logo is looked up in this test's folder before anything is written, so the
    // fallback reads the file set up here.
    QCOMPARE(CompanyLogo::path(), folder.file("Logo.bmp"));
    if (!content.isNull())
        folder.write("Logo.bmp", content);
    QCOMPARE(CompanyLogo::current(), CompanyLogo::defaultPicture());
}

void TestCompanyLogo::storeWritesABitmapFlattenedOnWhite()
{
    TestFolder folder;
    // Transparent except for one black pixel: once stored, a transparent spot must read white
    // while the black one stays black.
    QImage seeThrough(10, 6, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    seeThrough.setPixelColor(0, 0, Qt::black);
    QVERIFY(CompanyLogo::store(seeThrough));
    const QByteArray bytes = folder.read("Logo.bmp");
    QVERIFY(bytes.startsWith("BM"));
    const QImage stored = QImage::fromData(bytes, "BMP");
    QCOMPARE(stored.size(), QSize(10, 6));
    QCOMPARE(stored.pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(stored.pixelColor(0, 0), QColor(Qt::black));
    // A null image is refused.
    QVERIFY(!CompanyLogo::store(QImage()));
}

QTEST_MAIN(TestCompanyLogo)
#include "test_companylogo.moc"
