#pragma once

#include "gui/shared/summarylistscreen.h"

#include "gui/customers/frmclienti.h"

#include <QPointer>

class TfrmClienti;

// The customers to call back: one line per customer whose call-back box is ticked, with its open issues. A
// double-click puts the customer on the customer card.
class TfrmRicontatta : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmRicontatta(QWidget* parent = nullptr);

    // The card that the chosen customer is put on (the card that opens the list).
    void setCustomerCard(TfrmClienti* card) { m_card = card; }

    // Shows the list modally (through the dialog seam) and returns when it closes.
    int run();

private:
    QPointer<TfrmClienti> m_card;
};
