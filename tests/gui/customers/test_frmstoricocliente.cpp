/*
 * Tests the customer history window. It gathers one customer's dry-cleaning notes from every
 * yearly .ric archive, lists them newest year first as fixed-width text lines, and shows yearly,
 * overall and unpaid totals. From there the user can print, export to Storico_Cliente.xls, or
 * double-click a note to hand it to an opener. HistoryFixture seeds three years with name
 * variants. The card's cmdStorico button or Ctrl+H opens the window for the card's name, and
 * setCounterSource and setNoteOpener replace the parts the tests need to watch.
 */
#include "../../core/notes/notearchive.h"
#include "../../core/report/pdftext.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "customerfixture.h"
#include "gui/customers/frmclienti.h"
#include "gui/customers/frmstoricocliente.h"
#include "gui/shared/spreadsheetexportscreen.h"
#include "support/guitestbase.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>

namespace {

// Mario Rossi came in 2014, 2015 and 2016 (the clock's year); Anna Bianchi once in 2016.
struct HistoryFixture : CustomerFixture
{
    // The names differ in case and surrounding spaces, so all four of Mario's notes are found only
    // if matching ignores both. The final flag true marks a paid note and false an unpaid one, as
    // the Saldata and "da saldare" texts below show.
    HistoryFixture()
    {
        answerDialogs();
        // 2016 is the clock's year, which lblAnnoCorrente reports on.
        setNow(QDateTime(QDate(2016, 3, 9), QTime(10, 0)));
        const QString giacca = QStringLiteral("Giacca");
        writeNotes(folder.file("2014.ric"), {{"8", "10/10/2014", "9,00", "Mario Rossi", giacca, true}});
        writeNotes(folder.file("2015.ric"), {{"1", "05/03/2015", "20,00", "MARIO ROSSI", giacca, false},
                                             {"2", "06/03/2015", "5,00", "Anna Bianchi", giacca, true}});
        writeNotes(folder.file("2016.ric"), {{"1", "02/01/2016", "12,50", " mario rossi ", giacca, false},
                                             {"2", "03/01/2016", "3,00", "Anna Bianchi", giacca, true},
                                             {"3", "04/01/2016", "7,50", "Mario Rossi", giacca, true}});
        writeArchive(
            {customer({{TRecCliente::Cliente, "Mario Rossi"}}), customer({{TRecCliente::Cliente, "Anna Bianchi"}})});
    }
};

QString labelText(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QListView* listOf(QWidget* window)
{
    return window->findChild<QListView*>(QStringLiteral("lstRecords"));
}

// Collects the display text of every list row, top to bottom, so tests can compare the visible
// lines.
QStringList linesOf(QWidget* window)
{
    QStringList lines;
    QAbstractItemModel* model = listOf(window)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->index(row, 0).data().toString());
    return lines;
}

} // namespace

class TestFrmStoricoCliente : public GuiTestBase
{
    Q_OBJECT

private slots:
    void cardOpensTheHistoryOfTheCardOnScreen();
    void historyNeedsAName();
    void listsEveryYearNewestFirstWithTotals();
    void escapeStopsALongReading();
    void doubleClickHandsTheNoteOver();
    void printsAndExports();
};

void TestFrmStoricoCliente::cardOpensTheHistoryOfTheCardOnScreen()
{
    HistoryFixture f;
    TfrmClienti card;
    card.show();
    // The card must be the active window for the key click below to reach the Ctrl+H shortcut.
    QApplication::setActiveWindow(&card);
    QVERIFY(QTest::qWaitForWindowActive(&card));
    auto* storico = card.findChild<QToolButton*>(QStringLiteral("cmdStorico"));
    QVERIFY(storico);
    QCOMPARE(storico->shortcut(), QKeySequence(QStringLiteral("Ctrl+H")));

    card.findChild<QToolButton*>(QStringLiteral("cmdUltimo"))->click(); // Anna Bianchi, position 2
    QStringList seen;
    // onDialog runs in place of the modal exec. It fills the history by hand and captures the
    // customer label followed by the listed lines.
    f.onDialog = [&](QDialog* dialog) {
        auto* history = qobject_cast<TfrmStoricoCliente*>(dialog);
        if (!history)
            return 0;
        history->fill();
        seen = linesOf(history);
        seen.prepend(labelText(history, "lblCliente"));
        return 0;
    };
    // Ctrl+H reaches the command while a field has the focus (a field alone would delete a character).
    auto* name = card.findChild<QLineEdit*>(QStringLiteral("txtCliente"));
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_H, Qt::ControlModifier);
    // Waits until exactly one dialog, the history window, has been opened.
    QTRY_COMPARE(f.dialogsOpened, QStringList{QStringLiteral("TfrmStoricoCliente")});
    QCOMPARE(name->text(), QStringLiteral("Anna Bianchi"));
    // The label plus Anna's two notes, 2016 before 2015, newest year first.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.first(), QStringLiteral("Cliente: Anna Bianchi"));
    QVERIFY(seen.at(1).startsWith(QStringLiteral("2016  Nota n. 2 ")));
    QVERIFY(seen.at(2).startsWith(QStringLiteral("2015  Nota n. 2 ")));
}

