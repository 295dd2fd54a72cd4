/*
 * Builds a file that a spreadsheet program opens as one named worksheet: an HTML table behind an
 * Office workbook head, in Windows-1252. head() gives the workbook head and the header row, row()
 * one data row and tail() the closing tags; content() joins them in memory, while write() streams
 * the same pieces through a QSaveFile. Every text that reaches the file, including the worksheet
 * name, headers and cells, goes through cellBytes.
 */
#include "core/export/spreadsheetfile.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <QFile>
#include <QSaveFile>

namespace {

const char kDataCellOpen[] = "<td style=\"text-align: left;\">";
const char kCellClose[] = "</td>";

// A value as one line of Windows-1252: trimmed, every run of CR and LF turned into one space.
QByteArray cellBytes(const QString& value)
{
    QString text;
    bool inLineBreak = false;
    for (const QChar c : ShortText::trimmed(value)) {
        const bool lineBreak = c == u'\r' || c == u'\n';
        if (!lineBreak)
            text += c;
        else if (!inLineBreak)
            text += u' ';
        // Remembering the previous character makes a CR LF pair, or any longer run of breaks, give
        // one space: "a\r\nb" becomes "a b".
        inLineBreak = lineBreak;
    }
    return Cp1252::encode(text);
}

} // namespace

SpreadsheetFile::SpreadsheetFile(const QString& worksheetName, const QList<SpreadsheetColumn>& columns)
    : m_worksheetName(worksheetName), m_columns(columns)
{
}

QByteArray SpreadsheetFile::head() const
{
    QByteArray head;
    head += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
            "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
            "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    head += "<head>";
    head += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    head += "<!--[if gte mso 9]><xml>";
    head += "<x:ExcelWorkbook>";
    head += "<x:ExcelWorksheets>";
    head += "<x:ExcelWorksheet>";
    // The worksheet name is cleaned like a cell, so a line break in it cannot break the file's
    // single line.
    head += "<x:Name>" + cellBytes(m_worksheetName) + "</x:Name>";
    head += "<x:WorksheetOptions>";
    head += "<x:Selected/>";
    head += "<x:Panes>";
    head += "<x:Pane>";
    head += "<x:Number>1</x:Number>";
    head += "<x:ActiveRow>3</x:ActiveRow>";
    head += "</x:Pane>";
    head += "</x:Panes>";
    head += "<x:ProtectContents>False</x:ProtectContents>";
    head += "<x:ProtectObjects>False</x:ProtectObjects>";
    head += "<x:ProtectScenarios>False</x:ProtectScenarios>";
    head += "</x:WorksheetOptions>";
    head += "</x:ExcelWorksheet>";
    head += "</x:ExcelWorksheets>";
    head += "</x:ExcelWorkbook>";
    head += "</xml><![endif]-->";
    head += "</head>";
    head += "<body>";
    head += "<table x:str>";
    head += "<tr>";
    for (const SpreadsheetColumn& column : m_columns) {
        // The width is written as a bare attribute value straight from the column, with no quotes.
        head += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(column.width) + ">";
        head += cellBytes(column.header) + kCellClose;
    }
    head += "</tr>";
    return head;
}

QByteArray SpreadsheetFile::row(const QStringList& values) const
{
    QByteArray row = "<tr>";
    for (const QString& value : values)
        row += kDataCellOpen + cellBytes(value) + kCellClose;
    row += "</tr>";
    return row;
}

QByteArray SpreadsheetFile::tail()
{
    return "</table></body></html>";
}

QByteArray SpreadsheetFile::content(const QList<QStringList>& rows) const
{
    QByteArray bytes = head();
    for (const QStringList& values : rows)
        bytes += row(values);
    bytes += tail();
    return bytes;
}

bool SpreadsheetFile::write(const QString& path, qsizetype rowCount,
                            const std::function<QStringList(qsizetype row)>& rowAt, const Progress& progress) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExportError("cannot create " + path.toStdString() + ": " + file.errorString().toStdString());
    // Rows collect in `pending` and reach the file once it holds 1 MiB, so memory stays bounded
    // however many rows there are.
    constexpr qsizetype kFlushBytes = 1 << 20;
    QByteArray pending = head();
    // A short write throws; the QSaveFile is then dropped without commit, so the target path keeps
    // its old contents.
    auto flush = [&] {
        if (file.write(pending) != pending.size())
            throw ExportError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
        pending.clear();
    };
    constexpr qsizetype kProgressEvery = 256;
    for (qsizetype r = 0; r < rowCount; ++r) {
        // Progress is asked before rows 0, 256, 512 and so on; with zero rows it is never asked.
        if (progress && r % kProgressEvery == 0 && !progress(r, rowCount)) {
            // cancelWriting discards the temporary file, so a stop leaves the path as it was.
            file.cancelWriting();
            return false;
        }
        pending += row(rowAt(r));
        if (pending.size() >= kFlushBytes)
            flush();
    }
    // The tail joins the last rows, and the final flush writes whatever is left, however small.
    pending += tail();
    flush();
    // Only commit puts the new file at `path`; a failing commit is reported like a failing write.
    if (!file.commit())
        throw ExportError("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    return true;
}
