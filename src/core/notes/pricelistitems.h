#pragma once

#include "core/lists/listrows.h"

#include <QString>
#include <QStringList>

// The price list as the note editor shows it beside the note: one line per item with a description,
// "  € " and the price, in fixed-width columns so that each part can be taken back out of the line.
namespace PriceListItems {

constexpr int kDescriptionWidth = 40;
constexpr int kPriceWidth = 12;

// Description (trimmed, padded or cut to 40), "  € ", price (trimmed, padded or cut to 12), each as the
// record stores it. Empty for an item without description, which the list leaves out.
QString itemText(const QString& descrizione, const QString& prezzo);

// The parts of an item line as they go into a service line: its first 40 characters and its last
// 12, each trimmed.
QString descriptionOf(const QString& item);
QString priceOf(const QString& item);

// The item lines of every price-list record with a description, sorted by their text (A-Z and a-z
// compared alike, as small letters, every other character by its Windows-1252 code). A file that cannot be
// read ends the reading quietly with the lines read so far.
ListRows loadRows(const QString& priceListPath);
// The same lines as texts.
QStringList load(const QString& priceListPath);

} // namespace PriceListItems
