/*
 * Tests two list screens over the price-list archive and how the card screen uses them.
 * TfrmSottoscorta lists items running low on stock; TfrmTrovaServizi lists items matching up to
 * ten text filters; TfrmServizi opens both and loads the record chosen. A choice leaves a list in
 * two ways: through the recordChosen signal when the list is shown directly, or through
 * chosenRecord after a modal run. Chosen collects both as a 1-based archive position and
 * description. Modal runs go through Dialogs::setExecHandler, which shows the dialog, acts on it
 * and returns its result.
 */
#include "pricelistfixture.h"
#include "support/guitestbase.h"

#include "../../core/report/pdftext.h"
#include "support/summarylisttesting.h"

#include "core/lists/archivelines.h"
#include "core/pricelist/pricelistlines.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/pricelist/frmexpservizi.h"
#include "gui/pricelist/frmservizi.h"
#include "gui/pricelist/frmsottoscorta.h"
#include "gui/pricelist/frmstampaservizi.h"
#include "gui/pricelist/frmtrovaservizi.h"
#include "gui/shared/summarylistpanel.h"
#include "gui/widgets/picturebutton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

using F = TRecServizio::Field;
using Kind = Messages::Kind;
using Chosen = QList<QPair<qint64, QString>>; // position and description of each item handed over

// Compared whole, including the "\n\r\n\r" separator order.
const QString kArchiveFailure =
    QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
                   "privilegi di scrittura nella cartella di installazione del programma.");

// Six items at positions 1 to 6, mixing letter case, empty fields and stock levels. Giacenza 5
// against Sottoscorta 5, 0 against 0 and -2 against 4 are expected in the low-stock list, while 6
// against 5 and 10 against 0 are not.
QList<TRecServizio> sampleArchive()
{
    using Fx = PriceListWorld;
    return {
        Fx::item({{F::Descrizione, "Camicia uomo"},
                  {F::Tipologia, "Lavaggio ad acqua"},
                  {F::Prezzo, "3,50"},
                  {F::Giacenza, "0"},
                  {F::Sottoscorta, "0"},
                  {F::Note, "cotone"}}),
        Fx::item({{F::Descrizione, "Detersivo liquido"},
                  {F::Tipologia, "Prodotto"},
                  {F::Prezzo, "12,50"},
                  {F::Marca, "Dash"},
                  {F::Fornitore, "Detersivi Srl"},
                  {F::Costo, "4,2000"},
                  {F::Giacenza, "5"},
                  {F::Sottoscorta, "5"},
                  {F::Note, "riordinare"}}),
        Fx::item({{F::Descrizione, "Ammorbidente"},
                  {F::Marca, "Lenor"},
                  {F::Fornitore, "Detersivi Srl"},
                  {F::Giacenza, "6"},
                  {F::Sottoscorta, "5"}}),
        Fx::item({{F::Descrizione, "CAMICIA donna seta"},
                  {F::Tipologia, "LAVAGGIO a secco"},
                  {F::Prezzo, "6,00"},
                  {F::Marca, "Ariel"},
                  {F::Giacenza, "-2"},
                  {F::Sottoscorta, "4"}}),
        Fx::item({{F::Descrizione, "Maglione lana"},
                  {F::Tipologia, "Lavaggio"},
                  {F::Giacenza, "10"},
                  {F::Sottoscorta, "0"}}),
        Fx::item({{F::Descrizione, "Coperta lana merino"},
                  {F::Tipologia, "Lavaggio"},
                  {F::Collocazione, "Scaffale B"},
                  {F::Ordine, "per telefono"},
                  {F::Giacenza, "10"},
                  {F::Sottoscorta, "0"}}),
    };
}

// Builds a slot that decodes Descrizione from the record bytes and appends it with the position.
// The lambda keeps a raw pointer, so chosen must outlive every screen connected to it; each test
// declares it before those screens.
std::function<void(const ChosenRecord&)> recordInto(Chosen* chosen)
{
    return [chosen](const ChosenRecord& record) {
        chosen->append({record.position, TRecServizio(record.bytes).text(F::Descrizione)});
    };
}

// Opens the list modally, as the card does, and takes the record it hands back.
void runForCard(SummaryListScreen& list, Chosen* chosen)
{
    // run returns once the exec handler does. When nothing was chosen, chosenRecord is empty and
    // chosen stays unchanged.
    list.run();
    if (const std::optional<ChosenRecord>& record = list.chosenRecord())
        recordInto(chosen)(*record);
}

