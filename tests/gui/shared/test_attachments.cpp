/*
 * Exercises the attachment dialog TfrmAllegaCartella and AttachmentFolder's name rules through
 * seams instead of real dialogs. initTest installs three responders: one for message boxes, one
 * for the open-file dialog and one for desktop opening. Each records what it was asked and replies
 * from the test fields. A test sets m_chosen and m_answer, then triggers a browse, open, remove,
 * apply or cancel. It then checks the slot widgets, the files under Documenti_Allegati in the test
 * folder, and the recorded questions, dialog titles and opened URLs. m_folder and m_outside are
 * rebuilt for every test, so the attachment folder starts absent and picked files come from a
 * separate temporary directory.
 */
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/attachmentfolder.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/widgets/picture.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {

// Exact texts the Messages responder must record; tests compare m_questions with them verbatim, so
// any change of wording in the dialog has to be mirrored here.
const QString kOverwriteQuestion = "Attenzione: nella cartella dei documenti allegati è presente un file con lo "
                                   "stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?";

const QString kNameRefused = "Attenzione: il nome del file scelto non può essere usato per un documento allegato.";
const QString kCopyFailed = "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.";

// QVERIFY returns from this void helper on failure, so the failure is recorded but the calling
// test keeps running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// An unopenable or missing file reads as an empty array, so it compares unequal to any non-empty
// expected content instead of aborting the test.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAttachments : public GuiTestBase
{
    Q_OBJECT

protected:
    void initTest() override;
    void cleanupTest() override;

private slots:
    void safeNames_data();
    void safeNames();
    void openingShowsTheCardSlots();
    void browseCopiesTheChosenFile();
    void sameNameAsksBeforeOverwriting();
    void fileAlreadyInTheFolderStaysWhole();
    void cancelledDialogChangesNothing();
    void nameThatLeavesTheFolderIsRefused();
    void openHandsTheAttachedFileToTheDesktop();
    void removeEmptiesOnlyTheFileName();
    void applyHandsTheSlotsBack();
    void cancelHandsNothingBack();
    void nameOutsideTheCodePageIsCopiedUnderTheStoredName();
    void namesCutToTheFieldNeverNameAnotherFile();
    void failedCopyKeepsTheSlotAndSaysSo();

private:
    // Optional so that initTest can emplace a fresh folder and cleanupTest can destroy it, giving
    // each test its own directory.
    std::optional<TestFolder> m_folder;
    std::optional<QTemporaryDir> m_outside; // where the user picks files from
    // Every text passed to the Messages responder, in the order shown.
    QStringList m_questions;
    // The reply given to every message; set back to true before each test.
    bool m_answer = true;
    QString m_chosen; // what the file dialog returns
    // Title of every open-file dialog that was shown.
    QStringList m_dialogs;
    // Every URL handed to the desktop-open seam.
    QStringList m_opened;
};

void TestAttachments::initTest()
{
    m_folder.emplace();
    m_outside.emplace();
    m_questions.clear();
    m_dialogs.clear();
    m_opened.clear();
    m_answer = true;
    m_chosen.clear();
    // The responder ignores the message kind and returns m_answer for every message, so plain
    // warnings such as kNameRefused and kCopyFailed are recorded too.
    Messages::setResponder([this](Messages::Kind, const QString& text) {
        m_questions.append(text);
        return m_answer;
    });
    // Returns m_chosen. Tests that leave it empty, such as cancelledDialogChangesNothing, expect
    // browse to change nothing.
    Dialogs::setOpenFileHandler([this](const QString& title, const QString&) {
        m_dialogs.append(title);
        return m_chosen;
    });
    TMisc::setOpenHandler([this](const QString& url) { m_opened.append(url); });
}

void TestAttachments::cleanupTest()
{
    // Releasing both optionals removes the directories before the next test's initTest builds new
    // ones.
    m_folder.reset();
    m_outside.reset();
}

void TestAttachments::safeNames_data()
{
    // A name passes only when it is non-empty, is neither "." nor "..", contains no slash or
    // backslash and is not absolute.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "fattura 2015.pdf" << true;
    QTest::newRow("no extension") << "LEGGIMI" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "../Contatti.pro" << false;
    QTest::newRow("backslash") << "..\\Contatti.pro" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
}

void TestAttachments::safeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(AttachmentFolder::isSafeName(name), safe);
    // fileOf must agree with isSafeName: it returns an empty path exactly for refused names, so
    // callers can test the path for emptiness.
    QCOMPARE(AttachmentFolder::fileOf(name).isEmpty(), !safe);
}

