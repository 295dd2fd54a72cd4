/*
 * Tests the price-list output screens. One part is TfrmExpServizi: its grid over the archive and
 * its export to Listino_Prezzi.xls. The other is TfrmStampaServizi: printing or previewing one
 * item from the card texts on screen. Each test builds a PriceListWorld that records shown
 * messages and opened files, answers questions from scripted values and gives a folder for the
 * archive and output files. Dialogs::setPrintHandler and setExecHandler take over the printer
 * dialog and modal runs, so print flows drive themselves and report back through captured locals.
 */
#include "pricelistfixture.h"
#include "support/guitestbase.h"

#include "../../core/report/pdftext.h"
#include "core/clock.h"
#include "gui/platform/messages.h"
#include "gui/pricelist/frmexpservizi.h"
#include "gui/pricelist/frmstampaservizi.h"
#include "gui/print/reportpreview.h"
#include "gui/widgets/picturebutton.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

namespace {

using F = TRecServizio::Field;
using Kind = Messages::Kind;

// Export messages are compared whole, so the text and its "\r\n\r\n" separators must match
// exactly.
const QString kQuestion =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// The first item fills nearly every field, including Sottoscorta "77" and File01/Desc01 "foto";
// the export test checks these values do not appear in the file. The third item has no price and
// carries a euro sign in its description.
QList<TRecServizio> threeItems()
{
    using Fx = PriceListWorld;
    return {
        Fx::item({{F::Descrizione, "Tappeto persiano"},
                  {F::Prezzo, "30,00"},
                  {F::Tipologia, "Lavaggio"},
                  {F::Tempi, "7 giorni"},
                  {F::Note, "Rossi & Figli <fragile>"},
                  {F::Giacenza, "3"},
                  {F::Sottoscorta, "77"},
                  {F::Costo, "15,0000"},
                  {F::Valore, "45,00"},
                  {F::Ordine, "Telefono"},
                  {F::File01, "foto.jpg"},
                  {F::Desc01, "foto del tappeto"}}),
        Fx::item({{F::Descrizione, "Stiratura"}, {F::Prezzo, "2,00"}}),
        Fx::item({{F::Descrizione, "Smacchiatore 5 €"}, {F::Marca, "Vanish"}, {F::Collocazione, "Scaffale A"}}),
    };
}

// Returns the display text of one model cell.
QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

// Card texts as they stand on screen, never written to the archive. The print test checks
// Magazzino.pro is still absent afterwards. A Giacenza of "-2" shows that negative stock prints as
// typed.
ItemSheet::CardTexts cardOnScreen()
{
    ItemSheet::CardTexts card;
    card[F::Descrizione] = "Piumone matrimoniale";
    card[F::Prezzo] = "25,00";
    card[F::Tipologia] = "Lavaggio";
    card[F::Note] = "non ancora salvato";
    card[F::Giacenza] = "-2";
    card[F::Sottoscorta] = "3";
    card[F::Costo] = "0,0000";
    card[F::Valore] = "0,00";
    card[F::Fornitore] = "Piume Srl";
    return card;
}

} // namespace

class TestPriceListOutput : public GuiTestBase
{
    Q_OBJECT

private slots:
    void gridShowsTheArchive();
    void exportsTheGridToListinoPrezziXls();
    void emptyArchiveExportsTheHeaderOnly();
    void gridEditsReachOnlyTheFile();
    void exportFailureAndNo();
    void itemPrintPrintsTheCardOnScreen();
    void itemPrintPreviewsAndCancels();
};

