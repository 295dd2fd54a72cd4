#pragma once

#include "gui/shared/summarylistscreen.h"

// The customers to call back: one line per customer whose call-back box is ticked, with its open issues. A
// double-click hands the customer back to the customer card.
class TfrmRicontatta : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);
};
