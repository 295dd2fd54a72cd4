/*
 * Runs the window that comes before the preview of a dry-cleaning note. It keeps its own copy of
 * the note data. When "Mostra anteprima" is pressed, it builds the note report with the current
 * company logo and shows it in ReportPreview.
 */
#include "gui/print/frmanteprimaricevuta.h"

#include "gui/platform/dialogs.h"
#include "gui/platform/reportpreview.h"
#include "report/companylogo.h"

TfrmAnteprimaRicevuta::TfrmAnteprimaRicevuta(const NoteSheetData& note, QWidget* parent)
    : PrintWindow(QStringLiteral("TfrmAnteprimaRicevuta"), QStringLiteral(" Anteprima di stampa"),
                  QStringLiteral(":/icons/preview.svg"), QStringLiteral("Anteprima di stampa della nota di tintoria"),
                  QStringLiteral("L'operazione mostra sullo schermo i dati che verranno stampati nella nota di "
                                 "tintoria corrente. Premere Mostra anteprima per visualizzarli oppure Annulla per "
                                 "rinunciare."),
                  QStringLiteral("Mostra anteprima"), parent),
      m_note(note)
{
}

void TfrmAnteprimaRicevuta::previewNote(QWidget* parent, const NoteSheetData& note)
{
    // The window is modal and lives on the stack, so the note copy ends with the call.
    TfrmAnteprimaRicevuta window(note, parent);
    Dialogs::exec(&window);
}

void TfrmAnteprimaRicevuta::perform()
{
    // The logo is read when the button is pressed, not when the window is built. Once the preview
    // returns, PrintWindow::onStampa accepts and closes this window.
    ReportPreview::run(this, NoteSheet::report(m_note, CompanyLogo::current()),
                       QStringLiteral(" Anteprima nota di tintoria"));
}
