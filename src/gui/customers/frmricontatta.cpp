/*
 * Sets up the call-back list from the shared customer list spec, with this screen's names and the
 * call-back line format. Only records that pass CustomerLines::needsRecontact are listed. The
 * constructor hands the spec to SummaryListScreen.
 */
#include "gui/customers/frmricontatta.h"

#include "core/customers/customerlines.h"
#include "core/store/records.h"
#include "gui/customers/customerlistspec.h"

namespace {

SummaryListSpec recontactSpec()
{
    SummaryListSpec setup =
        customerListSpec(QStringLiteral("TfrmRicontatta"), QStringLiteral(" Riepilogo clienti da ricontattare"),
                         QStringLiteral("Riepilogo clienti da ricontattare"), CustomerLines::recontactLine());
    setup.rule = CustomerLines::needsRecontact;
    return setup;
}

} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget* parent) : SummaryListScreen(recontactSpec(), parent) {}
