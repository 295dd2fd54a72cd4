#include "core/store/archivio.h"
#include "support/testfolder.h"

#include <QDir>
#include <QTest>

#include <thread>

namespace {
constexpr int R = 16;

QByteArray recordOf(char fill)
{
    return QByteArray(R, fill);
}
} // namespace

// Runs on the program folder's files and, as test_archivio_server, on the tests' PostgreSQL server.
class TestArchivio : public QObject
{
    Q_OBJECT

private slots:
    void missingFileIsCreatedEmpty()
    {
        TestFolder folder;
        TArchivio archive(folder.file("a.pro"), R);
        archive.OpenOrCreate();
        QCOMPARE(archive.Count(), 0);
        archive.Close();
        QVERIFY(folder.exists("a.pro"));
        QCOMPARE(folder.read("a.pro").size(), 0);
    }

    void partialTrailingRecordIsNotCounted()
    {
        TestFolder folder;
        folder.write("a.pro", recordOf('a') + recordOf('b') + QByteArray(5, 'x'), R);
        TArchivio archive(folder.file("a.pro"), R);
        archive.OpenOrCreate();
        QCOMPARE(archive.Count(), 2);
        QCOMPARE(archive.ReadAt(2), recordOf('b'));
        QCOMPARE(archive.Position(), 2);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.ReadAt(3));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.ReadAt(0));
    }

    void appendOverwritesPartialTrailingRecord()
    {
        TestFolder folder;
        folder.write("a.pro", recordOf('a') + QByteArray(5, 'x'), R);
        TArchivio archive(folder.file("a.pro"), R);
        archive.OpenOrCreate();
        QCOMPARE(archive.Append(recordOf('c')), 2);
        QCOMPARE(archive.Position(), 2);
        archive.Close();
        QCOMPARE(folder.read("a.pro"), recordOf('a') + recordOf('c'));
    }

    void growToAppendsBlanksAfterTheLastWholeRecord_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<QByteArray>("after");
        const QByteArray ab = recordOf('a') + recordOf('b');
        const QByteArray blank = recordOf('\0');
        QTest::newRow("empty file") << QByteArray() << qint64(3) << blank + blank + blank;
        QTest::newRow("after existing records") << ab << qint64(4) << ab + blank + blank;
        QTest::newRow("over an incomplete last record") << ab + QByteArray(5, 'x') << qint64(3) << ab + blank;
        QTest::newRow("already that long") << ab << qint64(2) << ab;
        QTest::newRow("smaller target") << ab + recordOf('c') << qint64(1) << ab + recordOf('c');
    }

    void growToAppendsBlanksAfterTheLastWholeRecord()
    {
        QFETCH(QByteArray, before);
        QFETCH(qint64, target);
        QFETCH(QByteArray, after);
        TestFolder folder;
        folder.write("a.sta", before, R);
        TArchivio archive(folder.file("a.sta"), R);
        archive.OpenOrCreate();
        archive.GrowTo(target);
        QCOMPARE(archive.Count(), after.size() / R);
        archive.WriteAt(archive.Count() + 1, recordOf('n')); // positions stay dense after growth
        archive.Close();
        const QByteArray bytes = folder.read("a.sta");
        QCOMPARE(bytes.size(), after.size() + R);
        for (qint64 offset = 0; offset < after.size(); offset += R)
            QCOMPARE(bytes.mid(offset, R), after.mid(offset, R));
        QCOMPARE(bytes.mid(after.size()), recordOf('n'));
    }

    void writeAtRewritesOnlyItsRecord()
    {
        TestFolder folder;
        folder.write("a.pro", recordOf('a') + recordOf('b') + recordOf('c'), R);
        TArchivio archive(folder.file("a.pro"), R);
        archive.OpenOrCreate();
        archive.WriteAt(2, recordOf('z'));
        QCOMPARE(archive.Position(), 2);
        archive.Close();
        QCOMPARE(folder.read("a.pro"), recordOf('a') + recordOf('z') + recordOf('c'));
    }

    void writeAtBeyondTheEndFails()
    {
        TestFolder folder;
        folder.write("a.pro", recordOf('a'), R);
        TArchivio archive(folder.file("a.pro"), R);
        archive.OpenOrCreate();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.WriteAt(3, recordOf('z')));
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.WriteAt(0, recordOf('z')));
        archive.WriteAt(2, recordOf('b')); // one past the last is a new last record
        archive.Close();
        QCOMPARE(folder.read("a.pro"), recordOf('a') + recordOf('b'));
    }

    void existingFileThatCannotBeOpenedIsNeverRecreated()
    {
        TestFolder folder;
        if (folder.onServer())
            QSKIP("a folder in the place of a file is a matter of files");
        QVERIFY(QDir(folder.path()).mkdir("a.pro")); // exists, but is no file that opens for writing
        TArchivio archive(folder.file("a.pro"), R);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.OpenOrCreate());
        QVERIFY(QFileInfo(folder.file("a.pro")).isDir());
    }

    void readOnlyFileIsReportedAndKept()
    {
        TestFolder folder;
        if (!folder.permissionsBind())
            QSKIP("permissions do not bind the superuser");
        folder.write("a.pro", recordOf('a'), R);
        QFile::setPermissions(folder.file("a.pro"), QFile::ReadOwner);
        TArchivio archive(folder.file("a.pro"), R);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.OpenOrCreate());
        QCOMPARE(folder.read("a.pro"), recordOf('a'));
    }

    void concurrentAppendsKeepEveryRecordWhole()
    {
        TestFolder folder;
        const QString path = folder.file("a.pro");
        constexpr int kEach = 300;
        auto appender = [&path](char fill) {
            for (int i = 0; i < kEach; ++i) {
                TArchivio archive(path, R);
                archive.OpenOrCreate();
                archive.Append(recordOf(fill));
                archive.Close();
            }
        };
        std::thread one(appender, 'x');
        std::thread two(appender, 'y');
        one.join();
        two.join();

        const QByteArray bytes = folder.read("a.pro");
        QCOMPARE(bytes.size(), 2 * kEach * R);
        int xs = 0;
        int ys = 0;
        for (int p = 0; p < 2 * kEach; ++p) {
            const QByteArray record = bytes.mid(p * R, R);
            QVERIFY2(record == recordOf('x') || record == recordOf('y'), "a record was torn");
            (record.at(0) == 'x' ? xs : ys)++;
        }
        QCOMPARE(xs, kEach);
        QCOMPARE(ys, kEach);
    }

    void readAllStreamsWholeRecordsAcrossBlocks()
    {
        TestFolder folder;
        constexpr int kBig = 3482;
        constexpr int kCount = 2500; // more than one 4 MiB block
        QByteArray bytes;
        for (int i = 0; i < kCount; ++i)
            bytes += QByteArray(kBig, char('a' + i % 26));
        bytes += "tail";
        folder.write("c.pro", bytes, kBig);

        qint64 seen = 0;
        bool inOrder = true;
        TArchivio::ReadAll(folder.file("c.pro"), kBig, [&](qint64 position, const char* record) {
            inOrder = inOrder && position == seen + 1 && record[kBig - 1] == char('a' + seen % 26);
            ++seen;
        });
        QCOMPARE(seen, kCount);
        QVERIFY(inOrder);
    }

    void readAllLetsTheVisitorReadAnotherArchive()
    {
        TestFolder folder;
        folder.write("a.pro", recordOf('a') + recordOf('b'), R);
        folder.write("b.pro", recordOf('x') + recordOf('y'), R);
        QByteArray seen;
        TArchivio::ReadAll(folder.file("a.pro"), R, [&](qint64 position, const char* record) {
            TArchivio other(folder.file("b.pro"), R);
            other.OpenOrCreate();
            seen += QByteArray(record, 1) + other.ReadAt(position).left(1);
            other.Close();
        });
        QCOMPARE(seen, QByteArray("axby"));
    }

    void readAllCreatesMissingFile()
    {
        TestFolder folder;
        int seen = 0;
        TArchivio::ReadAll(folder.file("n.pro"), R, [&](qint64, const char*) { ++seen; });
        QCOMPARE(seen, 0);
        QVERIFY(folder.exists("n.pro"));
    }
};

QTEST_GUILESS_MAIN(TestArchivio)
#include "test_archivio.moc"
