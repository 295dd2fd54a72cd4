/*
 * Drives the customer export screen against a fixture folder. The archive that the fixture writes
 * fills a grid. Pressing cmdEsporta asks a question through the recorded message seam, writes
 * Clienti.xls as a single-line HTML table, then asks whether to open it. The tests cover the
 * grid's columns, widths and editability, the file's header and row cells, the "no" and failure
 * paths, and that grid edits reach only the file and not the archive. They also check that the
 * customer card opens this screen as a modal dialog.
 */
#include "customerfixture.h"
#include "support/guitestbase.h"

#include "gui/customers/frmclienti.h"
#include "gui/customers/frmexpclienti.h"
#include "gui/widgets/picturebutton.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using F = TRecCliente::Field;
using Kind = Messages::Kind;

// The confirmation expected before any export. Messages are compared by kind and exact text, so
// the CR LF pairs must match.
const QString kQuestion =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del "
                   "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                   "adesso?");
// Asked only after a successful write. A yes answer leads to one entry in f.opened, as
// exportsTheGridToClientiXls checks.
const QString kDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// Three customers covering different cases. The first has markup characters, a euro sign, a
// birthplace, residence parts and an attachment name. The second has only an IBAN, and the third
// only a card number.
QList<TRecCliente> threeCustomers()
{
    return {
        CustomerFixture::customer({{F::Cliente, "Rossi & Figli"},
                                   {F::ComuneNasc, "Napoli"},
                                   {F::Sesso, "M"},
                                   {F::CapRes, "00199"},
                                   {F::ComuneRes, "Roma"},
                                   {F::ProvRes, "RM"},
                                   {F::Note, "acconto 5 \u20AC <ok>"},
                                   {F::File01, "allegato.pdf"}},
                                  true),
        CustomerFixture::customer({{F::Cliente, "Bianchi Eva"}, {F::Iban, "IT60X0542811101000000123456"}}),
        CustomerFixture::customer({{F::Cliente, "Verdi Luca"}, {F::Tessera, "42"}}),
    };
}

// Reads a cell's display role as text. An out-of-range row or column gives an invalid index, whose
// data converts to an empty string.
QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

} // namespace

class TestFrmExpClienti : public GuiTestBase
{
    Q_OBJECT

private slots:
    void gridShowsTheArchive();
    void exportsTheGridToClientiXls();
    void noLeavesNoFile();
    void emptyArchiveExportsTheHeaderOnly();
    void gridEditsReachOnlyTheFile();
    void failureIsAPlainMessage();
    void cardOpensTheExport();
};

void TestFrmExpClienti::gridShowsTheArchive()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    TfrmExpClienti screen;
    screen.show();
    QCOMPARE(screen.windowTitle(), " Esporta archivio clienti in Microsoft Excel");
    const QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 26);
    // Column 0 numbers the rows from 1.
    QCOMPARE(cell(model, 0, 0), "1");
    QCOMPARE(cell(model, 2, 0), "3");
    QCOMPARE(cell(model, 0, 1), "Rossi & Figli");
    // Column 3 ends in a space because an empty second part is joined after the birthplace, the
    // way column 6 joins Roma and RM. The exported file has plain "Napoli".
    QCOMPARE(cell(model, 0, 3), "Napoli ");
    QCOMPARE(cell(model, 0, 6), "Roma RM");
    QCOMPARE(cell(model, 1, 17), "IT60X0542811101000000123456");
    QCOMPARE(cell(model, 2, 23), "42");
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), "Comune / Stato estero di nascita");
    QCOMPARE(model->headerData(25, Qt::Horizontal).toString(), "Note");
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->columnWidth(0), 60);
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->columnWidth(25), 350);
    // columnOf maps a column's object name to its index, so the editability checks below don't
    // hard-code positions.
    QCOMPARE(screen.columnOf("colIban"), 17);
    // Identity columns stay read-only while the others accept edits; gridEditsReachOnlyTheFile
    // depends on this split.
    for (const char* name : {"colNum", "colCliente", "colCodFisc", "colTessera"})
        QVERIFY(!(model->flags(model->index(0, screen.columnOf(name))) & Qt::ItemIsEditable));
    for (const char* name : {"colComuneRes", "colPartitaIva", "colScadeCarta", "colNote"})
        QVERIFY(model->flags(model->index(0, screen.columnOf(name))) & Qt::ItemIsEditable);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Esportazione archivio in Microsoft Excel.");
    QVERIFY(screen.findChild<QLabel*>("icoHand"));
    QVERIFY(screen.findChild<QLabel*>("imgLogo"));
}

