/*
 * Tests DailyCopy, which copies the program's data files into a folder named after the day, under
 * a copies folder, through a BackupFixture that writes the shop's files and runs a copy for a
 * chosen day. The tests chain copies from day to day. The first day's copy is made in full. The
 * next day's copy hard-links unchanged files to the previous copy (same inode) and copies changed,
 * freshly written, damaged or unconfirmable files. A second run on the same day answers
 * AlreadyMade. Results are checked through the copy's list file (CopyManifest),
 * DailyCopy::isComplete and CopyCheck::check. FileCopy::setFailureForTesting injects errno
 * failures or cancellation per source file.
 */
#include "backupfixture.h"

#include "core/backup/copycheck.h"

#include <QCryptographicHash>

#include "core/store/archivio.h"
#include "core/store/inifile.h"
#include "core/store/settings.h"

#include <QThread>

#include <atomic>
#include <cerrno>

using Outcome = DailyCopy::Result::Outcome;

// Every test slot that runs a copy builds its own BackupFixture, so no copy folder carries over
// from one test to the next.
class TestDailyCopy : public QObject
{
    Q_OBJECT

private slots:
    void copiesEveryDataFileIntoTheDaysFolder();
    // Each _data slot fills the table that QFETCH reads in the slot of the same name without the
    // suffix, which then runs once per row.
    void archivesAreCopiedAsWholeRecords_data();
    void archivesAreCopiedAsWholeRecords();
    void unchangedFilesAreLinkedToThePreviousCopy();
    void changedAndFreshFilesAreCopied();
    void oddAttachmentNamesAreLinkedToo();
    void latin1AttachmentNameIsCopiedUnderItsOwnBytes();
    void listHoldsTheContentHashOfEveryFile();
    void damagedEarlierCopyIsNotLinked();
    void copyListedWithoutHashesIsNotLinkedTo();
    void secondCopyOfTheDayDoesNothing();
    void copyIsNeverOverwrittenByAnOlderDay();
    void cancelledCopyLeavesNothing();
    void crashedCopyIsNeverTakenForACopy();
    void failedFileMarksTheCopyIncomplete_data();
    void failedFileMarksTheCopyIncomplete();
    void incompleteDayIsRetriedAndReportedOnce();
    void incompleteCopyIsNotLinkedTo();
    void chosenFolderTakesTheCopies();
    void unusableChosenFolderFallsBackToTheProgramFolder_data();
    void unusableChosenFolderFallsBackToTheProgramFolder();
    void nothingWritableFailsWithAMessage();
    void archiveGrowingDuringTheCopyGivesAValidArchive();
};

void TestDailyCopy::copiesEveryDataFileIntoTheDaysFolder()
{
    BackupFixture f;
    f.writeShopFiles();
    // The expected entry list below leaves these three out: a manual, a spreadsheet export and a
    // .ric file whose name is not a year are not program data.
    f.write("Guida.pdf", "not data");
    f.write("Clienti.xls", "an export");
    f.write("12345.ric", "not a year");

    // The folder name is the day in yyyy-MM-dd form, so the fixture's day is 12 December 2026
    // throughout these tests.
    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Made);
    QCOMPARE(result.folder, f.copies() + "2026-12-12");
    // An empty notice means there is nothing to tell the user.
    QCOMPARE(result.notice(), QString());
    QCOMPARE(f.copyFolders(), QStringList{"2026-12-12"});
    QDir copy(result.folder);
    // QDir::Files lists only the top level, so the attachment folder's contents are checked
    // through the loop below. Elenco_copia.txt is the copy's own list, written beside the data.
    QCOMPARE(copy.entryList(QDir::Files, QDir::Name), (QStringList{"2026.ric", "Contatti.pro", "Elenco_copia.txt",
                                                                   "Lavanderia.ini", "Magazzino.pro", "unins000.dll"}));
    for (const QString& name : {"2026.ric", "Contatti.pro", "Magazzino.pro", "Lavanderia.ini", "unins000.dll",
                                "Documenti_Allegati/fattura.pdf"}) {
        QCOMPARE(f.contents(f.copyOf(f.day, name)), f.read(name));
        // Modification times are carried over to the copy; the next day's copy tells changed files
        // apart by size and time.
        QCOMPARE(QFileInfo(f.copyOf(f.day, name)).lastModified(), QFileInfo(f.file(name)).lastModified());
    }
    QVERIFY(DailyCopy::isComplete(result.folder));
}