void TestPriceListOutput::gridShowsTheArchive()
{
    PriceListWorld f;
    f.writeArchive(threeItems());
    TfrmExpServizi screen;
    screen.show();
    // Object name and title are fixed strings, and the title includes its leading space.
    QCOMPARE(screen.objectName(), "TfrmExpServizi");
    QCOMPARE(screen.windowTitle(), " Esporta tariffario prodotti e servizi in Microsoft Excel");
    const QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    QCOMPARE(model->rowCount(), 3);
    // Fifteen columns: "N." plus fourteen fields. Sottoscorta is not among them, as columnOf
    // returning -1 below shows.
    QCOMPARE(model->columnCount(), 15);
    QStringList headers;
    for (int column = 0; column < 15; ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(headers,
             QStringList({"N.", "Descrizione prodotto o servizio", "Prezzo", "Tipologia", "Tempi e orari di erogazione",
                          "Supplementi", "Personale addetto", "Note", "Marca e modello", "Collocazione in magazzino",
                          "Giacenza", "Costo", "Valore (costo x giacenza)", "Fornitore", "Modalità ordine merce"}));
    // Column 0 numbers rows from 1, so the third row shows "3".
    QCOMPARE(cell(model, 0, 0), "1");
    QCOMPARE(cell(model, 2, 0), "3");
    QCOMPARE(cell(model, 0, 1), "Tappeto persiano");
    QCOMPARE(cell(model, 0, screen.columnOf("colValore")), "45,00");
    QCOMPARE(cell(model, 2, screen.columnOf("colMarca")), "Vanish");
    // Columns are looked up by name through columnOf. Only colOrdine is pinned to a position, as
    // the last of the fifteen.
    QCOMPARE(screen.columnOf("colOrdine"), 14);
    QCOMPARE(screen.columnOf("colSottoscorta"), -1);
    for (int column = 0; column < 15; ++column) {
        const bool editable = model->flags(model->index(0, column)) & Qt::ItemIsEditable;
        // Exactly two columns accept edits, colPrezzo and colNote; every other cell in the first
        // row must lack ItemIsEditable.
        QCOMPARE(editable, column == screen.columnOf("colPrezzo") || column == screen.columnOf("colNote"));
    }
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Esportazione archivio in Microsoft Excel.");
    QVERIFY(screen.findChild<QLabel*>("imgListino"));
}

void TestPriceListOutput::exportsTheGridToListinoPrezziXls()
{
    PriceListWorld f;
    f.writeArchive(threeItems());
    TfrmExpServizi screen;
    screen.show();
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    // With the world's default answers both questions are accepted, so the file is written and
    // opened once.
    QCOMPARE(f.shown, QList<Shown>({{Kind::Question, kQuestion}, {Kind::Question, kDone}}));
    QCOMPARE(f.opened.size(), 1);
    QVERIFY(f.opened.first().endsWith("/Listino_Prezzi.xls"));

    const QByteArray file = f.folder.read("Listino_Prezzi.xls");
    // The whole file is one HTML line without CR or LF, opening with the Office namespace
    // attribute and closing the table, body and html.
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.endsWith("</table></body></html>"));
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
    QVERIFY(file.contains("<x:Name>Listino Prezzi</x:Name>"));
    const QByteArray head = "<td style=\"text-align: left; font-weight: bold;\" width=";
    // The exported header says "Importo" where the grid says "Prezzo", and "Tempi e orari di
    // erogazione" gains a colon. Each header cell carries its own width.
    QVERIFY(file.contains("<table x:str><tr>" + head + "300>Descrizione prodotto o servizio</td>" + head +
                          "200>Importo</td>" + head + "250>Tipologia</td>" + head +
                          "300>Tempi e orari di erogazione:</td>"));
    QVERIFY(file.contains(head + "220>Valore (costo x giacenza)</td>" + head + "250>Fornitore</td>" + head +
                          "300>Modalit\xE0 ordine merce</td></tr>"));
    // Fourteen bold header cells against fifteen grid columns: the "N." column is not exported.
    QCOMPARE(file.count("font-weight: bold;"), 14);
    // Four rows are the header plus three items, each item with fourteen plain cells.
    QCOMPARE(file.count("<tr>"), 4);
    QCOMPARE(file.count("<td style=\"text-align: left;\">"), 3 * 14);
    const QByteArray td = "<td style=\"text-align: left;\">";
    QVERIFY(file.contains("<tr>" + td + "Tappeto persiano</td>" + td + "30,00</td>" + td + "Lavaggio</td>" + td +
                          "7 giorni</td>" + td + "</td>" + td + "</td>" + td + "Rossi & Figli <fragile></td>"));
    QVERIFY(file.contains(td + "3</td>" + td + "15,0000</td>" + td + "45,00</td>" + td + "</td>" + td +
                          "Telefono</td></tr>"));
    // The euro sign also becomes a single byte in the file.
    QVERIFY(file.contains(td + "Smacchiatore 5 \x80</td>"));
    // The Sottoscorta value and the attached photo fields do not reach the file.
    QVERIFY(!file.contains("77"));
    QVERIFY(!file.contains("foto"));

    // A second run replaces the file; No to the second question leaves it written but unopened.
    f.shown.clear();
    // Yes to exporting, no to opening: the file is rewritten, and opened stays at one entry from
    // the first run.
    f.answers = {true, false};
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    // Identical bytes after the second run show the file is replaced, not appended to.
    QCOMPARE(f.folder.read("Listino_Prezzi.xls"), file);
    QCOMPARE(f.opened.size(), 1);
}

