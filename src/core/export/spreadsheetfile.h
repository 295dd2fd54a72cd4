#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// The spreadsheet export file: an HTML table behind the Office workbook head that makes a
// spreadsheet program open it as one named worksheet. Windows-1252, one byte per character, and a
// single line: no line break anywhere, not even at the end.

// A column of the file: its header text and width.
struct SpreadsheetColumn
{
    QString header;
    int width;
};

// The file could not be created or written.
class ExportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class SpreadsheetFile
{
public:
    SpreadsheetFile(const QString& worksheetName, const QList<SpreadsheetColumn>& columns);

    // Everything before the first data row: the workbook head, the table opening and the header row.
    QByteArray head() const;
    // One data row. Each value is trimmed and written as it stands, without escaping; a line break
    // inside a value becomes a space, so the file stays one line.
    QByteArray row(const QStringList& values) const;
    // What closes the file after the last row.
    static QByteArray tail();

    // The whole file for the given rows.
    QByteArray content(const QList<QStringList>& rows) const;

    // Creates (or replaces) `path` and writes the file, row by row. Throws ExportError; what was
    // written before a failure stays in the file.
    void write(const QString& path, qsizetype rowCount, const std::function<QStringList(qsizetype row)>& rowAt) const;

private:
    QString m_worksheetName;
    QList<SpreadsheetColumn> m_columns;
};