void TestDailyCopy::archivesAreCopiedAsWholeRecords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("partial");

    // Each row writes records times recordSize bytes plus partial trailing bytes. For example, 3 ×
    // 2244 + 1000 = 7732 bytes are written and only 6732 must reach the copy.
    QTest::newRow("notes, partial record") << "2026.ric" << 2244 << 3 << 1000;
    QTest::newRow("customers, partial record") << "Contatti.pro" << 3482 << 2 << 3481;
    QTest::newRow("price list, partial record") << "Magazzino.pro" << 3366 << 5 << 1;
    // With no partial record the copy is the whole file.
    QTest::newRow("notes, whole") << "1999.ric" << 2244 << 2 << 0;
    QTest::newRow("note states, partial record") << "2026.sta" << 256 << 4 << 100;
    // With no whole record at all the copy is an empty file.
    QTest::newRow("only a partial record") << "Contatti.pro" << 3482 << 0 << 17;
}

void TestDailyCopy::archivesAreCopiedAsWholeRecords()
{
    QFETCH(QString, name);
    QFETCH(int, recordSize);
    QFETCH(int, records);
    QFETCH(int, partial);
    BackupFixture f;
    const QByteArray whole = BackupFixture::records(records, recordSize);
    // The trailing 'z' bytes play a record still being written.
    f.writeSettled(name, whole + QByteArray(partial, 'z'));

    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);
    const QByteArray copied = f.contents(f.copyOf(f.day, name));
    // Comparing the size first gives a clearer failure than comparing the contents alone.
    QCOMPARE(copied.size(), records * recordSize);
    QCOMPARE(copied, whole);
}

void TestDailyCopy::unchangedFilesAreLinkedToThePreviousCopy()
{
    BackupFixture f;
    f.writeShopFiles();
    // The live file holds two records plus four stray bytes. Its copy keeps only the whole
    // records, yet the next day still counts the file as unchanged and links it.
    f.write("Contatti.pro", BackupFixture::records(2, TRecCliente::Size) + "half"); // a partial record
    // Settling keeps the file from being taken as freshly written, which would force a copy
    // instead of a link (see changedAndFreshFilesAreCopied).
    f.settle("Contatti.pro");
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);

    const QDate next = f.day.addDays(1);
    const DailyCopy::Result result = f.copyOn(next);
    QCOMPARE(result.outcome, Outcome::Made);
    QCOMPARE(result.copiedFiles, 0);
    // Six links: the five top-level data files and the attachment. The list file is not counted.
    QCOMPARE(result.linkedFiles, 6);
    for (const QString& name : {"2026.ric", "Contatti.pro", "Magazzino.pro", "Lavanderia.ini", "unins000.dll",
                                "Documenti_Allegati/fattura.pdf"}) {
        // An equal inode means the two days share one hard-linked file. A different inode from the
        // live file means no copy is ever a link to the live data.
        QCOMPARE(BackupFixture::inodeOf(f.copyOf(next, name)), BackupFixture::inodeOf(f.copyOf(f.day, name)));
        QVERIFY(BackupFixture::inodeOf(f.copyOf(next, name)) != BackupFixture::inodeOf(f.file(name)));
    }

    // Records rewritten in place in the live file never reach the copies.
    TArchivio archive(f.file("2026.ric"), TRecRicevuta::Size);
    archive.OpenOrCreate();
    // Record 1, the second record, is overwritten in place with '#' bytes.
    archive.WriteAt(1, QByteArray(TRecRicevuta::Size, '#'));
    archive.Close();
    // Both days still hold the three original records, so neither link shares storage with the
    // live file.
    QCOMPARE(f.contents(f.copyOf(next, "2026.ric")), BackupFixture::records(3, TRecRicevuta::Size));
    QCOMPARE(f.contents(f.copyOf(f.day, "2026.ric")), BackupFixture::records(3, TRecRicevuta::Size));
}

