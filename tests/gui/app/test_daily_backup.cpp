/*
 * Drives the daily backup the way a user reaches it: logging in through the start-up screens
 * starts the copy, and each test waits for it to finish. Each test then inspects the outcome, the
 * dated folder under Copie_di_sicurezza and the recorded messages. The clock is fixed through
 * TestSeams, and that date names the folder, so a second login on the same day finds the copy
 * already made. One test runs the built program as a separate process with its check option. The
 * last test destroys a DailyBackup during a large copy to see that only a whole copy, or none,
 * remains.
 */
#include "core/backup/dailycopy.h"
#include "core/store/inifile.h"
#include "core/store/password.h"
#include "core/store/settings.h"
#include "gui/app/dailybackup.h"
#include "gui/app/frmavvio.h"
#include "gui/app/frmpassword.h"
#include "gui/app/startup.h"
#include "gui/platform/shell.h"
#include "gui/widgets/picturebutton.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

using Outcome = DailyCopy::Result::Outcome;

namespace {

// The program as start-up builds it, over a fresh program folder with a customer archive, on a fixed day.
struct Program : TestSeams
{
    TestFolder folder;
    ApplicationScreens screens;

    Program()
    {
        // The fixed clock is what makes todaysCopy's folder name 2026-12-12.
        setNow(QDateTime(QDate(2026, 12, 12), QTime(8, 30)));
        Password::writeFile(folder.file("unins000.dll"), Password::firstAccessPassword());
        folder.write("Contatti.pro", QByteArray(2 * 3482, 'c'));
    }

    void logIn()
    {
        TfrmPassword* login = screens.login();
        login->show();
        // The field is cleared first so the typed password is the only text in it.
        login->findChild<QLineEdit*>("txtPassword")->clear();
        QTest::keyClicks(login->findChild<QLineEdit*>("txtPassword"), "quadrifogliomx");
        QTest::mouseClick(login->findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    }

    QString todaysCopy() const { return folder.file("Copie_di_sicurezza/2026-12-12"); }
};

} // namespace

class TestDailyBackup : public GuiTestBase
{
    Q_OBJECT

private slots:
    void loginMakesTheDaysCopyOnce();
    void copyElsewhereIsToldOnceADay();
    void checkCommandReportsInItalian();
    void endingTheProgramDuringTheCopyLeavesNoHalfCopy();
};

void TestDailyBackup::loginMakesTheDaysCopyOnce()
{
    Program p;
    QVERIFY(!QFileInfo::exists(p.todaysCopy()));
    p.logIn();
    QVERIFY(p.screens.mainMenu()->isVisible());
    // The copy goes on after the menu appears, so the test waits for it before reading the
    // outcome.
    p.screens.dailyBackup()->waitForFinished();
    QCOMPARE(p.screens.dailyBackup()->lastResult().outcome, Outcome::Made);
    QVERIFY(DailyCopy::isComplete(p.todaysCopy()));
    QFile copied(p.todaysCopy() + "/Contatti.pro");
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), p.folder.read("Contatti.pro"));
    QCOMPARE(p.shown, QList<Shown>{});

    // Back to the login and in again the same day: the morning's copy stays as it was.
    p.screens.mainMenu()->hide();
    // The new content has a different size, so the size check below proves the second login left
    // the morning's copy unchanged.
    p.folder.write("Contatti.pro", QByteArray(3 * 3482, 'd'));
    p.logIn();
    p.screens.dailyBackup()->waitForFinished();
    QCOMPARE(p.screens.dailyBackup()->lastResult().outcome, Outcome::AlreadyMade);
    // This is the morning's size (2 × 3482), not the 3 × 3482 bytes written since.
    QCOMPARE(QFileInfo(p.todaysCopy() + "/Contatti.pro").size(), 2 * 3482);
    QCOMPARE(QDir(p.folder.file("Copie_di_sicurezza")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{"2026-12-12"});
    QCOMPARE(p.shown, QList<Shown>{});
}

void TestDailyBackup::copyElsewhereIsToldOnceADay()
{
    Program p;
    // The backup folder is set to one that does not exist, so the copy falls back to the program
    // folder and exactly one warning is recorded.
    QVERIFY(IniFile::write(Settings::filePath(), "Copie di sicurezza", "Cartella", "/media/chiavetta/Lavanderia"));
    p.logIn();
    p.screens.dailyBackup()->waitForFinished();
    const QString told = "Attenzione: la cartella scelta per le copie di sicurezza, /media/chiavetta/Lavanderia, non "
                         "\u00E8 utilizzabile (la cartella non esiste o il disco non \u00E8 collegato).\n\r\n\rLa "
                         "copia di sicurezza di oggi \u00E8 stata salvata nella cartella del programma: " +
                         p.todaysCopy() + ".";
    QCOMPARE(p.shown, (QList<Shown>{{Messages::Kind::Warning, told}}));

    p.screens.mainMenu()->hide();
    p.logIn();
    p.screens.dailyBackup()->waitForFinished();
    // On a second login the same day the count is still one, so the warning is not repeated.
    QCOMPARE(p.shown.size(), 1);
}

// "brisella --verifica-copie <cartella>" prints what it found and ends without a window.
void TestDailyBackup::checkCommandReportsInItalian()
{
    Program p;
    p.logIn();
    p.screens.dailyBackup()->waitForFinished();

    QProcess check;
    check.start(QStringLiteral(BRISELLA_PROGRAM_FOLDER) + "/brisella", {"--verifica-copie", p.todaysCopy()});
    QVERIFY(check.waitForFinished(30000));
    // A sound copy gives exit code 0; after one byte is appended to the copied archive below, the
    // same check must exit with 1.
    QCOMPARE(check.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(check.readAllStandardOutput()),
             "Copia del 12/12/2026 (" + p.todaysCopy() +
                 "):\n  Contatti.pro: 2 clienti, archivio integro.\n  unins000.dll: " +
                 QString::number(QFileInfo(p.folder.file("unins000.dll")).size()) +
                 " byte.\nEsito: nessun problema trovato.\n");

    QFile damaged(p.todaysCopy() + "/Contatti.pro");
    QVERIFY(damaged.open(QIODevice::Append));
    damaged.write("x");
    damaged.close();
    check.start(QStringLiteral(BRISELLA_PROGRAM_FOLDER) + "/brisella", {"--verifica-copie", p.todaysCopy()});
    QVERIFY(check.waitForFinished(30000));
    QCOMPARE(check.exitCode(), 1);
}

// The program ends while the copy of a large archive is under way: the copy stops, and what is left is
// either nothing or a whole day's copy, never a half-made one.
void TestDailyBackup::endingTheProgramDuringTheCopyLeavesNoHalfCopy()
{
    TestSeams seams;
    TestFolder folder;
    seams.setNow(QDateTime(QDate(2026, 12, 12), QTime(8, 30)));
    // The file is large so that the copy is still under way when the DailyBackup below leaves its
    // scope.
    folder.write("2026.ric", QByteArray(30000 * 2244, 'n'));
    {
        // Destroying the backup right after start ends it in the middle of the copy, as ending the
        // program would.
        DailyBackup backup;
        backup.start();
    }
    const QDir copies(folder.file("Copie_di_sicurezza"));
    const QStringList left = copies.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY2(left.isEmpty() || (left == QStringList{"2026-12-12"} && DailyCopy::isComplete(copies.filePath(left[0]))),
             qPrintable(left.join(", ")));
    QCOMPARE(seams.shown, QList<Shown>{});
}

QTEST_MAIN(TestDailyBackup)
#include "test_daily_backup.moc"