// Takes the first 35 characters of each line, the width of the description column, trimmed of
// padding.
QStringList descriptions(const QStringList& searchLines)
{
    QStringList found;
    for (const QString& line : searchLines)
        found.append(line.left(35).trimmed());
    return found;
}

} // namespace

class TestPriceLists : public GuiTestBase
{
    Q_OBJECT

private slots:
    void lowStockListShowsLowItemsSorted();
    void unreadableStockIsNamedOnceAndLaterItemsStay();
    void lowStockChoiceHandsOverItsPosition();
    void quickFindOnTheLowStockList();
    void listsPrintWithTheirTitles();
    void searchStartsOnTheFilters();
    void filters_data();
    void filters();
    void searchChoiceGoesToTheCardOnlyInItsMode();
    void searchFailureKeepsTheFilters();
    void damagedArchiveNeverCrashes();
    void cardCommandsOpenTheListsAndTakeTheChoice();
};

void TestPriceLists::lowStockListShowsLowItemsSorted()
{
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    TfrmSottoscorta list;
    list.show();
    QCOMPARE(list.objectName(), "TfrmSottoscorta");
    QCOMPARE(list.windowTitle(), " Prodotti in esaurimento");
    const QStringList lines = list.lines();
    // Three low items out of six.
    QCOMPARE(lines.size(), 3);
    // Pads with spaces to the width and truncates longer text, so an empty field becomes a run of
    // blanks, 28 for Marca.
    const auto column = [](const QString& text, int width) { return text.leftJustified(width, u' ', true); };
    // The product comes first, so the list sorts by it and a service without brand is named.
    QVERIFY(lines.at(0).startsWith(column("CAMICIA donna seta", 35) + "  Marca: Ariel "));
    QVERIFY(lines.at(0).contains("  Giacenza: -2 "));
    // "CAMICIA donna seta" sorts before "Camicia uomo" because letter case is ignored. Empty
    // fields still take their full width, so the labels stay aligned.
    QCOMPARE(lines.at(1), column("Camicia uomo", 35) + "  Marca: " + column("", 28) + "  Fornitore: " + column("", 28) +
                              "  Costo: € " + column("", 10) + "  Giacenza: " + column("0", 12) + "  Note: cotone");
    QCOMPARE(lines.at(2), column("Detersivo liquido", 35) + "  Marca: " + column("Dash", 28) +
                              "  Fornitore: " + column("Detersivi Srl", 28) + "  Costo: € " + column("4,2000", 10) +
                              "  Giacenza: " + column("5", 12) + "  Note: riordinare");
    // Typing starts in the quick-find box, and the list has neither the lblMemory nor the
    // lblTrovate label that the search screen uses.
    QCOMPARE(list.focusWidget(), list.findChild<QLineEdit*>("txtTrova"));
    QCOMPARE(list.findChild<QListView*>("lstRecords")->font().family(), "Courier New");
    QVERIFY(!list.findChild<QLabel*>("lblMemory"));
    QVERIFY(!list.findChild<QLabel*>("lblTrovate"));
    QVERIFY(list.findChild<QLabel*>("lblRigo03")->isVisible());
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::unreadableStockIsNamedOnceAndLaterItemsStay()
{
    PriceListWorld f;
    QList<TRecServizio> archive = sampleArchive();
    // Non-numeric stock values: position 3 holds no low item in any case, while position 1 would
    // otherwise be listed as low.
    archive[2].setText(F::Giacenza, "sei");     // position 3, not low anyway
    archive[0].setText(F::Sottoscorta, "zero"); // position 1, would be low
    f.writeArchive(archive);
    TfrmSottoscorta list;
    list.show();
    // The warning waits until the list is on screen.
    QVERIFY(f.shown.isEmpty());
    // QTRY_COMPARE spins the event loop until the deferred warning arrives. The notice names
    // positions 1 and 3 once, in order.
    QTRY_COMPARE(f.shown, QList<Shown>({{Kind::Warning, PriceListLines::unreadableNotice({1, 3})}}));
    QVERIFY(list.windowHandle()->isExposed());
    QCOMPARE(f.shown.first().text,
             "Attenzione: le schede n. 1 e 3 del listino non contengono un numero leggibile nella giacenza o "
             "nell'avviso sottoscorta e non compaiono nell'elenco.\n\r\n\rL'elenco mostra tutti gli altri prodotti "
             "in esaurimento.");
    // The items after the unreadable ones are still listed.
    QCOMPARE(list.lines().size(), 2);
    QVERIFY(list.lines().at(0).startsWith("CAMICIA donna seta "));
    QVERIFY(list.lines().at(1).startsWith("Detersivo liquido "));
}

void TestPriceLists::lowStockChoiceHandsOverItsPosition()
{
    PriceListWorld f;
    QList<TRecServizio> archive = sampleArchive();
    // Position 7 has the brand, supplier, cost and stock of Dash at position 2: each line opens its own item.
    TRecServizio twin = archive.at(1);
    twin.setText(F::Descrizione, "Detersivo liquido, nuova confezione");
    // The twin becomes position 7, after the six sample items.
    archive.append(twin);
    f.writeArchive(archive);

    Chosen chosen;
    Dialogs::setExecHandler([](QDialog* dialog) {
        auto* list = qobject_cast<TfrmSottoscorta*>(dialog);
        if (!list)
            return 0;
        list->show();
        chooseLine(*list, "CAMICIA donna");
        return list->result();
    });
    TfrmSottoscorta lowStock;
    // Modal run: the exec handler chooses CAMICIA donna, which is handed back as position 4, the
    // fourth sample item.
    runForCard(lowStock, &chosen);
    QCOMPARE(chosen, Chosen({{4, "CAMICIA donna seta"}}));

    TfrmSottoscorta list;
    // Shown directly, the list hands its choice over through the signal instead.
    QObject::connect(&list, &SummaryListScreen::recordChosen, recordInto(&chosen));
    list.show();
    QVERIFY(chooseLine(list, "Detersivo liquido, nuova"));
    QCOMPARE(chosen.last(), qMakePair(qint64(7), QString("Detersivo liquido, nuova confezione")));
    TfrmSottoscorta again;
    QObject::connect(&again, &SummaryListScreen::recordChosen, recordInto(&chosen));
    again.show();
    // The trailing space matches only the original Detersivo, whose twin's description continues
    // with a comma, so position 2 is expected rather than 7.
    QVERIFY(chooseLine(again, "Detersivo liquido "));
    QCOMPARE(chosen.last(), qMakePair(qint64(2), QString("Detersivo liquido")));
    QVERIFY(!list.isVisible());
    QCOMPARE(list.result(), int(QDialog::Accepted));
    // After a choice the list is hidden, accepted and emptied of lines.
    QVERIFY(list.lines().isEmpty());
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::quickFindOnTheLowStockList()
{
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    TfrmSottoscorta list;
    list.show();
    QApplication::setActiveWindow(&list);
    list.findChild<QLineEdit*>("txtTrova")->setText("DASH");
    // Return in the find box moves focus to btnTrova rather than searching at once.
    QTest::keyClick(list.findChild<QLineEdit*>("txtTrova"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), list.findChild<QPushButton*>("btnTrova"));
    list.findChild<QPushButton*>("btnTrova")->click();
    // "DASH" finds the Dash line regardless of case, row 2 of the three sorted lines.
    QCOMPARE(list.panel()->selectedRow(), 2);

    // Stock 9 against 1 is not low, so the second list is empty and a search on it brings the
    // plain notice.
    f.writeArchive({f.item({{F::Descrizione, "Servizio"}, {F::Giacenza, "9"}, {F::Sottoscorta, "1"}})});
    TfrmSottoscorta empty;
    empty.show();
    QVERIFY(empty.lines().isEmpty());
    empty.findChild<QLineEdit*>("txtTrova")->setText("x");
    empty.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(f.shown, QList<Shown>({{Kind::Plain, "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
}

void TestPriceLists::listsPrintWithTheirTitles()
{
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    // Both lists print to the same PDF path, so each read sees only the latest printout.
    const QString printed = f.folder.file("elenco.pdf");
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });

    TfrmSottoscorta list;
    list.show();
    list.findChild<QPushButton*>("btnStampa")->click();
    QString text = pdfText(printed);
    QVERIFY(text.contains("Prodotti in esaurimento"));
    QVERIFY(text.contains("Detersivi Srl"));
    // Lenor belongs to Ammorbidente, which is not low, so it is absent from the low-stock
    // printout.
    QVERIFY(!text.contains("Lenor"));

    TfrmTrovaServizi search;
    search.show();
    search.criterionField("txtDescrizione")->setText("lana");
    search.findChild<QPushButton*>("btnCerca")->click();
    search.findChild<QPushButton*>("btnStampa")->click();
    text = pdfText(printed);
    QVERIFY(text.contains("Riepilogo prodotti e servizi in listino"));
    QVERIFY(text.contains("Maglione lana"));
    QVERIFY(!text.contains("Camicia"));
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::searchStartsOnTheFilters()
{
    PriceListWorld f;
    TfrmTrovaServizi search;
    search.show();
    QApplication::setActiveWindow(&search);
    QCOMPARE(search.objectName(), "TfrmTrovaServizi");
    QCOMPARE(search.windowTitle(), " Trova prodotto o servizio in listino");
    // The search opens on the filter panel, with the results panel hidden and both counters at
    // zero.
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(search.findChild<QLabel*>("lblConta")->text(), "0");
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente elenco contiene 0 schede.");
    QCOMPARE(QApplication::focusWidget(), search.criterionField("txtDescrizione"));
    // Enter walks the ten filters (txtMarca after txtNote) and comes back to the first.
    QStringList walked;
    for (int step = 0; step < 10; ++step) {
        walked.append(QApplication::focusWidget()->objectName());
        // Each filter field has a matching label named "eff" plus the field name after its "txt"
        // prefix, and that label must be visible.
        QVERIFY(search.findChild<QWidget*>("eff" + walked.last().mid(3))->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(walked, QStringList({"txtDescrizione", "txtTipologia", "txtTempi", "txtSupplementi", "txtPersonale",
                                  "txtNote", "txtMarca", "txtCollocazione", "txtFornitore", "txtOrdine"}));
    QCOMPARE(QApplication::focusWidget(), search.criterionField("txtDescrizione"));
    // Opening the search without searching leaves the archive file uncreated.
    QVERIFY(f.folder.exists("Magazzino.pro") == false);
}

void TestPriceLists::filters_data()
{
    QTest::addColumn<QStringList>("filters"); // name=text pairs
    QTest::addColumn<QStringList>("found");   // descriptions in list order

    // Case is ignored on both sides, and both filters must match.
    QTest::newRow("description and type, any case") << QStringList({"txtDescrizione=camicia", "txtTipologia=LAVAGGIO"})
                                                    << QStringList({"CAMICIA donna seta", "Camicia uomo"});
    // "lana " keeps its trailing space, so "Maglione lana", which ends in "lana", does not match.
    QTest::newRow("trailing space must occur")
        << QStringList({"txtDescrizione=lana "}) << QStringList({"Coperta lana merino"});
    // A filter of spaces only counts as no filter and lists all six items in case-insensitive
    // order.
    QTest::newRow("spaces only are no filter")
        << QStringList({"txtNote=   "})
        << QStringList({"Ammorbidente", "CAMICIA donna seta", "Camicia uomo", "Coperta lana merino",
                        "Detersivo liquido", "Maglione lana"});
    QTest::newRow("no filter lists every item")
        << QStringList()
        << QStringList({"Ammorbidente", "CAMICIA donna seta", "Camicia uomo", "Coperta lana merino",
                        "Detersivo liquido", "Maglione lana"});
    QTest::newRow("supplier") << QStringList({"txtFornitore=detersivi"})
                              << QStringList({"Ammorbidente", "Detersivo liquido"});
    QTest::newRow("brand and supplier") << QStringList({"txtMarca=dash", "txtFornitore=srl"})
                                        << QStringList({"Detersivo liquido"});
    QTest::newRow("place and ordering") << QStringList({"txtCollocazione=scaffale", "txtOrdine=telefono"})
                                        << QStringList({"Coperta lana merino"});
    QTest::newRow("nothing matches") << QStringList({"txtDescrizione=tappeto"}) << QStringList();
}

void TestPriceLists::filters()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, found);
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    TfrmTrovaServizi search;
    search.show();
    int given = 0;
    for (const QString& filter : filters) {
        const QString name = filter.section('=', 0, 0);
        const QString text = filter.section('=', 1);
        QVERIFY2(search.criterionField(name), qPrintable(name));
        search.criterionField(name)->setText(text);
        // Counts only non-blank filters; for example "txtNote=   " adds 0, so lblConta shows "0".
        given += text.trimmed().isEmpty() ? 0 : 1;
    }
    search.findChild<QPushButton*>("btnCerca")->click();
    QCOMPARE(descriptions(search.lines()), found);
    QCOMPARE(search.findChild<QLabel*>("lblConta")->text(), QString::number(given));
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(),
             QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(found.size()));
    QVERIFY(!search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(search.findChild<QWidget*>("panContainer")->isVisible());
    // After a search the results panel replaces the filters and focus goes to the quick-find box.
    QCOMPARE(search.focusWidget(), search.findChild<QLineEdit*>("txtTrova"));
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::searchChoiceGoesToTheCardOnlyInItsMode()
{
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    Chosen chosen;
    QString mode;
    Dialogs::setExecHandler([&mode](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaServizi*>(dialog);
        if (!search)
            return 0;
        // Called from the card, the search shows "servizi" in lblMemory.
        mode = search->findChild<QLabel*>("lblMemory")->text();
        search->show();
        search->criterionField("txtDescrizione")->setText("camicia");
        search->findChild<QPushButton*>("btnCerca")->click();
        chooseLine(*search, "Camicia uomo");
        return search->result();
    });
    TfrmTrovaServizi cardSearch;
    cardSearch.setCaller(Caller::PriceListCard);
    runForCard(cardSearch, &chosen);
    QCOMPARE(mode, "servizi");
    // Camicia uomo is position 1 in the archive.
    QCOMPARE(chosen, Chosen({{1, "Camicia uomo"}}));

    // Without the card's mode the double-click closes the screen and hands nothing over.
    TfrmTrovaServizi search;
    QObject::connect(&search, &SummaryListScreen::recordChosen, recordInto(&chosen));
    search.show();
    search.findChild<QPushButton*>("btnCerca")->click();
    QVERIFY(chooseLine(search, "Maglione"));
    QVERIFY(!search.isVisible());
    QCOMPARE(chosen.size(), 1);
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::searchFailureKeepsTheFilters()
{
    PriceListWorld f;
    // Makes the archive unusable, so the search fails and shows the access warning.
    f.folder.makeUnusable("Magazzino.pro");
    TfrmTrovaServizi search;
    search.show();
    search.criterionField("txtMarca")->setText("dash");
    search.findChild<QPushButton*>("btnCerca")->click();
    QCOMPARE(f.shown, QList<Shown>({{Kind::Plain, kArchiveFailure}}));
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panContainer")->isVisible());
    // On failure the filter panel stays up with the typed filter intact.
    QCOMPARE(search.criterionField("txtMarca")->text(), "dash");

    // The low-stock list says so when it cannot open the archive: an empty list would look complete.
    f.shown.clear();
    TfrmSottoscorta list;
    list.show();
    QVERIFY(list.lines().isEmpty());
    QCOMPARE(f.shown, QList<Shown>({{Kind::Plain, kArchiveFailure}}));
}

void TestPriceLists::damagedArchiveNeverCrashes()
{
    PriceListWorld f;
    QByteArray bytes = sampleArchive().at(1).bytes();
    // Thirty noise records follow the good record at position 1, taking positions 2 to 31. The
    // all-0xFF record is position 32 and the good CAMICIA record is position 33.
    for (int i = 0; i < 30; ++i)
        bytes += noise(TRecServizio::Size);
    bytes += QByteArray(TRecServizio::Size, char(0xFF)); // every length byte beyond its capacity
    bytes += sampleArchive().at(3).bytes();
    bytes += noise(1000); // a partial record
    f.folder.write("Magazzino.pro", bytes);

    Chosen chosen;
    TfrmSottoscorta list;
    QObject::connect(&list, &SummaryListScreen::recordChosen, recordInto(&chosen));
    list.show();
    // At least the two readable low items are listed; noise records may add more.
    QVERIFY(list.lines().size() >= 2);
    QTRY_COMPARE(f.shown.size(), 1);
    QCOMPARE(f.shown.first().kind, Kind::Warning);
    // The warning starts by naming the first noise records, 2 and 3.
    QVERIFY(f.shown.first().text.startsWith("Attenzione: le schede n. 2, 3, "));
    for (const QString& line : list.lines())
        QVERIFY(!line.contains(QChar(u'\n')) && !line.contains(QChar(u'\r')));
    QVERIFY(chooseLine(list, "CAMICIA donna"));
    QCOMPARE(chosen, Chosen({{33, "CAMICIA donna seta"}}));

    f.shown.clear();
    TfrmTrovaServizi search;
    search.setCaller(Caller::PriceListCard);
    QObject::connect(&search, &SummaryListScreen::recordChosen, recordInto(&chosen));
    search.show();
    search.findChild<QPushButton*>("btnCerca")->click();
    // The search counts 33 whole records, 1 + 30 + 1 + 1; the 1000-byte tail is not a record.
    // Unlike the low-stock list, it shows no warning.
    QCOMPARE(search.lines().size(), 33);
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 33 schede.");
    QVERIFY(chooseLine(search, "Detersivo liquido"));
    QCOMPARE(chosen.last(), qMakePair(qint64(1), QString("Detersivo liquido")));
    QVERIFY(f.shown.isEmpty());
}

void TestPriceLists::cardCommandsOpenTheListsAndTakeTheChoice()
{
    PriceListWorld f;
    f.writeArchive(sampleArchive());
    TfrmServizi cardScreen;
    TfrmServizi* card = &cardScreen;
    card->show();
    for (QToolButton* command :
         {card->findChild<QToolButton*>("cmdTrova"), card->findChild<QToolButton*>("cmdSottoscorta"),
          card->findChild<QToolButton*>("cmdStampa"), card->findChild<QToolButton*>("cmdEsporta")})
        QVERIFY2(command->isVisible(), qPrintable(command->objectName()));

    Dialogs::setExecHandler([](QDialog* dialog) {
        if (auto* list = qobject_cast<TfrmSottoscorta*>(dialog)) {
            list->show();
            chooseLine(*list, "Detersivo liquido");
        } else if (auto* search = qobject_cast<TfrmTrovaServizi*>(dialog)) {
            search->show();
            search->criterionField("txtTipologia")->setText("lavaggio");
            search->findChild<QPushButton*>("btnCerca")->click();
            chooseLine(*search, "Coperta lana");
        } else if (auto* exporter = qobject_cast<TfrmExpServizi*>(dialog)) {
            exporter->show();
            exporter->findChild<QToolButton*>("cmdEsporta")->click();
        } else if (auto* print = qobject_cast<TfrmStampaServizi*>(dialog)) {
            print->show();
            print->findChild<QPushButton*>("btnStampa")->click();
        }
        // Each branch acts on its own dialog type; the card still loads a choice made by
        // chooseLine even though the modal result is 0.
        return 0;
    });
    card->findChild<QToolButton*>("cmdSottoscorta")->click();
    // The low-stock choice loads position 2 into the card, down to its Costo.
    QCOMPARE(card->findChild<QLabel*>("lblPosizione")->text(), "2");
    QCOMPARE(card->findChild<QLineEdit*>("txtDescrizione")->text(), "Detersivo liquido");
    QCOMPARE(card->findChild<QLineEdit*>("txtCosto")->text(), "4,2000");

    card->findChild<QToolButton*>("cmdTrova")->click();
    // The search on "lavaggio" matches several items; choosing Coperta lana loads position 6.
    QCOMPARE(card->findChild<QLabel*>("lblPosizione")->text(), "6");
    QCOMPARE(card->findChild<QLineEdit*>("txtDescrizione")->text(), "Coperta lana merino");
    QCOMPARE(card->findChild<QLineEdit*>("txtOrdine")->text(), "per telefono");

    // The item print takes the card as it stands on screen, saved or not.
    card->findChild<QLineEdit*>("txtNote")->setText("da stampare");
    const QString printed = f.folder.file("scheda.pdf");
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    card->findChild<QToolButton*>("cmdStampa")->click();
    const QString text = pdfText(printed);
    QVERIFY(text.contains("Coperta lana merino"));
    QVERIFY(text.contains("da stampare"));
    QVERIFY(text.contains("Scaffale B"));

    card->findChild<QToolButton*>("cmdEsporta")->click();
    // The export runs from the card as well and writes the Coperta row into the file.
    QVERIFY(f.folder.read("Listino_Prezzi.xls").contains("<td style=\"text-align: left;\">Coperta lana merino</td>"));
    card->close();
}

QTEST_MAIN(TestPriceLists)
#include "test_price_lists.moc"
