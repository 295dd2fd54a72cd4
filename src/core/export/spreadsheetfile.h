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

    // Asked every few hundred rows with the rows written and all the rows; false stops the writing.
    using Progress = std::function<bool(qsizetype written, qsizetype total)>;

    // Creates (or replaces) `path` and writes the file, row by row. The file takes its place whole once
    // written: a failure (ExportError) or a stop by `progress` (false) leaves whatever stood at `path`
    // before, never a half-written file.
    bool write(const QString& path, qsizetype rowCount, const std::function<QStringList(qsizetype row)>& rowAt,
               const Progress& progress = {}) const;

private:
    QString m_worksheetName;
    QList<SpreadsheetColumn> m_columns;
};
