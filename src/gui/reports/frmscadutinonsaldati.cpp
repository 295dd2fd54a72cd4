#include "gui/reports/frmscadutinonsaldati.h"

#include "core/clock.h"
#include "core/notes/notelists.h"

namespace {

// The screen is made anew each time it is opened: today is the day it opens.
SummaryListSpec overdueSpec(const QString& archivePath)
{
    SummaryListSpec setup =
        dueNotesSpec(QStringLiteral("TfrmScadutiNonSaldati"),
                     QStringLiteral("Riepilogo conti non ancora saldati oltre scadenza"), archivePath);
    setup.selection = [today = Clock::today()](const char* record) {
        return NoteLists::overdueSelection(record, today);
    };
    setup.unreadableNotice = NoteLists::unreadableNotice;
    return setup;
}

} // namespace

TfrmScadutiNonSaldati::TfrmScadutiNonSaldati(const QString& archivePath, QWidget* parent)
    : NoteListScreen(overdueSpec(archivePath), parent)
{
}