void TestAttachments::openingShowsTheCardSlots()
{
    TfrmAllegaCartella screen;
    // The first list holds the three file names and the second the three descriptions. Both are
    // shown trimmed, and a slot's Apri button is enabled only when it has a file name, as slot 2
    // shows.
    screen.setAttachments({{" contratto.pdf ", "", "foto.jpg"}, {"Contratto", " nota ", ""}});
    QCOMPARE(screen.windowTitle(), " Allega file");
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), "contratto.pdf");
    QCOMPARE(screen.findChild<QLineEdit*>("txtDesc02")->text(), "nota");
    // The file field is read-only, so a name changes only through browse or the Cancella picture.
    QVERIFY(screen.findChild<QLineEdit*>("txtFile01")->isReadOnly());
    QVERIFY(screen.findChild<QPushButton*>("btnApri01")->isEnabled());
    QVERIFY(!screen.findChild<QPushButton*>("btnApri02")->isEnabled());
    QVERIFY(screen.findChild<QPushButton*>("btnApri03")->isEnabled());
    QVERIFY(screen.findChild<Picture*>("imgCancella03"));
}

void TestAttachments::browseCopiesTheChosenFile()
{
    m_chosen = m_outside->filePath("preventivo.pdf");
    writeFile(m_chosen, "%PDF preventivo");
    TfrmAllegaCartella screen;
    // Clicking Sfoglia on slot 2 shows the file dialog and copies the chosen file into
    // Documenti_Allegati, creating that folder since it does not exist yet. It then fills
    // txtFile02 with the bare name.
    QTest::mouseClick(screen.findChild<QPushButton*>("btnSfoglia02"), Qt::LeftButton);
    QCOMPARE(m_dialogs, QStringList{"Selezionare il file da allegare:"});
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile02")->text(), "preventivo.pdf");
    QVERIFY(screen.findChild<QPushButton*>("btnApri02")->isEnabled());
    QCOMPARE(readFile(m_folder->file("Documenti_Allegati/preventivo.pdf")), QByteArray("%PDF preventivo"));
    QVERIFY(m_questions.isEmpty());
    QVERIFY(QFile::exists(m_chosen)); // the original stays where it was
}

void TestAttachments::sameNameAsksBeforeOverwriting()
{
    // The folder already holds a foto.jpg with other content, so browsing a file of the same name
    // must ask first.
    QDir(m_folder->path()).mkdir("Documenti_Allegati");
    writeFile(m_folder->file("Documenti_Allegati/foto.jpg"), "older");
    m_chosen = m_outside->filePath("foto.jpg");
    writeFile(m_chosen, "newer");
    TfrmAllegaCartella screen;

    // With the answer no, the existing bytes stay, yet slot 1 still takes the name.
    m_answer = false;
    screen.browse(0);
    QCOMPARE(m_questions, QStringList{kOverwriteQuestion});
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), "foto.jpg"); // the slot names the file already there
    QCOMPARE(readFile(m_folder->file("Documenti_Allegati/foto.jpg")), QByteArray("older"));

    m_answer = true;
    // browse takes a zero-based slot index, so browse(1) fills txtFile02; answering yes replaces
    // the folder's copy with the newer bytes.
    screen.browse(1);
    QCOMPARE(m_questions.size(), 2);
    QCOMPARE(readFile(m_folder->file("Documenti_Allegati/foto.jpg")), QByteArray("newer"));
}

void TestAttachments::fileAlreadyInTheFolderStaysWhole()
{
    QDir(m_folder->path()).mkdir("Documenti_Allegati");
    // The picked file already lives in the attachment folder, so the overwrite question appears;
    // after the default yes, the file still holds its own contents.
    m_chosen = m_folder->file("Documenti_Allegati/listino.xls");
    writeFile(m_chosen, "listino");
    TfrmAllegaCartella screen;
    screen.browse(2);
    QCOMPARE(m_questions, QStringList{kOverwriteQuestion});
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile03")->text(), "listino.xls");
    QCOMPARE(readFile(m_chosen), QByteArray("listino"));
}