void TestFrmStoricoCliente::historyNeedsAName()
{
    HistoryFixture f;
    TfrmClienti card;
    card.show();
    // A name of only spaces counts as no name: a warning is shown and no dialog opens.
    card.findChild<QLineEdit*>(QStringLiteral("txtCliente"))->setText(QStringLiteral("   "));
    card.findChild<QToolButton*>(QStringLiteral("cmdStorico"))->click();
    QVERIFY(f.dialogsOpened.isEmpty());
    QCOMPARE(f.shown, (QList<Shown>{{Messages::Kind::Warning,
                                     "Attenzione: per visualizzare lo storico delle note di tintoria \u00E8 necessario "
                                     "indicare il nome del cliente."}}));
}

void TestFrmStoricoCliente::listsEveryYearNewestFirstWithTotals()
{
    HistoryFixture f;
    TfrmStoricoCliente history({QStringLiteral("Mario Rossi"), 1});
    history.fill();
    const QStringList lines = linesOf(&history);
    // Four lines: 2016 notes 3 and 1, then 2015 note 1, then 2014 note 8. Within a year the higher
    // note number comes first.
    QCOMPARE(lines.size(), 4);
    // Lines are built from fixed-width columns. The description Giacca is padded with 22 spaces,
    // and the amount is right-aligned in ten characters after the euro sign.
    QCOMPARE(lines.at(0), QStringLiteral("2016  Nota n. 3         04/01/2016  Giacca") + QString(22, QLatin1Char(' ')) +
                              QStringLiteral("  \u20AC      7,50  Saldata     per nome"));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("2016  Nota n. 1 ")));
    QVERIFY(lines.at(1).contains(QStringLiteral("da saldare")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("2015  Nota n. 1 ")));
    QVERIFY(lines.at(3).startsWith(QStringLiteral("2014  Nota n. 8 ")));
    // The 2016 total is 12,50 + 7,50 = 20,00 over 2 notes. Adding 9,00 for 2014 and 20,00 for 2015
    // gives 49,00 over 4 notes.
    QCOMPARE(labelText(&history, "lblAnnoCorrente"), QStringLiteral("Anno 2016: 2 note per \u20AC 20,00"));
    QCOMPARE(labelText(&history, "lblTuttiGliAnni"), QStringLiteral("Tutti gli anni: 4 note per \u20AC 49,00"));
    // The unpaid notes are 2015 n. 1 (20,00) and 2016 n. 1 (12,50), so 32,50.
    QCOMPARE(labelText(&history, "lblDaSaldare"), QStringLiteral("Ancora da saldare: \u20AC 32,50"));
    // The waiting label is empty once reading finishes without interruption.
    QCOMPARE(labelText(&history, "lblAttendere"), QString());

    // A customer without notes: an empty list and zero totals.
    TfrmStoricoCliente nobody({QStringLiteral("Giulia Verdi"), 0});
    nobody.fill();
    QVERIFY(linesOf(&nobody).isEmpty());
    QCOMPARE(labelText(&nobody, "lblTuttiGliAnni"), QStringLiteral("Tutti gli anni: 0 note per \u20AC 0,00"));
}

