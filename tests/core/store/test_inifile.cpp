/*
 * Exercises IniFile's static read, tryRead, write and removeInterruptedWrites against real files,
 * with a fresh TestFolder for each test. Reads are checked for section and key matching, trimming,
 * the 2047-character cut and Windows-1252 decoding. Writes are checked against the exact bytes
 * left on disk: CRLF endings, untouched neighbouring lines and keys replaced where they stand.
 * Failures are driven through unusable paths, folder permissions and InjectedFault, and the last
 * case runs two helper processes that write one file at the same time. filesIn is the shared check
 * that no temporary or lock file survives a write.
 */
#include "core/store/inifile.h"

#include "support/injectedfault.h"
#include "support/testfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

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
    void leadingUtf8MarksAreDroppedAlike_data();
    void leadingUtf8MarksAreDroppedAlike();
    void writeThatDoesNotReadBackFails();
    void readOnlyFolderRewritesTheFileInPlace();
    void failedSyncIsAFailedWrite();
    void interruptedWritesAreRemoved();
    void concurrentWritersOfDifferentKeysLoseNothing();
};

namespace {

// Lists regular and hidden files sorted by name, so a leftover temporary or lock file shows up
// even if its name starts with a dot, and comparisons against a sorted list are stable.
QStringList filesIn(const TestFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

void TestIniFile::missingFileGivesDefault()
{
    TestFolder folder;
    QCOMPARE(IniFile::read(folder.file("none.ini"), "A", "B", "fallback"), QString("fallback"));
    // A missing file is not a failure: tryRead holds an empty string, while a path that exists but
    // cannot be read gives no value at all.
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
    // Section and key names match regardless of ASCII case.
    QTest::newRow("section other case") << "DATI lavanderia"
                                        << "Rigo 1"
                                        << "Lavanderia Aurora";
    QTest::newRow("key other case") << "Dati Lavanderia"
                                    << "RIGO 2"
                                    << "Via Roma 1";
    // Only the first '=' splits key from value, so the value keeps its inner ' = ' and loses the
    // surrounding tab and spaces.
    QTest::newRow("value trimmed of tabs and spaces") << "Dati Lavanderia"
                                                      << "rigo 3"
                                                      << "a = b";
    // The header has spaces inside and outside its brackets, the key has spaces around it, and
    // both lines end in a bare LF; both still match.
    QTest::newRow("spaces around key and section") << "Numerazione Note"
                                                   << "Inizio"
                                                   << "100";
    // Rigo 1 exists only under Dati Lavanderia, so a lookup stays inside the named section.
    QTest::newRow("key of another section not seen") << "Numerazione Note"
                                                     << "Rigo 1"
                                                     << "default";
    QTest::newRow("missing section") << "Accesso"
                                     << "Valore"
                                     << "default";
    // The section holds the same key twice, differing only in case, and the first line wins.
    QTest::newRow("first of two equal keys") << "Doppio"
                                             << "k"
                                             << "first";
    // The file's header has the lower-case accented letter in Windows-1252; asking for the
    // upper-case one misses, because only ASCII letters are folded.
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
    // One file serves every row, with CRLF and bare LF endings mixed and a comment and a blank
    // line among the entries.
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
    // 3000 bytes on disk read back as 2047 characters; the rest of the line is dropped.
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K"), QString(2047, u'x'));
}

void TestIniFile::readsWindows1252()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=Caf\xE9 \x80 5\r\n");
    // Each byte is decoded as Windows-1252, so 0xE9 becomes é and 0x80 becomes the euro sign
    // rather than a control code.
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K"), QString("Caf\u00E9 \u20AC 5"));
    // Writing encodes the same way back, and the whole old K line is replaced by the new one.
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "Sì €"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=S\xEC \x80\r\n"));
}

void TestIniFile::writeCreatesFileSectionAndKey()
{
    TestFolder folder;
    QVERIFY(IniFile::write(folder.file("n.ini"), "Numerazione Note", "Inizio", "100"));
    QCOMPARE(folder.read("n.ini"), QByteArray("[Numerazione Note]\r\nInizio=100\r\n"));
    // A second section goes at the end of the file, after a blank CRLF line that separates it from
    // the first.
    QVERIFY(IniFile::write(folder.file("n.ini"), "Dati Lavanderia", "Rigo 1", "Aurora"));
    QCOMPARE(folder.read("n.ini"),
             QByteArray("[Numerazione Note]\r\nInizio=100\r\n\r\n[Dati Lavanderia]\r\nRigo 1=Aurora\r\n"));
    QCOMPARE(IniFile::read(folder.file("n.ini"), "numerazione note", "inizio"), QString("100"));
}

void TestIniFile::writeKeepsEveryOtherLine()
{
    TestFolder folder;
    folder.write("s.ini", "; kept comment\r\n[A]\r\nx = 1\r\nY=old\r\nz=3\r\n\r\n[B]\r\ny=other\r\n");
    // Section and key are given in lower case: the matching Y line is rewritten with the key as
    // passed, while x = 1 keeps its spaces and B's y is left alone.
    QVERIFY(IniFile::write(folder.file("s.ini"), "a", "y", "new"));
    QCOMPARE(folder.read("s.ini"),
             QByteArray("; kept comment\r\n[A]\r\nx = 1\r\ny=new\r\nz=3\r\n\r\n[B]\r\ny=other\r\n"));
}

void TestIniFile::writeAddsKeyAtEndOfItsSection()
{
    TestFolder folder;
    folder.write("s.ini", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    // A new key goes after the last entry of its own section, before the blank line, not at the
    // end of the file.
    QVERIFY(IniFile::write(folder.file("s.ini"), "A", "w", "9"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "B", "v", "8"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[A]\r\nx=1\r\nw=9\r\n\r\n[B]\r\ny=2\r\nv=8\r\n"));
}

void TestIniFile::writeStoresOneTrimmedLine()
{
    TestFolder folder;
    // CR and LF each become one space and the ends are trimmed, so the value is stored as 'two
    // lines' with two spaces.
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "  two\r\nlines \t"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "Empty", "   "));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=two  lines\r\nEmpty=\r\n"));
    // A key written with a whitespace-only value exists with an empty value, so read returns the
    // empty string rather than the default.
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "Empty", "default"), QString());
}

