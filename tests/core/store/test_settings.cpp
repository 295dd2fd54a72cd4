/*
 * Checks the Settings store inside a fresh TestFolder, which is where Settings::filePath resolves
 * to Lavanderia.ini. The tests cover reading from a missing file and from a hand-written one, and
 * writing the laundry lines trimmed under their own section with CRLF line ends. They also check
 * that writing the numbering start keeps the laundry lines, and that writes report failure when
 * the file cannot be written.
 */
#include "core/store/settings.h"

#include "support/testfolder.h"

#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesEmptyValues();
    void handEditedNumberingStartIsRead();
    void laundryLinesAreStoredTrimmedInTheirSection();
    void numberingStartKeepsLaundryLines();
    void unwritableFolderIsReported();
};

void TestSettings::missingFileGivesEmptyValues()
{
    TestFolder folder;
    QCOMPARE(Settings::filePath(), folder.file("Lavanderia.ini"));
    QCOMPARE(Settings::numberingStart(), QString());
    // With no file, the laundry lines come back as five empty strings rather than an empty list,
    // and reading does not create the file.
    QCOMPARE(Settings::laundryLines(), QStringList(5, QString()));
    QVERIFY(!QFile::exists(Settings::filePath()));
}

void TestSettings::handEditedNumberingStartIsRead()
{
    TestFolder folder;
    folder.write("Lavanderia.ini", "[numerazione note]\ninizio = 100\n");
    QCOMPARE(Settings::numberingStart(), QString("100"));
}

void TestSettings::laundryLinesAreStoredTrimmedInTheirSection()
{
    TestFolder folder;
    // Only four lines are given, but the file still gets Rigo 1 to Rigo 5, with the fifth written
    // empty and the first stripped of its outer spaces.
    QVERIFY(Settings::setLaundryLines({"  Lavanderia Aurora  ", "Via Roma 1", "", "Tel. 06 1234567"}));
    QCOMPARE(folder.read("Lavanderia.ini"),
             QByteArray("[Dati Lavanderia]\r\nRigo 1=Lavanderia Aurora\r\nRigo 2=Via Roma 1\r\n"
                        "Rigo 3=\r\nRigo 4=Tel. 06 1234567\r\nRigo 5=\r\n"));
    QVERIFY(Settings::setLaundryLine(3, " 00100 Roma "));
    QCOMPARE(Settings::laundryLine(3), QString("00100 Roma"));
    QCOMPARE(Settings::laundryLines(),
             QStringList({"Lavanderia Aurora", "Via Roma 1", "00100 Roma", "Tel. 06 1234567", ""}));
}

void TestSettings::numberingStartKeepsLaundryLines()
{
    TestFolder folder;
    QVERIFY(Settings::setLaundryLine(1, "Aurora"));
    QVERIFY(Settings::setNumberingStart("250"));
    QCOMPARE(Settings::numberingStart(), QString("250"));
    QCOMPARE(Settings::laundryLine(1), QString("Aurora"));
}

void TestSettings::unwritableFolderIsReported()
{
    TestFolder folder;
    // A folder with the settings file's name makes every write fail, and after those failures
    // reads must still come back empty.
    QDir(folder.path()).mkdir("Lavanderia.ini");
    QVERIFY(!Settings::setNumberingStart("5"));
    QVERIFY(!Settings::setLaundryLines({"a"}));
    QCOMPARE(Settings::numberingStart(), QString());
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
