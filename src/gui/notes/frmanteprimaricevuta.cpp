/*
 * Sets up the print preview window for a note on the shared note sheet window, which supplies the
 * texts. When the user confirms, it opens the preview of that note.
 */
#include "gui/notes/frmanteprimaricevuta.h"

#include "gui/print/reportpreview.h"

// Hands NoteSheetWindow the object name, title, icon, heading, explanation and confirm text; the
// note data is passed on as given.
TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(const NoteSheetData& note, QWidget* parent)
    : NoteSheetWindow(note, QStringLiteral("TfrmAnteprimaRicevuta"), QStringLiteral(" Anteprima di stampa"),
                      QStringLiteral(":/icons/preview.svg"),
                      QStringLiteral("Anteprima di stampa della nota di tintoria"),
                      QStringLiteral("L'operazione mostra sullo schermo i dati che verranno stampati nella nota di "
                                     "tintoria corrente. Premere Mostra anteprima per visualizzarli oppure Annulla "
                                     "per rinunciare."),
                      QStringLiteral("Mostra anteprima"), parent)
{
}

void TfrmAnteprimaRicevuta::previewNote(QWidget* parent, const NoteSheetData& note)
{
    // runFor builds a window of this type for the note over parent and runs it.
    runFor<TfrmAnteprimaRicevuta>(parent, note);
}

void TfrmAnteprimaRicevuta::perform()
{
    // Runs on confirmation; the base class's sheet() supplies what is previewed, and this window
    // is the preview's parent.
    ReportPreview::run(this, sheet(), QStringLiteral(" Anteprima nota di tintoria"));
}
