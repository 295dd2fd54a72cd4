/*
 * Tests the customer search screen and the recontact list, and how a chosen customer reaches the
 * customer card, the note editor or the income summary. Each test writes Contatti.pro through
 * CustomerFixture and then drives TfrmTrovaClienti or TfrmRicontatta directly or through a Dialogs
 * exec handler. A choice travels as a ChosenRecord, holding the archive position and the raw
 * record bytes. It arrives either through the recordChosen signal or as the return value of
 * TfrmTrovaClienti::choose. The lblMemory label carries the mode each caller opens the search in.
 * Other tests cover the waiting label, archive failures, damaged archives and printing to PDF.
 */
#include "customerfixture.h"
#include "support/guitestbase.h"
#include "support/summarylisttesting.h"

#include "core/customers/customerlines.h"
#include "core/store/archivio.h"
#include "gui/customers/frmclienti.h"
#include "gui/customers/frmricontatta.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/shared/summarylistpanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using F = TRecCliente::Field;
using Kind = Messages::Kind;

// Order matters, because positions are checked: Verdi is record 1, Mario Rossi 2, ROSSINI ANNA 3
// and Bianchi Eva 4, and only the first two are ticked for recontact. "rossi" matches both Mario
// Rossi and ROSSINI ANNA, and "Romano di Lombardia" also contains "Roma".
QList<TRecCliente> sampleArchive()
{
    return {
        CustomerFixture::customer({{F::Cliente, "Verdi Luca"},
                                   {F::ComuneRes, "Milano"},
                                   {F::Recapito, "02 555"},
                                   {F::Note, "paga sempre"},
                                   {F::Questioni, "scontrino"}},
                                  true),
        CustomerFixture::customer({{F::Cliente, "Mario Rossi"},
                                   {F::ComuneRes, "Roma"},
                                   {F::ProvRes, "RM"},
                                   {F::CapRes, "00100"},
                                   {F::IndirizzoRes, "Via Appia 3"},
                                   {F::Recapito, "06 123"},
                                   {F::CodFisc, "RSSMRA80A01H501U"},
                                   {F::Servizi, "Tende"},
                                   {F::Tessera, "7"},
                                   {F::Note, "cliente storico"},
                                   {F::Questioni, "bottone perso"},
                                   {F::File01, "ci.pdf"}},
                                  true),
        CustomerFixture::customer({{F::Cliente, "ROSSINI ANNA"}, {F::ComuneRes, "Romano di Lombardia"}}),
        CustomerFixture::customer({{F::Cliente, "Bianchi Eva"}, {F::ComuneRes, "Torino"}}),
    };
}

// The card takes the record a list hands back, as it does after opening the list.
void handBackTo(SummaryListScreen& list, TfrmClienti& card)
{
    // Stands in for the card's own wiring. The card gets the position and the raw bytes, and the
    // connection ends when the card is destroyed, since the card is its context object.
    QObject::connect(&list, &SummaryListScreen::recordChosen, &card,
                     [&card](const ChosenRecord& chosen) { card.showRecord(chosen.position, chosen.bytes); });
}

// Shows the search as the card opens it, in `mode`.
void openFromCard(TfrmTrovaClienti& search, TfrmClienti& card, const QString& mode)
{
    // The mode goes into lblMemory before show, as the card would set it before opening the
    // search.
    search.findChild<QLabel*>("lblMemory")->setText(mode);
    handBackTo(search, card);
    search.show();
}

// The note editor's import: the search as its caller, the chosen customer's note lines into `lines`.
void importIntoNote(QWidget* note, const std::array<QLineEdit*, 5>& lines)
{
    // Returns nothing when the search closes without a choice; the early return then leaves the
    // five lines as they were.
    const std::optional<ChosenRecord> chosen = TfrmTrovaClienti::choose(note, Caller::NoteEditor);
    if (!chosen)
        return;
    // Per the tests below, the five lines are the name, the street, the postcode with town and
    // province, the phone and the fiscal code.
    const std::array<QString, 5> texts = CustomerLines::noteLines(TRecCliente(chosen->bytes));
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setText(texts[i]);
}