void TestDailyCopy::changedAndFreshFilesAreCopied()
{
    BackupFixture f;
    f.writeShopFiles();
    f.write("Logo.bmp", "BM fresh"); // written just now: it might change again within the same second
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);

    // Same size, rewritten: the modification time tells it apart.
    f.write("Magazzino.pro", BackupFixture::records(4, TRecServizio::Size).replace('A', 'Q'));
    const QDate next = f.day.addDays(1);
    const DailyCopy::Result result = f.copyOn(next);
    // Two copies (Magazzino.pro and Logo.bmp) and five links (the other four shop files and the
    // attachment): seven files in all.
    QCOMPARE(result.copiedFiles, 2);
    QCOMPARE(result.linkedFiles, 5);
    QVERIFY(BackupFixture::inodeOf(f.copyOf(next, "Magazzino.pro")) !=
            BackupFixture::inodeOf(f.copyOf(f.day, "Magazzino.pro")));
    QVERIFY(BackupFixture::inodeOf(f.copyOf(next, "Logo.bmp")) != BackupFixture::inodeOf(f.copyOf(f.day, "Logo.bmp")));
    QCOMPARE(f.contents(f.copyOf(next, "Magazzino.pro")), f.read("Magazzino.pro"));
    // The earlier day's copy keeps the old content: the changed file got a new inode rather than
    // being written through the link.
    QCOMPARE(f.contents(f.copyOf(f.day, "Magazzino.pro")), BackupFixture::records(4, TRecServizio::Size));
}

// Attachments keep the name the user's file had: tabs, line breaks and '%' included.
void TestDailyCopy::oddAttachmentNamesAreLinkedToo()
{
    BackupFixture f;
    // The name holds a tab, a line break and a literal "%25". The list file splits its fields on
    // tabs and its entries on newlines, so the name must come back unchanged from the list for the
    // next day to find and link it.
    const QString odd = "Documenti_Allegati/preventivo\t100%25\nfinale.pdf";
    f.writeSettled(odd, "%PDF odd");
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);

    const DailyCopy::Result next = f.copyOn(f.day.addDays(1));
    // The odd-named file is the only file, so one link means it was found in the list.
    QCOMPARE(next.linkedFiles, 1);
    QCOMPARE(BackupFixture::inodeOf(f.copyOf(f.day.addDays(1), odd)), BackupFixture::inodeOf(f.copyOf(f.day, odd)));
}

// An attachment whose name is not UTF-8 (Latin-1, from an old machine) is copied under its own bytes, checked
// and linked like any other, and named readably when it is missing.
void TestDailyCopy::latin1AttachmentNameIsCopiedUnderItsOwnBytes()
{
    BackupFixture f;
    f.writeShopFiles();
    // The byte 0xE8 alone is not valid UTF-8, so the name cannot pass through QString::fromUtf8
    // unchanged.
    const QByteArray name = "Documenti_Allegati/ricevuta_caff\xe8.pdf";
    f.writeRawNamed(name, "%PDF latin-1");
    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Made);
    // Seven: the six shop files plus this attachment.
    QCOMPARE(result.copiedFiles, 7);
    // The path is built from raw bytes with QFile::encodeName, so the check does not depend on how
    // the name reads as text.
    QCOMPARE(BackupFixture::rawContents(QFile::encodeName(result.folder) + '/' + name), QByteArray("%PDF latin-1"));
    const CopyCheck::Report report = CopyCheck::check(result.folder);
    QCOMPARE(report.problems, 0);
    // Two files in the attachment folder: fattura.pdf and this one.
    QVERIFY(report.lines.contains("  Documenti_Allegati: 2 file."));

    const DailyCopy::Result next = f.copyOn(f.day.addDays(1));
    QCOMPARE(next.linkedFiles, 7);
    const QByteArray linked = QFile::encodeName(next.folder) + '/' + name;
    QCOMPARE(BackupFixture::rawContents(linked), QByteArray("%PDF latin-1"));
    // The linked copy is removed by its raw bytes. CopyCheck then reports it missing under its
    // readable name, with the accented letter shown.
    QCOMPARE(::unlink(linked.constData()), 0);
    QVERIFY(CopyCheck::check(next.folder)
                .lines.contains("  Documenti_Allegati/ricevuta_caff\u00E8.pdf: ATTENZIONE, il file manca."));
}