void TestAttachments::cancelledDialogChangesNothing()
{
    TfrmAllegaCartella screen;
    // With m_chosen empty, the slot keeps its name and enabled Apri button, and no
    // Documenti_Allegati is created.
    screen.setAttachments({{"a.txt", "", ""}, {}});
    screen.browse(0);
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), "a.txt");
    QVERIFY(screen.findChild<QPushButton*>("btnApri01")->isEnabled());
    QVERIFY(!QDir(m_folder->file("Documenti_Allegati")).exists());
}

void TestAttachments::nameThatLeavesTheFolderIsRefused()
{
    // On this system a backslash is an ordinary character of a file name.
    m_chosen = m_outside->filePath("..\\..\\Contatti.pro");
    // A real Contatti.pro is planted in the test folder so that a copy escaping the attachment
    // folder would visibly overwrite it.
    writeFile(m_chosen, "not an archive");
    m_folder->write("Contatti.pro", "archive");
    TfrmAllegaCartella screen;
    // The refusal shows kNameRefused once, leaves the slot empty and creates no attachment folder.
    screen.browse(0);
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), QString());
    QCOMPARE(m_folder->read("Contatti.pro"), QByteArray("archive"));
    QVERIFY(!QDir(m_folder->file("Documenti_Allegati")).exists());
    QCOMPARE(m_questions, QStringList{kNameRefused});

    // A name read from a damaged record is never opened.
    screen.setAttachments({{"../Contatti.pro", "", ""}, {}});
    // open applies the same name rule to the stored text and hands nothing to the open seam.
    screen.open(0);
    QVERIFY(m_opened.isEmpty());
}

void TestAttachments::openHandsTheAttachedFileToTheDesktop()
{
    TfrmAllegaCartella screen;
    screen.setAttachments({{"", "contratto firmato.pdf", ""}, {}});
    // The expected URL is built from the attachment folder path and fully encoded, so the space in
    // the name reaches the handler as %20.
    QTest::mouseClick(screen.findChild<QPushButton*>("btnApri02"), Qt::LeftButton);
    const QString expected =
        QUrl::fromLocalFile(m_folder->file("Documenti_Allegati/contratto firmato.pdf")).toString(QUrl::FullyEncoded);
    QCOMPARE(m_opened, QStringList{expected});
}

void TestAttachments::removeEmptiesOnlyTheFileName()
{
    QDir(m_folder->path()).mkdir("Documenti_Allegati");
    writeFile(m_folder->file("Documenti_Allegati/a.txt"), "a");
    TfrmAllegaCartella screen;
    screen.setAttachments({{"a.txt", "", ""}, {"Descrizione", "", ""}});
    // Clicking the Cancella picture clears only slot 1's file name and disables Apri; the
    // description and the file on disk are kept.
    QTest::mouseClick(screen.findChild<Picture*>("imgCancella01"), Qt::LeftButton);
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), QString());
    QVERIFY(!screen.findChild<QPushButton*>("btnApri01")->isEnabled());
    QCOMPARE(screen.findChild<QLineEdit*>("txtDesc01")->text(), "Descrizione");
    QVERIFY(m_folder->exists("Documenti_Allegati/a.txt"));
}

void TestAttachments::applyHandsTheSlotsBack()
{
    m_chosen = m_outside->filePath("scheda.doc");
    writeFile(m_chosen, "doc");
    // 300 characters, to show the dialog hands the description back uncut.
    const QString longDescription(300, u'd');
    QString mode;
    // edit runs the dialog through the exec seam, and this handler plays the user. It reads the
    // mode label, browses slot 3, types the long description, clears slot 1 and presses Applica.
    // It then returns the dialog result so edit can tell apply from cancel.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmAllegaCartella*>(dialog);
        mode = screen->findChild<QLabel*>("lblMemory")->text();
        QTest::mouseClick(screen->findChild<QPushButton*>("btnSfoglia03"), Qt::LeftButton);
        screen->findChild<QLineEdit*>("txtDesc03")->setText(longDescription);
        QTest::mouseClick(screen->findChild<Picture*>("imgCancella01"), Qt::LeftButton);
        QTest::mouseClick(screen->findChild<QPushButton*>("btnApplica"), Qt::LeftButton);
        return screen->result();
    });
    // Caller::PriceListCard makes lblMemory read "servizi"; edit returns the slots only when the
    // dialog was applied.
    const auto applied =
        TfrmAllegaCartella::edit(nullptr, Caller::PriceListCard, {{"vecchio.txt", "", ""}, {"Vecchio", "", ""}});
    QCOMPARE(mode, "servizi");
    QVERIFY(applied.has_value());
    QCOMPARE(applied->files[0], QString());
    QCOMPARE(applied->descriptions[0], "Vecchio");
    QCOMPARE(applied->files[2], "scheda.doc");
    QCOMPARE(applied->descriptions[2], longDescription); // whole here; the record cuts it on saving
}

