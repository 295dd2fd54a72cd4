#include "core/store/inifile.h"

#include "support/testfolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefault();
    void readMatches_data();
    void readMatches();
    void valueIsCutAt2047Characters();
    void readsWindows1252();
    void writeCreatesFileSectionAndKey();
    void writeKeepsEveryOtherLine();
    void writeAddsKeyAtEndOfItsSection();
    void writeStoresOneTrimmedLine();
    void writeReplacesTheFileInOneStep();
    void unwritableFolderFails();
    void unreadableFileReadsDefaultAndRefusesWrite();
};

void TestIniFile::missingFileGivesDefault()
{
    TestFolder folder;
    QCOMPARE(IniFile::read(folder.file("none.ini"), "A", "B", "fallback"), QString("fallback"));
    QCOMPARE(IniFile::tryRead(folder.file("none.ini"), "A", "B"), std::optional<QString>(QString()));
}

void TestIniFile::readMatches_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact") << "Dati Lavanderia"
                           << "Rigo 1"
                           << "Lavanderia Aurora";
    QTest::newRow("section other case") << "DATI lavanderia"
                                        << "Rigo 1"
                                        << "Lavanderia Aurora";
    QTest::newRow("key other case") << "Dati Lavanderia"
                                    << "RIGO 2"
                                    << "Via Roma 1";
    QTest::newRow("value trimmed of tabs and spaces") << "Dati Lavanderia"
                                                      << "rigo 3"
                                                      << "a = b";
    QTest::newRow("spaces around key and section") << "Numerazione Note"
                                                   << "Inizio"
                                                   << "100";
    QTest::newRow("key of another section not seen") << "Numerazione Note"
                                                     << "Rigo 1"
                                                     << "default";
    QTest::newRow("missing section") << "Accesso"
                                     << "Valore"
                                     << "default";
    QTest::newRow("first of two equal keys") << "Doppio"
                                             << "k"
                                             << "first";
    QTest::newRow("accented letters are not folded") << "Sezione \u00C8"
                                                     << "x"
                                                     << "default";
}

void TestIniFile::readMatches()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TestFolder folder;
    folder.write("s.ini", "; comment\r\n"
                          "[Dati Lavanderia]\r\n"
                          "Rigo 1=Lavanderia Aurora\r\n"
                          "rigo 2=  Via Roma 1 \r\n"
                          "Rigo 3=\t a = b\t\r\n"
                          "\r\n"
                          "  [ Numerazione Note ]  \n"
                          "  Inizio  =100\n"
                          "[Doppio]\nK=first\nk=second\n"
                          "[Sezione \xE8]\nx=1\n");
    QCOMPARE(IniFile::read(folder.file("s.ini"), section, key, "default"), expected);
}

void TestIniFile::valueIsCutAt2047Characters()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=" + QByteArray(3000, 'x') + "\r\n");
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K"), QString(2047, u'x'));
}

void TestIniFile::readsWindows1252()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=Caf\xE9 \x80 5\r\n");
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K"), QString("Caf\u00E9 \u20AC 5"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "Sì €"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=S\xEC \x80\r\n"));
}

void TestIniFile::writeCreatesFileSectionAndKey()
{
    TestFolder folder;
    QVERIFY(IniFile::write(folder.file("n.ini"), "Numerazione Note", "Inizio", "100"));
    QCOMPARE(folder.read("n.ini"), QByteArray("[Numerazione Note]\r\nInizio=100\r\n"));
    QVERIFY(IniFile::write(folder.file("n.ini"), "Dati Lavanderia", "Rigo 1", "Aurora"));
    QCOMPARE(folder.read("n.ini"),
             QByteArray("[Numerazione Note]\r\nInizio=100\r\n\r\n[Dati Lavanderia]\r\nRigo 1=Aurora\r\n"));
    QCOMPARE(IniFile::read(folder.file("n.ini"), "numerazione note", "inizio"), QString("100"));
}

void TestIniFile::writeKeepsEveryOtherLine()
{
    TestFolder folder;
    folder.write("s.ini", "; kept comment\r\n[A]\r\nx = 1\r\nY=old\r\nz=3\r\n\r\n[B]\r\ny=other\r\n");
    QVERIFY(IniFile::write(folder.file("s.ini"), "a", "y", "new"));
    QCOMPARE(folder.read("s.ini"),
             QByteArray("; kept comment\r\n[A]\r\nx = 1\r\ny=new\r\nz=3\r\n\r\n[B]\r\ny=other\r\n"));
}

void TestIniFile::writeAddsKeyAtEndOfItsSection()
{
    TestFolder folder;
    folder.write("s.ini", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    QVERIFY(IniFile::write(folder.file("s.ini"), "A", "w", "9"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "B", "v", "8"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[A]\r\nx=1\r\nw=9\r\n\r\n[B]\r\ny=2\r\nv=8\r\n"));
}

void TestIniFile::writeStoresOneTrimmedLine()
{
    TestFolder folder;
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "  two\r\nlines \t"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "Empty", "   "));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=two  lines\r\nEmpty=\r\n"));
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "Empty", "default"), QString());
}

// The file is written beside the old one and renamed over it: another name for the old file (a hard
// link) keeps the old content, and no temporary file is left behind.
void TestIniFile::writeReplacesTheFileInOneStep()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=old\r\nOther=kept\r\n");
    QVERIFY(::link(QFile::encodeName(folder.file("s.ini")).constData(),
                   QFile::encodeName(folder.file("old.ini")).constData()) == 0);
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "new"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=new\r\nOther=kept\r\n"));
    QCOMPARE(folder.read("old.ini"), QByteArray("[S]\r\nK=old\r\nOther=kept\r\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestIniFile::unwritableFolderFails()
{
    TestFolder folder;
    folder.write("plain", "not a folder");
    QVERIFY(!IniFile::write(folder.file("plain/s.ini"), "S", "K", "v"));
    QVERIFY(!IniFile::write(folder.path() + "missing/s.ini", "S", "K", "v"));

    if (::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QDir(folder.path()).mkdir("ro");
    const QString ro = folder.path() + "ro/";
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!IniFile::write(ro + "s.ini", "S", "K", "v"));
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestIniFile::unreadableFileReadsDefaultAndRefusesWrite()
{
    TestFolder folder;
    QDir(folder.path()).mkdir("s.ini"); // a name that exists but cannot be read as a file
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K", "default"), QString("default"));
    QVERIFY(!IniFile::tryRead(folder.file("s.ini"), "S", "K").has_value());
    QVERIFY(!IniFile::write(folder.file("s.ini"), "S", "K", "v"));
    QVERIFY(QFileInfo(folder.file("s.ini")).isDir());
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
