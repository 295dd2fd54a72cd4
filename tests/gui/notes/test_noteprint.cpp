/*
 * Tests the note print and preview windows and the shared report printing, preview and PDF export
 * functions. PdfPrinter answers the printer dialog by sending the output to a PDF file.
 * Dialogs::setExecHandler answers modal windows by clicking their buttons, and TestSeams collects
 * the messages shown. Output is checked through the PDF's extracted text and page info. Logo
 * checks rasterise the first page with pdftoppm and sample a pixel.
 */
#include "gui/notes/frmanteprimaricevuta.h"
#include "gui/notes/frmstamparicevuta.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/print/reportpreview.h"
#include "gui/print/reportprinting.h"
#include "support/guitestbase.h"

#include "../../core/report/pdftext.h"
#include "../../core/report/samplenote.h"
#include "support/testfolder.h"
#include "support/testseams.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Answers the printer dialog by printing to a PDF file.
struct PdfPrinter
{
    // The handler counts how often the printer dialog is asked for and records the copy count the
    // caller preset. It then directs the printer to a PDF file with the requested copies and
    // returns true, as if Print were pressed. It captures this, so the object must outlive the
    // printing it answers.
    explicit PdfPrinter(const QString& path, int copies = 1)
    {
        Dialogs::setPrintHandler([this, path, copies](QPrinter* printer) {
            ++asked;
            presetCopies = printer->copyCount();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            printer->setCopyCount(copies);
            return true;
        });
    }
    // Resets the Dialogs handlers when the object leaves scope, so one test's answers do not reach
    // the next test.
    ~PdfPrinter() { Dialogs::resetHandlers(); }
    int asked = 0;
    int presetCopies = 0;
};

// Renders at 50 dpi to one PNG beside the PDF, then turns millimetres into pixels with mm * 50 /
// 25.4, truncated. For example, 42 mm becomes int(82.68) = 82 px.
QColor pdfColourAtMm(const QString& pdf, double xMm, double yMm)
{
    const QString stem = pdf + QStringLiteral("-page");
    pdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    const QImage page(stem + QStringLiteral(".png"));
    return page.pixelColor(int(xMm * 50 / 25.4), int(yMm * 50 / 25.4));
}

// Accepts near-pure red with margins, so the sampled pixel need not be exactly red after
// rasterising.
bool isReddish(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

} // namespace

class TestNotePrint : public GuiTestBase
{
    Q_OBJECT

private slots:
    void windowsHaveTheirCaptionsAndButtons();
    void printWindowPrintsBothCopiesWithTheStoredLogo();
    void cancelPrintsNothing();
    void copiesAskedInTheDialogPrintOneSheetEach();
    void printerFailureIsReported();
    void previewShowsTheSheetAndPrintsFromItsToolbar();
    void previewOpensWithTheWholePageInView();
    void previewBuildsOnlyThePagesInView();
    void pdfExportFailureIsReported();
};

// The print window must have no close button. Both windows are then shown, so their title labels
// get their real laid-out width before it is compared with the size hint.
void TestNotePrint::windowsHaveTheirCaptionsAndButtons()
{
    TestFolder folder;
    TfrmStampaRicevuta print(sampleNote(), nullptr);
    QCOMPARE(print.objectName(), QStringLiteral("TfrmStampaRicevuta"));
    QCOMPARE(print.windowTitle(), QStringLiteral(" Stampa scheda"));
    QCOMPARE(print.findChild<QPushButton*>("btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(print.findChild<QPushButton*>("btnStampa")->text(), QStringLiteral("Stampa"));
    QVERIFY(!(print.windowFlags() & Qt::WindowCloseButtonHint));

    TfrmAnteprimaRicevuta preview(sampleNote(), nullptr);
    QCOMPARE(preview.objectName(), QStringLiteral("TfrmAnteprimaRicevuta"));
    QCOMPARE(preview.windowTitle(), QStringLiteral(" Anteprima di stampa"));
    QCOMPARE(preview.findChild<QPushButton*>("btnAnnulla")->text(), QStringLiteral("Annulla"));
    QCOMPARE(preview.findChild<QPushButton*>("btnStampa")->text(), QStringLiteral("Mostra anteprima"));

    // The fixed-size windows leave room for their whole title.
    for (QDialog* window : {static_cast<QDialog*>(&print), static_cast<QDialog*>(&preview)}) {
        window->show();
        const auto* title = window->findChild<QLabel*>("titTitolo");
        QVERIFY2(title->width() >= title->sizeHint().width(), qPrintable(title->text()));
    }
}

// A 297x184 red image saved as Logo.bmp is the stored logo. The print window's Stampa button is
// clicked and its result recorded. One printer dialog is expected, preset to 1 copy, with no
// message. Each note text appears twice because one sheet carries two copies. The page must be 842
// x 595 pt, A4 landscape.
void TestNotePrint::printWindowPrintsBothCopiesWithTheStoredLogo()
{
    TestFolder folder;
    QImage red(297, 184, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(folder.file("Logo.bmp"), "BMP"));
    const QString pdf = folder.file("stampa.pdf");
    PdfPrinter printer(pdf);
    TestSeams messages;
    int result = -1;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        dialog->findChild<QPushButton*>("btnStampa")->click();
        return result = dialog->result();
    });
    TfrmStampaRicevuta::printNote(nullptr, sampleNote());

    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(printer.asked, 1);
    QCOMPARE(printer.presetCopies, 1);
    QVERIFY(messages.shown.isEmpty());
    const QString text = pdfText(pdf);
    QCOMPARE(text.count("NOTA DI TINTORIA N. 125"), 2);
    QCOMPARE(text.count("07/02/2025 alle ore 17:30"), 2);
    QCOMPARE(text.count("Giacca lavaggio a secco"), 2);
    QVERIFY(!text.contains("Descrizione"));
    QVERIFY(!text.contains("0,00"));
    QVERIFY(pdfInfo(pdf).contains(QRegularExpression("Page size:\\s+842 x 595 pts")));
    // The logo boxes' middles: 10 + 2 + 30 mm across, 10 + 2 + 19 mm down, in both copies.
    QVERIFY(isReddish(pdfColourAtMm(pdf, 42, 31)));
    // Same height, 140 mm further right (182 - 42): the logo box of the second copy.
    QVERIFY(isReddish(pdfColourAtMm(pdf, 182, 31)));
}

