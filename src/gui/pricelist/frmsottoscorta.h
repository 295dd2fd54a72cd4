#pragma once

#include "gui/shared/summarylistscreen.h"

// The low-stock list: one line per item whose stock has fallen to its low-stock threshold or below, sorted.
// A double-click hands the item back to the card that opened the list. An item whose stock or threshold
// cannot be read is left out, and one warning names it, while the items after it are still listed.
class TfrmSottoscorta : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmSottoscorta(QWidget* parent = nullptr);
};
