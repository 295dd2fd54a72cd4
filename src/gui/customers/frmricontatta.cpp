#include "gui/customers/frmricontatta.h"

#include "customers/customerlines.h"
#include "gui/customers/frmclienti.h"
#include "gui/platform/dialogs.h"
#include "store/records.h"

namespace {

SummaryListSpec recontactSpec()
{
    SummaryListSpec spec;
    spec.objectName = QStringLiteral("TfrmRicontatta");
    spec.caption = QStringLiteral(" Riepilogo clienti da ricontattare");
    spec.printTitle = QStringLiteral("Riepilogo clienti da ricontattare");
    spec.order = LineOrder::Sorted;
    spec.itemWidth = 1600;
    spec.archivePath = ArchivePaths::customers();
    spec.record = &TRecCliente::Layout();
    spec.line = [](const char* record) { return CustomerLines::recontactLine().build(record); };
    spec.rule = CustomerLines::needsRecontact;
    return spec;
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : SummaryListScreen(recontactSpec(), parent)
{
    setHandOver([this](const ChosenRecord& chosen) { TfrmClienti::showChosenCustomer(m_card, chosen); });
}

int TfrmRicontatta::run()
{
    return Dialogs::exec(this);
}
