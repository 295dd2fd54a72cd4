#include "gui/platform/tmisc.h"
#include "support/guitestbase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <optional>

namespace {

// A launcher that notes what it was given, then answers with `exitCode`.
QString writeLauncher(const QTemporaryDir& dir, int exitCode)
{
    const QString path = dir.filePath("launcher");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // The argument is written to a .tmp file and then renamed, so the test's wait for given to
    // exist never reads a half-written file. %1 becomes the path of given and %2 the exit code,
    // for example exit 3.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\nexit %2\n")
                     .arg(dir.filePath("given"))
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    // Only the owner may read, write and run the script; without the execute bit the launcher
    // could not be started.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

class TestTMisc : public GuiTestBase
{
    Q_OBJECT

private slots:
    void localPathsOpenAsFiles_data();
    void localPathsOpenAsFiles();
    void webAddressOpensAsItIs();
    void mailLinkKeepsSubjectAndBody();
    void openHandsTheUrlOver();
    void launcherAnswerDecidesTheMessage_data();
    void launcherAnswerDecidesTheMessage();
    void missingFileIsReportedWithoutLaunching();
    void withoutLauncherTheDesktopServicesTry();
    void messageNamesWhatCouldNotBeOpened_data();
    void messageNamesWhatCouldNotBeOpened();
};

void TestTMisc::localPathsOpenAsFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");

    QTest::newRow("quoted, spaces") << "\"/opt/Le mie note/Guida.pdf\""
                                    << "/opt/Le mie note/Guida.pdf";
    QTest::newRow("unquoted") << "/opt/Brisella/Clienti.xls"
                              << "/opt/Brisella/Clienti.xls";
    // The rows with shell characters, quotes, URL delimiters and accented letters each check that
    // the path comes back as the same local file with every character intact, not split or
    // interpreted.
    QTest::newRow("semicolon and shell words") << "\"/opt/a; rm -rf ~/x.pdf\""
                                               << "/opt/a; rm -rf ~/x.pdf";
    // Only the outer quotes are stripped; a quote inside the name stays part of it.
    QTest::newRow("quote inside the name") << "\"/opt/it\"s.pdf\""
                                           << "/opt/it\"s.pdf";
    QTest::newRow("hash, question mark, percent") << "\"/opt/n#1 ?100%.doc\""
                                                  << "/opt/n#1 ?100%.doc";
    QTest::newRow("dollar and backquote") << "\"/opt/$(id) `id`.txt\""
                                          << "/opt/$(id) `id`.txt";
    // A colon after the first folder must not be read as the start of a URL scheme.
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
    // StrictMode rejects characters that are not properly encoded, so a valid URL here shows
    // targetUrl did the encoding itself.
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
    // Decoding fully must give back the original subject and body, with their spaces and comma
    // intact.
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), QString("Software Brisella"));
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
             QString("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void TestTMisc::openHandsTheUrlOver()
{
    QStringList opened;
    // With a handler set, Open passes the URL to it. Setting an empty handler afterwards returns
    // to the launcher path that the later tests use.
    TMisc::setOpenHandler([&opened](const QString& url) { opened.append(url); });
    TMisc::Open("\"/opt/a b/Guida.pdf\"");
    TMisc::setOpenHandler({});
    // The path becomes a file URL with its space encoded as %20.
    QCOMPARE(opened, QStringList{"file:///opt/a%20b/Guida.pdf"});
}

void TestTMisc::launcherAnswerDecidesTheMessage_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("reported");
    // Exit codes 3 and 4 are reported and count as not opened. Code 0, and any other code such as
    // 1, produce no message and count as opened.
    QTest::newRow("opened") << 0 << false;
    QTest::newRow("no method for the target") << 3 << true;
    QTest::newRow("the desktop's launcher refused at once") << 4 << true;
    QTest::newRow("any other answer") << 1 << false;
}

