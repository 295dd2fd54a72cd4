/*
 * Export screen for the notes archive. It fills a SpreadsheetExportSpec with NoteExport's file
 * name, worksheet name, columns and value function, the help text, the archive path and
 * TRecRicevuta's record size. It then hands the spec to SpreadsheetExportScreen, which does all
 * the work.
 */
#include "gui/reports/frmexpricevute.h"

#include "core/notes/noteexport.h"
#include "core/store/records.h"

namespace {

SpreadsheetExportSpec exportSpec(const QString& archivePath)
{
    SpreadsheetExportSpec setup;
    setup.objectName = QStringLiteral("TfrmExpRicevute");
    setup.caption = QStringLiteral(" Esporta archivio note di tintoria in Microsoft Excel");
    setup.fileName = NoteExport::kFileName;
    setup.worksheetName = NoteExport::kWorksheetName;
    setup.helpTitle = QStringLiteral("Esportazione archivio note di tintoria in Microsoft Excel.");
    setup.helpParagraphs = exportHelpParagraphs(
        QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le note di tintoria emesse in un anno "
                       "solare in un foglio di Microsoft Excel, che potr\u00E0 essere aperto con qualsiasi software in "
                       "grado di gestire i file in formato XLS (ad esempio, con Open Office, Libre Office o Microsoft "
                       "Office)."));
    setup.archivePath = archivePath;
    setup.recordSize = TRecRicevuta::Size;
    // Each column from NoteExport::columns() is appended to the spec's own list, one by one.
    for (const NoteExport::Column& column : NoteExport::columns())
        setup.columns.append(column);
    // NoteExport::values is stored as a function and not called here; the export screen uses it.
    setup.values = NoteExport::values;
    return setup;
}

} // namespace

TfrmExpRicevute::TfrmExpRicevute(const QString& archivePath, QWidget* parent)
    : SpreadsheetExportScreen(exportSpec(archivePath), parent)
{
}
