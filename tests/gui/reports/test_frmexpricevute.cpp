/*
 * Tests the screen that shows a year's note archive in a grid and exports it to
 * Riepilogo_Note_Tintoria.xls as an HTML table. Each test builds the archive with NoteListsWorld,
 * constructs TfrmExpRicevute on its path and clicks cmdEsporta. The world records the questions
 * asked, answered from world.answers, and the files it is asked to open. The checks cover the
 * grid's columns and editable cells, the exact bytes of the file, grid edits that never reach the
 * archive, an empty year, a failed write and the guide text.
 */
#include "notelistsfixture.h"

#include "gui/platform/messages.h"
#include "gui/reports/frmexpricevute.h"
#include "gui/shared/frmguida.h"
#include "gui/widgets/picturebutton.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QLabel>
#include <QTableView>

using namespace NoteSamples;
using Kind = Messages::Kind;

namespace {

// Asked before any export. After a successful one, kDone follows and its answer decides whether
// the file is opened.
const QString kQuestion =
    QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDone =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// Opening tag of every data cell. Header cells add bold, so counting kCell counts data cells only.
const QByteArray kCell = "<td style=\"text-align: left;\">";

QList<Note> threeNotes()
{
    // Note 1 is paid. The ampersand and the euro sign show how special characters reach the file.
    return {
        {"1", "Rossi & Figli", "Giacca", "12,50", "12/05/2015", kYes},
        {"2", "Bianchi Eva", "Camicia", "3,00", "13/05/2015"},
        {"3", "Verdi Luca", "Tende \u20AC", "40,00", "14/05/2015"},
    };
}

// Reads the default display role, the text the grid shows.
QString cell(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data().toString();
}

} // namespace

class TestFrmExpRicevute : public GuiTestBase
{
    Q_OBJECT

private slots:
    void gridShowsTheYearsNotes();
    void exportsTheNotes();
    void gridEditsReachOnlyTheFile();
    void emptyYearExportsTheHeaderOnly();
    void failureIsAPlainMessage();
    void guideHasItsThreeParagraphs();
};

void TestFrmExpRicevute::gridShowsTheYearsNotes()
{
    NoteListsWorld world;
    world.writeNotes(threeNotes());
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    QCOMPARE(screen.objectName(), "TfrmExpRicevute");
    QCOMPARE(screen.windowTitle(), " Esporta archivio note di tintoria in Microsoft Excel");
    const QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    QCOMPARE(model->rowCount(), 3);
    // One more column than the file's 25. Column 0, "N.", is a row number shown only in the grid,
    // since the file's header starts at "Nota n.".
    QCOMPARE(model->columnCount(), 26);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), "N.");
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), "Nota n.");
    QCOMPARE(model->headerData(25, Qt::Horizontal).toString(), "Saldato");
    QCOMPARE(cell(model, 2, 0), "3");
    QCOMPARE(cell(model, 0, 3), "Rossi & Figli");
    QCOMPARE(cell(model, 0, 25), "S\u00EC");
    QCOMPARE(cell(model, 1, 25), "No");
    QCOMPARE(cell(model, 2, screen.columnOf("colTotale")), "40,00");
    // The number, the first four customer lines and the first four descriptions are read-only; the
    // columns in the next loop accept edits.
    for (const char* name :
         {"colNum", "colNumRic", "colCliRigo01", "colCliRigo04", "colDescrizione01", "colDescrizione04"})
        QVERIFY2(!(model->flags(model->index(0, screen.columnOf(name))) & Qt::ItemIsEditable), name);
    for (const char* name : {"colData", "colCliRigo05", "colDescrizione05", "colDescrizione14", "colTotale",
                             "colDataRitiro", "colOraRitiro", "colDaSaldare"})
        QVERIFY2(model->flags(model->index(0, screen.columnOf(name))) & Qt::ItemIsEditable, name);
    QCOMPARE(screen.findChild<QLabel*>("panInfo")->text(), "Esportazione archivio in Microsoft Excel.");
    QVERIFY(world.shown.isEmpty());
}

