// The central archive on the tests' private PostgreSQL server.
#include "core/backup/copycheck.h"
#include "core/backup/dailycopy.h"
#include "core/backup/servertransfer.h"
#include "core/report/companylogo.h"
#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/inifile.h"
#include "core/store/password.h"
#include "core/store/pgconnection.h"
#include "core/store/programfolder.h"
#include "core/store/serverstore.h"
#include "core/store/settings.h"
#include "core/store/shopfile.h"
#include "support/testfolder.h"
#include "support/testserver.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kAppenderRecord = 64;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under `folder`, by relative path, with its bytes.
QMap<QString, QByteArray> contentOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

QByteArray patterned(int size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 13) & 0xFF);
    return bytes;
}

// A shop's program folder with one of each data file, odd bytes included.
void fillShopFolder(const QString& folder)
{
    writeFile(folder + "2015.ric", patterned(2244 * 3, 1));
    writeFile(folder + "2016.ric", patterned(2244 * 5 + 17, 2)); // a partial last record
    writeFile(folder + "2017.ric", QByteArray());
    writeFile(folder + "Contatti.pro", patterned(3482 * 2, 3));
    writeFile(folder + "Magazzino.pro", patterned(3366, 4));
    writeFile(folder + "Lavanderia.ini",
              "\xEF\xBB\xBF[Dati Lavanderia]\r\nRigo 1=Lavanderia \x80 Stella\r\n\r\n; nota\r\n[Numerazione Note]\r\n"
              "Inizio=100\r\n");
    writeFile(folder + "unins000.dll", "[Accesso]\r\nValore=0A1B\r\n");
    writeFile(folder + "Logo.bmp", patterned(5000, 5));
    writeFile(folder + "Documenti_Allegati/contratto.pdf", patterned(70000, 6));
    writeFile(folder + "Documenti_Allegati/vuoto.txt", QByteArray());
}

// The appender's records: whole, each (marker, sequence) once, positions 1..count in order.
void verifyAppenderRecords(const QString& path, const QString& markers, int each, qint64* total = nullptr)
{
    QSet<QByteArray> seen;
    qint64 expected = 1;
    TArchivio::ReadAll(path, kAppenderRecord, [&](qint64 position, const char* data) {
        const QByteArray record(data, kAppenderRecord);
        QCOMPARE(position, expected++);
        const QList<QByteArray> parts = record.split(':');
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts[0].size(), 1);
        QVERIFY2(markers.contains(QChar(parts[0][0])), record.constData());
        QCOMPARE(parts[2], QByteArray(parts[2].size(), parts[0][0])); // not torn
        QVERIFY2(!seen.contains(parts[0] + ':' + parts[1]), "a record was stored twice");
        seen.insert(parts[0] + ':' + parts[1]);
    });
    if (each > 0)
        QCOMPARE(seen.size(), markers.size() * each);
    if (total)
        *total = expected - 1;
}

QProcess* startAppender(QObject* owner, const TestFolder& folder, char marker, int count)
{
    auto* process = new QProcess(owner);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ARCHIVE_APPENDER),
                   {folder.path(), TestServer::connectionString(), QString(QChar(marker)), QString::number(count)});
    return process;
}

// A connection of the test's own, which the program's connections are told apart from.
std::unique_ptr<PgConnection> testConnection()
{
    return PgConnection::open(TestServer::connectionString() + QStringLiteral(" application_name=brisella_tests"),
                              QString());
}

void terminateProgramConnections()
{
    auto admin = testConnection();
    admin->exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                " WHERE datname = current_database() AND application_name = 'Brisella' AND pid <> pg_backend_pid()");
}

} // namespace

class TestCentralArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!TestServer::inUse())
            QSKIP("runs on the tests' server (the test command starts it)");
    }

    void encryptionAndPasswordRules_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<bool>("tls");
        QTest::newRow("another machine") << "host=db.example dbname=brisella user=negozio1" << true;
        QTest::newRow("an address of another machine") << "hostaddr=10.0.0.5 dbname=brisella" << true;
        QTest::newRow("another machine, sslmode given") << "host=db.example sslmode=disable" << false;
        QTest::newRow("socket folder") << "host=/run/postgresql dbname=brisella" << false;
        QTest::newRow("localhost") << "host=localhost dbname=brisella" << false;
        QTest::newRow("loopback") << "host=127.0.0.1 dbname=brisella" << false;
        QTest::newRow("one of two hosts elsewhere") << "host=localhost,db.example" << true;
        QTest::newRow("uri form") << "postgresql://negozio1@db.example/brisella" << true;
    }
    void encryptionAndPasswordRules()
    {
        QFETCH(QString, connection);
        QFETCH(bool, tls);
        QCOMPARE(PgConnectionString::requiresTls(connection), tls);
        QVERIFY(!PgConnectionString::problem(connection));
        QVERIFY(PgConnectionString::problem(connection + QStringLiteral(" password=segreta")).has_value() ||
                connection.startsWith(QLatin1String("postgresql:")));
        QVERIFY(PgConnectionString::problem(QStringLiteral("postgresql://negozio1:segreta@db.example/brisella")));
    }

    void unreachableServerFailsWithItsReasonAndNoFileAppears()
    {
        TestFolder folder;
        CentralArchive::setForTesting(QStringLiteral("host=%1nessun-server dbname=brisella").arg(folder.path()));
        try {
            CentralArchive::connect();
            QFAIL("connected to nothing");
        } catch (const PgConnection::Failure& failure) {
            QVERIFY2(failure.reason().contains(QLatin1String("nessun-server")), qPrintable(failure.reason()));
        }
        TArchivio archive(folder.file(QStringLiteral("2016.ric")), 2244);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.OpenOrCreate());
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("2016.ric"))));
        QCOMPARE(Settings::numberingStart(), QString());
    }

    void lostConnectionFailsTheOperationAndTheNextOneReconnects()
    {
        TestFolder folder;
        TArchivio archive(folder.file(QStringLiteral("a.pro")), 16);
        archive.OpenOrCreate();
        archive.Append(QByteArray(16, 'a'));
        terminateProgramConnections();
        QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.Append(QByteArray(16, 'b')));
        QCOMPARE(archive.Append(QByteArray(16, 'c')), 2);
        archive.Close();
        QCOMPARE(folder.read(QStringLiteral("a.pro")), QByteArray(16, 'a') + QByteArray(16, 'c'));
    }

    void aNewerSchemaIsRefused()
    {
        TestFolder folder;
        CentralArchive::connect();
        auto admin = testConnection();
        admin->exec("UPDATE brisella.schema_version SET version = 99");
        terminateProgramConnections();
        try {
            CentralArchive::connect();
            admin->exec("UPDATE brisella.schema_version SET version = 1");
            QFAIL("a schema of a later version was taken");
        } catch (const PgConnection::Failure& failure) {
            admin->exec("UPDATE brisella.schema_version SET version = 1");
            QVERIFY2(failure.reason().contains(QLatin1String("versione")), qPrintable(failure.reason()));
        }
        CentralArchive::connect();
    }

    void settingsFollowTheServerExceptThisComputersOwn()
    {
        TestFolder folder;
        QVERIFY(Settings::setNumberingStart(QStringLiteral("100")));
        QVERIFY(Settings::setLaundryLines({QStringLiteral("Lavanderia Stella")}));
        QVERIFY(IniFile::write(Settings::filePath(), DailyCopy::kSettingsSection, DailyCopy::kSettingsKey,
                               QStringLiteral("/media/chiavetta")));
        QVERIFY(Password::store(QStringLiteral("segreta")));

        QCOMPARE(Settings::numberingStart(), QStringLiteral("100"));
        QCOMPARE(Settings::laundryLine(1), QStringLiteral("Lavanderia Stella"));
        QCOMPARE(Password::stored(), QStringLiteral("SEGRETA"));
        const QByteArray onServer = *ServerStore::document(QStringLiteral("Lavanderia.ini"));
        QVERIFY(onServer.contains("Inizio=100"));
        QVERIFY(!onServer.contains("chiavetta"));
        const QByteArray local = readFile(Settings::filePath());
        QVERIFY(local.contains("Cartella=/media/chiavetta"));
        QVERIFY(!local.contains("Inizio"));
        QVERIFY(!QFile::exists(Password::filePath()));
        QCOMPARE(IniFile::read(Settings::filePath(), DailyCopy::kSettingsSection, DailyCopy::kSettingsKey),
                 QStringLiteral("/media/chiavetta"));
    }

    void logoAndAttachedDocumentsLiveOnTheServer()
    {
        TestFolder folder;
        QImage red(40, 20, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(CompanyLogo::store(red));
        QVERIFY(!QFile::exists(CompanyLogo::path()));
        QCOMPARE(CompanyLogo::current().size(), QSize(40, 20));
        QVERIFY(ServerStore::document(QStringLiteral("Logo.bmp"))->startsWith("BM"));

        const QString attached = ProgramFolder::file(QStringLiteral("Documenti_Allegati/contratto firmato.pdf"));
        QVERIFY(!ShopFile::exists(attached));
        QVERIFY(ShopFile::write(attached, "%PDF contratto"));
        QVERIFY(ShopFile::exists(attached));
        QVERIFY(!QFile::exists(attached));
        // Opened from a copy of this process's own, written when asked for.
        const QString openable = ShopFile::openable(attached);
        QVERIFY(!openable.startsWith(folder.path()));
        QVERIFY(openable.endsWith(QLatin1String("/Documenti_Allegati/contratto firmato.pdf")));
        QCOMPARE(readFile(openable), QByteArray("%PDF contratto"));
    }

    void eightCopiesAppendingLoseDuplicateAndTearNothing()
    {
        TestFolder folder;
        constexpr int kEach = 1000;
        const QString markers = QStringLiteral("ABCDEFGH");
        QList<QProcess*> copies;
        for (QChar marker : markers)
            copies << startAppender(this, folder, char(marker.unicode()), kEach);
        for (QProcess* copy : copies) {
            QVERIFY(copy->waitForFinished(120000));
            QCOMPARE(copy->exitCode(), 0);
        }
        qint64 total = 0;
        verifyAppenderRecords(folder.file(QStringLiteral("a.pro")), markers, kEach, &total);
        QCOMPARE(total, qint64(markers.size()) * kEach);
    }

    void aCopyKilledWhileWritingLeavesEveryRecordWhole()
    {
        TestFolder folder;
        QProcess* writer = startAppender(this, folder, 'K', 1000000);
        QVERIFY(writer->waitForReadyRead(30000));
        TArchivio archive(folder.file(QStringLiteral("a.pro")), kAppenderRecord);
        archive.OpenOrCreate();
        QTRY_VERIFY_WITH_TIMEOUT(archive.Count() >= 300, 30000);
        writer->kill();
        QVERIFY(writer->waitForFinished(10000));
        // The server ends the killed copy's session (committing a transaction whose COMMIT had already
        // arrived, rolling back any other); only this test's own connection is left.
        auto admin = testConnection();
        QTRY_COMPARE_WITH_TIMEOUT(admin
                                      ->exec("SELECT count(*) FROM pg_stat_activity WHERE datname ="
                                             " current_database() AND application_name = 'Brisella'")
                                      .int8(0, 0),
                                  qint64(1), 10000);

        qint64 total = 0;
        verifyAppenderRecords(folder.file(QStringLiteral("a.pro")), QStringLiteral("K"), 0, &total);
        QVERIFY(total >= 300);
        QCOMPARE(archive.Count(), total);
        // The killed copy's lock went with its connection: the next append is not kept waiting.
        QByteArray record = QByteArray("K:0:");
        record += QByteArray(kAppenderRecord - record.size(), 'K');
        QCOMPARE(archive.Append(record), total + 1);
        archive.Close();
    }

    void filesToServerToFilesIsByteIdentical()
    {
        TestFolder folder;
        QTemporaryDir shop;
        QTemporaryDir back;
        const QString shopFolder = shop.path() + u'/';
        fillShopFolder(shopFolder);

        const ServerTransfer::Report up = ServerTransfer::upload(shopFolder, false);
        QVERIFY2(up.ok, qPrintable(up.lines.join(u'\n')));
        QCOMPARE(up.files, 10);
        QCOMPARE(up.records, 3 + 5 + 0 + 2 + 1);
        QVERIFY(up.lines.contains(QStringLiteral("2016.ric: 5 schede")));
        QCOMPARE(up.lines.last(), QStringLiteral("Totale: 10 file, 11 schede in tutto."));

        const ServerTransfer::Report down = ServerTransfer::download(back.path(), false);
        QVERIFY2(down.ok, qPrintable(down.lines.join(u'\n')));
        QCOMPARE(down.records, 11);
        QCOMPARE(contentOf(back.path()), contentOf(shop.path()));

        // What the program reads from the server is what the files hold.
        QCOMPARE(folder.read(QStringLiteral("2016.ric")), readFile(shopFolder + "2016.ric"));
        QCOMPARE(Settings::numberingStart(), QStringLiteral("100"));
    }

    void commandLineMovesReportInItalian()
    {
        TestFolder folder;
        QTemporaryDir shop;
        QTemporaryDir back;
        const QString shopFolder = shop.path() + u'/';
        fillShopFolder(shopFolder);
        writeFile(shopFolder + "Lavanderia.ini",
                  "[Archivio centrale]\r\nConnessione=" + TestServer::connectionString().toUtf8() + "\r\n");
        QVERIFY(QFile::copy(QStringLiteral(BRISELLA_EXE), shopFolder + "brisella"));
        const auto run = [&](const QStringList& arguments, QByteArray* out) {
            QProcess program;
            program.start(shopFolder + "brisella", arguments);
            program.waitForFinished(60000);
            *out = program.readAllStandardOutput() + program.readAllStandardError();
            return program.exitCode();
        };
        QByteArray out;
        QCOMPARE(run({QStringLiteral("--carica-su-server")}, &out), 0);
        QVERIFY2(out.contains("2016.ric: 5 schede\n"), out.constData());
        QVERIFY2(out.contains("Totale: 10 file, 11 schede in tutto.\n"), out.constData());
        QCOMPARE(run({QStringLiteral("--carica-su-server")}, &out), 1);
        QVERIFY2(out.contains("--carica-su-server --sostituisci"), out.constData());
        QCOMPARE(run({QStringLiteral("--carica-su-server"), QStringLiteral("--sostituisci")}, &out), 0);
        QCOMPARE(run({QStringLiteral("--scarica-dal-server"), back.path()}, &out), 0);
        QVERIFY2(out.contains("Scritti dall'archivio centrale nella cartella"), out.constData());
        QCOMPARE(run({QStringLiteral("--scarica-dal-server")}, &out), 2); // no folder: how to use it
        QVERIFY2(out.startsWith("Uso: brisella"), out.constData());
        QFile::remove(shopFolder + "brisella");
        QCOMPARE(contentOf(back.path()), contentOf(shop.path()));
    }

    void movesRefuseToOverwriteUnlessAsked()
    {
        TestFolder folder;
        QTemporaryDir shop;
        const QString shopFolder = shop.path() + u'/';
        fillShopFolder(shopFolder);
        QVERIFY(ServerTransfer::upload(shopFolder, false).ok);

        writeFile(shopFolder + "Contatti.pro", patterned(3482 * 4, 9));
        const ServerTransfer::Report refused = ServerTransfer::upload(shopFolder, false);
        QVERIFY(!refused.ok);
        QCOMPARE(refused.lines.first(),
                 QStringLiteral("L'archivio centrale contiene gi\u00E0 dei dati: non \u00E8 stato copiato nulla."));
        QCOMPARE(folder.read(QStringLiteral("Contatti.pro")), patterned(3482 * 2, 3));

        QVERIFY(ServerTransfer::upload(shopFolder, true).ok);
        QCOMPARE(folder.read(QStringLiteral("Contatti.pro")), patterned(3482 * 4, 9));

        const ServerTransfer::Report notOverShop = ServerTransfer::download(shopFolder, false);
        QVERIFY(!notOverShop.ok);
        QVERIFY2(notOverShop.lines.first().contains(QStringLiteral("contiene gi\u00E0 dei file")),
                 qPrintable(notOverShop.lines.join(u'\n')));
        QVERIFY(ServerTransfer::download(shopFolder, true).ok);
    }

    void dailyCopyWritesPlainFilesFromTheServer()
    {
        TestFolder folder;
        QTemporaryDir shop;
        const QString shopFolder = shop.path() + u'/';
        fillShopFolder(shopFolder);
        QVERIFY(ServerTransfer::upload(shopFolder, false).ok);

        DailyCopy::Request request{folder.path(), QString(), QDate(2016, 5, 3), nullptr};
        const DailyCopy::Result result = DailyCopy::make(request);
        QCOMPARE(int(result.outcome), int(DailyCopy::Result::Outcome::Made));
        QCOMPARE(readFile(result.folder + "/2015.ric"), readFile(shopFolder + "2015.ric"));
        QCOMPARE(readFile(result.folder + "/2016.ric"), readFile(shopFolder + "2016.ric").left(2244 * 5));
        QCOMPARE(readFile(result.folder + "/Documenti_Allegati/contratto.pdf"),
                 readFile(shopFolder + "Documenti_Allegati/contratto.pdf"));
        QCOMPARE(CopyCheck::check(folder.path()).problems, 0);
    }
};

QTEST_GUILESS_MAIN(TestCentralArchive)
#include "test_central_archive.moc"
