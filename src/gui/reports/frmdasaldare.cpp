/*
 * Screen listing unpaid notes: it takes the shared due-notes setup with its own name and caption,
 * and uses NoteLists::isUnpaid as the rule that picks which notes appear.
 */
#include "gui/reports/frmdasaldare.h"

#include "core/notes/notelists.h"

namespace {

SummaryListSpec unpaidSpec(const QString& archivePath)
{
    SummaryListSpec setup = dueNotesSpec(QStringLiteral("TfrmDaSaldare"),
                                         QStringLiteral("Riepilogo conti non ancora saldati"), archivePath);
    setup.rule = NoteLists::isUnpaid;
    return setup;
}

} // namespace

TfrmDaSaldare::TfrmDaSaldare(const QString& archivePath, QWidget* parent)
    : NoteListScreen(unpaidSpec(archivePath), parent)
{
}
