/*
 * Tests SpreadsheetExportScreen and its ExportTableModel grid against a customers archive written
 * into a per-test folder. customersSpec describes the export: three columns plus a values callback
 * that turns each raw record into cell texts. When shown, the screen reads the archive into the
 * grid, adding a numbered first column; on export it writes the grid as a one-line HTML table
 * file. TestSeams records every message box and plays queued answers, and the TMisc open seam
 * records opened URLs. LongOperation's test delay is set to 0 in one test and restored to -1 in
 * cleanupTest.
 */
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/exporttablemodel.h"
#include "gui/shared/frmguida.h"
#include "gui/shared/spreadsheetexportscreen.h"
#include "gui/widgets/picturebutton.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <optional>

namespace {

// Each column gives its object name, grid caption, grid width, file caption, file width and a
// flag. colCliente, flagged true, refuses edits; the others accept them. Note shows the split of
// widths: 350 in the grid, 300 in the file.
SpreadsheetExportSpec customersSpec()
{
    SpreadsheetExportSpec setup;
    setup.objectName = "TfrmExpProva";
    setup.caption = " Esporta archivio clienti in Microsoft Excel";
    setup.fileName = "Clienti.xls";
    setup.worksheetName = "Riepilogo Clienti";
    setup.helpTitle = "Esportazione archivio clienti in Microsoft Excel.";
    setup.helpParagraphs = {"Primo.", "Secondo."};
    setup.archivePath = ArchivePaths::customers();
    setup.recordSize = TRecCliente::Size;
    setup.columns = {
        {"colCliente", "Cognome e nome", 250, "Cognome e nome", 250, true},
        {"colComuneRes", "Comune di residenza", 250, "Comune di residenza", 250, false},
        {"colNote", "Note", 350, "Note", 300, false},
    };
    // Receives one record of TRecCliente::Size bytes. The second cell joins comune and province
    // with a space, so a record without a province gives "Roma " in the grid.
    setup.values = [](const char* bytes) {
        const TRecCliente record(QByteArray(bytes, TRecCliente::Size));
        return QStringList{record.text(TRecCliente::Cliente),
                           record.text(TRecCliente::ComuneRes) + " " + record.text(TRecCliente::ProvRes),
                           record.text(TRecCliente::Note)};
    };
    return setup;
}

// Appends through TArchivio as the program does; the Note text carries non-ASCII characters to
// check how the export writes them.
void writeCustomers(const QStringList& names)
{
    TArchivio archive(ArchivePaths::customers(), TRecCliente::Size);
    archive.OpenOrCreate();
    for (const QString& name : names) {
        TRecCliente record;
        record.setText(TRecCliente::Cliente, name);
        record.setText(TRecCliente::ComuneRes, "Roma");
        record.setText(TRecCliente::Note, "pagato \u20AC 5, S\u00EC");
        archive.Append(record.bytes());
    }
    archive.Close();
}

// `count` customers written in one go (appending syncs every record).
void writeManyCustomers(int count)
{
    // Builds every record in memory and writes the archive file once. Names are zero-padded to
    // four digits, e.g. i = 7 gives "Cliente 0007".
    QByteArray records;
    for (int i = 0; i < count; ++i) {
        TRecCliente record;
        record.setText(TRecCliente::Cliente, QStringLiteral("Cliente %1").arg(i, 4, 10, QLatin1Char('0')));
        records += record.bytes();
    }
    QFile file(ArchivePaths::customers());
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(records) == records.size());
}

// The header row as written to the file: file captions and widths (Note at 300, not the grid's
// 350), without the N. column.
const QByteArray kHeaderRow = "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome</td>"
                              "<td style=\"text-align: left; font-weight: bold;\" width=250>Comune di residenza</td>"
                              "<td style=\"text-align: left; font-weight: bold;\" width=300>Note</td></tr>";

} // namespace

