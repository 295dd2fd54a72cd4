#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/lists/summaryline.h"
#include "core/store/records.h"

#include <QList>
#include <QString>

#include <array>

// The price-list lists: the low-stock list and the search show one line per item and hand the chosen
// item over to the price-list card.
namespace PriceListLines {

// Description, brand, supplier, cost and stock in columns, then the notes.
const LineLayout& lowStockLine();
// Description, type, price and stock in columns, then the notes.
const LineLayout& searchLine();

// The low-stock list's rule (StockRules::isLowStock) on a whole record.
Selection lowStockSelection(const char* record);
// The warning that names the records whose stock or threshold could not be read (1-based positions,
// in file order, at least one); the list shows every other low item.
QString unreadableNotice(const QList<qint64>& positions);

// The record fields the ten search filters are looked for in, in the order of the filter panel.
constexpr int kFilterCount = 10;
const std::array<TRecServizio::Field, kFilterCount>& filterFields();

} // namespace PriceListLines