// The name of the customer the search handed back, as the income summary takes it; empty for none.
QString chosenName(const std::optional<ChosenRecord>& chosen)
{
    // An empty QString when nothing was chosen, so the caller cannot tell "no choice" from a blank
    // name.
    return chosen ? TRecCliente(chosen->bytes).text(F::Cliente) : QString();
}

// Types the filters (by field name), presses Cerca and returns the lines listed.
QStringList searchFor(TfrmTrovaClienti& search, const QList<QPair<QString, QString>>& filters)
{
    for (const auto& [name, text] : filters)
        search.criterionField(name)->setText(text);
    // lines() is read right after the click, so the search must finish inside the click.
    search.findChild<QPushButton*>("btnCerca")->click();
    return search.lines();
}

// Answers the next customer searches: types `filters`, presses Cerca and double-clicks the line that starts
// with `start`; `mode` receives the search's lblMemory.
void answerSearches(QString* mode, const QList<QPair<QString, QString>>& filters, const QString& start)
{
    // Captures by copy because the handler outlives this function and runs later, inside whatever
    // code calls exec. Any dialog other than the search returns 0. For the search, the handler
    // returns the dialog's own result, which a double-clicked line sets.
    Dialogs::setExecHandler([=](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(dialog);
        if (!search)
            return 0;
        if (mode)
            *mode = search->findChild<QLabel*>("lblMemory")->text();
        search->show();
        searchFor(*search, filters);
        chooseLine(*search, start);
        return search->result();
    });
}

} // namespace

class TestCustomerLists : public GuiTestBase
{
    Q_OBJECT

private slots:
    void searchScreenStartsOnTheFilters();
    void enterWalksTheFiltersWithTheirFrames();
    void filtersNarrowTheList();
    void noFilterListsEveryoneSorted();
    void chosenCustomerGoesOnTheCard();
    void cardOpensTheSearchForItself();
    void identicalLinesLoadTheirOwnCustomer();
    void longNamesAreStillFound();
    void noteModeFillsTheCustomerLines();
    void noteModeWithoutChoiceKeepsTheLines();
    void summaryModeGivesTheName();
    void searchFailureKeepsTheFilters();
    void damagedArchiveNeverCrashes();
    void recontactListShowsTickedCustomers();
    void recontactChoiceGoesOnTheCard();
    void quickFindOnAnEmptyList();
    void listsPrintWithTheirTitles();
};

// The start panel panAvvio shows ten filter fields. Each has a frame named "eff" plus the field
// name without "txt" (txtCliente gives effCliente). The result panel panContainer and lblMemory
// stay hidden, and focus starts on txtCliente.
void TestCustomerLists::searchScreenStartsOnTheFilters()
{
    CustomerFixture f;
    TfrmTrovaClienti search;
    search.findChild<QLabel*>("lblMemory")->setText("clienti");
    search.show();
    QCOMPARE(search.windowTitle(), " Trova clienti in archivio");
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(search.focusWidget(), search.criterionField("txtCliente"));
    const QStringList names = {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc",   "txtDocumento",
                               "txtEnteRil", "txtServizi",   "txtTessera",    "txtQuestioni", "txtNote"};
    for (const QString& name : names) {
        QVERIFY2(search.criterionField(name), qPrintable(name));
        QVERIFY(search.findChild<QWidget*>("eff" + name.mid(3)));
    }
    QVERIFY(!search.findChild<QLabel*>("lblMemory")->isVisible());
}

