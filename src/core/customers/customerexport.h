#pragma once

#include "core/export/exportcolumn.h"
#include "core/store/records.h"

#include <QList>
#include <QString>
#include <QStringList>

// The customers export: the whole customer archive as the worksheet "Riepilogo Clienti" in Clienti.xls.
namespace CustomerExport {

extern const QString kFileName;      // "Clienti.xls" in the program folder
extern const QString kWorksheetName; // "Riepilogo Clienti"

// One exported column and the customer field it shows.
struct Column : ExportColumn
{
    TRecCliente::Field field;
    // A second field joined after a space (the province after the municipality), or -1.
    int joinedField = -1;
};

// The 25 exported columns in order (the grid's row-number column "N." comes before them and is not exported).
const QList<Column>& columns();

// The values of one customer, one per column, each field trimmed; `record` points at a whole record.
QStringList values(const char* record);
QStringList values(const TRecCliente& customer);

} // namespace CustomerExport
