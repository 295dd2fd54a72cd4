#pragma once

#include "core/export/exportcolumn.h"
#include "core/lists/archivelines.h"
#include "gui/shared/screenframe.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ExportTableModel;
class PictureButton;
class QHBoxLayout;
class QLabel;
class QTableView;

// The questions and the failure message of the export screens.
extern const QString kExportQuestion;
extern const QString kExportDoneQuestion;
extern const QString kExportFailureMessage;
// When the user stops a long export with Escape.
extern const QString kExportStoppedMessage;

// The dialogue around writing a spreadsheet file: the question before, `write` (which throws ExportError
// when the file cannot be written: the failure message follows, and returns false when the user stopped it),
// then the offer to open the file.
void runSpreadsheetExport(QWidget* parent, const QString& path, const std::function<bool()>& write);

// The help of an export screen: its own first paragraph, then the two that every export shares (the
// spreadsheet icon and the question, saving the file).
QStringList exportHelpParagraphs(const QString& first);

// What makes one export screen.
struct SpreadsheetExportSpec
{
    QString objectName;    // the screen class, e.g. "TfrmExpClienti"
    QString caption;       // window title
    QString fileName;      // in the program folder, e.g. "Clienti.xls"
    QString worksheetName; // e.g. "Riepilogo Clienti"
    QString helpTitle;
    QStringList helpParagraphs;

    QString archivePath;
    int recordSize = 0;
    // The grid column "N." (name, header and width on screen) before the exported columns.
    ExportColumn numberColumn{QStringLiteral("colNum"), QStringLiteral("N."), 60, {}, 0, true};
    QList<ExportColumn> columns;
    // One text per column for a record, each trimmed.
    std::function<QStringList(const char* record)> values;
};

// The export screen the three exports share: the archive in a preview grid (grdRecords), and on
// cmdEsporta the spreadsheet file written from the grid, with its question before, the offer to
// open the file after, and the failure message when the file cannot be written. A long writing shows its
// progress in panInfo and stops at Escape, leaving no half-written file.
class SpreadsheetExportScreen : public SharedDialog
{
    Q_OBJECT

public:
    explicit SpreadsheetExportScreen(const SpreadsheetExportSpec& setup, QWidget* parent = nullptr);

    // Shows the screen modally (through the dialog seam) and returns when it closes.
    int run();

    // Reads the archive into the grid, one row per record in file order. Runs when the screen is
    // shown; a failure stops it silently, keeping the rows read so far. A long reading shows its progress in
    // panInfo and stops at Escape, keeping the rows read so far and saying so in panInfo.
    void fill();
    // cmdEsporta.
    void exportFile();
    // The grid column of that name ("colNum" is column 0), or -1.
    int columnOf(const QString& name) const;
    QString filePath() const;

protected:
    QTableView* grdRecords = nullptr;
    PictureButton* cmdEsporta = nullptr;
    PictureButton* cmdGuida = nullptr;
    PictureButton* cmdEsci = nullptr;
    QLabel* panInfo = nullptr;

    void showEvent(QShowEvent* event) override;
    // The row of commands: cmdEsporta, a stretch, cmdGuida and cmdEsci. Owners may add their pictures.
    QHBoxLayout* commandRow() const { return m_commands; }

private:
    SelectedRecords readIntoGrid();
    void commitOpenEdit();
    // False when the user stopped it; throws ExportError.
    bool writeFile();

    SpreadsheetExportSpec m_spec;
    ExportTableModel* m_model = nullptr;
    QHBoxLayout* m_commands = nullptr;
};