void TestCustomerLists::enterWalksTheFiltersWithTheirFrames()
{
    CustomerFixture f;
    TfrmTrovaClienti search;
    search.show();
    QApplication::setActiveWindow(&search);
    const QStringList order = {"txtCliente", "txtComuneRes", "txtPartitaIva", "txtCodFisc",   "txtDocumento",
                               "txtEnteRil", "txtServizi",   "txtTessera",    "txtQuestioni", "txtNote"};
    QWidget* field = search.criterionField(order.first());
    field->setFocus();
    for (int step = 1; step <= order.size(); ++step) {
        // A frame is visible only while its field has focus. Return hides it and moves focus to
        // the next filter.
        const QWidget* frame = search.findChild<QWidget*>("eff" + field->objectName().mid(3));
        QVERIFY2(frame->isVisible(), qPrintable(frame->objectName()));
        // The whole frame shows: none of it is cut off by the panel's edges.
        QVERIFY2(search.findChild<QWidget*>("panAvvio")->rect().contains(frame->geometry()),
                 qPrintable(frame->objectName()));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!frame->isVisible());
        // On step 10, step % 10 is 0, so Return in txtNote wraps back to txtCliente.
        field = search.criterionField(order.at(step % order.size())); // from the last back to the first
        QCOMPARE(QApplication::focusWidget(), field);
    }

    QVERIFY(!search.findChild<QLabel*>("lblAttendere")->isVisible());
    // The press alone must show the waiting label lblAttendere. The release then runs the search
    // and switches to the result panel.
    QTest::mousePress(search.findChild<QPushButton*>("btnCerca"), Qt::LeftButton);
    QVERIFY(search.findChild<QLabel*>("lblAttendere")->isVisible()); // at once, before the search runs
    QTest::mouseRelease(search.findChild<QPushButton*>("btnCerca"), Qt::LeftButton);
    QVERIFY(search.findChild<QWidget*>("panContainer")->isVisible());
}

// lblConta counts the filled filters: "1" with one filter, "3" with three. Filters combine, and
// each one narrows the list further.
void TestCustomerLists::filtersNarrowTheList()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    TfrmTrovaClienti search;
    search.show();
    const QStringList lines = searchFor(search, {{"txtCliente", "rossi"}});
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).startsWith("Mario Rossi"));
    QVERIFY(lines.at(1).startsWith("ROSSINI ANNA"));
    QCOMPARE(search.findChild<QLabel*>("lblConta")->text(), "1");
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 2 schede.");
    QVERIFY(search.findChild<QWidget*>("panContainer")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panAvvio")->isVisible());
    QCOMPARE(search.focusWidget(), search.findChild<QLineEdit*>("txtTrova"));

    TfrmTrovaClienti narrower;
    narrower.show();
    // "ROMA" still keeps both customers: matching ignores case, and "Romano di Lombardia" contains
    // "Roma".
    QCOMPARE(searchFor(narrower, {{"txtCliente", "rossi"}, {"txtComuneRes", "ROMA"}}).size(), 2);
    TfrmTrovaClienti narrowest;
    narrowest.show();
    const QStringList one =
        searchFor(narrowest, {{"txtCliente", "rossi"}, {"txtComuneRes", "roma"}, {"txtNote", "storico"}});
    QCOMPARE(one.size(), 1);
    // A line is fixed-width columns: name, phone, services, card number, then the note text.
    QCOMPARE(one.first(), "Mario Rossi                 Tel. 06 123           Servizi: Tende                           "
                          "Tessera 7                cliente storico");
    QCOMPARE(narrowest.findChild<QLabel*>("lblConta")->text(), "3");
}

// With no filter every record is listed, sorted by name rather than archive order: Verdi is record
// 1 but comes last.
void TestCustomerLists::noFilterListsEveryoneSorted()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    TfrmTrovaClienti search;
    search.show();
    const QStringList lines = searchFor(search, {});
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(0).startsWith("Bianchi Eva"));
    QVERIFY(lines.at(1).startsWith("Mario Rossi"));
    QVERIFY(lines.at(2).startsWith("ROSSINI ANNA"));
    QVERIFY(lines.at(3).startsWith("Verdi Luca"));
    QCOMPARE(search.findChild<QLabel*>("lblTrovate")->text(), "Il presente riepilogo contiene 4 schede.");
}

// The chosen record replaces the unsaved edit in txtNote. lblPosizione shows the archive position,
// 2. Choosing hides the search and empties its lines, with no message.
void TestCustomerLists::chosenCustomerGoesOnTheCard()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    TfrmClienti card;
    card.show();
    card.findChild<QLineEdit*>("txtNote")->setText("unsaved edit");
    TfrmTrovaClienti search(&card);
    openFromCard(search, card, "clienti");
    searchFor(search, {{"txtCliente", "rossi"}});
    QVERIFY(chooseLine(search, "Mario Rossi"));
    QVERIFY(!search.isVisible());
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "2");
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text(), "Mario Rossi");
    QCOMPARE(card.findChild<QLineEdit*>("txtNote")->text(), "cliente storico");
    QCOMPARE(card.findChild<QLabel*>("lblFile01")->text(), "ci.pdf");
    QVERIFY(card.findChild<QCheckBox*>("chkRicontatta")->isChecked());
    QVERIFY(search.lines().isEmpty());
    QVERIFY(f.shown.isEmpty());
}