// The list of a copy holds the BLAKE2b-256 hash of each copied file's content.
void TestDailyCopy::listHoldsTheContentHashOfEveryFile()
{
    BackupFixture f;
    f.writeShopFiles();
    const QString folder = f.copyOn(f.day).folder;
    // read gives an empty optional when the list cannot be read, so the QVERIFY guards the
    // dereferences below.
    const std::optional<CopyManifest::Items> items = CopyManifest::read(folder);
    QVERIFY(items);
    // One entry per copied file, keyed by the path inside the copy, the attachment's folder
    // included.
    QCOMPARE(items->size(), 6);
    for (auto item = items->cbegin(); item != items->cend(); ++item) {
        const QByteArray content = f.contents(f.copyOf(f.day, item.key()));
        // Hashes are stored as hex text, as toHex gives them.
        QCOMPARE(item->hash, QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256).toHex());
    }
}

// A file of the previous copy whose content changed (one byte; size and time kept) is never linked again:
// the day's copy takes it afresh from the program folder and says which file of which copy is damaged.
void TestDailyCopy::damagedEarlierCopyIsNotLinked()
{
    BackupFixture f;
    f.writeShopFiles();
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);
    BackupFixture::damageOneByte(f.copyOf(f.day, "Contatti.pro"), 100);

    const QDate next = f.day.addDays(1);
    const DailyCopy::Result result = f.copyOn(next);
    QCOMPARE(result.outcome, Outcome::Made);
    // Five links and one copy: the content hash catches what size and time alone cannot.
    QCOMPARE(result.linkedFiles, 5);
    QCOMPARE(result.copiedFiles, 1);
    QCOMPARE(f.contents(f.copyOf(next, "Contatti.pro")), f.read("Contatti.pro"));
    QVERIFY(BackupFixture::inodeOf(f.copyOf(next, "Contatti.pro")) !=
            BackupFixture::inodeOf(f.copyOf(f.day, "Contatti.pro")));
    // damagedEarlier names files by their path inside the copy.
    QCOMPARE(result.damagedEarlier, QStringList{"Contatti.pro"});
    QCOMPARE(result.notice(),
             "Attenzione: nella copia di sicurezza precedente, nella cartella " + f.copies() +
                 "2026-12-12, questi file non corrispondono pi\u00F9 a quanto era stato copiato (la copia \u00E8 "
                 "danneggiata):\n\rContatti.pro\n\r\n\rLa copia di oggi li ha copiati di nuovo dai file del "
                 "programma.");
    // Today's copy, made afresh, passes its own check.
    QCOMPARE(CopyCheck::check(result.folder).problems, 0);
    // The day after, the sound copy is linked again.
    const DailyCopy::Result after = f.copyOn(next.addDays(1));
    // Two days later all six files link to yesterday's sound copy, and nothing is reported
    // damaged.
    QCOMPARE(after.linkedFiles, 6);
    QVERIFY(after.damagedEarlier.isEmpty());
}

