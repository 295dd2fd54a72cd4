/*
 * Sets up the ready-notes list as a SummaryListScreen driven by a spec. readySpec fills in the
 * caption, print title, file line order, line width and record layout, plus a placedLines callback
 * run by the screen. That callback collects the ready notes of the given archive and reports any
 * damage found in the state file beside it. It then turns each note into a line measured against
 * today, keeping the note's archive position alongside.
 */
#include "gui/notes/frmpronte.h"

#include "core/clock.h"
#include "core/notes/notestatefile.h"
#include "core/notes/readynotes.h"
#include "core/store/records.h"
#include "gui/notes/statedamage.h"

namespace {

// Lines of the four note lists' width, so the long ones scroll sideways.
constexpr int kItemWidth = 1600;

SummaryListSpec readySpec(const QString& noteArchivePath)
{
    SummaryListSpec setup;
    setup.objectName = QStringLiteral("TfrmPronte");
    setup.caption = QStringLiteral(" Note pronte per il ritiro");
    setup.printTitle = TfrmPronte::kPrintTitle;
    setup.order = LineOrder::File;
    setup.itemWidth = kItemWidth;
    setup.archivePath = noteArchivePath;
    setup.record = &TRecRicevuta::Layout();
    setup.countLine = TfrmPronte::countLine;
    setup.placedLines = [noteArchivePath](QWidget* screen) {
        const ReadyNotes::Collected ready = ReadyNotes::collect(noteArchivePath);
        StateDamage::report(screen, NoteStateFile::pathBeside(noteArchivePath), ready.damaged);
        PlacedLines placed;
        const QDate today = Clock::today();
        for (const ReadyNotes::ReadyNote& note : ready.notes) {
            placed.lines.append(ReadyNotes::line(note, today));
            // Lines and positions are appended together, so the n-th line and the n-th position
            // always belong to the same note.
            placed.positions.append(note.position);
        }
        return placed;
    };
    return setup;
}

} // namespace

const QString TfrmPronte::kPrintTitle = QStringLiteral("Riepilogo note pronte e non ancora ritirate");

QString TfrmPronte::countLine(qsizetype notes)
{
    return QStringLiteral("Note pronte e non ancora ritirate: %1.").arg(notes);
}

TfrmPronte::TfrmPronte(const QString& noteArchivePath, QWidget* parent)
    : SummaryListScreen(readySpec(noteArchivePath), parent)
{
}