// cmdTrova opens the search through Dialogs, so answerSearches answers it. The recorded mode shows
// the card opens it as "clienti".
void TestCustomerLists::cardOpensTheSearchForItself()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    TfrmClienti card;
    card.show();
    QString mode;
    answerSearches(&mode, {{"txtComuneRes", "torino"}}, "Bianchi");
    card.findChild<QToolButton*>("cmdTrova")->click();
    QCOMPARE(mode, "clienti");
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "4");
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text(), "Bianchi Eva");
}

// The two Gemello lines read the same, because the town is not in the line. Picking the second
// match (index 1) must load record 3 and picking the first must load record 1, so the choice goes
// by position, not by text. The padded " clienti " mode still hands records back.
void TestCustomerLists::identicalLinesLoadTheirOwnCustomer()
{
    CustomerFixture f;
    f.writeArchive({f.customer({{F::Cliente, "Gemello"}, {F::ComuneRes, "Primo"}}), f.customer({{F::Cliente, "Altro"}}),
                    f.customer({{F::Cliente, "Gemello"}, {F::ComuneRes, "Secondo"}})});
    TfrmClienti card;
    card.show();
    TfrmTrovaClienti search(&card);
    openFromCard(search, card, " clienti ");
    QCOMPARE(searchFor(search, {{"txtCliente", "gemello"}}).size(), 2);
    QVERIFY(chooseLine(search, "Gemello", 1));
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "3");
    QCOMPARE(card.findChild<QLineEdit*>("txtComuneRes")->text(), "Secondo");
    TfrmTrovaClienti again(&card);
    openFromCard(again, card, " clienti ");
    searchFor(again, {{"txtCliente", "gemello"}});
    QVERIFY(chooseLine(again, "Gemello"));
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "1");
    QCOMPARE(card.findChild<QLineEdit*>("txtComuneRes")->text(), "Primo");
}

// Only the long name contains "maria", so the filter reads the whole stored name. The card must
// receive all of it, at position 2, however much the line shows.
void TestCustomerLists::longNamesAreStillFound()
{
    CustomerFixture f;
    const QString longName = "Bianchi Giovanni Battista Maria Luisa";
    f.writeArchive({f.customer({{F::Cliente, "Bianchi Giovanni Battista"}}), f.customer({{F::Cliente, longName}})});
    TfrmClienti card;
    card.show();
    TfrmTrovaClienti search(&card);
    openFromCard(search, card, "clienti");
    QCOMPARE(searchFor(search, {{"txtCliente", "maria"}}).size(), 1);
    QVERIFY(chooseLine(search, "Bianchi Giovanni Battista "));
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text(), longName);
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "2");
}

// In "ricevute" mode the choice fills the note lines and leaves the card empty. For Bianchi Eva,
// with only a name and a town, the lines keep their fixed parts: " Torino " (empty postcode and
// province), "Tel. " and "Codice fiscale: ".
void TestCustomerLists::noteModeFillsTheCustomerLines()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    QWidget note;
    std::array<QLineEdit*, 5> lines;
    for (QLineEdit*& line : lines)
        line = new QLineEdit("old", &note);
    TfrmClienti card;
    card.show();
    QString mode;
    answerSearches(&mode, {{"txtCodFisc", "rssmra"}}, "Mario Rossi");
    importIntoNote(&note, lines);
    QCOMPARE(mode, "ricevute");
    QCOMPARE(lines[0]->text(), "Mario Rossi");
    QCOMPARE(lines[1]->text(), "Via Appia 3");
    QCOMPARE(lines[2]->text(), "00100 Roma RM");
    QCOMPARE(lines[3]->text(), "Tel. 06 123");
    QCOMPARE(lines[4]->text(), "Codice fiscale: RSSMRA80A01H501U");
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "");
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text(), "");

    answerSearches(nullptr, {{"txtCliente", "bianchi"}}, "Bianchi");
    importIntoNote(&note, lines);
    QCOMPARE(lines[0]->text(), "Bianchi Eva");
    QCOMPARE(lines[1]->text(), "");
    QCOMPARE(lines[2]->text(), " Torino ");
    QCOMPARE(lines[3]->text(), "Tel. ");
    QCOMPARE(lines[4]->text(), "Codice fiscale: ");
}