// The launcher gets the local path; only its answers for "nothing can open this" become a message, and tell
// the caller that nothing was opened.
void TestTMisc::launcherAnswerDecidesTheMessage()
{
    QFETCH(int, exitCode);
    QFETCH(bool, reported);
    QTemporaryDir dir;
    TestSeams messages;
    TMisc::setOpenHandler({}); // the launcher runs
    const QString document = dir.filePath("Contatto con spazi.pdf");
    // The document must exist; otherwise Open reports it missing without launching, as
    // missingFileIsReportedWithoutLaunching checks.
    QFile(document).open(QIODevice::WriteOnly);
    TMisc::setLauncher(writeLauncher(dir, exitCode));
    std::optional<bool> opened;
    TMisc::Open("\"" + document + "\"", [&opened](bool done) { opened = done; });
    // The launcher's result arrives later, so both the file it writes and the callback are polled
    // with QTRY rather than checked at once.
    QTRY_VERIFY(QFile::exists(dir.filePath("given")));
    QTRY_VERIFY(opened.has_value());
    QCOMPARE(*opened, !reported);
    QFile given(dir.filePath("given"));
    QVERIFY(given.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(given.readAll()), document);
    if (reported) {
        QTRY_COMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.first(),
                 (Shown{Messages::Kind::Warning,
                        "Attenzione: nel sistema non \u00E8 installato nessun programma in grado di aprire il "
                        "file.\n\r\n\r" +
                            document}));
    } else {
        // Waiting 300 ms gives a late message time to appear before the test decides that none was
        // shown.
        QTest::qWait(300);
        QVERIFY(messages.shown.isEmpty());
    }
}

void TestTMisc::missingFileIsReportedWithoutLaunching()
{
    QTemporaryDir dir;
    TestSeams messages;
    TMisc::setOpenHandler({});
    TMisc::setLauncher(writeLauncher(dir, 0));
    std::optional<bool> opened;
    TMisc::Open("\"" + dir.filePath("Guida.pdf") + "\"", [&opened](bool done) { opened = done; });
    // The callback has already fired when Open returns, because the missing file is found before
    // anything is launched.
    QCOMPARE(opened, std::optional<bool>(false));
    QCOMPARE(messages.shown,
             (QList<Shown>{
                 {Messages::Kind::Warning, "Attenzione: il file indicato non esiste o non \u00E8 accessibile.\n\r\n\r" +
                                               dir.filePath("Guida.pdf")}}));
    QTest::qWait(200);
    // The launcher would have written given, so its absence after 200 ms shows the launcher was
    // never started.
    QVERIFY(!QFile::exists(dir.filePath("given")));
}

// Without a launcher program, Qt's desktop services are asked; the headless platform has none to offer.
void TestTMisc::withoutLauncherTheDesktopServicesTry()
{
    TestSeams messages;
    TMisc::setOpenHandler({});
    // This name is meant to match no program, so no launcher can start.
    TMisc::setLauncher("brisella-no-such-launcher");
    std::optional<bool> opened;
    TMisc::Open("https://www.quadrifogliomx.example/brisella", [&opened](bool done) { opened = done; });
    // Here both the callback and the message are already in place when Open returns.
    QCOMPARE(opened, std::optional<bool>(false));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text,
             "Attenzione: nel sistema non \u00E8 installato nessun programma in grado di aprire l'indirizzo "
             "web.\n\r\n\rhttps://www.quadrifogliomx.example/brisella");
}

void TestTMisc::messageNamesWhatCouldNotBeOpened_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // Each kind of target gets its own wording and detail line: a folder shows its path, and a
    // mail link only its address after "Indirizzo:". A text message shows only its number after
    // "Numero:", and a web address shows the URL as given.
    QTest::newRow("folder") << QDir::tempPath()
                            << "Attenzione: nel sistema non \u00E8 installato nessun programma in grado di aprire la "
                               "cartella.\n\r\n\r" +
                                   QDir::tempPath();
    QTest::newRow("e-mail") << "\"mailto:info@quadrifogliomx.example?subject=Software Brisella\""
                            << "Attenzione: nel sistema non \u00E8 installato nessun programma di posta elettronica "
                               "in grado di scrivere il messaggio.\n\r\n\rIndirizzo: info@quadrifogliomx.example";
    QTest::newRow("text message") << "sms:+393331234567?body=Capi%20pronti"
                                  << "Attenzione: nel sistema non \u00E8 installato nessun programma in grado di "
                                     "inviare il messaggio SMS.\n\r\n\rNumero: +393331234567";
    QTest::newRow("web") << "http://example.com/a b"
                         << "Attenzione: nel sistema non \u00E8 installato nessun programma in grado di aprire "
                            "l'indirizzo web.\n\r\n\rhttp://example.com/a b";
}

void TestTMisc::messageNamesWhatCouldNotBeOpened()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    QCOMPARE(TMisc::noProgramMessage(TMisc::targetUrl(command)), message);
}

QTEST_MAIN(TestTMisc)
#include "test_tmisc.moc"
