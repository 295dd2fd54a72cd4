/*
 * Sets up the price-list search screen: a sorted summary list of the price-list archive with one
 * filter criterion for each field that PriceListLines::filterFields returns. handsBack decides
 * from lblMemory whether a double-click returns the item to its caller.
 */
#include "gui/pricelist/frmtrovaservizi.h"

#include "core/pricelist/pricecard.h"
#include "core/pricelist/pricelistlines.h"

#include <QLabel>

namespace {

constexpr int kItemWidth = 1400;

SummaryListSpec searchSpec()
{
    SummaryListSpec setup =
        sortedListSpec(QStringLiteral("TfrmTrovaServizi"), QStringLiteral(" Trova prodotto o servizio in listino"),
                       QStringLiteral("Riepilogo prodotti e servizi in listino"), ArchivePaths::priceList(),
                       PriceListLines::searchLine(), kItemWidth);
    setup.hasMemory = true;
    // Each filter is named and captioned like the card's field it is looked for in.
    for (const TRecServizio::Field field : PriceListLines::filterFields())
        setup.criteria.append({PriceCard::controlName(field), PriceCard::caption(field), field});
    return setup;
}

} // namespace

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* parent) : SummaryListScreen(searchSpec(), parent) {}

bool TfrmTrovaServizi::handsBack() const
{
    // The caller recorded in lblMemory must be the price-list card; for any other caller the
    // chosen item is not handed back.
    return callerOf(lblMemory->text()) == Caller::PriceListCard;
}