void TestPriceListOutput::emptyArchiveExportsTheHeaderOnly()
{
    PriceListWorld f;
    TfrmExpServizi screen;
    screen.show();
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->model()->rowCount(), 0);
    // No archive was written, yet opening the export screen leaves a Magazzino.pro behind.
    QVERIFY(f.folder.exists("Magazzino.pro"));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    const QByteArray file = f.folder.read("Listino_Prezzi.xls");
    // An empty archive exports only the header row, still with its fourteen bold cells.
    QCOMPARE(file.count("<tr>"), 1);
    QCOMPARE(file.count("font-weight: bold;"), 14);
}

void TestPriceListOutput::gridEditsReachOnlyTheFile()
{
    PriceListWorld f;
    f.writeArchive(threeItems());
    const QByteArray archive = f.archive();
    TfrmExpServizi screen;
    screen.show();
    QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    // The price is given with spaces around it and is exported as "2,50", so edits are trimmed.
    // The description column refuses the edit, so setData returns false.
    QVERIFY(model->setData(model->index(1, screen.columnOf("colPrezzo")), " 2,50 "));
    QVERIFY(model->setData(model->index(1, screen.columnOf("colNote")), "prezzo nuovo"));
    QVERIFY(!model->setData(model->index(1, screen.columnOf("colDescrizione")), "no"));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    const QByteArray file = f.folder.read("Listino_Prezzi.xls");
    const QByteArray td = "<td style=\"text-align: left;\">";
    QVERIFY(file.contains("<tr>" + td + "Stiratura</td>" + td + "2,50</td>"));
    QVERIFY(file.contains(td + "prezzo nuovo</td>"));
    // Grid edits change only the exported file; the archive bytes stay as they were before the
    // screen opened.
    QCOMPARE(f.archive(), archive);
}