// Cancelling the print window returns before the printer dialog, so asked stays 0.
void TestNotePrint::cancelPrintsNothing()
{
    TestFolder folder;
    PdfPrinter printer(folder.file("stampa.pdf"));
    Dialogs::setExecHandler([](QDialog* dialog) {
        dialog->findChild<QPushButton*>("btnAnnulla")->click();
        return dialog->result();
    });
    TfrmStampaRicevuta::printNote(nullptr, sampleNote());
    QCOMPARE(printer.asked, 0);

    // Cancelling the printer dialog itself prints nothing and says nothing.
    TestSeams messages;
    // A handler returning false acts as a cancelled printer dialog, so printReport returns false,
    // no message is shown and no PDF is written.
    Dialogs::setPrintHandler([](QPrinter*) { return false; });
    QVERIFY(!printReport(nullptr, NoteSheet::report(sampleNote(), QImage()), 1));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(!QFile::exists(folder.file("stampa.pdf")));
}

// The caller asks for 1 copy but the dialog sets 3. The PDF then has 3 pages, each with the note
// twice, which gives 6 occurrences.
void TestNotePrint::copiesAskedInTheDialogPrintOneSheetEach()
{
    TestFolder folder;
    const QString pdf = folder.file("copie.pdf");
    PdfPrinter printer(pdf, 3);
    QVERIFY(printReport(nullptr, NoteSheet::report(sampleNote(), QImage()), 1));
    QVERIFY(pdfInfo(pdf).contains(QRegularExpression("Pages:\\s+3\\n")));
    QCOMPARE(pdfText(pdf).count("NOTA DI TINTORIA N. 125"), 6);
}

// Output into the missing folder "manca" makes printing fail, and exactly one Error message with
// kPrintFailureMessage must follow.
void TestNotePrint::printerFailureIsReported()
{
    TestFolder folder;
    PdfPrinter printer(folder.file("manca/stampa.pdf"));
    TestSeams messages;
    QVERIFY(!printReport(nullptr, NoteSheet::report(sampleNote(), QImage()), 1));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
    QCOMPARE(messages.shown[0].text, kPrintFailureMessage);
    QVERIFY(kPrintFailureMessage.startsWith("Attenzione: impossibile stampare il documento.\n\r\n\r"));
}

