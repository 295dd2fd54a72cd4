#include "gui/reports/notelistscreen.h"

#include "core/notes/incomesummary.h"
#include "core/notes/notelists.h"
#include "core/store/records.h"

namespace {

// Every list of notes is this wide, so its long lines scroll sideways.
constexpr int kItemWidth = 1600;

} // namespace

NoteListScreen::NoteListScreen(const SummaryListSpec& setup, QWidget* parent) : SummaryListScreen(setup, parent) {}

SummaryListSpec dueNotesSpec(const QString& objectName, const QString& printTitle, const QString& archivePath)
{
    SummaryListSpec setup =
        sortedListSpec(objectName, u' ' + printTitle, printTitle, archivePath, NoteLists::dueLine(), kItemWidth);
    setup.amount = IncomeSummary::storedTotal;
    setup.totalLine = NoteLists::dueTotalLine;
    return setup;
}
