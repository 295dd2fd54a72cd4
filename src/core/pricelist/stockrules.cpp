/*
 * Holds the price-list card's stock rules. The low-stock test comes in a text form and a
 * stored-bytes form that share one comparison. The stock adjustment must produce a whole-number
 * result that fits the card's stock field.
 */
#include "core/pricelist/stockrules.h"

#include "core/numbers/numbers.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

namespace StockRules {

namespace {

std::optional<bool> atMost(std::optional<double> stock, std::optional<double> threshold)
{
    // If either side is unreadable, the answer stays open, so callers can tell this case from a
    // plain no.
    if (!stock || !threshold)
        return std::nullopt;
    return *stock <= *threshold;
}

} // namespace

std::optional<bool> isLowStock(const QString& giacenza, const QString& sottoscorta)
{
    return atMost(Numbers::ParseAmount(giacenza), Numbers::ParseAmount(sottoscorta));
}

std::optional<bool> isLowStockBytes(std::string_view giacenza, std::string_view sottoscorta)
{
    return atMost(Numbers::parseAmountBytes(giacenza), Numbers::parseAmountBytes(sottoscorta));
}

PriceCard::Computed adjustedStock(const QString& stock, const QString& quantity, Adjustment adjustment)
{
    using Computed = PriceCard::Computed;
    const auto operand = [](const QString& text) {
        // A blank text counts as zero, but an unreadable text stays empty and gives NotANumber.
        // For example, 12 plus 5 gives 17, and empty minus 4 gives -4.
        return ShortText::trimmed(text).isEmpty() ? std::optional<double>(0) : Numbers::ParseAmount(text);
    };
    const auto current = operand(stock);
    const auto change = operand(quantity);
    if (!current || !change)
        return {Computed::Status::NotANumber, {}};
    const double total = adjustment == Adjustment::Add ? *current + *change : *current - *change;
    const QString text = Numbers::AmountText(Numbers::roundToPlaces(total, 0));
    const int capacity = TRecServizio::Layout().field(TRecServizio::Giacenza).capacity;
    // An E marks exponent notation, which the field must not hold even when the text is short
    // enough.
    if (text.contains(u'E') || text.size() > capacity)
        return {Computed::Status::TooLarge, {}};
    return {Computed::Status::Ok, text};
}

} // namespace StockRules