void TestAttachments::cancelHandsNothingBack()
{
    m_chosen = m_outside->filePath("scheda.doc");
    writeFile(m_chosen, "doc");
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmAllegaCartella*>(dialog);
        screen->browse(0);
        QTest::mouseClick(screen->findChild<QPushButton*>("btnAnnulla"), Qt::LeftButton);
        return screen->result();
    });
    // Cancelling makes edit return an empty optional, while the file copied during the dialog
    // remains in the folder.
    QVERIFY(!TfrmAllegaCartella::edit(nullptr, Caller::CustomerCard, {}).has_value());
    QVERIFY(m_folder->exists("Documenti_Allegati/scheda.doc")); // the copy stays
}

// The record cannot hold "Ł": the file is copied under the name the record will hold, so the slot
// and the folder name the same file.
void TestAttachments::nameOutsideTheCodePageIsCopiedUnderTheStoredName()
{
    // The expected stored name "Lódz ricevuta.pdf" keeps ó but turns Ł into L and ź into z.
    m_chosen = m_outside->filePath(QString::fromUtf8("Łódź ricevuta.pdf"));
    writeFile(m_chosen, "%PDF ricevuta");
    TfrmAllegaCartella screen;
    screen.browse(0);
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), QString::fromUtf8("Lódz ricevuta.pdf"));
    // Reading through fileOf on the slot text proves the slot names the copied file.
    QCOMPARE(readFile(AttachmentFolder::fileOf(screen.findChild<QLineEdit*>("txtFile01")->text())),
             QByteArray("%PDF ricevuta"));
    // Only one file is in the folder, so no copy remains under the original name.
    QCOMPARE(QDir(AttachmentFolder::path()).entryList(QDir::Files),
             QStringList{QString::fromUtf8("Lódz ricevuta.pdf")});
    QVERIFY(m_questions.isEmpty());
}

// Two names that differ only past the field's capacity are attached under one name: the second asks
// before replacing the first, as any two files of the same name do.
void TestAttachments::namesCutToTheFieldNeverNameAnotherFile()
{
    // 249 a's plus "bc.txt" is 255 characters, while the stored name is 246 a's plus ".txt", 250
    // characters. The name is cut keeping its extension, and both sources cut to the same stored
    // name.
    const QString first = QString(249, u'a') + "bc.txt";
    const QString second = QString(249, u'a') + "bd.txt";
    const QString stored = QString(246, u'a') + ".txt";
    writeFile(m_outside->filePath(first), "first");
    writeFile(m_outside->filePath(second), "second");
    TfrmAllegaCartella screen;
    m_chosen = m_outside->filePath(first);
    screen.browse(0);
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), stored);
    QCOMPARE(readFile(AttachmentFolder::fileOf(stored)), QByteArray("first"));

    // The second file cuts to the same stored name, so it raises the overwrite question. Answering
    // no keeps "first", while slot 2 still shows the shared name.
    m_answer = false;
    m_chosen = m_outside->filePath(second);
    screen.browse(1);
    QCOMPARE(m_questions, QStringList{kOverwriteQuestion});
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile02")->text(), stored);
    QCOMPARE(readFile(AttachmentFolder::fileOf(stored)), QByteArray("first"));
}

void TestAttachments::failedCopyKeepsTheSlotAndSaysSo()
{
    // A plain file named Documenti_Allegati stands where the folder must be created, so the copy
    // cannot succeed.
    m_folder->write("Documenti_Allegati", "a file where the folder should be");
    m_chosen = m_outside->filePath("preventivo.pdf");
    writeFile(m_chosen, "%PDF preventivo");
    TfrmAllegaCartella screen;
    screen.setAttachments({{"vecchio.pdf", "", ""}, {}});
    // The failure shows kCopyFailed, and slot 1 keeps vecchio.pdf instead of being cleared.
    screen.browse(0);
    QCOMPARE(m_questions, QStringList{kCopyFailed});
    QCOMPARE(screen.findChild<QLineEdit*>("txtFile01")->text(), "vecchio.pdf");
}

QTEST_MAIN(TestAttachments)
#include "test_attachments.moc"