// A copy listed before content hashes were recorded still counts as complete and checks by size, but is
// never linked to, since its content cannot be confirmed.
void TestDailyCopy::copyListedWithoutHashesIsNotLinkedTo()
{
    BackupFixture f;
    f.writeShopFiles();
    const QString folder = f.copyOn(f.day).folder;
    const QString list = folder + "/Elenco_copia.txt";
    QList<QByteArray> lines = f.contents(list).split('\n');
    // The older header has no hash column.
    lines[0] = "# Brisella - copia di sicurezza: dimensione, ora di modifica (ns), byte copiati, collegabile, file";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines[i].split('\t');
        // Current entries have six tab-separated fields with the hash fifth, just before the name.
        // Lines of any other width, such as an empty last line, are left alone.
        if (fields.size() == 6)
            fields.removeAt(4);
        lines[i] = fields.join('\t');
    }
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n'));
    file.close();

    QVERIFY(DailyCopy::isComplete(folder));
    QCOMPARE(CopyCheck::check(folder).problems, 0);
    const DailyCopy::Result next = f.copyOn(f.day.addDays(1));
    // With no hashes nothing can be confirmed, so all six files are copied and none linked.
    QCOMPARE(next.linkedFiles, 0);
    QCOMPARE(next.copiedFiles, 6);
}

void TestDailyCopy::secondCopyOfTheDayDoesNothing()
{
    BackupFixture f;
    f.writeShopFiles();
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);
    // A change made after the day's copy must not reach that copy.
    f.writeSettled("Contatti.pro", "changed later that day");

    const DailyCopy::Result again = f.copyOn(f.day);
    QCOMPARE(again.outcome, Outcome::AlreadyMade);
    QCOMPARE(again.notice(), QString());
    // The day's copy still holds the original two records: it is not refreshed.
    QCOMPARE(f.contents(f.copyOf(f.day, "Contatti.pro")), BackupFixture::records(2, TRecCliente::Size));
    QCOMPARE(f.copyFolders(), QStringList{"2026-12-12"});
}

// The clock set back to a day that has its copy: that copy keeps the data of its day.
void TestDailyCopy::copyIsNeverOverwrittenByAnOlderDay()
{
    BackupFixture f;
    f.writeShopFiles();
    const QDate later = f.day.addDays(5);
    // A later day is copied first. The earlier day, having no copy yet, still gets one.
    QCOMPARE(f.copyOn(later).outcome, Outcome::Made);
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);
    // Growing the archive to nine records would show if either copy were rewritten.
    f.writeSettled("2026.ric", BackupFixture::records(9, TRecRicevuta::Size));

    QCOMPARE(f.copyOn(later).outcome, Outcome::AlreadyMade);
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::AlreadyMade);
    QCOMPARE(f.contents(f.copyOf(f.day, "2026.ric")).size(), 3 * TRecRicevuta::Size);
    QCOMPARE(f.contents(f.copyOf(later, "2026.ric")).size(), 3 * TRecRicevuta::Size);
    // Both day folders remain, and each holds the three records of its first run.
    QCOMPARE(f.copyFolders(), (QStringList{"2026-12-12", "2026-12-17"}));
}

void TestDailyCopy::cancelledCopyLeavesNothing()
{
    BackupFixture f;
    f.writeShopFiles();
    // Cancelling before the start must leave no folder at all.
    std::atomic_bool cancel{true};
    DailyCopy::Request request = DailyCopy::requestForToday();
    request.cancel = &cancel;

    QCOMPARE(DailyCopy::make(request).outcome, Outcome::Cancelled);
    QCOMPARE(f.copyFolders(), QStringList());

    // Cancelled half-way: after the first file.
    cancel = false;
    // The hook runs for each source file before it is copied. Returning 0 lets the file succeed,
    // but setting cancel stops the copy after that first file.
    FileCopy::setFailureForTesting([&cancel](const QString&) {
        cancel = true;
        return 0;
    });
    QCOMPARE(DailyCopy::make(request).outcome, Outcome::Cancelled);
    // The partly filled work folder is removed as well.
    QCOMPARE(f.copyFolders(), QStringList());
}

