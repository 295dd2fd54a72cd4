#pragma once

#include "gui/notes/notesheetwindow.h"

// " Anteprima di stampa": shows the note of the note editor in the print preview, from which it can be printed.
class TfrmAnteprimaRicevuta : public NoteSheetWindow
{
    Q_OBJECT

public:
    TfrmAnteprimaRicevuta(const NoteSheetData& note, QWidget* parent);

    // Opens the window modally, centred on `parent`; "Mostra anteprima" shows the preview and the window closes
    // when the preview does.
    static void previewNote(QWidget* parent, const NoteSheetData& note);

protected:
    void perform() override;
};
