#pragma once

#include "gui/shared/summarylistscreen.h"

// The price-list search: up to ten filters, then one line per item matching all the filters in use, sorted.
// A double-click hands the item back when lblMemory is "servizi" (the price-list card opened the search).
class TfrmTrovaServizi : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmTrovaServizi(QWidget* parent = nullptr);

protected:
    bool handsBack() const override;
};
