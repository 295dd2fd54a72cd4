#pragma once

#include "core/pricelist/pricecard.h"

#include <QString>

#include <optional>
#include <string_view>

// The stock kept on the price-list cards: when an item is running out, and adding to or taking from it.
namespace StockRules {

// An item runs out when its stock is at most its low-stock threshold (0 and 0 runs out, 5 and 4 does
// not). Nothing when either text is not a number.
std::optional<bool> isLowStock(const QString& giacenza, const QString& sottoscorta);
// The same rule on the two fields' stored bytes, as the low-stock list reads every card.
std::optional<bool> isLowStockBytes(std::string_view giacenza, std::string_view sottoscorta);

enum class Adjustment { Add, Subtract };

// The stock after adding or subtracting `quantity` (empty texts count as zero), a whole number that may
// be negative; TooLarge when it does not fit the card's stock field.
PriceCard::Computed adjustedStock(const QString& stock, const QString& quantity, Adjustment adjustment);

} // namespace StockRules
