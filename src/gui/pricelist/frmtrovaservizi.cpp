#include "gui/pricelist/frmtrovaservizi.h"

#include "core/pricelist/pricecard.h"
#include "core/pricelist/pricelistlines.h"
#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"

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

const QString TfrmTrovaServizi::kCardMode = QStringLiteral("servizi");

TfrmTrovaServizi::TfrmTrovaServizi(QWidget* parent) : SummaryListScreen(searchSpec(), parent)
{
    setHandOver([this](const ChosenRecord& chosen) {
        if (m_target && ShortText::trimmed(memory()) == kCardMode)
            m_target(chosen);
    });
}

int TfrmTrovaServizi::run()
{
    return Dialogs::exec(this);
}

void TfrmTrovaServizi::findForCard(QWidget* card, HandOver target)
{
    TfrmTrovaServizi search(card);
    search.setMemory(kCardMode);
    search.setCardTarget(std::move(target));
    search.run();
}