// A copy killed half-way leaves its work folder: it is no copy, is never linked to, and goes at the next copy.
void TestDailyCopy::crashedCopyIsNeverTakenForACopy()
{
    BackupFixture f;
    f.writeShopFiles();
    // Work folders are named "_in_corso_" followed by the day.
    const QString crashed = f.copies() + "_in_corso_2026-12-11";
    QVERIFY(QDir().mkpath(crashed));
    QFile::copy(f.file("2026.ric"), crashed + "/2026.ric");
    // The crashed folder gets a list that looks sound, so only its name tells it is no finished
    // copy.
    CopyManifest::write(crashed, {{"2026.ric", {3 * TRecRicevuta::Size, 0, 3 * TRecRicevuta::Size, true}}});
    // dayOfFolder yields no day for a work folder's name, so it is never read as the copy of 11
    // December.
    QVERIFY(!DailyCopy::dayOfFolder("_in_corso_2026-12-11"));

    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Made);
    // Nothing links to the crashed folder, and the crashed folder is gone afterwards.
    QCOMPARE(result.linkedFiles, 0);
    QCOMPARE(f.copyFolders(), QStringList{"2026-12-12"});

    // A power cut right after the rename can leave the copy's list empty: that copy is made again.
    QFile list(result.folder + "/Elenco_copia.txt");
    // An empty list makes the day's copy incomplete, so the same day's next run gives Made again,
    // not AlreadyMade, in the same folder.
    QVERIFY(list.resize(0));
    QVERIFY(!DailyCopy::isComplete(result.folder));
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Made);
    QVERIFY(DailyCopy::isComplete(result.folder));
}

void TestDailyCopy::failedFileMarksTheCopyIncomplete_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    // Each row is an errno the hook returns and the reason text expected for it in the problems,
    // the marker file and the notice.
    QTest::newRow("full disk") << ENOSPC << "spazio esaurito sul disco";
    QTest::newRow("file vanished") << ENOENT << "il file non esiste pi\u00F9";
    QTest::newRow("read-only destination") << EROFS << "disco protetto dalla scrittura";
}

void TestDailyCopy::failedFileMarksTheCopyIncomplete()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    BackupFixture f;
    f.writeShopFiles();
    FileCopy::setFailureForTesting(
        [error](const QString& source) { return source.endsWith("Contatti.pro") ? error : 0; });

    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Incomplete);
    QCOMPARE(result.problems, QStringList{"Contatti.pro: " + reason});
    QVERIFY(!DailyCopy::isComplete(result.folder));
    // The failed file is absent from the copy, not left partly written.
    QVERIFY(!QFileInfo::exists(f.copyOf(f.day, "Contatti.pro")));
    // The marker file inside the copy lists the failures with CRLF line ends.
    QCOMPARE(f.contents(f.copyOf(f.day, "COPIA_INCOMPLETA.txt")),
             "Questa copia di sicurezza \u00E8 incompleta. File non copiati:\r\nContatti.pro: " + reason.toUtf8() +
                 "\r\n");
    QCOMPARE(result.notice(), "Attenzione: la copia di sicurezza di oggi, nella cartella " + f.copies() +
                                  "2026-12-12, \u00E8 incompleta. Non \u00E8 stato possibile copiare:\n\r"
                                  "Contatti.pro: " +
                                  reason +
                                  "\n\r\n\rLa copia \u00E8 segnata come incompleta; una copia completa verr\u00E0 "
                                  "ritentata al prossimo accesso.");
}

void TestDailyCopy::incompleteDayIsRetriedAndReportedOnce()
{
    BackupFixture f;
    f.writeShopFiles();
    // Every .ric file fails as if the disk were full, so the first run is Incomplete and tells the
    // user.
    FileCopy::setFailureForTesting([](const QString& source) { return source.endsWith(".ric") ? ENOSPC : 0; });
    QVERIFY(!f.copyOn(f.day).notice().isEmpty());

    // A second run the same day retries and fails again. toldBefore suppresses the notice, so the
    // user hears of it once.
    const DailyCopy::Result again = f.copyOn(f.day);
    QCOMPARE(again.outcome, Outcome::Incomplete);
    QVERIFY(again.toldBefore);
    QCOMPARE(again.notice(), QString());

    // With the hook cleared the same day's copy completes in the same folder; no second folder
    // appears.
    FileCopy::setFailureForTesting(nullptr);
    const DailyCopy::Result whole = f.copyOn(f.day);
    QCOMPARE(whole.outcome, Outcome::Made);
    QVERIFY(DailyCopy::isComplete(whole.folder));
    QCOMPARE(f.contents(f.copyOf(f.day, "2026.ric")), f.read("2026.ric"));
    QCOMPARE(f.copyFolders(), QStringList{"2026-12-12"});
}

