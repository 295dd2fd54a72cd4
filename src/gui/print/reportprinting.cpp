/*
 * Prints a report through the printer dialog and writes a report as a PDF file, and shows a
 * message and returns false whenever either fails. printReport takes the paper and document name
 * from the report, lets the user confirm the printer, and then has ReportRenderer::paint draw the
 * pages. While it paints, a LongOperation turns each page count into progress text and passes back
 * whether to go on. A stopped job is aborted and any PDF output is removed. exportReportPdf hands
 * the whole job to ReportRenderer::writePdf.
 */
#include "gui/print/reportprinting.h"

#include "core/report/reportrenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/longoperation.h"
#include "gui/platform/messages.h"

#include <QFile>
#include <QPrinter>

const QString kPrintFailureMessage =
    QStringLiteral("Attenzione: impossibile stampare il documento.\n\r\n\rAccertarsi che la stampante sia installata, "
                   "accesa e collegata correttamente, quindi ripetere l'operazione.");

const QString kPrintStoppedMessage = QStringLiteral("Stampa interrotta: non è stato stampato nulla.");

const QString kPdfFailureMessage =
    QStringLiteral("Attenzione: impossibile creare il documento PDF.\n\r\n\rAccertarsi di possedere i privilegi di "
                   "scrittura nella cartella di destinazione e che il file non sia aperto in un altro programma.");

bool printReport(QWidget* parent, const PageSource& pages, int copies,
                 const std::function<void(const QString&)>& showProgress)
{
    // An empty report returns false at once, with no dialog and no message; pages.paper(0) below
    // needs at least one page.
    if (pages.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // The layout of the first page sets up the printer for the whole job.
    printer.setPageLayout(pages.paper(0).devicePageLayout());
    printer.setDocName(pages.title());
    // Cancelling the dialog returns false with no message.
    if (!Dialogs::print(parent, &printer, copies))
        return false;
    // A printer that cannot make copies by itself gets the whole report once per copy.
    const int repeats = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    // An empty showProgress is replaced by a lambda that does nothing, so the operation can always
    // report.
    LongOperation operation(
        showProgress ? showProgress : [](const QString&) {},
        [](qint64 done, qint64 total) {
            return LongOperation::progressText(QStringLiteral("Stampa in corso"), done, total,
                                               QStringLiteral("pagine"));
        });
    // With three copies on a printer that cannot make copies, repeats is 3 and the renderer paints
    // the report three times.
    const bool painted = ReportRenderer::paint(
        pages, printer, repeats, [&operation](int done, int total) { return operation.carryOn(done, total); });
    // Stopping is checked before failure, so a stopped job gets the plain notice even when paint
    // also returned false.
    if (operation.stopped()) {
        printer.abort();
        // When the dialog chose output to a PDF file, the partly written file is deleted.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        Messages::plain(parent, kPrintStoppedMessage);
        return false;
    }
    if (!painted || printer.printerState() == QPrinter::Error) {
        Messages::error(parent, kPrintFailureMessage);
        return false;
    }
    return true;
}

bool exportReportPdf(const PageSource& pages, const QString& path, const QString& title, const QString& subject)
{
    if (ReportRenderer::writePdf(pages, path, title, subject))
        return true;
    Messages::error(nullptr, kPdfFailureMessage);
    return false;
}