void TestFrmExpClienti::exportsTheGridToClientiXls()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    TfrmExpClienti screen;
    screen.show();
    // With the fixture's yes answers, one click runs the whole export: question, write, completion
    // question, open.
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>({{Kind::Question, kQuestion}, {Kind::Question, kDone}}));
    QCOMPARE(f.opened.size(), 1);
    QVERIFY(f.opened.first().endsWith("/Clienti.xls"));

    const QByteArray file = f.folder.read("Clienti.xls");
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.endsWith("</table></body></html>"));
    // The whole document is a single line, with no CR or LF anywhere.
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
    QVERIFY(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    QVERIFY(file.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Cognome e nome</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Data di nascita</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=250>Comune di nascita</td>"));
    QVERIFY(file.contains("width=300>Note</td></tr>"));
    // Text is written in a single-byte encoding: à becomes byte 0xE0 and, below, € becomes 0x80.
    QVERIFY(file.contains("width=250>Modalit\xE0 di pagamento</td>"));
    // One header row plus one row per customer gives 1 + 3 = 4.
    QCOMPARE(file.count("<tr>"), 4);
    // Ampersands are written as they are, not as &amp;, and the <ok> in the note passes through
    // the same way.
    QVERIFY(file.contains("<tr><td style=\"text-align: left;\">Rossi &amp; Figli</td>") == false);
    QVERIFY(file.contains("<tr><td style=\"text-align: left;\">Rossi & Figli</td>"
                          "<td style=\"text-align: left;\"></td>"
                          "<td style=\"text-align: left;\">Napoli</td>"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">acconto 5 \x80 <ok></td></tr>"));
    // The residence postcode and the attachment name are not among the 25 exported columns, while
    // the grid holds 26.
    QVERIFY(!file.contains("00199"));
    QVERIFY(!file.contains("allegato.pdf"));
    // Each customer row has 25 plain left-aligned cells, so 3 × 25 = 75. Header cells also carry
    // font-weight, so they don't match this string.
    QCOMPARE(file.count("<td style=\"text-align: left;\">"), 3 * 25);

    // A second run replaces the file with the same content.
    f.answer = false;
    f.shown.clear();
    f.answer = true;
    // Clienti.xls already exists here; the export overwrites it, and the bytes equal those of the
    // first run.
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(f.folder.read("Clienti.xls"), file);
}

void TestFrmExpClienti::noLeavesNoFile()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    f.answer = false;
    TfrmExpClienti screen;
    screen.show();
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>({{Kind::Question, kQuestion}}));
    // Answering no to the first question stops before any file is created and before the
    // completion question.
    QVERIFY(!f.folder.exists("Clienti.xls"));
}

void TestFrmExpClienti::emptyArchiveExportsTheHeaderOnly()
{
    CustomerFixture f;
    TfrmExpClienti screen;
    screen.show();
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->model()->rowCount(), 0);
    // Contatti.pro is present once the screen is shown on a fresh fixture, even with no archive
    // written.
    QVERIFY(f.folder.exists("Contatti.pro"));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    const QByteArray file = f.folder.read("Clienti.xls");
    // Only the header row remains: one <tr> with its 25 bold cells.
    QCOMPARE(file.count("<tr>"), 1);
    QCOMPARE(file.count("font-weight: bold;"), 25);
}

void TestFrmExpClienti::gridEditsReachOnlyTheFile()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    const QByteArray archive = f.archive();
    TfrmExpClienti screen;
    screen.show();
    QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    // The edit lands in the grid model only. Surrounding spaces are trimmed when the note is
    // exported.
    QVERIFY(model->setData(model->index(1, screen.columnOf("colNote")), "  corretta a mano  "));
    // setData returns false on a read-only column.
    QVERIFY(!model->setData(model->index(1, screen.columnOf("colCliente")), "no"));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QVERIFY(f.folder.read("Clienti.xls").contains("<td style=\"text-align: left;\">corretta a mano</td></tr>"));
    // The archive bytes match those read before the screen opened, so the export writes no edit
    // back.
    QCOMPARE(f.archive(), archive);
}

void TestFrmExpClienti::failureIsAPlainMessage()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    // A directory named Clienti.xls makes writing the file fail.
    QVERIFY(QDir(f.folder.path()).mkdir("Clienti.xls"));
    TfrmExpClienti screen;
    screen.show();
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    // The failure comes as a Plain message, not a Question. Its line breaks are LF CR rather than
    // the CR LF of the other messages.
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>(
                          {{Kind::Question, kQuestion},
                           {Kind::Plain, "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                         "che il file di Excel non sia gi\u00E0 aperto."}}));
    // No completion question is asked, so nothing is opened.
    QVERIFY(f.opened.isEmpty());
}

void TestFrmExpClienti::cardOpensTheExport()
{
    CustomerFixture f;
    f.writeArchive(threeCustomers());
    TfrmClienti card;
    card.show();
    int rows = -1;
    // The handler runs in place of the modal exec. It shows the screen so the grid fills, records
    // the row count, and returns 0 as the dialog result.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        if (auto* screen = qobject_cast<TfrmExpClienti*>(dialog)) {
            screen->show();
            rows = screen->findChild<QTableView*>("grdRecords")->model()->rowCount();
        }
        return 0;
    });
    card.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(rows, 3);
}

QTEST_MAIN(TestFrmExpClienti)
#include "test_frmexpclienti.moc"
