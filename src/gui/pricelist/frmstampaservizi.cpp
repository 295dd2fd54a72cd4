/*
 * Runs the print window of a price-list item. It keeps its own copy of the card's texts and builds
 * the report page from them each time the page is needed. "Stampa" sends the page to printReport
 * through PrintWindow, and "Anteprima" opens it in ReportPreview.
 */
#include "gui/pricelist/frmstampaservizi.h"

#include "core/clock.h"
#include "gui/platform/dialogs.h"
#include "gui/print/reportpreview.h"
#include "gui/print/reportprinting.h"

#include <QLineEdit>
#include <QPushButton>

TfrmStampaServizi::TfrmStampaServizi(const ItemSheet::CardTexts& card, QWidget* parent)
    : PrintWindow(QStringLiteral("TfrmStampaServizi"), QStringLiteral(" Stampa scheda"),
                  QStringLiteral(":/icons/print.svg"), QStringLiteral("Stampa della scheda prodotto o servizio"),
                  QStringLiteral("L'operazione stampa su carta la scheda corrente con i dati inseriti. Premere Stampa "
                                 "per avviarla oppure Annulla per rinunciare."),
                  QStringLiteral("Stampa"), parent),
      m_card(card)
{
    // addButton places the new button before btnAnnulla, so the row reads Anteprima, Annulla,
    // Stampa; the two tab-order calls make Tab follow that same order.
    btnAnteprima = addButton(QStringLiteral("btnAnteprima"), QStringLiteral("Anteprima"));
    connect(btnAnteprima, &QPushButton::clicked, this, &TfrmStampaServizi::preview);
    setTabOrder(btnAnteprima, btnAnnulla);
    setTabOrder(btnAnnulla, btnStampa);
}

void TfrmStampaServizi::printItem(QWidget* parent, const ItemSheet::CardTexts& card)
{
    // The window lives on the stack for the length of the modal run, so the copy of the card it
    // holds ends when the dialog closes.
    TfrmStampaServizi window(card, parent);
    Dialogs::exec(&window);
}

Report TfrmStampaServizi::sheet() const
{
    // The page is built again on every call, with Clock::now(), so a preview and a later print
    // each show their own moment.
    return ItemSheet::report(m_card, Clock::now());
}

void TfrmStampaServizi::perform()
{
    printReport(this, sheet());
}

// As the note's preview: once the preview is closed (Esc included) this window closes too; the preview has
// its own print command.
void TfrmStampaServizi::preview()
{
    ReportPreview::run(this, sheet(), QStringLiteral(" Anteprima di stampa"));
    reject();
}