void TestDailyCopy::incompleteCopyIsNotLinkedTo()
{
    BackupFixture f;
    f.writeShopFiles();
    // The hook is set before Logo.bmp exists, so the copy of that file fails with EIO.
    FileCopy::setFailureForTesting([](const QString& source) { return source.endsWith("Logo.bmp") ? EIO : 0; });
    f.writeSettled("Logo.bmp", "BM");
    QCOMPARE(f.copyOn(f.day).outcome, Outcome::Incomplete);
    FileCopy::setFailureForTesting(nullptr);

    const DailyCopy::Result next = f.copyOn(f.day.addDays(1));
    QCOMPARE(next.outcome, Outcome::Made);
    // An incomplete copy is not a base for links: all seven files are copied again, even the six
    // that had copied fine.
    QCOMPARE(next.linkedFiles, 0);
    QCOMPARE(next.copiedFiles, 7);
}

void TestDailyCopy::chosenFolderTakesTheCopies()
{
    BackupFixture f;
    f.writeShopFiles();
    QTemporaryDir stick;
    // Setting the chosen folder in the settings file sends copies to the temporary folder that
    // plays a removable stick.
    QVERIFY(IniFile::write(Settings::filePath(), "Copie di sicurezza", "Cartella", stick.path()));
    f.settle("Lavanderia.ini");

    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Made);
    // Copies go under a Copie_di_sicurezza folder inside the chosen folder.
    QCOMPARE(result.folder, stick.path() + "/Copie_di_sicurezza/2026-12-12");
    QCOMPARE(result.notice(), QString());
    QCOMPARE(BackupFixture::contents(result.folder + "/Contatti.pro"), f.read("Contatti.pro"));
    // The program folder's copies folder is not even created.
    QVERIFY(!QFileInfo::exists(f.copies()));

    // Copies left in the program folder on days the stick was missing are thinned out too.
    for (int back = 1; back <= 50; ++back)
        QVERIFY(QDir().mkpath(f.copies() + DailyCopy::folderName(f.day.addDays(-back))));
    QCOMPARE(f.copyOn(f.day.addDays(1)).outcome, Outcome::Made);
    // Fifty folders run from 11 December back to 23 October; 32 stay. The expected count splits
    // them as 30 plus the first of October (23 October) and of November (1 November).
    QCOMPARE(f.copyFolders().size(), 30 + 2); // and the first copies of October and November
}

void TestDailyCopy::unusableChosenFolderFallsBackToTheProgramFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("reason");
    // One chosen folder does not exist; /proc exists but cannot be written.
    QTest::newRow("missing") << "/media/chiavetta-assente/Copie"
                             << "la cartella non esiste o il disco non \u00E8 collegato";
    QTest::newRow("not writable") << "/proc"
                                  << "non \u00E8 possibile scrivere nella cartella";
}