void TestFrmExpRicevute::exportsTheNotes()
{
    NoteListsWorld world;
    world.writeNotes(threeNotes());
    // A file left by an earlier export, of another year, is replaced.
    world.folder.write("Riepilogo_Note_Tintoria.xls", "<html>vecchio anno</html>");
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    // No answers are set up front, so both questions take the world's default, which here exports
    // and then opens the file.
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QCOMPARE(world.shown, QList<Shown>({{Kind::Question, kQuestion}, {Kind::Question, kDone}}));
    QCOMPARE(world.opened.size(), 1);
    QVERIFY(world.opened.first().endsWith("/Riepilogo_Note_Tintoria.xls"));

    const QByteArray file = world.folder.read("Riepilogo_Note_Tintoria.xls");
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.endsWith("</table></body></html>"));
    // The whole document is written as one line.
    QVERIFY(!file.contains('\r') && !file.contains('\n'));
    QVERIFY(!file.contains("vecchio anno"));
    QVERIFY(file.contains("<x:Name>Riepilogo Note Tintoria</x:Name>"));
    QVERIFY(file.contains("<tr><td style=\"text-align: left; font-weight: bold;\" width=200>Nota n.</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Data emissione</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=300>Dati cliente (rigo 1)</td>"));
    QVERIFY(file.contains("width=250>Totale ricevuta</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Data ritiro</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=200>Ora ritiro</td>"
                          "<td style=\"text-align: left; font-weight: bold;\" width=180>Saldato</td></tr>"));
    // One header row plus one row per note.
    QCOMPARE(file.count("<tr>"), 4);
    // 25 data cells per note: number, issue date, five customer lines, fourteen descriptions,
    // total, pickup date, pickup time and paid, so 1+1+5+14+1+1+1+1.
    QCOMPARE(file.count(kCell), 3 * 25);

    // The paid note: its values in column order, services 2 to 14 empty, "Sì" as the byte EC.
    QByteArray row = "<tr>" + kCell + "1</td>" + kCell + "03/05/2015</td>" + kCell + "Rossi & Figli</td>";
    for (int i = 0; i < 4; ++i)
        row += kCell + "</td>";
    row += kCell + "Giacca</td>";
    for (int i = 0; i < 13; ++i)
        row += kCell + "</td>";
    row += kCell + "12,50</td>" + kCell + "12/05/2015</td>" + kCell + "17:30</td>" + kCell + "S\xEC</td></tr>";
    QVERIFY(file.contains(row));
    QVERIFY(
        file.contains(kCell + "3,00</td>" + kCell + "13/05/2015</td>" + kCell + "17:30</td>" + kCell + "No</td></tr>"));
    // The ampersand went in unescaped above, while the euro sign is written as one byte, not as a
    // UTF-8 sequence.
    QVERIFY(file.contains(kCell + "Tende \x80</td>"));
    QVERIFY(!file.contains("Lavanderia Stella")); // neither the laundry lines
    // 12,50 appears once, as note 1's total, because the export writes no service amounts.
    QCOMPARE(file.count("12,50"), 1);             // nor the amounts: only the total

    // A second export writes the same file again.
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    // Byte-for-byte equal, so the second export overwrites the file rather than appending to it.
    QCOMPARE(world.folder.read("Riepilogo_Note_Tintoria.xls"), file);
}

