#pragma once

#include "core/pricelist/itemsheet.h"
#include "gui/print/printwindow.h"

// " Stampa scheda": prints the item shown on the price-list card, as it stands on screen, on one A4 page.
// "Anteprima" shows the same page in the print preview first.
class TfrmStampaServizi : public PrintWindow
{
    Q_OBJECT

public:
    TfrmStampaServizi(const ItemSheet::CardTexts& card, QWidget* parent);

    // Opens the window modally, centred on `parent` (the price-list card); "Stampa" goes to the printer
    // dialog and prints.
    static void printItem(QWidget* parent, const ItemSheet::CardTexts& card);

    // The page as it prints now, with the moment of printing in its footer.
    Report sheet() const;

protected:
    void perform() override;

private:
    QPushButton* btnAnteprima = nullptr;

    void preview();

    ItemSheet::CardTexts m_card;
};
