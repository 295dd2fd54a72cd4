/*
 * Builds the SummaryListSpec that sets up the note search as a NoteListScreen. The spec uses the
 * TRecRicevuta record layout, file order, the search line layout and one criterion per entry of
 * NoteLists::criteriaFields(). handsBack() decides from lblMemory's text, through callerOf,
 * whether a chosen note goes back to its caller.
 */
#include "gui/reports/frmtrovaricevute.h"

#include "core/notes/notelists.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QLabel>

#include <array>

namespace {

// The captions beside the criteria, in the order of NoteLists::criteriaFields().
const std::array<const char*, NoteLists::kCriteriaCount> kCaptions = {
    "Nota di tintoria n.",
    "Data emissione (gg/mm/aaaa):",
    "Dati cliente (rigo 1):",
    "Dati cliente (rigo 2):",
    "Dati cliente (rigo 3):",
    "Dati cliente (rigo 4):",
    "Descrizione servizio fornito 1:",
    "Descrizione servizio fornito 2:",
    "Descrizione servizio fornito 3:",
    "Descrizione servizio fornito 4:",
};

// Each call builds a fresh spec from the given archive path.
SummaryListSpec searchSpec(const QString& archivePath)
{
    SummaryListSpec setup;
    setup.archivePath = archivePath;
    setup.record = &TRecRicevuta::Layout();
    setup.objectName = QStringLiteral("TfrmTrovaRicevute");
    setup.caption = QStringLiteral(" Trova note di tintoria in archivio");
    setup.printTitle = QStringLiteral("Riepilogo note di tintoria emesse");
    setup.order = LineOrder::File;
    setup.hasMemory = true;
    setup.layout = &NoteLists::searchLine();
    // Each criterion is named after the note field it is looked for in (txtNumRic, txtCliRigo01, ...).
    for (int i = 0; i < NoteLists::kCriteriaCount; ++i) {
        // Entry i of criteriaFields() is paired with caption i of kCaptions, so the two tables
        // must keep the same order.
        const int field = NoteLists::criteriaFields()[size_t(i)];
        // The object name is "txt" followed by the field's name in the record layout. The caption
        // is decoded from UTF-8.
        setup.criteria.append({QStringLiteral("txt") + QLatin1String(TRecRicevuta::Layout().field(field).name),
                               QString::fromUtf8(kCaptions[size_t(i)]), field});
    }
    return setup;
}

} // namespace

TfrmTrovaRicevute::TfrmTrovaRicevute(const QString& archivePath, QWidget* parent)
    : NoteListScreen(searchSpec(archivePath), parent)
{
}

// True only when callerOf maps the text of lblMemory to the note editor.
bool TfrmTrovaRicevute::handsBack() const
{
    return callerOf(lblMemory->text()) == Caller::NoteEditor;
}
