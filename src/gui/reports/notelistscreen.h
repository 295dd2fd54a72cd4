#pragma once

#include "gui/shared/summarylistscreen.h"

// What the lists of notes share: the archive of the year open in the note editor, lines 1600 pixels
// wide, and a double-click that hands the chosen note, with its position, back to the note editor.
class NoteListScreen : public SummaryListScreen
{
    Q_OBJECT

public:
    // `setup` gives the window, the archive, the order, the line and the rule.
    NoteListScreen(const SummaryListSpec& setup, QWidget* parent);
};

// What the unpaid and overdue lists share: the notes of `archivePath` in sorted lines with the pick-up
// date, the window caption being the print title after a space, and under the list (and at the end of the
// printout) the number of notes and the total still due; the owner adds its rule.
SummaryListSpec dueNotesSpec(const QString& objectName, const QString& printTitle, const QString& archivePath);