// The file is written beside the old one and renamed over it: a reader that opened the old file keeps
// reading the old content, and no temporary file (nor the lock file) is left behind.
void TestIniFile::writeReplacesTheFileInOneStep()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=old\r\nOther=kept\r\n");
    QFile reader(folder.file("s.ini"));
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "new"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=new\r\nOther=kept\r\n"));
    QCOMPARE(reader.readAll(), QByteArray("[S]\r\nK=old\r\nOther=kept\r\n"));
    QCOMPARE(filesIn(folder), QStringList{"s.ini"});
}

void TestIniFile::unwritableFolderFails()
{
    TestFolder folder;
    folder.write("plain", "not a folder");
    // The parent path is a plain file, so nothing can be created beneath it.
    QVERIFY(!IniFile::write(folder.file("plain/s.ini"), "S", "K", "v"));
    // The parent folder does not exist, and write does not create it.
    QVERIFY(!IniFile::write(folder.path() + "missing/s.ini", "S", "K", "v"));

    // A superuser writes through missing permission bits, so the read-only folder check would
    // prove nothing and is skipped.
    if (!folder.permissionsBind())
        QSKIP("permissions do not bind the superuser");
    QDir(folder.path()).mkdir("ro");
    const QString ro = folder.path() + "ro/";
    // Read and search only: no new file, temporary ones included, can be made in ro.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    QVERIFY(!IniFile::write(ro + "s.ini", "S", "K", "v"));
    // Write permission is given back so the folder does not stay read-only after the test.
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestIniFile::unreadableFileReadsDefaultAndRefusesWrite()
{
    TestFolder folder;
    QDir(folder.path()).mkdir("s.ini"); // a name that exists but cannot be read as a file
    QCOMPARE(IniFile::read(folder.file("s.ini"), "S", "K", "default"), QString("default"));
    QVERIFY(!IniFile::tryRead(folder.file("s.ini"), "S", "K").has_value());
    // The write is refused and the directory is still there, so it was neither replaced nor
    // removed.
    QVERIFY(!IniFile::write(folder.file("s.ini"), "S", "K", "v"));
    QVERIFY(QFileInfo(folder.file("s.ini")).isDir());
}

// A file saved by an editor that put one or more UTF-8 marks before the first section: every mark is
// skipped when reading, and the file is written back without them, so what is written reads back.
void TestIniFile::leadingUtf8MarksAreDroppedAlike_data()
{
    QTest::addColumn<QByteArray>("marks");
    QTest::newRow("one") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("two") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF");
    QTest::newRow("three") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF");
}

void TestIniFile::leadingUtf8MarksAreDroppedAlike()
{
    QFETCH(QByteArray, marks);
    TestFolder folder;
    folder.write("s.ini", marks + "[Numerazione Note]\r\nInizio=5\r\n");
    QCOMPARE(IniFile::read(folder.file("s.ini"), "Numerazione Note", "Inizio"), QString("5"));
    QVERIFY(IniFile::write(folder.file("s.ini"), "Numerazione Note", "Inizio", "7"));
    QCOMPARE(IniFile::read(folder.file("s.ini"), "Numerazione Note", "Inizio"), QString("7"));
    QCOMPARE(folder.read("s.ini"), QByteArray("[Numerazione Note]\r\nInizio=7\r\n"));
}

void TestIniFile::writeThatDoesNotReadBackFails()
{
    TestFolder folder;
    // A key holding '=' would be read back split at that sign, so the read-back check fails and
    // write reports failure.
    QVERIFY(!IniFile::write(folder.file("s.ini"), "S", "a=b", "v"));
    // A ']' in the section name would end the header early when read, so this write fails too.
    QVERIFY(!IniFile::write(folder.file("s.ini"), "S]x", "k", "v"));
    // The write still succeeds even though reading gives back only 2047 of the 3000 characters.
    QVERIFY(IniFile::write(folder.file("s.ini"), "S", "k", QString(3000, u'x'))); // read as its first 2047
}

// A folder that refuses new files but holds a writable settings file: the file is rewritten where it is
// (the archives are saved that way too); a missing file cannot be made there.
void TestIniFile::readOnlyFolderRewritesTheFileInPlace()
{
    TestFolder folder;
    folder.write("s.ini", "[S]\r\nK=old value\r\nOther=kept\r\n");
    QFile reader(folder.file("s.ini"));
    QVERIFY(reader.open(QIODevice::ReadOnly));
    {
        // FolderRefused stops new files from being made beside s.ini; the fault object is
        // destroyed at the closing brace, before the checks below.
        InjectedFault fault(PlatformFile::Testing::Fault::FolderRefused);
        QVERIFY(IniFile::write(folder.file("s.ini"), "S", "K", "new"));
        QVERIFY(!IniFile::write(folder.file("n.ini"), "S", "K", "new"));
    }
    QCOMPARE(folder.read("s.ini"), QByteArray("[S]\r\nK=new\r\nOther=kept\r\n"));
    // In contrast to writeReplacesTheFileInOneStep, the handle opened before the write now sees
    // the new content.
    QCOMPARE(reader.readAll(), folder.read("s.ini")); // the same file, rewritten
    // No temporary file is left, and n.ini was never created.
    QCOMPARE(filesIn(folder), QStringList{"s.ini"});

    // Returning rather than skipping keeps the injected-fault part above counted as passed where
    // permissions do not bind.
    if (!folder.permissionsBind())
        return;
    QDir(folder.path()).mkdir("ro");
    const QString ro = folder.path() + "ro/";
    // Copied while ro is still writable, so the folder turns read-only with a writable file
    // already inside.
    QFile::copy(folder.file("s.ini"), ro + "s.ini");
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
    // Real permissions, not an injected fault, now refuse new files, and the write still succeeds
    // in place.
    QVERIFY(IniFile::write(ro + "s.ini", "S", "K", "in place"));
    QCOMPARE(IniFile::read(ro + "s.ini", "S", "K"), QString("in place"));
    QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestIniFile::failedSyncIsAFailedWrite()
{
    TestFolder folder;
    InjectedFault fault(PlatformFile::Testing::Fault::Sync);
    // With the fault in force for the whole test, the write fails and neither s.ini nor any
    // temporary file is left behind.
    QVERIFY(!IniFile::write(folder.file("s.ini"), "S", "K", "v"));
    QCOMPARE(filesIn(folder), QStringList());
}

// What a write killed before its rename leaves (name + "." + six letters or digits) goes at the next
// start, once it is older than a write could take; every other file stays.
void TestIniFile::interruptedWritesAreRemoved()
{
    TestFolder folder;
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    // Each leftover is the base name, a dot and exactly six letters or digits in any case, all
    // digits included.
    const QStringList leftovers{"Lavanderia.ini.Ab3xYz", "Lavanderia.ini.000000", "unins000.dll.qWeRtY"};
    // Kept: the base files, another suffix, seven characters, a hyphen among the six, and an
    // unrelated name.
    const QStringList kept{"Lavanderia.ini",        "Lavanderia.ini.bak", "Lavanderia.ini.Ab3xYz1",
                           "Lavanderia.ini.Ab-xYz", "Contatti.pro",       "unins000.dll"};
    for (const QString& name : leftovers + kept) {
        folder.write(name, "[S]\r\nK=v\r\n");
        QFile file(folder.file(name));
        // setFileTime works on an open file, so each one is opened read-write to back-date it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Matches the pattern but carries the current time, so it counts as a write under way and
    // stays.
    folder.write("Lavanderia.ini.Fresh1", "a write under way");

    // Each call looks only at names built from its own base file; unins000.dll.qWeRtY goes with
    // the second call.
    IniFile::removeInterruptedWrites(folder.file("Lavanderia.ini"));
    IniFile::removeInterruptedWrites(folder.file("unins000.dll"));
    QStringList expected = kept + QStringList{"Lavanderia.ini.Fresh1"};
    // Sorted to match filesIn, which lists by name.
    expected.sort();
    QCOMPARE(filesIn(folder), expected);
}

// Two processes, each writing keys of its own into one file as fast as it can: every key survives.
void TestIniFile::concurrentWritersOfDifferentKeysLoseNothing()
{
    TestFolder folder;
    const QString path = folder.file("Lavanderia.ini");
    constexpr int kKeys = 40;
    QProcess one;
    QProcess two;
    // INI_WRITER is the helper program; each instance gets the file, its own key prefix and how
    // many keys to write.
    one.start(QStringLiteral(INI_WRITER), {path, "Uno", QString::number(kKeys)});
    two.start(QStringLiteral(INI_WRITER), {path, "Due", QString::number(kKeys)});
    // A minute per process, so a hang fails the test instead of blocking it.
    QVERIFY(one.waitForFinished(60000));
    QVERIFY(two.waitForFinished(60000));
    QCOMPARE(one.exitCode(), 0);
    QCOMPARE(two.exitCode(), 0);
    // Every key of both writers must be present in section Dati with its own number; an update
    // lost by either side would drop some.
    for (int k = 0; k < kKeys; ++k) {
        QCOMPARE(IniFile::read(path, "Dati", QStringLiteral("Uno %1").arg(k)), QString::number(k));
        QCOMPARE(IniFile::read(path, "Dati", QStringLiteral("Due %1").arg(k)), QString::number(k));
    }
    // No temporary or lock file is left after both processes finish.
    QCOMPARE(filesIn(folder), QStringList{"Lavanderia.ini"});
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
