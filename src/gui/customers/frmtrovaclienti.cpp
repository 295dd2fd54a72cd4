/*
 * Builds the customer search screen from the shared customer list setup, with one filter added for
 * each filter field of the card. It also opens the screen modally for a caller and returns the
 * record chosen there.
 */
#include "gui/customers/frmtrovaclienti.h"

#include "core/customers/customerlines.h"
#include "core/store/records.h"
#include "gui/customers/customerfields.h"
#include "gui/customers/customerlistspec.h"

#include <QLabel>

namespace {

// The list setup is the common customer list for this screen's name, title and search line, with a
// memory and one criterion per filter field in the order CustomerLines::filterFields gives.
SummaryListSpec searchSpec()
{
    SummaryListSpec setup =
        customerListSpec(QStringLiteral("TfrmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                         QStringLiteral("Riepilogo contatti"), CustomerLines::searchLine());
    setup.hasMemory = true;
    // Each filter is named and captioned like the card's field it is looked for in.
    for (const TRecCliente::Field field : CustomerLines::filterFields())
        setup.criteria.append({CustomerFields::controlName(field), CustomerFields::caption(field), field});
    return setup;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : SummaryListScreen(searchSpec(), parent) {}

bool TfrmTrovaClienti::handsBack() const
{
    // Hands back only when lblMemory holds a marker that callerOf recognises; any other text
    // leaves a double-click with nothing to hand back.
    return callerOf(lblMemory->text()).has_value();
}

std::optional<ChosenRecord> TfrmTrovaClienti::choose(QWidget* parent, Caller caller)
{
    // The screen lives on the stack, so run() must return before chosenRecord() is read, and the
    // choice is read before the screen is destroyed.
    TfrmTrovaClienti search(parent);
    search.setCaller(caller);
    search.run();
    return search.chosenRecord();
}