// One exec handler answers both dialogs in the order they open: first the note preview window,
// whose Stampa button reads "Mostra anteprima", then the ReportPreview it opens. In the
// ReportPreview the handler records tooltips, zoom steps and the page count, prints from the
// toolbar and closes. The zoom steps go 1.0, 1.25, then 1.0 and 0.8, so each step multiplies or
// divides by 1.25.
void TestNotePrint::previewShowsTheSheetAndPrintsFromItsToolbar()
{
    TestFolder folder;
    const QString pdf = folder.file("anteprima.pdf");
    PdfPrinter printer(pdf);
    QStringList opened;
    QStringList tips;
    double initialZoom = 0;
    double zoomAfterIn = 0;
    double zoomAfterOut = 0;
    QString pages;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        opened << dialog->objectName();
        if (auto* preview = qobject_cast<ReportPreview*>(dialog)) {
            for (const char* name :
                 {"btnStampa", "btnIngrandisci", "btnRiduci", "btnAdatta", "btnSchermoIntero", "btnChiudi"})
                tips << preview->findChild<QToolButton*>(name)->toolTip();
            // Read before show(); fitting to the window happens only when shown, so the zoom is
            // still 1.0 here.
            initialZoom = preview->zoom();
            preview->findChild<QToolButton*>("btnIngrandisci")->click();
            zoomAfterIn = preview->zoom();
            preview->findChild<QToolButton*>("btnRiduci")->click();
            preview->findChild<QToolButton*>("btnRiduci")->click();
            zoomAfterOut = preview->zoom();
            pages = preview->findChild<QLabel*>("lblPagine")->text();
            // Shown and grabbed so the preview paints at least once before printing from its
            // toolbar.
            preview->show();
            preview->grab();
            preview->findChild<QToolButton*>("btnStampa")->click();
            preview->findChild<QToolButton*>("btnChiudi")->click();
            return preview->result();
        }
        dialog->findChild<QPushButton*>("btnStampa")->click();
        return dialog->result();
    });
    TfrmAnteprimaRicevuta::previewNote(nullptr, sampleNote());

    QCOMPARE(opened, (QStringList{"TfrmAnteprimaRicevuta", "ReportPreview"}));
    QCOMPARE(tips, (QStringList{"Stampa il documento", "Ingrandisci", "Riduci", "Adatta la pagina alla finestra",
                                "Schermo intero (attiva o disattiva)", "Chiudi l'anteprima"}));
    QCOMPARE(initialZoom, 1.0);
    QCOMPARE(zoomAfterIn, 1.25);
    QCOMPARE(zoomAfterOut, 0.8);
    QCOMPARE(pages, QStringLiteral("1 pagina"));
    QCOMPARE(printer.asked, 1);
    QCOMPARE(pdfText(pdf).count("NOTA DI TINTORIA N. 125"), 2);
}

// Both the landscape sheet and the portrait card start at zoom 1.0 and drop below 1.0 once shown
// in a 700x500 window. Scroll ranges of 0 then prove the whole page is in view. A 1400x1300 window
// holds the portrait card at its real size.
void TestNotePrint::previewOpensWithTheWholePageInView()
{
    // A page larger than the window, landscape sheet or portrait card, opens fitted to it, whole.
    for (const Report& report : {NoteSheet::report(sampleNote(), QImage()), Report(PageLayout())}) {
        ReportPreview preview(report, nullptr);
        preview.resize(700, 500);
        QCOMPARE(preview.zoom(), 1.0);
        preview.show();
        QVERIFY(preview.zoom() < 1.0);
        // Lets the scroll area lay out after the zoom change, before its ranges are read.
        QCoreApplication::processEvents();
        const auto* scroll = preview.findChild<QScrollArea*>("scrPagine");
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    }

    // A page that fits keeps its real size.
    ReportPreview portrait(Report(PageLayout()), nullptr);
    portrait.resize(1400, 1300);
    portrait.show();
    QCOMPARE(portrait.zoom(), 1.0);
}

// A long printout in the preview: only the pages that come into view are built.
void TestNotePrint::previewBuildsOnlyThePagesInView()
{
    // 2000 landscape A4 pages are made only on demand. The callback records each zero-based index
    // it builds and labels the page "Pagina index+1". After the first paint page 0 must be built,
    // with at most 4 pages in all. Scrolling to the bottom must build the last page, again with at
    // most 4.
    constexpr int kPages = 2000;
    QList<int> built;
    const PageLayout paper(QPageSize::A4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    const PageSource pages("Elenco", kPages, paper, [&](int index) {
        built.append(index);
        PageLayout page = paper;
        page.addText("txtPagina", QRectF(0, 0, 100, 10), QStringLiteral("Pagina %1").arg(index + 1));
        return page;
    });
    ReportPreview preview(pages, nullptr);
    preview.resize(900, 700);
    preview.show();
    preview.grab();
    QCOMPARE(preview.findChild<QLabel*>("lblPagine")->text(), "2000 pagine");
    QVERIFY(!built.isEmpty());
    QCOMPARE(built.first(), 0);
    QVERIFY2(built.size() <= 4, qPrintable(QString::number(built.size())));

    built.clear();
    auto* scroll = preview.findChild<QScrollArea*>("scrPagine");
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    preview.grab();
    QVERIFY(built.contains(kPages - 1));
    QVERIFY2(built.size() <= 4, qPrintable(QString::number(built.size())));
}

// A successful export writes "Nota" as the PDF title and shows nothing. Exporting into the missing
// folder "manca" returns false and shows exactly one Error with kPdfFailureMessage.
void TestNotePrint::pdfExportFailureIsReported()
{
    TestFolder folder;
    TestSeams messages;
    const Report report = NoteSheet::report(sampleNote(), QImage());
    QVERIFY(exportReportPdf(report, folder.file("nota.pdf"), "Nota", "Nota di tintoria"));
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(pdfInfo(folder.file("nota.pdf")).contains(QRegularExpression("Title:\\s+Nota\\n")));

    QVERIFY(!exportReportPdf(report, folder.file("manca/nota.pdf"), "Nota", "Nota di tintoria"));
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].kind, Messages::Kind::Error);
    QCOMPARE(messages.shown[0].text, kPdfFailureMessage);
}

QTEST_MAIN(TestNotePrint)
#include "test_noteprint.moc"
