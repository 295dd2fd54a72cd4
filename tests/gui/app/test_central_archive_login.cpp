// Start-up with the data on the central archive: what the user meets when the server, or PostgreSQL's client
// library, cannot be reached; and that a shop on its own files never loads that library.
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include "core/store/centralarchive.h"
#include "core/store/pgconnection.h"
#include "gui/app/centralarchivelogin.h"

#include <QFile>

namespace {

const QString kUnreachable = QStringLiteral("Impossibile collegarsi all'archivio centrale: ");

// Whether PostgreSQL's client library is mapped into this process.
bool clientLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpq.so");
}

} // namespace

class TestCentralArchiveLogin : public GuiTestBase
{
    Q_OBJECT

protected:
    void cleanupTest() override
    {
        PgConnection::setClientLibraryForTesting({});
        CentralArchive::setForTesting({});
    }

private slots:
    // Runs first: nothing before it has touched the server.
    void filesAloneNeverLoadTheClientLibrary()
    {
        TestSeams seams;
        TestFolder folder;
        CentralArchive::resetChoice();
        QVERIFY(CentralArchiveLogin::connect());
        QVERIFY(seams.shown.isEmpty());
        QVERIFY(!clientLibraryLoaded());
    }

    void missingClientLibraryIsReportedInItalian()
    {
        TestSeams seams;
        TestFolder folder;
        CentralArchive::setForTesting(QStringLiteral("host=%1 dbname=brisella").arg(folder.path()));
        PgConnection::setClientLibraryForTesting(QStringLiteral("libpq-assente.so.5"));
        QVERIFY(!CentralArchiveLogin::connect());
        QCOMPARE(
            seams.shown,
            QList<Shown>({{Messages::Kind::Error,
                           kUnreachable + QStringLiteral("la libreria del client PostgreSQL (libpq-assente.so.5) "
                                                         "non \u00E8 installata; installare il pacchetto libpq5")}}));
    }

    void unreachableServerIsReportedWithItsReason()
    {
        TestSeams seams;
        TestFolder folder;
        CentralArchive::setForTesting(QStringLiteral("host=%1nessun-server dbname=brisella").arg(folder.path()));
        QVERIFY(!CentralArchiveLogin::connect());
        QCOMPARE(seams.shown.size(), 1);
        QCOMPARE(seams.shown.first().kind, Messages::Kind::Error);
        const QString& text = seams.shown.first().text;
        QVERIFY2(text.startsWith(kUnreachable) && text.contains(QLatin1String("nessun-server")), qPrintable(text));
        QVERIFY(clientLibraryLoaded());
    }
};

QTEST_MAIN(TestCentralArchiveLogin)
#include "test_central_archive_login.moc"