void TestPriceListOutput::exportFailureAndNo()
{
    PriceListWorld f;
    f.writeArchive(threeItems());
    // With no to the first question, nothing else is asked and no file is created.
    f.answer = false;
    TfrmExpServizi screen;
    screen.show();
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(f.shown, QList<Shown>({{Kind::Question, kQuestion}}));
    QVERIFY(!f.folder.exists("Listino_Prezzi.xls"));

    f.answer = true;
    f.shown.clear();
    // A directory with the export file's name makes the write fail. The plain warning follows,
    // with its "\n\r\n\r" separator order, and nothing is opened.
    QVERIFY(QDir(f.folder.path()).mkdir("Listino_Prezzi.xls"));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(f.shown, QList<Shown>({{Kind::Question, kQuestion},
                                    {Kind::Plain, "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                  "Accertarsi che il file di Excel non sia già aperto."}}));
    QVERIFY(f.opened.isEmpty());
}

void TestPriceListOutput::itemPrintPrintsTheCardOnScreen()
{
    PriceListWorld f;
    // Fixes the clock that supplies the timestamp at the bottom of the printout.
    Clock::setForTesting(QDateTime(QDate(2025, 3, 4), QTime(17, 5, 9)));
    const QString printed = f.folder.file("scheda.pdf");
    int copies = 0;
    // The print handler records the copy count and redirects the printer to a PDF file so its text
    // can be read back.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        copies = printer->copyCount();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    bool closed = false;
    QStringList texts;
    // The exec handler reads the window's captions, clicks Stampa and records whether the window
    // closed itself. Its return value becomes the modal result; any other dialog gets 0.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmStampaServizi*>(dialog);
        if (!window)
            return 0;
        window->show();
        texts = {window->windowTitle(), window->findChild<QPushButton*>("btnAnteprima")->text(),
                 window->findChild<QPushButton*>("btnAnnulla")->text(),
                 window->findChild<QPushButton*>("btnStampa")->text()};
        window->findChild<QPushButton*>("btnStampa")->click();
        closed = !window->isVisible();
        return window->result();
    });
    // The null first argument means no parent window; the card texts are passed in directly.
    TfrmStampaServizi::printItem(nullptr, cardOnScreen());
    QCOMPARE(texts, QStringList({" Stampa scheda", "Anteprima", "Annulla", "Stampa"}));
    QVERIFY(closed);
    QCOMPARE(copies, 1);
    // A completed print shows no message.
    QVERIFY(f.shown.isEmpty());

    const QString text = pdfText(printed);
    QVERIFY2(text.contains("SCHEDA PRODOTTO O SERVIZIO"), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression("Descrizione prodotto o servizio: +Piumone matrimoniale")));
    QVERIFY(text.contains(QRegularExpression("Importo in euro: +25,00")));
    QVERIFY(text.contains(QRegularExpression("Giacenza: +N. -2 pezzi disponibili")));
    QVERIFY(text.contains(QRegularExpression("Sottoscorta: +Avviso a n. 3 pezzi rimasti")));
    QVERIFY(text.contains(QRegularExpression("Note: +non ancora salvato")));
    QVERIFY(text.contains(QRegularExpression("Fornitore: +Piume Srl")));
    QVERIFY(text.contains("Stampa eseguita in data 04/03/2025 alle ore 17:05:09"));
    // The PDF page must be A4, 595 by 842 points, with optional decimals.
    QVERIFY(pdfInfo(printed).contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")));
    // Printing a card does not create the archive.
    QVERIFY(!f.folder.exists("Magazzino.pro"));
}

void TestPriceListOutput::itemPrintPreviewsAndCancels()
{
    PriceListWorld f;
    bool printed = false;
    Dialogs::setPrintHandler([&](QPrinter*) {
        printed = true;
        return false;
    });
    int previews = 0;
    bool openAfterPreview = false;
    QString previewed;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        // The preview dialog is counted and closed at once by returning 0.
        if (qobject_cast<ReportPreview*>(dialog)) {
            ++previews;
            return 0;
        }
        auto* window = qobject_cast<TfrmStampaServizi*>(dialog);
        if (!window)
            return 0;
        window->show();
        window->findChild<QPushButton*>("btnAnteprima")->click();
        openAfterPreview = window->isVisible();
        // The preview's first page holds the card's description, so the preview is built from the
        // texts passed to printItem.
        previewed = window->sheet().pages().first().find("txtDescrizione")->text;
        window->findChild<QPushButton*>("btnAnnulla")->click();
        return window->result();
    });
    TfrmStampaServizi::printItem(nullptr, cardOnScreen());
    QCOMPARE(previews, 1);
    // Closing the preview closes the print window too, as the note's preview does.
    QVERIFY(!openAfterPreview);
    QCOMPARE(previewed, "Piumone matrimoniale");
    // Preview alone does not call the printer dialog.
    QVERIFY(!printed);

    // Cancelling the printer dialog prints nothing and says nothing.
    Dialogs::setExecHandler([](QDialog* dialog) {
        if (auto* window = qobject_cast<TfrmStampaServizi*>(dialog)) {
            window->show();
            window->findChild<QPushButton*>("btnStampa")->click();
        }
        return 0;
    });
    TfrmStampaServizi::printItem(nullptr, cardOnScreen());
    QVERIFY(printed);
    QVERIFY(f.shown.isEmpty());
}

QTEST_MAIN(TestPriceListOutput)
#include "test_price_list_output.moc"
