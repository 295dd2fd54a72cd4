#include "gui/platform/tmisc.h"
#include "support/guitestbase.h"

#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

class TestTMisc : public GuiTestBase
{
    Q_OBJECT

private slots:
    void localPathsOpenAsFiles_data();
    void localPathsOpenAsFiles();
    void webAddressOpensAsItIs();
    void mailLinkKeepsSubjectAndBody();
    void openHandsTheUrlOver();
};

void TestTMisc::localPathsOpenAsFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");

    QTest::newRow("quoted, spaces") << "\"/opt/Le mie note/Guida.pdf\""
                                    << "/opt/Le mie note/Guida.pdf";
    QTest::newRow("unquoted") << "/opt/Brisella/Clienti.xls"
                              << "/opt/Brisella/Clienti.xls";
    QTest::newRow("semicolon and shell words") << "\"/opt/a; rm -rf ~/x.pdf\""
                                               << "/opt/a; rm -rf ~/x.pdf";
    QTest::newRow("quote inside the name") << "\"/opt/it\"s.pdf\""
                                           << "/opt/it\"s.pdf";
    QTest::newRow("hash, question mark, percent") << "\"/opt/n#1 ?100%.doc\""
                                                  << "/opt/n#1 ?100%.doc";
    QTest::newRow("dollar and backquote") << "\"/opt/$(id) `id`.txt\""
                                          << "/opt/$(id) `id`.txt";
    QTest::newRow("colon after the first folder") << "\"/opt/ore 10:30.txt\""
                                                  << "/opt/ore 10:30.txt";
    QTest::newRow("folder") << "\"/opt/Brisella/Documenti_Allegati/\""
                            << "/opt/Brisella/Documenti_Allegati/";
    QTest::newRow("accented") << "\"/opt/Caff\u00E8 \u20AC.pdf\""
                              << "/opt/Caff\u00E8 \u20AC.pdf";
}

void TestTMisc::localPathsOpenAsFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    const QUrl url(TMisc::targetUrl(command), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
}

void TestTMisc::webAddressOpensAsItIs()
{
    QCOMPARE(TMisc::targetUrl("https://www.quadrifogliomx.example/brisella"),
             QString("https://www.quadrifogliomx.example/brisella"));
    QCOMPARE(TMisc::targetUrl("\"http://example.com/a b\""), QString("http://example.com/a%20b"));
}

void TestTMisc::mailLinkKeepsSubjectAndBody()
{
    const QString command = "\"mailto:info@quadrifogliomx.example?subject=Software Brisella&body=Salve, desidererei "
                            "avere le seguenti informazioni sul software in oggetto:\"";
    const QUrl url(TMisc::targetUrl(command), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QString("mailto"));
    QCOMPARE(url.path(), QString("info@quadrifogliomx.example"));
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QString("Software Brisella"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
             QString("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TestTMisc::openHandsTheUrlOver()
{
    QStringList opened;
    TMisc::setOpenHandler([&opened](const QString& url) { opened.append(url); });
    TMisc::Open("\"/opt/a b/Guida.pdf\"");
    TMisc::setOpenHandler({});
    QCOMPARE(opened, QStringList{"file:///opt/a%20b/Guida.pdf"});
}

QTEST_MAIN(TestTMisc)
#include "test_tmisc.moc"