class TestExportScreen : public GuiTestBase
{
    Q_OBJECT

protected:
    void initTest() override;
    void cleanupTest() override;

private slots:
    void previewShowsOneNumberedRowPerRecord();
    void onlyEditableColumnsCanBeEdited();
    void gridKeepsEveryCellAsGiven();
    void escapeStopsALongFillKeepingItsRows();
    void exportWritesTheGridAndOffersToOpenIt();
    void answeringNoWritesNothing();
    void answeringNoAfterExportLeavesFileUnopened();
    void unwritableFileShowsTheFailureMessage();
    void emptyArchiveExportsHeaderRowOnly();
    void hintsFollowTheMouse();
    void guideShowsTheOwnersHelp();

private:
    // Rebuilt in initTest and released in cleanupTest, so each test starts with its own empty
    // folder.
    std::optional<TestFolder> m_folder;
    std::optional<TestSeams> m_messages; // answers Yes when no answer is queued
    // Every URL handed to the desktop-open seam.
    QStringList m_opened;
};

void TestExportScreen::initTest()
{
    m_folder.emplace();
    m_messages.emplace();
    m_opened.clear();
    TMisc::setOpenHandler([this](const QString& url) { m_opened.append(url); });
}

void TestExportScreen::cleanupTest()
{
    // Puts the delay back to -1 so the 0 set by escapeStopsALongFillKeepingItsRows does not carry
    // into later tests.
    LongOperation::setDelayForTests(-1);
    m_messages.reset();
    m_folder.reset();
}

void TestExportScreen::previewShowsOneNumberedRowPerRecord()
{
    writeCustomers({"Rossi", "Bianchi", "Verdi"});
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    QAbstractItemModel* grid = screen.findChild<QTableView*>("grdRecords")->model();
    QCOMPARE(grid->rowCount(), 3);
    // Four columns: the numbering column N. at 0 plus the three spec columns shifted by one.
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), "N.");
    QCOMPARE(grid->headerData(2, Qt::Horizontal).toString(), "Comune di residenza");
    // Numbers start at 1, so the third row shows "3".
    QCOMPARE(grid->index(2, 0).data().toString(), "3");
    QCOMPARE(grid->index(1, 1).data().toString(), "Bianchi");
    QCOMPARE(grid->index(1, 2).data().toString(), "Roma "); // the province is missing: one space stays
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->columnWidth(screen.columnOf("colNote")), 350);
    QCOMPARE(screen.columnOf("colNum"), 0);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Esportazione archivio in Microsoft Excel.");
}

void TestExportScreen::onlyEditableColumnsCanBeEdited()
{
    writeCustomers({"Rossi"});
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    QAbstractItemModel* grid = screen.findChild<QTableView*>("grdRecords")->model();
    // Column 0 and colCliente refuse edits and return false; colNote accepts, and its new text
    // reads back from the grid.
    QVERIFY(!grid->setData(grid->index(0, 0), "9"));
    QVERIFY(!grid->setData(grid->index(0, screen.columnOf("colCliente")), "Altro"));
    QVERIFY(grid->setData(grid->index(0, screen.columnOf("colNote")), "nota corretta"));
    QCOMPARE(grid->index(0, 1).data().toString(), "Rossi");
    QCOMPARE(grid->index(0, 3).data().toString(), "nota corretta");
}

// The grid keeps its cells in one shared buffer: each comes back as it was given, whatever its length and
// characters, one per column; an edit changes that cell only.
void TestExportScreen::gridKeepsEveryCellAsGiven()
{
    // Columns are given without the numbering column; the model adds it at position 0.
    ExportTableModel grid({{"Cliente", true}, {"Note", false}, {"Importo", true}});
    const QString longNote = QString("Camicia à righe, € 12,50; ").repeated(12);
    // Rows go in between beginFilling and endFilling. The four-cell row loses its extra cell, and
    // the one-cell row is padded with empty cells.
    grid.beginFilling();
    grid.appendRow({"Rossi", longNote, "12,50"});
    grid.appendRow({"", "àèìòù €", "", "in più"});
    grid.appendRow({"Verdi"});
    grid.endFilling();

    QCOMPARE(grid.rowCount(), 3);
    QCOMPARE(grid.values(0), QStringList({"Rossi", longNote, "12,50"}));
    QCOMPARE(grid.values(1), QStringList({"", "àèìòù €", ""}));
    QCOMPARE(grid.values(2), QStringList({"Verdi", "", ""}));
    // Model columns are shifted by one: column 3 is Importo, and column 0 numbers the rows from 1.
    QCOMPARE(grid.index(0, 3).data().toString(), "12,50");
    QCOMPARE(grid.index(2, 0).data().toString(), "3");

    // Model column 2 is the Note cell; the edit changes row 1 only, and row 0 keeps its long note.
    QVERIFY(grid.setData(grid.index(1, 2), "corretta"));
    QCOMPARE(grid.values(1), QStringList({"", "corretta", ""}));
    QCOMPARE(grid.values(0), QStringList({"Rossi", longNote, "12,50"}));

    // A new filling replaces all rows rather than adding to them.
    grid.beginFilling();
    grid.appendRow({"Bianchi", "", ""});
    grid.endFilling();
    QCOMPARE(grid.rowCount(), 1);
    QCOMPARE(grid.values(0), QStringList({"Bianchi", "", ""}));
}

