/*
 * Checks SpreadsheetFile, which writes a table as an HTML page carrying a workbook header. The
 * head holds the worksheet name and a bold header row with the given column widths. Each row trims
 * its cells and writes them without escaping, encoded in Windows-1252. The content joins head,
 * rows and closing tags into a single line with no line breaks. write builds the content from a
 * row count and a row accessor, replaces any existing file, and throws ExportError when the target
 * cannot be written.
 */
#include "core/export/spreadsheetfile.h"
#include "support/testfolder.h"

#include <QDir>
#include <QTest>

namespace {

// A three-column table named after the worksheet. Each pair is a header and its width, and each
// width is written into its header cell.
SpreadsheetFile notesFile()
{
    return SpreadsheetFile("Riepilogo Note Tintoria", {{"Nota n.", 200}, {"Totale ricevuta", 250}, {"Saldato", 180}});
}

} // namespace

class TestSpreadsheetFile : public QObject
{
    Q_OBJECT

private slots:
    void headIsTheWorkbookHead();
    void headerRowCarriesWidths();
    void cellsAreTrimmedAndUnescaped();
    void textIsWindows1252();
    void fileIsOneLine();
    void emptyTableHasHeaderRowOnly();
    void writeReplacesTheFile();
    void writeFailsOnUnwritableFile();
};

void TestSpreadsheetFile::headIsTheWorkbookHead()
{
    const QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Riepilogo Note Tintoria</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
        "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
        "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
        "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
        "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
    // The head must begin with the exact workbook markup: the worksheet name, the selected pane
    // and protection switched off, ending with the opening of the table and of its header row.
    QVERIFY(notesFile().head().startsWith(expected));
    QVERIFY(notesFile().head().contains("REC-html40\"><head><meta http-equiv="));
}

void TestSpreadsheetFile::headerRowCarriesWidths()
{
    const QByteArray head = notesFile().head();
    // Each header cell is left-aligned, bold and carries its column width.
    QVERIFY(head.endsWith("<tr><td style=\"text-align: left; font-weight: bold;\" width=200>Nota n.</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=250>Totale ricevuta</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=180>Saldato</td></tr>"));
}

void TestSpreadsheetFile::cellsAreTrimmedAndUnescaped()
{
    // Spaces around a cell are trimmed, while &, <, > and quotes are written as they are, without
    // entity escaping.
    QCOMPARE(notesFile().row({" 12,50 ", "Rossi & Figli <srl>", "\"x\""}),
             QByteArray("<tr><td style=\"text-align: left;\">12,50</td>"
                        "<td style=\"text-align: left;\">Rossi & Figli <srl></td>"
                        "<td style=\"text-align: left;\">\"x\"</td></tr>"));
    // A row may have fewer cells than the table has columns. Only the given cells are written, and
    // empty ones stay empty.
    QCOMPARE(notesFile().row({"", ""}), QByteArray("<tr><td style=\"text-align: left;\"></td>"
                                                   "<td style=\"text-align: left;\"></td></tr>"));
}

void TestSpreadsheetFile::textIsWindows1252()
{
    const QByteArray row = notesFile().row({"\u20AC 5", "S\u00EC"});
    // The euro sign and the accented i become their single Windows-1252 bytes.
    QVERIFY(row.contains(">\x80 5<"));
    QVERIFY(row.contains(">S\xEC<"));
    QVERIFY(notesFile()
                .row({"\u0141\u00F3d\u017A"})
                .contains(">L\xF3"
                          "dz<"));                        // a Latin stand-in
    QVERIFY(notesFile().row({"\u263A"}).contains(">?<")); // nothing fits
}

void TestSpreadsheetFile::fileIsOneLine()
{
    // Each row's line breaks are replaced by spaces. A run of them counts as one break, so
    // "a\n\nb\rc" becomes "a b c", and a CR LF pair becomes one space.
    const QByteArray content =
        notesFile().content({{"1", "riga uno\r\nriga due", "No"}, {"2", "a\n\nb\rc", "S\u00EC"}});
    QVERIFY(!content.contains('\r'));
    QVERIFY(!content.contains('\n'));
    QVERIFY(content.contains(">riga uno riga due<"));
    QVERIFY(content.contains(">a b c<"));
    QVERIFY(content.endsWith("</tr></table></body></html>"));
}

void TestSpreadsheetFile::emptyTableHasHeaderRowOnly()
{
    const QByteArray content = notesFile().content({});
    // With no rows, the content is exactly the head, which already holds the header row, followed
    // by the closing tags.
    QCOMPARE(content, notesFile().head() + "</table></body></html>");
    QCOMPARE(content.count("<tr>"), 1);
}

void TestSpreadsheetFile::writeReplacesTheFile()
{
    TestFolder folder;
    // A 100,000-byte file is written first. The new content is much shorter, so comparing the
    // whole file shows that nothing of the old file is left behind.
    folder.write("Clienti.xls", QByteArray(100000, 'x'));
    const QList<QStringList> rows = {{"1", "10,00", "No"}, {"2", "20,00", "S\u00EC"}, {"3", "", "No"}};
    auto rowAt = [&](qsizetype r) { return rows.at(r); };
    notesFile().write(folder.file("Clienti.xls"), rows.size(), rowAt);
    const QByteArray first = folder.read("Clienti.xls");
    QCOMPARE(first, notesFile().content(rows));
    // One header row plus three data rows gives four row openings.
    QCOMPARE(first.count("<tr>"), 4);
    notesFile().write(folder.file("Clienti.xls"), rows.size(), rowAt);
    // Writing the same rows a second time yields an identical file.
    QCOMPARE(folder.read("Clienti.xls"), first);
}

void TestSpreadsheetFile::writeFailsOnUnwritableFile()
{
    TestFolder folder;
    // A folder in the file's place cannot be opened for writing, whatever the user's privileges.
    QDir(folder.path()).mkdir("Clienti.xls");
    QVERIFY_THROWS_EXCEPTION(ExportError, notesFile().write(folder.file("Clienti.xls"), 0, nullptr));
    // A missing parent folder also makes the write fail instead of creating the folder.
    QVERIFY_THROWS_EXCEPTION(ExportError, notesFile().write(folder.file("missing/Clienti.xls"), 0, nullptr));
}

QTEST_GUILESS_MAIN(TestSpreadsheetFile)
#include "test_spreadsheet_file.moc"