void TestDailyCopy::unusableChosenFolderFallsBackToTheProgramFolder()
{
    QFETCH(QString, chosen);
    QFETCH(QString, reason);
    BackupFixture f;
    f.writeShopFiles();
    QVERIFY(IniFile::write(Settings::filePath(), "Copie di sicurezza", "Cartella", chosen));

    const DailyCopy::Result result = f.copyOn(f.day);
    QCOMPARE(result.outcome, Outcome::Made);
    // The copy falls back to the program folder's copies folder.
    QCOMPARE(result.folder, f.copies() + "2026-12-12");
    QCOMPARE(result.notice(), "Attenzione: la cartella scelta per le copie di sicurezza, " + chosen +
                                  ", non \u00E8 utilizzabile (" + reason +
                                  ").\n\r\n\rLa copia di sicurezza di oggi \u00E8 stata salvata nella cartella del "
                                  "programma: " +
                                  f.copies() + "2026-12-12.");
    // Nothing is created in the unusable chosen folder.
    QVERIFY(!QFileInfo::exists(chosen + "/Copie_di_sicurezza"));

    // Told once: the day's copy is there at the next login.
    const DailyCopy::Result again = f.copyOn(f.day);
    // The fallback copy is that day's copy, so a second run on the same day finds it, answers
    // AlreadyMade and stays silent.
    QCOMPARE(again.outcome, Outcome::AlreadyMade);
    QCOMPARE(again.notice(), QString());
}

void TestDailyCopy::nothingWritableFailsWithAMessage()
{
    BackupFixture f;
    f.writeShopFiles();
    DailyCopy::Request request = DailyCopy::requestForToday();
    // The copies folder name is appended directly to the program folder, hence its trailing slash:
    // the message below shows /proc/Copie_di_sicurezza.
    request.programFolder = "/proc/";
    request.chosenFolder = "/sys";

    const DailyCopy::Result result = DailyCopy::make(request);
    // With both places unwritable the result is Failed, and the notice names both reasons.
    QCOMPARE(result.outcome, Outcome::Failed);
    QCOMPARE(result.notice(),
             QString("Attenzione: non \u00E8 stato possibile fare la copia di sicurezza di oggi (non \u00E8 possibile "
                     "scrivere nella cartella /proc/Copie_di_sicurezza).\n\r\n\rLa cartella scelta per le copie, "
                     "/sys, non \u00E8 utilizzabile: non \u00E8 possibile scrivere nella cartella.\n\r\n\rI dati del "
                     "programma non sono stati toccati; la copia verr\u00E0 ritentata al prossimo accesso."));
}

// Another copy of the program appends notes while the archive is copied: the copy holds whole records,
// each one as it was written.
void TestDailyCopy::archiveGrowingDuringTheCopyGivesAValidArchive()
{
    BackupFixture f;
    const int initial = 20000; // about 45 MB, so the appends overlap the copy
    f.writeSettled("2026.ric", BackupFixture::records(initial, TRecRicevuta::Size));
    std::atomic_bool stop{false};
    std::atomic_int appended{0};
    // The writer opens the archive, appends one record filled with a letter from a to z in turn,
    // and closes it, over and over until stopped.
    QThread* writer = QThread::create([&] {
        TArchivio archive(f.file("2026.ric"), TRecRicevuta::Size);
        while (!stop) {
            archive.OpenOrCreate();
            archive.Append(QByteArray(TRecRicevuta::Size, char('a' + appended % 26)));
            archive.Close();
            ++appended;
        }
    });
    writer->start();
    // Waiting for five appends makes sure the writer is running before the copy starts.
    while (appended < 5)
        QThread::yieldCurrentThread();
    const int appendedBefore = appended;
    const DailyCopy::Result result = f.copyOn(f.day);
    // Only the appends made while copyOn ran are counted.
    const int appendedDuring = appended - appendedBefore;
    // The writer is stopped and joined before the live file is read and the thread deleted.
    stop = true;
    writer->wait();
    delete writer;

    QCOMPARE(result.outcome, Outcome::Made);
    // At least one append must have overlapped the copy, or the test proves nothing.
    QVERIFY(appendedDuring > 0);
    const QByteArray copy = BackupFixture::contents(f.copyOf(f.day, "2026.ric"));
    const QByteArray live = f.read("2026.ric");
    QCOMPARE(copy.size() % TRecRicevuta::Size, 0);
    // More than the initial records means records appended during the copy were taken.
    QVERIFY(copy.size() > initial * TRecRicevuta::Size);
    // The live file starting with the copy shows that every copied record is exactly as written,
    // none torn.
    QVERIFY(live.startsWith(copy));
}

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestDailyCopy)
#include "test_daily_copy.moc"