// A long reading of the archive shows its progress and stops at Escape: the grid keeps the rows read so far
// and the status line says it is incomplete. A quick one leaves the status line as it was.
void TestExportScreen::escapeStopsALongFillKeepingItsRows()
{
    writeManyCustomers(1000);
    // A zero delay lets the long-read path with progress and key checks take effect straight away.
    LongOperation::setDelayForTests(0);
    SpreadsheetExportScreen screen(customersSpec());
    // Escape is posted before show, so it waits in the event queue until the reading first looks
    // at the user's keys.
    QCoreApplication::postEvent(&screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    screen.show();
    // The reading stopped at its first look at the user's keys, after 255 records.
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->model()->rowCount(), 255);
    QVERIFY(screen.isVisible());
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(),
             "Griglia incompleta: lettura dell'archivio interrotta con Esc (255 schede lette fin qui); "
             "l'esportazione scriverebbe solo queste.");
    // After the interruption the override cursor is gone and no message box was shown.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(m_messages->shown.isEmpty());

    // Same spec and delay with no Escape queued: all 1000 records are read and the status text
    // stays the default.
    SpreadsheetExportScreen whole(customersSpec());
    whole.show();
    QCOMPARE(whole.findChild<QTableView*>("grdRecords")->model()->rowCount(), 1000);
    QCOMPARE(whole.findChild<QLabel*>("panInfo")->text(), "Esportazione archivio in Microsoft Excel.");
}

