/*
 * Print window for the note being edited. The constructor hands NoteSheetWindow this window's
 * name, title, icon, heading, explanation and the text of its "Stampa" button.
 */
#include "gui/notes/frmstamparicevuta.h"

#include "gui/print/reportprinting.h"

TfrmStampaRicevuta::TfrmStampaRicevuta(const NoteSheetData& note, QWidget* parent)
    : NoteSheetWindow(note, QStringLiteral("TfrmStampaRicevuta"), QStringLiteral(" Stampa scheda"),
                      QStringLiteral(":/icons/print.svg"), QStringLiteral("Stampa della nota di tintoria"),
                      QStringLiteral("L'operazione stampa su carta la nota di tintoria corrente con i dati inseriti. "
                                     "Premere Stampa per avviarla oppure Annulla per rinunciare."),
                      QStringLiteral("Stampa"), parent)
{
}

void TfrmStampaRicevuta::printNote(QWidget* parent, const NoteSheetData& note)
{
    runFor<TfrmStampaRicevuta>(parent, note);
}

void TfrmStampaRicevuta::perform()
{
    // Prints the window's sheet through printReport, passing 1 as the last argument.
    printReport(this, sheet(), 1);
}
