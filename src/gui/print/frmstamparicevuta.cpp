/*
 * Runs the window that comes before printing a dry-cleaning note. It keeps its own copy of the
 * note data. When "Stampa" is pressed, it builds the note report with the current company logo and
 * passes it to printReport; PrintWindow then closes the window.
 */
#include "gui/print/frmstamparicevuta.h"

#include "gui/platform/dialogs.h"
#include "gui/platform/reportprinting.h"
#include "report/companylogo.h"

TfrmStampaRicevuta::TfrmStampaRicevuta(const NoteSheetData& note, QWidget* parent)
    : PrintWindow(QStringLiteral("TfrmStampaRicevuta"), QStringLiteral(" Stampa scheda"),
                  QStringLiteral(":/icons/print.svg"), QStringLiteral("Stampa della nota di tintoria"),
                  QStringLiteral("L'operazione stampa su carta la nota di tintoria corrente con i dati inseriti. "
                                 "Premere Stampa per avviarla oppure Annulla per rinunciare."),
                  QStringLiteral("Stampa"), parent),
      m_note(note)
{
}

void TfrmStampaRicevuta::printNote(QWidget* parent, const NoteSheetData& note)
{
    // The window is modal and lives on the stack, so it and its note copy end when the user closes
    // it.
    TfrmStampaRicevuta window(note, parent);
    Dialogs::exec(&window);
}

void TfrmStampaRicevuta::perform()
{
    // The report, and with it the logo, is built only when Stampa is pressed.
    printReport(this, NoteSheet::report(m_note, CompanyLogo::current()), 1);
}
