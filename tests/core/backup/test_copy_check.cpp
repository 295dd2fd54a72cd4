/*
 * Tests CopyCheck::check against copies made by DailyCopy in a BackupFixture folder. Each test
 * writes the shop files, makes one or more daily copies and may damage them. It then compares the
 * report's exact lines and problem count. Cases cover a sound copy, five kinds of damage, a
 * relative path, a file hard-linked between two days, a folder holding several days, a missing and
 * an empty folder, and note state files.
 */
#include "backupfixture.h"

#include "core/backup/copycheck.h"
#include "core/notes/notestatefile.h"

// Each slot builds its own BackupFixture, so no two tests share files or a clock setting.
class TestCopyCheck : public QObject
{
    Q_OBJECT

private slots:
    void soundCopyIsReportedInFull();
    void faultsAreFound_data();
    void faultsAreFound();
    void relativeFolderGivesTheSameVerdict();
    void damageSharedByLinkedDaysIsFoundInEach();
    void folderOfCopiesChecksEachDay();
    void missingFolderAndEmptyFolder();
    void noteStatesAreCopiedAndChecked();
};

void TestCopyCheck::soundCopyIsReportedInFull()
{
    BackupFixture f;
    f.writeShopFiles();
    // This file is not one of the shop files. The report gives only its byte count, 4, just as it
    // gives unins000.dll's 22 bytes.
    f.writeSettled("Logo.bmp", "BM12");
    const QString folder = f.copyOn(f.day).folder;

    const CopyCheck::Report report = CopyCheck::check(folder);
    QCOMPARE(report.problems, 0);
    // The header shows the day as dd/MM/yyyy with the folder's path. The counts 3, 2 and 4 are the
    // records writeShopFiles wrote.
    QCOMPARE(
        report.lines,
        (QStringList{"Copia del 12/12/2026 (" + folder + "):", "  2026.ric: 3 note, archivio integro.",
                     "  Contatti.pro: 2 clienti, archivio integro.",
                     "  Magazzino.pro: 4 voci del listino, archivio integro.",
                     "  Lavanderia.ini: impostazioni leggibili.", "  Logo.bmp: 4 byte.", "  unins000.dll: 22 byte.",
                     "  Documenti_Allegati: 1 file.", "Esito: nessun problema trovato."}));
}

// Each row names one way of damaging the copy and one line the report must then contain.
void TestCopyCheck::faultsAreFound_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("line");
    // Ten stray bytes after the 3 whole records make a partial record.
    QTest::newRow("archive with a partial record")
        << "partial"
        << "  2026.ric: ATTENZIONE, 3 note e 10 byte di una scheda incompleta.";
    QTest::newRow("listed file missing") << "missing"
                                         << "  Contatti.pro: ATTENZIONE, il file manca.";
    QTest::newRow("incomplete mark")
        << "mark"
        << "  ATTENZIONE, la copia \u00E8 segnata come incompleta (vedere COPIA_INCOMPLETA.txt).";
    QTest::newRow("one byte changed, size and time kept")
        << "byte"
        << "  Contatti.pro: ATTENZIONE, il contenuto non corrisponde a quello copiato: il file \u00E8 danneggiato.";
    QTest::newRow("no list: an interrupted copy")
        << "list"
        << "  ATTENZIONE, manca l'elenco dei file copiati (Elenco_copia.txt): la copia potrebbe essere "
           "stata interrotta.";
}

void TestCopyCheck::faultsAreFound()
{
    QFETCH(QString, damage);
    QFETCH(QString, line);
    BackupFixture f;
    f.writeShopFiles();
    const QString folder = f.copyOn(f.day).folder;
    // The damage is done after the copy is made, so only the copy is affected, not the program
    // folder.
    if (damage == "partial") {
        QFile archive(folder + "/2026.ric");
        QVERIFY(archive.open(QIODevice::Append));
        archive.write(QByteArray(10, 'x'));
    } else if (damage == "missing") {
        QVERIFY(QFile::remove(folder + "/Contatti.pro"));
    } else if (damage == "byte") {
        // One bit of byte 100 flips, and the size and times are put back. Only comparing the
        // content can find this change.
        BackupFixture::damageOneByte(folder + "/Contatti.pro", 100);
    } else if (damage == "mark") {
        // The mark goes into the day's folder by name, 2026-12-12, which is the folder the copy
        // was just made in.
        f.write(DailyCopy::kCopiesFolder + "/2026-12-12/COPIA_INCOMPLETA.txt", "x");
    } else {
        QVERIFY(QFile::remove(folder + "/Elenco_copia.txt"));
    }

    const CopyCheck::Report report = CopyCheck::check(folder);
    // On failure the whole report is printed, so the missing line can be seen against what was
    // found.
    QVERIFY2(report.lines.contains(line), qPrintable(report.lines.join('\n')));
    // Only the partial-record row expects two problems. Every other damage counts one.
    QCOMPARE(report.lines.last(),
             QString(damage == "partial" ? "Esito: 2 problemi trovati." : "Esito: 1 problema trovato."));
}

