#pragma once

#include "core/export/exportcolumn.h"

#include <QList>
#include <QString>
#include <QStringList>

// The notes export: every note of a year's archive as the worksheet "Riepilogo Note Tintoria" in
// Riepilogo_Note_Tintoria.xls.
namespace NoteExport {

extern const QString kFileName;      // "Riepilogo_Note_Tintoria.xls" in the program folder
extern const QString kWorksheetName; // "Riepilogo Note Tintoria"

// One exported column and the note field it shows.
struct Column : ExportColumn
{
    int field; // a TRecRicevuta field
};

// The 25 exported columns in order: number, issue date, the five customer lines, the fourteen
// service descriptions, total, pick-up date and time, paid flag. The laundry lines and the amounts
// are not exported; the grid's row-number column "N." comes before them and is not exported either.
const QList<Column>& columns();

// The values of one note, one per column, each field trimmed; `record` points at a whole record.
QStringList values(const char* record);

} // namespace NoteExport
