#pragma once

#include "gui/shared/summarylistscreen.h"

// The price-list search: up to ten filters, then one line per item matching all the filters in use, sorted.
// A double-click hands the item over to the card target when lblMemory is "servizi" (the price-list card's
// mode).
class TfrmTrovaServizi : public SummaryListScreen
{
    Q_OBJECT

public:
    // The mode in which a chosen item goes to the price-list card.
    static const QString kCardMode; // "servizi"

    explicit TfrmTrovaServizi(QWidget* parent = nullptr);

    // Where a double-clicked item goes in the card's mode (the price-list card's loader).
    void setCardTarget(HandOver target) { m_target = std::move(target); }

    // Shows the screen modally (through the dialog seam) and returns when it closes.
    int run();

    // The price-list card's search command: the search over `card` in the card's mode, handing the chosen
    // item to `target`.
    static void findForCard(QWidget* card, HandOver target);

private:
    HandOver m_target;
};
