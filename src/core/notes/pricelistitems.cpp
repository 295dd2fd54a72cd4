/*
 * Reads the price list archive into sorted display lines, each with a description and a price, and
 * splits such a line back into its two parts. itemLine() builds lines from raw record bytes, and
 * itemText() builds one from two texts, both with kDescriptionWidth and kPriceWidth.
 * descriptionOf() and priceOf() cut a line at those same widths, so they depend on lines laid out
 * that way.
 */
#include "core/notes/pricelistitems.h"

#include "core/lists/archivelines.h"
#include "core/lists/summaryline.h"
#include "core/store/archivio.h"
#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace PriceListItems {

namespace {

const QString kPriceLabel = QStringLiteral("  \u20AC ");

// Description and price in their fixed-width columns, built straight from a record's bytes.
const LineLayout& itemLine()
{
    // Built once and shared by every call to loadRows().
    static const LineLayout layout(TRecServizio::Layout(),
                                   {
                                       {QString(), TRecServizio::Descrizione, kDescriptionWidth},
                                       {kPriceLabel, TRecServizio::Prezzo, kPriceWidth},
                                   });
    return layout;
}

} // namespace

QString itemText(const QString& descrizione, const QString& prezzo)
{
    // A blank description gives an empty line, whatever the price.
    if (ShortText::trimmed(descrizione).isEmpty())
        return {};
    return PadColumn(descrizione, kDescriptionWidth) + kPriceLabel + PadColumn(prezzo, kPriceWidth);
}

QString descriptionOf(const QString& item)
{
    return ShortText::trimmed(item.left(kDescriptionWidth));
}

QString priceOf(const QString& item)
{
    // Takes the last kPriceWidth characters, so it finds the price only when the line ends with
    // the padded price column.
    return ShortText::trimmed(item.right(kPriceWidth));
}

ListRows loadRows(const QString& priceListPath)
{
    ListRows items(itemLine(), LineOrder::Sorted, ListRows::Fold::ToSmall);
    const RecordLayout& layout = TRecServizio::Layout();
    // The list keeps what could be read.
    readSelected(
        priceListPath, TRecServizio::Size,
        [&layout](const char* record) {
            // Records with a blank description are left out of the list without being reported.
            return layout.trimmedBytes(record, TRecServizio::Descrizione).empty() ? Selection::Skipped
                                                                                  : Selection::Listed;
        },
        [&items](qint64 position, const char* record) { items.append(position, record); });
    // Sorted only after every record is appended, so the order does not depend on the order of the
    // file.
    items.sort();
    return items;
}

QStringList load(const QString& priceListPath)
{
    return loadRows(priceListPath).lines();
}

} // namespace PriceListItems
