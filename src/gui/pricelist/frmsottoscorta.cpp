/*
 * Sets up the low-stock list screen: a sorted summary list of the price-list archive, using the
 * low-stock line layout, with a selection rule and an unreadable-item notice from PriceListLines,
 * given to SummaryListScreen.
 */
#include "gui/pricelist/frmsottoscorta.h"

#include "core/pricelist/pricelistlines.h"

namespace {

constexpr int kItemWidth = 1400;

SummaryListSpec lowStockSpec()
{
    SummaryListSpec setup =
        sortedListSpec(QStringLiteral("TfrmSottoscorta"), QStringLiteral(" Prodotti in esaurimento"),
                       QStringLiteral("Prodotti in esaurimento"), ArchivePaths::priceList(),
                       PriceListLines::lowStockLine(), kItemWidth);
    // Only the items that lowStockSelection accepts get a line in the list.
    setup.selection = PriceListLines::lowStockSelection;
    setup.unreadableNotice = PriceListLines::unreadableNotice;
    return setup;
}

} // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* parent) : SummaryListScreen(lowStockSpec(), parent) {}