// The search is closed with Chiudi and the handler returns 0, so choose gets nothing and all five
// lines keep "old".
void TestCustomerLists::noteModeWithoutChoiceKeepsTheLines()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    QWidget note;
    std::array<QLineEdit*, 5> lines;
    for (QLineEdit*& line : lines)
        line = new QLineEdit("old", &note);
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* search = qobject_cast<TfrmTrovaClienti*>(dialog);
        search->show();
        searchFor(*search, {});
        search->findChild<QPushButton*>("btnChiudi")->click();
        return 0;
    });
    importIntoNote(&note, lines);
    for (QLineEdit* line : lines)
        QCOMPARE(line->text(), "old");
}

// In "riepilogo" mode the name comes back through choose. A handler that returns 0 without showing
// the search gives an empty name.
void TestCustomerLists::summaryModeGivesTheName()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    QString mode;
    answerSearches(&mode, {{"txtComuneRes", "milano"}}, "Verdi");
    QCOMPARE(chosenName(TfrmTrovaClienti::choose(nullptr, Caller::IncomeSummary)), "Verdi Luca");
    QCOMPARE(mode, "riepilogo");

    Dialogs::setExecHandler([](QDialog*) { return 0; });
    QCOMPARE(chosenName(TfrmTrovaClienti::choose(nullptr, Caller::IncomeSummary)), QString());
}

// An unusable archive raises exactly one Plain failure message. The screen stays on the filters,
// with "rossi" still typed, so the search can be retried.
void TestCustomerLists::searchFailureKeepsTheFilters()
{
    CustomerFixture f;
    f.folder.makeUnusable("Contatti.pro");
    TfrmTrovaClienti search;
    search.show();
    searchFor(search, {{"txtCliente", "rossi"}});
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>({{Kind::Plain, kArchiveFailureMessage}}));
    QVERIFY(search.findChild<QWidget*>("panAvvio")->isVisible());
    QVERIFY(!search.findChild<QWidget*>("panContainer")->isVisible());
    QCOMPARE(search.criterionField("txtCliente")->text(), "rossi");
}

// The archive holds one valid record, 40 records of noise, one all-0xFF record and 1000 trailing
// bytes. Records are longer than 1000 bytes (offset 1973 is used below), so the tail is a partial
// record: 1 + 40 + 1 = 42 lines.
void TestCustomerLists::damagedArchiveNeverCrashes()
{
    CustomerFixture f;
    QByteArray bytes = sampleArchive().at(1).bytes();
    for (int i = 0; i < 40; ++i)
        bytes += noise(TRecCliente::Size);
    QByteArray allFull(TRecCliente::Size, char(0xFF)); // every length byte beyond its capacity
    bytes += allFull + noise(1000);
    f.folder.write("Contatti.pro", bytes);

    TfrmClienti card;
    card.show();
    TfrmTrovaClienti search(&card);
    openFromCard(search, card, "clienti");
    QCOMPARE(searchFor(search, {}).size(), 42);
    QVERIFY(chooseLine(search, "Mario Rossi"));
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "1");

    TfrmRicontatta list(&card);
    handBackTo(list, card);
    list.show();
    QVERIFY(list.lines().size() >= 1);
    for (const QString& line : list.lines())
        QVERIFY(!line.contains(QChar(u'\n')) && !line.contains(QChar(u'\r')));
    // Opening the last line, built from damaged bytes, must not raise any message.
    list.panel()->selectRow(int(list.lines().size()) - 1);
    list.openChosenLine();
    QVERIFY(f.shown.isEmpty());

    card.findChild<QToolButton*>("cmdUltimo")->click();
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "42");
    // The last record is the all-0xFF one; its name still reaches the card cut to 50 characters.
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text().size(), 50);
    QVERIFY(f.shown.isEmpty());
}

