#pragma once

#include "gui/notes/notesheetwindow.h"

// " Stampa scheda": prints the note shown in the note editor, two copies on one A4 landscape sheet.
class TfrmStampaRicevuta : public NoteSheetWindow
{
    Q_OBJECT

public:
    TfrmStampaRicevuta(const NoteSheetData& note, QWidget* parent);

    // Opens the window modally, centred on `parent`; "Stampa" goes to the printer dialog and prints.
    static void printNote(QWidget* parent, const NoteSheetData& note);

protected:
    void perform() override;
};