// Escape pressed while the newest year is read: the older years are not read, and the window says so.
void TestFrmStoricoCliente::escapeStopsALongReading()
{
    HistoryFixture f;
    TfrmStoricoCliente history({QStringLiteral("Mario Rossi"), 1});
    history.show();
    QStringList archivesRead;
    // The counter source is called once per year archive read. Posting Escape from inside it lets
    // the window see the key before it moves on to the next year.
    history.setCounterSource([&](const QString& path) {
        archivesRead.append(QFileInfo(path).fileName());
        QCoreApplication::postEvent(&history, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        return QList<CustomerHistory::CounterEntry>();
    });
    history.fill();
    // Only 2016.ric was read, yet its two notes for Mario still appear in the list.
    QCOMPARE(archivesRead, QStringList{QStringLiteral("2016.ric")});
    QCOMPARE(linesOf(&history).size(), 2);
    QCOMPARE(labelText(&history, "lblAttendere"),
             QStringLiteral("Lettura interrotta: l'elenco mostra soltanto le note degli anni letti fin qui."));
    // Escape interrupts the reading but leaves the window open.
    QVERIFY(history.isVisible());
}

void TestFrmStoricoCliente::doubleClickHandsTheNoteOver()
{
    HistoryFixture f;
    TfrmStoricoCliente history({QStringLiteral("Mario Rossi"), 1});
    int chosenYear = 0;
    qint64 chosenPosition = 0;
    QByteArray chosenRecord;
    // The opener receives the note's year, its position in that year's file, and the record bytes.
    history.setNoteOpener([&](int year, qint64 position, const QByteArray& record) {
        chosenYear = year;
        chosenPosition = position;
        chosenRecord = record;
    });
    history.show();
    history.fill();
    QListView* list = listOf(&history);
    const QModelIndex row = list->model()->index(2, 0); // 2015, note 1
    list->setCurrentIndex(row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
    QCOMPARE(chosenYear, 2015);
    // Position 1 is the first record of 2015.ric, whose bytes are the file's first
    // TRecRicevuta::Size bytes.
    QCOMPARE(chosenPosition, qint64(1));
    QCOMPARE(chosenRecord, f.folder.read("2015.ric").left(TRecRicevuta::Size));
    // Handing a note over hides the history window.
    QVERIFY(!history.isVisible());
}

void TestFrmStoricoCliente::printsAndExports()
{
    HistoryFixture f;
    const QString printed = f.folder.file("storico.pdf");
    // The print handler accepts printing and points the printer at a PDF file, whose extracted
    // text is searched below.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    TfrmStoricoCliente history({QStringLiteral("Mario Rossi"), 1});
    history.fill();
    history.findChild<QPushButton*>(QStringLiteral("btnStampa"))->click();
    const QString text = pdfText(printed);
    QVERIFY(text.contains(TfrmStoricoCliente::kPrintTitle));
    QVERIFY(text.contains(QStringLiteral("Cliente: Mario Rossi")));
    QVERIFY(text.contains(QStringLiteral("Ancora da saldare: \u20AC 32,50")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("2014\\s+Nota n. 8"))));

    // Yes to the export question, no to opening the finished file.
    f.answers = {true, false};
    history.findChild<QPushButton*>(QStringLiteral("btnEsporta"))->click();
    QCOMPARE(f.shown.size(), 2);
    QCOMPARE(f.shown.first().text, kExportQuestion);
    QCOMPARE(f.shown.last().text, kExportDoneQuestion);
    const QByteArray file = f.folder.read(QStringLiteral("Storico_Cliente.xls"));
    QVERIFY(file.startsWith("<html xmlns:o="));
    QVERIFY(file.contains("<x:Name>Storico Cliente</x:Name>"));
    QVERIFY(file.contains("width=100>Anno</td>"));
    // The header plus Mario's four notes makes 5 rows.
    QCOMPARE(file.count("<tr>"), 5);
    QVERIFY(file.contains("<tr><td style=\"text-align: left;\">2015</td><td style=\"text-align: left;\">1</td>"
                          "<td style=\"text-align: left;\">05/03/2015</td>"));
    // A paid note reads Sì, written in a single-byte encoding where ì is byte 0xEC.
    QVERIFY(file.contains("<td style=\"text-align: left;\">S\xEC</td>"));
    // Like the customer export, the file holds no line breaks.
    QVERIFY(!file.contains('\n'));
}

QTEST_MAIN(TestFrmStoricoCliente)
#include "test_frmstoricocliente.moc"