// The folder may be given relative to the current folder, as in "--verifica-copie Copie_di_sicurezza/<day>"
// from the program folder: the verdict is the same as for its absolute path.
void TestCopyCheck::relativeFolderGivesTheSameVerdict()
{
    BackupFixture f;
    f.writeShopFiles();
    f.writeSettled("Documenti_Allegati/sottocartella/foto.jpg", "JPEG");
    const QString folder = f.copyOn(f.day).folder;
    const CopyCheck::Report absolute = CopyCheck::check(folder);
    QCOMPARE(absolute.problems, 0);

    // The current folder is shared by the whole process. It is restored before the next check,
    // which could end the test early.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(f.path()));
    const CopyCheck::Report relative = CopyCheck::check("Copie_di_sicurezza/2026-12-12");
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(relative.problems, 0);
    // The first line names the folder as given, so it is left out of the comparison.
    QCOMPARE(relative.lines.mid(1), absolute.lines.mid(1));
    // The file in the subfolder counts as well, so the attachments folder now holds 2 files.
    QVERIFY(relative.lines.contains("  Documenti_Allegati: 2 file."));
}

// A folder of copies reads each file shared by several days through a hard link once, and still finds the
// day whose file is damaged.
void TestCopyCheck::damageSharedByLinkedDaysIsFoundInEach()
{
    BackupFixture f;
    f.writeShopFiles();
    f.copyOn(f.day);
    // The second day's copy shares unchanged files with the first through hard links. Damaging the
    // first day's Magazzino.pro therefore damages the second day's too.
    f.copyOn(f.day.addDays(1));
    BackupFixture::damageOneByte(f.copyOf(f.day, "Magazzino.pro"), 7);
    const CopyCheck::Report report = CopyCheck::check(f.copies());
    // Both days report the mismatch, although the shared file is read only once.
    QCOMPARE(report.problems, 2);
    QCOMPARE(report.lines.filter("Magazzino.pro: ATTENZIONE, il contenuto non corrisponde").size(), 2);
}

void TestCopyCheck::folderOfCopiesChecksEachDay()
{
    BackupFixture f;
    f.writeShopFiles();
    f.copyOn(f.day);
    f.copyOn(f.day.addDays(1));

    // Both the program folder and its Copie_di_sicurezza folder are accepted. Either way the
    // report opens with the copies folder and a count of 2.
    for (const QString& folder : {f.path(), f.copies()}) {
        const CopyCheck::Report report = CopyCheck::check(folder);
        QCOMPARE(report.problems, 0);
        QCOMPARE(report.lines.first(),
                 "Cartella delle copie di sicurezza " + f.file("Copie_di_sicurezza") + ": 2 copie.");
        QCOMPARE(report.lines.filter("Copia del ").size(), 2);
    }
}

void TestCopyCheck::missingFolderAndEmptyFolder()
{
    BackupFixture f;
    // A folder that does not exist gives a single line.
    QCOMPARE(CopyCheck::check(f.file("nessuna")).lines,
             QStringList{"La cartella " + f.file("nessuna") + " non esiste."});
    // A program folder with no copies counts as one problem.
    const CopyCheck::Report empty = CopyCheck::check(f.path());
    QCOMPARE(empty.problems, 1);
    // chopped(1) removes the trailing character left by file("") to match the folder's name in the
    // line.
    QCOMPARE(empty.lines,
             QStringList{"Nella cartella " + f.file("").chopped(1) + " non c'\u00E8 nessuna copia di sicurezza."});
}

// The note states beside a year's archive go into the copy, and a state record that cannot be read is named.
void TestCopyCheck::noteStatesAreCopiedAndChecked()
{
    BackupFixture f;
    f.writeShopFiles();
    const QByteArray ready =
        NoteStateFile::encode(NoteState().markedReady(QDateTime(f.day, QTime(10, 0)), NoticeChannel::Sms));
    // The expected count of 3 states means the 256 zero bytes between the two encoded states are
    // read as one sound state record.
    f.writeSettled("2026.sta", ready + QByteArray(256, '\0') + ready);
    const QString sound = f.copyOn(f.day).folder;
    // The copy holds the state file byte for byte.
    QCOMPARE(BackupFixture::contents(sound + "/2026.sta"), f.read("2026.sta"));
    CopyCheck::Report report = CopyCheck::check(sound);
    QCOMPARE(report.problems, 0);
    QCOMPARE(report.lines.mid(1, 2), (QStringList{"  2026.ric: 3 note, archivio integro.",
                                                  "  2026.sta: 3 stati delle note, archivio integro."}));

    // The filler becomes 0xEE bytes and 256 'x' bytes follow. That gives 4 states, of which
    // positions 2 and 4 cannot be read, and one problem.
    f.writeSettled("2026.sta", ready + QByteArray(256, char(0xEE)) + ready + QByteArray(256, 'x'));
    // A new day's copy is made, so the changed file is copied again before the check.
    report = CopyCheck::check(f.copyOn(f.day.addDays(1)).folder);
    QCOMPARE(report.problems, 1);
    QVERIFY2(
        report.lines.contains("  2026.sta: ATTENZIONE, 4 stati delle note, non leggibili quelli in posizione 2 e 4."),
        qPrintable(report.lines.join('\n')));
}

QTEST_GUILESS_MAIN(TestCopyCheck)
#include "test_copy_check.moc"
