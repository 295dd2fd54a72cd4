#pragma once

#include "core/export/exportcolumn.h"
#include "core/store/records.h"

#include <QList>
#include <QString>
#include <QStringList>

// The price-list export: every item as the worksheet "Listino Prezzi" in Listino_Prezzi.xls. The low-stock
// threshold and the attachments are left out.
namespace PriceListExport {

extern const QString kFileName;      // "Listino_Prezzi.xls" in the program folder
extern const QString kWorksheetName; // "Listino Prezzi"

// One exported column and the item field it shows.
struct Column : ExportColumn
{
    TRecServizio::Field field;
};

// The 14 exported columns in order (the grid's row-number column "N." comes before them and is not exported);
// only the price and the notes can be corrected in the grid.
const QList<Column>& columns();

// The values of one item, one per column, each field trimmed; `record` points at a whole record.
QStringList values(const char* record);

} // namespace PriceListExport