void TestCustomerLists::recontactListShowsTickedCustomers()
{
    CustomerFixture f;
    QList<TRecCliente> archive = sampleArchive();
    QByteArray neither = f.customer({{F::Cliente, "Senza valore"}}).bytes();
    // Overwrites three bytes at offset 1973 with zeros; the list must still show only the two
    // ticked customers.
    neither.replace(1973, 3, QByteArray(3, '\0'));
    f.writeArchive(archive);
    f.folder.write("Contatti.pro", f.archive() + neither);

    TfrmRicontatta list;
    list.show();
    QCOMPARE(list.windowTitle(), " Riepilogo clienti da ricontattare");
    // Sorted by name, so Mario Rossi comes before Verdi, record 1. The last column here is the
    // Questioni text, not the note, and this list has no lblMemory.
    const QStringList lines = list.lines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), "Mario Rossi                 Tel. 06 123           Servizi: Tende                           "
                          "Tessera 7                bottone perso");
    QVERIFY(lines.at(1).startsWith("Verdi Luca"));
    QVERIFY(lines.at(1).endsWith("  scontrino"));
    QCOMPARE(list.focusWidget(), list.findChild<QLineEdit*>("txtTrova"));
    QVERIFY(!list.findChild<QLabel*>("lblMemory"));
}

void TestCustomerLists::recontactChoiceGoesOnTheCard()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    TfrmClienti card;
    card.show();
    // The handler returns 1 after choosing Verdi. The card must show record 1 with its Questioni
    // text.
    Dialogs::setExecHandler([](QDialog* dialog) {
        auto* list = qobject_cast<TfrmRicontatta*>(dialog);
        if (!list)
            return 0;
        list->show();
        chooseLine(*list, "Verdi");
        return 1;
    });
    card.findChild<QToolButton*>("cmdRicontatta")->click();
    QCOMPARE(card.findChild<QLabel*>("lblPosizione")->text(), "1");
    QCOMPARE(card.findChild<QLineEdit*>("txtCliente")->text(), "Verdi Luca");
    QCOMPARE(card.findChild<QLineEdit*>("txtQuestioni")->text(), "scontrino");
}

// The quick find on a list with no lines gives one Plain message instead of searching.
void TestCustomerLists::quickFindOnAnEmptyList()
{
    CustomerFixture f;
    f.writeArchive({f.customer({{F::Cliente, "Nessuno da richiamare"}})});
    TfrmRicontatta list;
    list.show();
    QVERIFY(list.lines().isEmpty());
    list.findChild<QLineEdit*>("txtTrova")->setText("x");
    list.findChild<QPushButton*>("btnTrova")->click();
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>(
                          {{Kind::Plain, "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
}

void TestCustomerLists::listsPrintWithTheirTitles()
{
    CustomerFixture f;
    f.writeArchive(sampleArchive());
    const QString printed = f.folder.file("elenco.pdf");
    // The print handler writes to a PDF in the test folder and returns true, as if the user had
    // confirmed. Both prints overwrite the same file.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    // pdftotext -layout keeps the column layout. waitForFinished uses Qt's default timeout.
    const auto printedText = [&] {
        QProcess text;
        text.start("pdftotext", {"-layout", printed, "-"});
        text.waitForFinished();
        return QString::fromUtf8(text.readAllStandardOutput());
    };

    TfrmTrovaClienti search;
    search.show();
    searchFor(search, {{"txtCliente", "rossi"}});
    // Only the listed lines are printed: the two "rossi" matches, not Verdi.
    search.findChild<QPushButton*>("btnStampa")->click();
    QString text = printedText();
    QVERIFY(text.contains("Riepilogo contatti"));
    QVERIFY(text.contains("Mario Rossi"));
    QVERIFY(text.contains("ROSSINI ANNA"));
    QVERIFY(!text.contains("Verdi Luca"));

    TfrmRicontatta list;
    list.show();
    // The recontact list prints its own title and the Questioni text, and leaves out unticked
    // customers such as ROSSINI.
    list.findChild<QPushButton*>("btnStampa")->click();
    text = printedText();
    QVERIFY(text.contains("Riepilogo clienti da ricontattare"));
    QVERIFY(text.contains("bottone perso"));
    QVERIFY(!text.contains("ROSSINI"));
    QVERIFY(f.shown.isEmpty());
}

QTEST_MAIN(TestCustomerLists)
#include "test_customer_lists.moc"
