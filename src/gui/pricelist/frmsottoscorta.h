#pragma once

#include "gui/shared/summarylistscreen.h"

// The low-stock list: one line per item whose stock has fallen to its low-stock threshold or below, sorted.
// A double-click hands the item over to the card that opened the list. An item whose stock or threshold
// cannot be read is left out, and one warning names it, while the items after it are still listed.
class TfrmSottoscorta : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);

    // Where a double-clicked item goes (the price-list card's loader).
    void setCardTarget(HandOver target) { setHandOver(std::move(target)); }

    // Shows the list modally (through the dialog seam) and returns when it closes.
    int run();

    // The price-list card's low-stock command: the list over `card`, handing the chosen item to `target`.
    static void showForCard(QWidget* card, HandOver target);
};