void TestExportScreen::exportWritesTheGridAndOffersToOpenIt()
{
    writeCustomers({"Rossi & Figli", "Bianchi"});
    // Archive bytes before export, to show that grid edits stay in the grid.
    const QByteArray archiveBefore = m_folder->read("Contatti.pro");
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    QAbstractItemModel* grid = screen.findChild<QTableView*>("grdRecords")->model();
    // Row 2's Note cell gets surrounding spaces; the file shows it trimmed.
    grid->setData(grid->index(1, 3), "  modificata  ");
    QTest::mouseClick(screen.findChild<QToolButton*>("cmdEsporta"), Qt::LeftButton);

    // Two questions: confirmation before writing and the offer to open; TestSeams answers yes to
    // both.
    QCOMPARE(m_messages->shown.size(), 2);
    QCOMPARE(m_messages->shown.at(0).kind, Messages::Kind::Question);
    QCOMPARE(m_messages->shown.at(0).text,
             "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
             "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
    QCOMPARE(m_messages->shown.at(1).kind, Messages::Kind::Question);
    QCOMPARE(m_messages->shown.at(1).text,
             "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

    const QByteArray file = m_folder->read("Clienti.xls");
    // The file is a single line of HTML with no CR or LF. Cells are trimmed, so "Roma " is written
    // as "Roma", "&" is written as is, and the Note's non-ASCII characters each become one byte.
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
    QVERIFY(file.contains("<table x:str>" + kHeaderRow +
                          "<tr><td style=\"text-align: left;\">Rossi & Figli</td>"
                          "<td style=\"text-align: left;\">Roma</td>"
                          "<td style=\"text-align: left;\">pagato \x80 5, S\xEC</td></tr>"));
    QVERIFY(file.endsWith("<tr><td style=\"text-align: left;\">Bianchi</td><td style=\"text-align: left;\">Roma</td>"
                          "<td style=\"text-align: left;\">modificata</td></tr></table></body></html>"));
    QCOMPARE(m_folder->read("Contatti.pro"), archiveBefore); // edits never reach the archive
    // The yes to the second question hands the file's URL to the open seam.
    QCOMPARE(m_opened, QStringList{QUrl::fromLocalFile(m_folder->file("Clienti.xls")).toString(QUrl::FullyEncoded)});
}

void TestExportScreen::answeringNoWritesNothing()
{
    writeCustomers({"Rossi"});
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    // A queued no to the first question stops before any file is written or opened.
    m_messages->answers = {false};
    screen.exportFile();
    QCOMPARE(m_messages->shown.size(), 1);
    QVERIFY(!QFile::exists(m_folder->file("Clienti.xls")));
    QVERIFY(m_opened.isEmpty());
}

void TestExportScreen::answeringNoAfterExportLeavesFileUnopened()
{
    writeCustomers({"Rossi"});
    // A 5000-byte Clienti.xls exists beforehand; after yes the export replaces it with the HTML,
    // and the no that follows opens nothing.
    m_folder->write("Clienti.xls", QByteArray(5000, 'x'));
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    m_messages->answers = {true, false};
    screen.exportFile();
    QCOMPARE(m_messages->shown.size(), 2);
    QVERIFY(m_folder->read("Clienti.xls").startsWith("<html"));
    QVERIFY(m_opened.isEmpty());
}

void TestExportScreen::unwritableFileShowsTheFailureMessage()
{
    writeCustomers({"Rossi"});
    QDir(m_folder->path()).mkdir("Clienti.xls"); // cannot be opened for writing, like a locked file
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    screen.exportFile();
    // The confirmation comes first; the failure is a Plain message, not a question, and nothing is
    // offered for opening.
    QCOMPARE(m_messages->shown.size(), 2);
    QCOMPARE(m_messages->shown.at(1).kind, Messages::Kind::Plain);
    QCOMPARE(m_messages->shown.at(1).text,
             "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il "
             "file di Excel non sia già aperto.");
    QVERIFY(m_opened.isEmpty());
}

void TestExportScreen::emptyArchiveExportsHeaderRowOnly()
{
    // No customers were written, so the archive file does not exist when the screen reads it.
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->model()->rowCount(), 0);
    screen.exportFile();
    // With no rows, the table holds only the header row.
    QVERIFY(m_folder->read("Clienti.xls").endsWith("<table x:str>" + kHeaderRow + "</table></body></html>"));
    QVERIFY(QFile::exists(ArchivePaths::customers())); // the missing archive was created empty
}

void TestExportScreen::hintsFollowTheMouse()
{
    SpreadsheetExportScreen screen(customersSpec());
    screen.show();
    // Enter events stand in for the mouse reaching a control: each button puts its own hint in
    // panInfo, and entering the screen itself clears it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(screen.findChild<QToolButton*>("cmdGuida"), &enter);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Visualizza la pagina della guida sensibile al contesto.");
    QCoreApplication::sendEvent(screen.findChild<QToolButton*>("cmdEsporta"), &enter);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Esporta l'archivio in formato Microsoft Excel.");
    QCoreApplication::sendEvent(&screen, &enter);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), QString());
}

void TestExportScreen::guideShowsTheOwnersHelp()
{
    SpreadsheetExportScreen screen(customersSpec());
    QString shown;
    // The guide runs through the exec seam; its text joins the spec's help paragraphs with CRLF
    // CRLF.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        shown = qobject_cast<TfrmGuida*>(dialog)->guideText();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(screen.findChild<QToolButton*>("cmdGuida"), Qt::LeftButton);
    // The handler captures the local "shown" by reference, so it is removed before that local goes
    // out of scope.
    Dialogs::resetHandlers();
    QCOMPARE(shown, "Primo.\r\n\r\nSecondo.");
}

QTEST_MAIN(TestExportScreen)
#include "test_export_screen.moc"
