#include "gui/reports/notelistscreen.h"

#include "core/notes/incomesummary.h"
#include "core/notes/notelists.h"
#include "core/store/records.h"
#include "gui/platform/dialogs.h"

namespace {

// Every list of notes is this wide, so its long lines scroll sideways.
constexpr int kItemWidth = 1600;

} // namespace

NoteListScreen::NoteListScreen(const SummaryListSpec& setup, QWidget* parent) : SummaryListScreen(setup, parent)
{
    setHandOver([this](const ChosenRecord& chosen) {
        if (m_showNote && handsNotesToEditor())
            m_showNote(chosen);
    });
}

int NoteListScreen::run()
{
    return Dialogs::exec(this);
}

SummaryListSpec dueNotesSpec(const QString& objectName, const QString& printTitle, const QString& archivePath)
{
    SummaryListSpec setup =
        sortedListSpec(objectName, u' ' + printTitle, printTitle, archivePath, NoteLists::dueLine(), kItemWidth);
    setup.amount = IncomeSummary::storedTotal;
    setup.totalLine = NoteLists::dueTotalLine;
    return setup;
}