void TestFrmExpRicevute::gridEditsReachOnlyTheFile()
{
    NoteListsWorld world;
    world.writeNotes(threeNotes());
    const QByteArray archive = world.folder.read("2015.ric");
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    QAbstractItemModel* model = screen.findChild<QTableView*>("grdRecords")->model();
    // The paid cell of Bianchi Eva's row takes a new value, while her first customer line, being
    // read-only, refuses one.
    QVERIFY(model->setData(model->index(1, screen.columnOf("colDaSaldare")), "S\u00EC"));
    QVERIFY(!model->setData(model->index(1, screen.columnOf("colCliRigo01")), "Altro"));
    // Yes to exporting, no to opening the file.
    world.answers = {true, false};
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    QVERIFY(world.opened.isEmpty());
    const QByteArray file = world.folder.read("Riepilogo_Note_Tintoria.xls");
    // Two paid rows now: note 1 and the edited note 2.
    QCOMPARE(file.count(kCell + "S\xEC</td></tr>"), 2);
    QVERIFY(file.contains(kCell + "Bianchi Eva</td>"));
    // The archive bytes are unchanged, so edits reach only the grid and the exported file.
    QCOMPARE(world.folder.read("2015.ric"), archive);
}

void TestFrmExpRicevute::emptyYearExportsTheHeaderOnly()
{
    NoteListsWorld world;
    // No notes are written, so the screen opens on a year with no archive.
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    QCOMPARE(screen.findChild<QTableView*>("grdRecords")->model()->rowCount(), 0);
    // Opening the screen leaves a 2015.ric in the folder.
    QVERIFY(world.folder.exists(QStringLiteral("2015.ric")));
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    const QByteArray file = world.folder.read("Riepilogo_Note_Tintoria.xls");
    QCOMPARE(file.count("<tr>"), 1);
    QVERIFY(file.endsWith("width=180>Saldato</td></tr></table></body></html>"));
}

void TestFrmExpRicevute::failureIsAPlainMessage()
{
    NoteListsWorld world;
    world.writeNotes(threeNotes());
    // A directory with the export file's name makes the write fail.
    QVERIFY(QDir(world.folder.path()).mkdir("Riepilogo_Note_Tintoria.xls"));
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    screen.findChild<QToolButton*>("cmdEsporta")->click();
    // After the first question, the failure comes as a Plain message and no second question
    // follows, so nothing is opened.
    QCOMPARE(world.shown,
             QList<Shown>({{Kind::Question, kQuestion},
                           {Kind::Plain, "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                         "che il file di Excel non sia gi\u00E0 aperto."}}));
    QVERIFY(world.opened.isEmpty());
}

void TestFrmExpRicevute::guideHasItsThreeParagraphs()
{
    NoteListsWorld world;
    QString title;
    QString text;
    // Rejecting closes the guide at once; the title and text are taken while it is up.
    world.answerDialogs([&](QDialog* dialog) {
        if (auto* guide = qobject_cast<TfrmGuida*>(dialog)) {
            title = guide->findChild<QLabel*>("lblTitolo")->text();
            text = guide->guideText();
        }
        return int(QDialog::Rejected);
    });
    TfrmExpRicevute screen(world.archivePath());
    screen.show();
    screen.findChild<QToolButton*>("cmdGuida")->click();
    QCOMPARE(title, "Esportazione archivio note di tintoria in Microsoft Excel.");
    // The paragraphs are separated by a blank line in CRLF form.
    const QStringList paragraphs = text.split("\r\n\r\n");
    QCOMPARE(paragraphs.size(), 3);
    QCOMPARE(paragraphs.at(0), "Il pulsante Esporta archivio consente di esportare tutte le note di tintoria emesse in "
                               "un anno solare in un foglio di Microsoft Excel, che potr\u00E0 essere aperto con "
                               "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con Open "
                               "Office, Libre Office o Microsoft Office).");
    QCOMPARE(paragraphs.at(1), "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic "
                               "sull'icona di Excel. Questa operazione crea in tempo reale un file in formato XLS "
                               "contenente le schede in archivio, che potr\u00E0 essere aperto immediatamente "
                               "rispondendo affermativamente al messaggio di domanda che appare.");
    QCOMPARE(paragraphs.at(2), "A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso "
                               "assegnandogli un nome qualsiasi.");
}

QTEST_MAIN(TestFrmExpRicevute)
#include "test_frmexpricevute.moc"
