/*
 * These tests drive the customer card screen TfrmClienti through Qt Test. They check that the
 * screen stores whole records in Contatti.pro, browses and duplicates those records, filters
 * typing, moves focus, shows hints, prints, exports a PDF and opens helper dialogs. Most tests
 * build a CustomerFixture before a Card, so the fixture's folder, recorded messages (f.shown) and
 * opened addresses (f.opened) are in place before the screen appears. Controls are reached by
 * object name. Dialogs are intercepted with Dialogs::setExecHandler or setPrintHandler, and each
 * handler returns a result instead of running a modal loop. Archive checks read the raw file
 * bytes, where each record is 3482 bytes.
 */
#include "customerfixture.h"
#include "support/focusframe.h"
#include "support/guitestbase.h"

#include "core/clock.h"
#include "core/store/archivio.h"
#include "gui/checks/checkscreens.h"
#include "gui/customers/frmclienti.h"
#include "gui/print/reportpreview.h"
#include "gui/print/reportprinting.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/shared/frmguida.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

namespace {

using F = TRecCliente::Field;
using Kind = Messages::Kind;

// Expected after the first save of a card that had no archive position; later saves of the same
// card show kSaved instead.
const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Expected when a browse command finds no complete record, as browsingAnEmptyArchive and the
// Alt+Home and Alt+End keyboard rows check.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The 29 fields in the order the card lists them.
const QStringList kFieldsInTableOrder = {
    "txtCliente",      "txtDataNasc",   "txtComuneNasc", "txtProvNasc",  "txtSesso",   "txtRecapito",
    "txtIndirizzoRes", "txtProvRes",    "txtComuneRes",  "txtCapRes",    "txtEstremi", "txtTelCasa",
    "txtTelUff",       "txtTelCel",     "txtFax",        "txtEmail",     "txtCodFisc", "txtCarta",
    "txtScadeCarta",   "txtPartitaIva", "txtIban",       "txtDocumento", "txtEnteRil", "txtDataRil",
    "txtServizi",      "txtTariffa",    "txtTessera",    "txtQuestioni", "txtNote"};

// The card as the main menu shows it, with the identifier checks start-up hands it.
struct Card
{
    // The constructor wires the checks before showing the screen, so every test sees the screen in
    // its start-up state with all four check buttons working.
    Card()
    {
        // The order fiscal code, VAT number, card, IBAN matches the buttons that identifierChecks
        // presses; each pointer opens the dialog whose objectName that test expects.
        screen.setIdentifierChecks(
            {&TfrmCodFisc::openForFiscalCodeField, &TfrmPartitaIva::open, &TfrmCarta::open, &TfrmIban::open});
        // Showing the screen is what later tests rely on for focus, hover and layout; showing it
        // again after a close empties the card, as showingAgainStartsANewCard checks.
        screen.show();
    }
    // T defaults to QLineEdit, and findChild<T*> also filters by type, so a name that exists on a
    // control of another type counts as missing too.
    template <typename T = QLineEdit> T* get(const char* name)
    {
        T* widget = screen.findChild<T*>(QString::fromLatin1(name));
        // qFatal stops the whole test run, not only the current test, so a renamed control is
        // reported at once with its name.
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void click(const char* name) { get<QToolButton>(name)->click(); }
    // Holds the 1-based record number of the card on screen, and stays empty while the card has
    // not been stored.
    QString position() { return get<QLabel>("lblPosizione")->text(); }

    // Constructed inside Card, so it is destroyed together with the Card at the end of each test.
    TfrmClienti screen;
};

} // namespace

// GuiTestBase supplies the shared set-up, and initTest below is its per-test hook.
class TestFrmClienti : public GuiTestBase
{
    Q_OBJECT

protected:
    // Freezing the clock makes the "Stampa eseguita in data ... alle ore ..." footer in printed
    // and exported cards predictable.
    void initTest() override { TestSeams::setNow(QDateTime(QDate(2015, 5, 3), QTime(10, 20, 30))); }

private slots:
    void startsOnAnEmptyNewCard();
    void savesANewCustomerThenRewritesIt();
    void savesEveryFieldAtItsOffset();
    // Each _data slot fills a table of rows, and Qt Test runs the slot of the same name once per
    // row, reading the columns with QFETCH.
    void refusesToSaveWithoutName_data();
    void refusesToSaveWithoutName();
    void appendsAfterExistingCustomers();
    void browsesTheArchive();
    void browsingAnEmptyArchive();
    void unknownRecontactValueKeepsTheBox();
    void duplicatesWithoutAttachments();
    void duplicateNeedsAStoredCard();
    void archiveFailuresAreErrors();
    void typingRules();
    void enterMovesAlongTheChain();
    void tabOrderPutsTheBoxBeforeNotes();
    void provinceBoxesOfferTheCodes();
    void highlightFramesFollowTheFocus();
    void maxLengthsAreTheCapacities();
    void tallScreenIsFilledByTheGroups();
    void hintsInTheStatusLine();
    void hintsFollowTheRealMouse();
    void emailOpensAMessage();
    void guideHasNineParagraphs();
    void showingAgainStartsANewCard();
    void pdfOfTheCard();
    void printAndPreviewTheCardOnScreen();
    void pdfFailureIsReported();
    void attachmentsGoThroughTheAttachmentScreen();
    void identifierChecks_data();
    void identifierChecks();
    void everyCommandByKeyboard_data();
    void everyCommandByKeyboard();
    void commandsFollowTheFieldsByTab();
};

// Opening the screen alone must neither create the archive file nor show any message.
void TestFrmClienti::startsOnAnEmptyNewCard()
{
    CustomerFixture f;
    Card card;
    QCOMPARE(card.screen.windowTitle(), " Brisella - Anagrafica Clienti");
    QVERIFY(card.screen.windowState() & Qt::WindowMaximized);
    QCOMPARE(card.position(), "");
    QCOMPARE(card.get<QLabel>("panInfo")->text(), "Pronto per archiviare una nuova scheda...");
    QCOMPARE(card.get<QComboBox>("txtProvRes")->currentIndex(), -1);
    // The status text is set directly and no message box is raised on start-up.
    QVERIFY(f.shown.isEmpty());
    QVERIFY(!f.folder.exists("Contatti.pro"));
}

void TestFrmClienti::savesANewCustomerThenRewritesIt()
{
    CustomerFixture f;
    Card card;
    // The name is typed with two spaces on each side. It is stored trimmed: the length byte is
    // 0x0B, which is 11, the length of "Rossi Mario".
    QTest::keyClicks(card.get("txtCliente"), "  Rossi Mario  ");
    card.get<QCheckBox>("chkRicontatta")->setChecked(true);
    card.click("cmdSalva");
    QCOMPARE(f.last(), (CustomerFixture::Shown{Kind::Information, kInserted}));
    QCOMPARE(card.position(), "1");
    QByteArray bytes = f.archive();
    // A single record fills the file, so 3482 is the size of one record.
    QCOMPARE(bytes.size(), 3482);
    QCOMPARE(bytes.left(12), QByteArray("\x0BRossi Mario"));
    // Offset 1973 holds the recontact flag as a length byte followed by its text; a ticked box
    // stores a two-character value.
    QCOMPARE(bytes.mid(1973, 3), QByteArray("\x02S\xEC"));

    card.get<QCheckBox>("chkRicontatta")->setChecked(false);
    card.get("txtNote")->setText("cliente storico");
    card.click("cmdSalva");
    QCOMPARE(f.last(), (CustomerFixture::Shown{Kind::Information, kSaved}));
    // The second save keeps position 1 and the file size, so the record is rewritten in place and
    // not appended.
    QCOMPARE(card.position(), "1");
    bytes = f.archive();
    QCOMPARE(bytes.size(), 3482);
    // Unticking the box stores "No" at the same offset.
    QCOMPARE(bytes.mid(1973, 3), QByteArray("\x02No"));
    QCOMPARE(f.stored(1).text(F::Note), "cliente storico");
}

void TestFrmClienti::savesEveryFieldAtItsOffset()
{
    CustomerFixture f;
    Card card;
    // Every text field filled to capacity with its own letter; the attachment labels too.
    for (int field = 0; field < F::Ricontatta; ++field) {
        const FieldSpec& setup = TRecCliente::Layout().field(field);
        const QString text(setup.capacity, QChar(u'A' + field % 26));
        QWidget* control = card.screen.findChild<QWidget*>(QStringLiteral("txt") + setup.name);
        QVERIFY2(control, setup.name);
        // Province fields are editable combo boxes, so their text goes in through setEditText
        // instead of setText.
        if (auto* box = qobject_cast<QComboBox*>(control))
            box->setEditText(text);
        else
            static_cast<QLineEdit*>(control)->setText(text);
    }
    // The six fields from F::File01 on are shown in labels, not editors. Each gets 300 copies of
    // its own lowercase letter, so slot 0 gets a and slot 5 gets f. This is more than the stored
    // capacity, so the save must cut them.
    for (int slot = 0; slot < 6; ++slot) {
        const FieldSpec& setup = TRecCliente::Layout().field(F::File01 + slot);
        card.get<QLabel>(qPrintable(QStringLiteral("lbl") + setup.name))->setText(QString(300, QChar(u'a' + slot)));
    }
    card.click("cmdSalva");
    const QByteArray bytes = f.archive();
    QCOMPARE(bytes.size(), 3482);
    for (int field = 0; field < F::Ricontatta; ++field) {
        const FieldSpec& setup = TRecCliente::Layout().field(field);
        // Every text field is stored as a one-byte length at its layout offset followed by the
        // characters, so each capacity must fit in a byte.
        QCOMPARE(quint8(bytes.at(setup.offset)), quint8(setup.capacity));
        QCOMPARE(bytes.at(setup.offset + 1), char('A' + field % 26));
    }
    // The recontact box was never ticked in this test, so its default "No" is written.
    QCOMPARE(bytes.mid(1973, 3), QByteArray("\x02No"));
    QCOMPARE(quint8(bytes.at(1976)), quint8(250)); // File01 cut to its capacity
    QCOMPARE(bytes.at(1977), 'a');
    // The offset is Desc03's length byte, so +1 reads its first character.
    QCOMPARE(bytes.at(3231 + 1), 'f'); // Desc03
}

void TestFrmClienti::refusesToSaveWithoutName_data()
{
    QTest::addColumn<QString>("name");
    // The "spaces" row shows that a name that is blank once trimmed counts as missing.
    QTest::newRow("empty") << "";
    QTest::newRow("spaces") << "     ";
}

void TestFrmClienti::refusesToSaveWithoutName()
{
    QFETCH(QString, name);
    CustomerFixture f;
    Card card;
    card.get("txtCliente")->setText(name);
    card.get("txtNote")->setText("something");
    // Focus is moved away from the name first, so the check at the end proves the warning puts the
    // cursor back on the name field.
    card.get("txtNote")->setFocus();
    card.click("cmdSalva");
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>(
                          {{Kind::Warning,
                            "Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del cliente."}}));
    QVERIFY(!f.folder.exists("Contatti.pro"));
    // No position is assigned, and the earlier check shows no file was created.
    QCOMPARE(card.position(), "");
    QCOMPARE(card.screen.focusWidget(), card.get("txtCliente"));
}

void TestFrmClienti::appendsAfterExistingCustomers()
{
    CustomerFixture f;
    // The archive starts with four records, so the new customer saved below takes position 5.
    f.writeArchive({f.customer({{F::Cliente, "A"}}), f.customer({{F::Cliente, "B"}}), f.customer({{F::Cliente, "C"}}),
                    f.customer({{F::Cliente, "D"}})});
    Card card;
    card.get("txtCliente")->setText("E");
    card.click("cmdSalva");
    QCOMPARE(card.position(), "5");
    // The second save on position 5 rewrites that record: the file stays at five records, and
    // record 4 still holds "D".
    card.get("txtCliente")->setText("E2");
    card.click("cmdSalva");
    QCOMPARE(f.last().text, kSaved);
    QCOMPARE(f.archive().size(), 5 * 3482);
    QCOMPARE(f.stored(5).text(F::Cliente), "E2");
    QCOMPARE(f.stored(4).text(F::Cliente), "D");
}

void TestFrmClienti::browsesTheArchive()
{
    CustomerFixture f;
    // The extra argument true stores the recontact flag as set, as the ticked box checked below
    // shows.
    TRecCliente first =
        f.customer({{F::Cliente, "Primo"}, {F::ProvRes, "RM"}, {F::File02, "doc.pdf"}, {F::Desc03, "scansione"}}, true);
    f.writeArchive(
        {first, f.customer({{F::Cliente, "Secondo"}, {F::Email, "b@x.it"}}), f.customer({{F::Cliente, "Terzo"}})});
    // A trailing partial record is not a customer.
    QFile file(f.folder.file("Contatti.pro"));
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(100, 'x'));
    file.close();

    Card card;
    card.click("cmdPrimo");
    QCOMPARE(card.position(), "1");
    QCOMPARE(card.get("txtCliente")->text(), "Primo");
    QCOMPARE(card.get<QComboBox>("txtProvRes")->currentText(), "RM");
    QVERIFY(card.get<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(card.get<QLabel>("lblFile02")->text(), "doc.pdf");
    QCOMPARE(card.get<QLabel>("lblDesc03")->text(), "scansione");

    // The previous command on the first record and the next command on the last record stay put
    // without any message; f.shown is still empty at the end.
    card.click("cmdIndietro");
    QCOMPARE(card.position(), "1");
    card.click("cmdAvanti");
    QCOMPARE(card.position(), "2");
    QCOMPARE(card.get("txtCliente")->text(), "Secondo");
    QCOMPARE(card.get("txtEmail")->text(), "b@x.it");
    QVERIFY(!card.get<QCheckBox>("chkRicontatta")->isChecked());
    // Loading record 2 clears the attachment label and the province box that record 1 had filled,
    // so the fields are replaced and not merged.
    QCOMPARE(card.get<QLabel>("lblFile02")->text(), "");
    QCOMPARE(card.get<QComboBox>("txtProvRes")->currentText(), "");
    card.click("cmdUltimo");
    QCOMPARE(card.position(), "3");
    card.click("cmdAvanti");
    QCOMPARE(card.position(), "3");
    QCOMPARE(card.get("txtCliente")->text(), "Terzo");
    QVERIFY(f.shown.isEmpty());
}

// Browsing with no archive creates an empty Contatti.pro and reports kEmpty instead of an error.
void TestFrmClienti::browsingAnEmptyArchive()
{
    CustomerFixture f;
    Card card;
    card.click("cmdPrimo");
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>({{Kind::Information, kEmpty}}));
    QVERIFY(f.folder.exists("Contatti.pro"));
    QCOMPARE(f.archive().size(), 0);
}

void TestFrmClienti::unknownRecontactValueKeepsTheBox()
{
    CustomerFixture f;
    // The damaged record has its recontact length byte and both value bytes zeroed, so it stores
    // neither known value.
    QByteArray damaged = f.customer({{F::Cliente, "Nessun valore"}}).bytes();
    damaged.replace(1973, 3, QByteArray(3, '\0'));
    f.writeArchive({f.customer({{F::Cliente, "Spuntato"}}, true)});
    // The file is rewritten as the valid record followed by the damaged one, giving two records.
    f.folder.write("Contatti.pro", f.archive() + damaged);
    Card card;
    card.click("cmdPrimo");
    QVERIFY(card.get<QCheckBox>("chkRicontatta")->isChecked());
    card.click("cmdAvanti");
    QCOMPARE(card.get("txtCliente")->text(), "Nessun valore");
    // The box keeps the tick left by record 1, because an unrecognised stored value leaves the
    // checkbox untouched.
    QVERIFY(card.get<QCheckBox>("chkRicontatta")->isChecked());
}

void TestFrmClienti::duplicatesWithoutAttachments()
{
    CustomerFixture f;
    f.writeArchive(
        {f.customer({{F::Cliente, "Uno"}}), f.customer({{F::Cliente, "Due"}}),
         f.customer({{F::Cliente, "Tre"}, {F::ComuneRes, "Roma"}, {F::File01, "a.doc"}, {F::Desc01, "contratto"}},
                    true)});
    Card card;
    card.click("cmdUltimo");
    // Focus sits on the notes before duplicating, so the check below proves duplication moves it
    // to the name.
    card.get("txtNote")->setFocus();
    card.click("cmdDuplica");
    QCOMPARE(f.last(),
             (CustomerFixture::Shown{Kind::Information,
                                     "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl "
                                     "termine premere Salva per inserire la scheda in archivio."}));
    // The copy loses its archive position and its attachments, but keeps every other field
    // including the recontact tick.
    QCOMPARE(card.position(), "");
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), "");
    QCOMPARE(card.get<QLabel>("lblDesc01")->text(), "");
    QCOMPARE(card.get("txtCliente")->text(), "Tre");
    QCOMPARE(card.get("txtComuneRes")->text(), "Roma");
    QVERIFY(card.get<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(card.screen.focusWidget(), card.get("txtCliente"));

    card.get("txtCliente")->setText("Tre bis");
    card.click("cmdSalva");
    // Saving the copy inserts it as a new record 4, while record 3 keeps its original name and
    // attachment.
    QCOMPARE(card.position(), "4");
    QCOMPARE(f.last().text, kInserted);
    QCOMPARE(f.stored(3).text(F::Cliente), "Tre");
    QCOMPARE(f.stored(3).text(F::File01), "a.doc");
    QCOMPARE(f.stored(4).text(F::Cliente), "Tre bis");
    QCOMPARE(f.stored(4).text(F::ComuneRes), "Roma");
    QCOMPARE(f.stored(4).text(F::File01), "");
    QCOMPARE(f.stored(4).yesNo(F::Ricontatta), YesNo::Yes);
}

void TestFrmClienti::duplicateNeedsAStoredCard()
{
    CustomerFixture f;
    Card card;
    card.get("txtCliente")->setText("Nuovo");
    // The label is filled by hand to prove the refused duplication does not clear attachments.
    card.get<QLabel>("lblFile01")->setText("x.pdf");
    card.click("cmdDuplica");
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>(
                          {{Kind::Warning, "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo "
                                           "che questa \u00E8 stata inserita in archivio."}}));
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), "x.pdf");
    QVERIFY(!f.folder.exists("Contatti.pro"));
}

void TestFrmClienti::archiveFailuresAreErrors()
{
    CustomerFixture f;
    Card card;
    // Placing a folder at the archive path makes every read or write of it fail.
    f.folder.makeUnusable("Contatti.pro"); // a folder where the archive should be
    card.get("txtCliente")->setText("Rossi");
    card.click("cmdSalva");
    QCOMPARE(f.last(), (CustomerFixture::Shown{Kind::Error, kArchiveFailureMessage}));
    // A failed save assigns no position, and the failed browse that follows leaves the typed name
    // on screen.
    QCOMPARE(card.position(), "");
    card.click("cmdPrimo");
    QCOMPARE(f.last(), (CustomerFixture::Shown{Kind::Error, kArchiveFailureMessage}));
    QCOMPARE(card.get("txtCliente")->text(), "Rossi");

    // Setting a position by hand makes the card look stored, so duplication gets past its warning
    // and tries the archive. When that read fails, the position and attachments are still cleared.
    card.get<QLabel>("lblPosizione")->setText("2");
    card.get<QLabel>("lblFile01")->setText("x.pdf");
    card.click("cmdDuplica");
    QCOMPARE(f.last(), (CustomerFixture::Shown{Kind::Error, kArchiveFailureMessage}));
    QCOMPARE(card.position(), "");
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), "");
}

void TestFrmClienti::typingRules()
{
    CustomerFixture f;
    Card card;
    QLineEdit* carta = card.get("txtCarta");
    // The card-number field keeps only digits, so "ab12" becomes "12".
    QTest::keyClicks(carta, "ab12");
    QCOMPARE(carta->text(), "12");
    // Other keys without a digit are discarded as well; Home and End move, Ctrl+V pastes only the digits.
    QGuiApplication::clipboard()->setText("9x");
    // Up and Space reach the field as key presses with no digit, and they leave the text as it
    // was.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Space})
        QTest::keyClick(carta, key);
    QTest::keyClick(carta, Qt::Key_Home);
    // Ctrl+V at the start pastes only the "9" of "9x", giving "912". End followed by "3" then
    // gives "9123".
    QTest::keyClick(carta, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(carta, Qt::Key_End);
    QTest::keyClicks(carta, "3");
    QCOMPARE(carta->text(), "9123");
    QTest::keyClick(carta, Qt::Key_Left);
    // Left steps back over the 3 and Backspace removes the 2, leaving "913".
    QTest::keyClick(carta, Qt::Key_Backspace);
    QCOMPARE(carta->text(), "913");
    // The VAT field also keeps only digits, so "01x2-3" becomes "0123".
    QTest::keyClicks(card.get("txtPartitaIva"), "01x2-3");
    QCOMPARE(card.get("txtPartitaIva")->text(), "0123");
    QTest::keyClicks(card.get("txtSesso"), "m");
    QCOMPARE(card.get("txtSesso")->text(), "M");
    // The postcode is uppercased but keeps its spaces, unlike the fiscal code and IBAN below,
    // which also lose spaces.
    QTest::keyClicks(card.get("txtCapRes"), "ab 1");
    QCOMPARE(card.get("txtCapRes")->text(), "AB 1");
    QTest::keyClicks(card.get<QComboBox>("txtProvRes"), "rm");
    QCOMPARE(card.get<QComboBox>("txtProvRes")->currentText(), "RM");
    // Province boxes drop spaces and uppercase letters, so " x" becomes "X".
    QTest::keyClicks(card.get<QComboBox>("txtProvNasc"), " x");
    QCOMPARE(card.get<QComboBox>("txtProvNasc")->currentText(), "X");
    QTest::keyClicks(card.get("txtCodFisc"), " rss mra");
    QCOMPARE(card.get("txtCodFisc")->text(), "RSSMRA");
    QTest::keyClicks(card.get("txtIban"), "it60 x");
    QCOMPARE(card.get("txtIban")->text(), "IT60X");
    // The email field drops spaces but keeps lower case.
    QTest::keyClicks(card.get("txtEmail"), " mario@x.it ");
    QCOMPARE(card.get("txtEmail")->text(), "mario@x.it");
    // The name field applies no rule while typing; trimming happens only when saving.
    QTest::keyClicks(card.get("txtCliente"), " rossi ");
    QCOMPARE(card.get("txtCliente")->text(), " rossi ");
}

void TestFrmClienti::enterMovesAlongTheChain()
{
    CustomerFixture f;
    Card card;
    QStringList chain = kFieldsInTableOrder;
    // Appending the name field again makes the loop below also check that Enter on the notes goes
    // back to the first field.
    chain.append("txtCliente"); // Enter on the notes wraps round
    // Focus changes from setFocus and key clicks only take effect inside the active window.
    QApplication::setActiveWindow(&card.screen);
    card.get("txtCliente")->setFocus();
    for (int i = 0; i + 1 < chain.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QWidget* expected = card.screen.findChild<QWidget*>(chain.at(i));
        // For a province box the focus lands on its inner line edit, whose parent is the named
        // combo box.
        QVERIFY2(focused == expected || focused->parentWidget() == expected, qPrintable(chain.at(i)));
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), card.get("txtCliente"));
}

void TestFrmClienti::tabOrderPutsTheBoxBeforeNotes()
{
    CustomerFixture f;
    Card card;
    // The next control that Tab reaches.
    const auto tabFrom = [](QWidget* widget) {
        do
            widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy());
        return widget;
    };
    QStringList order = kFieldsInTableOrder;
    // The recontact box sits in the tab order just before the notes, and this differs from the
    // Enter chain, which skips it.
    order.insert(order.indexOf("txtNote"), "chkRicontatta");
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget* from = card.screen.findChild<QWidget*>(order.at(i));
        QCOMPARE(tabFrom(from)->objectName(), order.at(i + 1));
    }
}

void TestFrmClienti::provinceBoxesOfferTheCodes()
{
    CustomerFixture f;
    Card card;
    for (const char* name : {"txtProvNasc", "txtProvRes"}) {
        auto* box = card.get<QComboBox>(name);
        // Both province boxes list 112 codes, starting with AG and ending with VV.
        QCOMPARE(box->count(), 112);
        QCOMPARE(box->itemText(0), "AG");
        QCOMPARE(box->itemText(111), "VV");
        QVERIFY(box->isEditable());
    }
    auto* box = card.get<QComboBox>("txtProvRes");
    box->setCurrentIndex(5);
    QCOMPARE(box->currentText(), "AQ");
    QApplication::setActiveWindow(&card.screen);
    // Focusing another field first makes the next setFocus a real focus change into the province
    // box.
    card.get("txtComuneNasc")->setFocus();
    box->setFocus();
    // Entering the box drops the selected index to -1 while keeping "AQ" as its text.
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->currentText(), "AQ");
}

void TestFrmClienti::highlightFramesFollowTheFocus()
{
    CustomerFixture f;
    Card card;
    QApplication::setActiveWindow(&card.screen);
    // One frame whose name starts with "eff" exists for each of the 29 fields in
    // kFieldsInTableOrder.
    const QList<QFrame*> frames = card.screen.findChildren<QFrame*>(QRegularExpression("^eff"));
    QCOMPARE(frames.size(), 29);
    auto* frame = card.screen.findChild<QFrame*>("effCodFisc");
    QVERIFY(frame);
    card.get("txtCodFisc")->setFocus();
    // Only the frame of the focused field is visible; moving focus to the card field hides the
    // fiscal-code frame and shows the card frame.
    QVERIFY(frame->isVisible());
    card.get("txtCarta")->setFocus();
    QVERIFY(!frame->isVisible());
    QVERIFY(card.screen.findChild<QFrame*>("effCarta")->isVisible());
    QVERIFY(card.screen.findChild<QFrame*>("effProvRes"));
}

// At 1920x1080 the five groups share the window's height: the last field ends near the status line.
void TestFrmClienti::tallScreenIsFilledByTheGroups()
{
    CustomerFixture f;
    Card card;
    // The screen is taken out of the maximized state first, because a maximized window ignores
    // resize.
    card.screen.setWindowState(Qt::WindowNoState);
    card.screen.resize(1920, 1080);
    // Processing events lets the layouts apply the new size before positions are measured.
    QCoreApplication::processEvents();
    QWidget* note = card.get("txtNote");
    QWidget* status = card.get<QLabel>("panInfo");
    // The gap is the distance from the bottom edge of the notes to the top of the status line, in
    // screen coordinates.
    const int gap =
        status->mapTo(&card.screen, QPoint(0, 0)).y() - note->mapTo(&card.screen, QPoint(0, note->height())).y();
    QVERIFY2(gap < 80, qPrintable(QString::number(gap)));
}

void TestFrmClienti::maxLengthsAreTheCapacities()
{
    CustomerFixture f;
    Card card;
    for (int field = 0; field < F::Ricontatta; ++field) {
        const FieldSpec& setup = TRecCliente::Layout().field(field);
        const QString name = QStringLiteral("txt") + setup.name;
        QWidget* control = card.screen.findChild<QWidget*>(name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(control);
        // For an editable combo box the length limit sits on its inner line edit.
        if (auto* box = qobject_cast<QComboBox*>(control))
            edit = box->lineEdit();
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->maxLength(), setup.capacity);
    }
}

void TestFrmClienti::hintsInTheStatusLine()
{
    CustomerFixture f;
    Card card;
    QLabel* panInfo = card.get<QLabel>("panInfo");
    // The card appearing under a still mouse keeps its first text; moving over the background empties it.
    QEvent appear(QEvent::Enter);
    QApplication::sendEvent(&card.screen, &appear);
    QCOMPARE(panInfo->text(), "Pronto per archiviare una nuova scheda...");
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&card.screen, &move);
    QCOMPARE(panInfo->text(), "");

    // Each command and its expected status-line hint, checked by sending an Enter event to the
    // control.
    const QList<QPair<const char*, QString>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda."},
        {"cmdSalva", "Salva la scheda in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda."},
        {"cmdStampa", "Stampa la scheda."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza il riepilogo dei clienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnCarta", "Controlla il numero di carta di credito."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnIban", "Controlla l'IBAN."},
        {"chkRicontatta",
         "Spunta questa casella per indicare che il cliente \u00E8 da ricontattare per questioni in sospeso."},
    };
    // The loop also checks that every command is enabled on a fresh, unsaved card.
    for (const auto& [name, hint] : hints) {
        QWidget* command = card.screen.findChild<QWidget*>(name);
        QVERIFY2(command, name);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(command, &enter);
        QCOMPARE(panInfo->text(), hint);
        QVERIFY(command->isEnabled());
    }
    // Entering the background after a command empties the status line again.
    QEvent enterBackground(QEvent::Enter);
    QApplication::sendEvent(&card.screen, &enterBackground);
    QCOMPARE(panInfo->text(), "");
}

// The mouse moved by the window system over every command, then a little within it: the frames behind the
// commands see those moves too and must leave the command's hint in place.
void TestFrmClienti::hintsFollowTheRealMouse()
{
    CustomerFixture f;
    Card card;
    // A fixed size puts every listed command inside the window, so real mouse moves can reach
    // them.
    card.screen.resize(1366, 768);
    QVERIFY(QTest::qWaitForWindowExposed(&card.screen));
    QWindow* window = card.screen.windowHandle();
    QLabel* panInfo = card.get<QLabel>("panInfo");
    // The lambda moves the real mouse through the window handle to the widget's centre plus an
    // offset, so hover events come from the window system.
    const auto moveTo = [&](QWidget* widget, QPoint offset) {
        QTest::mouseMove(window, widget->mapTo(&card.screen, widget->rect().center() + offset));
    };
    for (const char* name : {"cmdNuovo", "cmdSalva", "cmdEsci", "cmdPrimo", "cmdUltimo", "btnEmail", "btnCodFisc",
                             "btnIban", "chkRicontatta"}) {
        QWidget* command = card.screen.findChild<QWidget*>(name);
        QVERIFY2(command, name);
        // Each command starts from the background, whose move empties the hint, so a non-empty
        // hint afterwards can only come from that command.
        QTest::mouseMove(window, QPoint(2, 2)); // the background
        QCOMPARE(panInfo->text(), QString());
        moveTo(command, QPoint());
        moveTo(command, QPoint(1, 1));
        moveTo(command, QPoint(2, -1));
        QVERIFY2(!panInfo->text().isEmpty(), name);
    }
}

void TestFrmClienti::emailOpensAMessage()
{
    CustomerFixture f;
    Card card;
    card.get("txtEmail")->setText("mario.rossi@example.it");
    // The email button opens a mailto address built from the field; with the field cleared, it
    // opens a bare "mailto:" and shows no message.
    card.click("btnEmail");
    card.get("txtEmail")->clear();
    card.click("btnEmail");
    QCOMPARE(f.opened, QStringList({"mailto:mario.rossi@example.it", "mailto:"}));
    QVERIFY(f.shown.isEmpty());
}

void TestFrmClienti::guideHasNineParagraphs()
{
    CustomerFixture f;
    Card card;
    QString title;
    QString text;
    // The handler reads the guide dialog's title and text and returns 0, so no modal loop runs.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* guide = qobject_cast<TfrmGuida*>(dialog);
        if (guide) {
            title = guide->findChild<QLabel*>("lblTitolo")->text();
            text = guide->guideText();
        }
        return 0;
    });
    card.click("cmdGuida");
    QCOMPARE(title, "Applicazione Anagrafica Clienti.");
    // Paragraphs are separated by a blank line in CRLF form, so splitting on "\r\n\r\n" yields
    // exactly nine parts.
    const QStringList paragraphs = text.split("\r\n\r\n");
    QCOMPARE(paragraphs.size(), 9);
    QVERIFY(paragraphs.first().startsWith("L'applicazione Anagrafica Clienti memorizza"));
    QVERIFY(paragraphs.at(5).endsWith("nel campo \"Note\"."));
    QVERIFY(paragraphs.last().endsWith("in formato XLS."));
    // The displayed text must match TfrmClienti::guideParagraphs() exactly, paragraph by
    // paragraph.
    QCOMPARE(paragraphs, TfrmClienti::guideParagraphs());
}

void TestFrmClienti::showingAgainStartsANewCard()
{
    CustomerFixture f;
    f.writeArchive({f.customer({{F::Cliente, "Sette"}, {F::File01, "x"}}, true)});
    Card card;
    card.click("cmdPrimo");
    QCOMPARE(card.get("txtCliente")->text(), "Sette");
    // Closing and showing the screen again resets the card to a new, unticked, unpositioned one,
    // without writing to the archive.
    card.screen.close();
    QVERIFY(!card.screen.isVisible());
    card.screen.show();
    QCOMPARE(card.position(), "");
    QCOMPARE(card.get("txtCliente")->text(), "");
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), "");
    QVERIFY(!card.get<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(f.archive().size(), 3482);
}

void TestFrmClienti::pdfOfTheCard()
{
    CustomerFixture f;
    Card card;
    card.get("txtCliente")->setText("Rossi Mario");
    card.get("txtComuneRes")->setText("Roma");
    card.get<QComboBox>("txtProvRes")->setEditText("RM");
    card.get("txtCarta")->setText("4111111111111111");
    // The postcode is filled in but, as checked below, it does not appear in the exported card.
    card.get("txtCapRes")->setText("00199");
    // With the answer set to false, the export asks whether to open the file and then opens
    // nothing.
    f.answer = false;
    card.click("cmdPDF");
    QCOMPARE(f.shown,
             QList<CustomerFixture::Shown>(
                 {{Kind::Question, "L'esportazione della scheda in PDF \u00E8 terminata con successo.\r\n\r\nSi "
                                   "vuole aprire il file?"}}));
    QVERIFY(f.opened.isEmpty());
    const QString pdf = f.folder.file("Contatto.pdf");
    QVERIFY(QFile::exists(pdf));

    card.get("txtCliente")->setText("Bianchi Anna");
    f.answer = true;
    // The second export overwrites the same Contatto.pdf, and with the answer true it opens it;
    // the text checks below therefore see only "Bianchi Anna".
    card.click("cmdPDF");
    QCOMPARE(f.opened.size(), 1);
    QVERIFY(f.opened.first().endsWith("/Contatto.pdf"));

    QProcess text;
    // pdftotext with -layout keeps the line layout, so "Roma RM" shows the town and province on
    // one line.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY(content.contains("SCHEDA ANAGRAFICA CLIENTE"));
    QVERIFY(content.contains("Bianchi Anna"));
    QVERIFY(!content.contains("Rossi Mario"));
    QVERIFY(content.contains("Roma RM"));
    QVERIFY(content.contains("N. 4111111111111111 - Scadenza:"));
    QVERIFY(!content.contains("00199"));
    // The timestamp comes from the clock frozen in initTest.
    QVERIFY(content.contains("Stampa eseguita in data 03/05/2015 alle ore 10:20:30"));
    QProcess info;
    // pdfinfo -meta prints the XMP metadata, where the title and description are both checked to
    // mention "Scheda informativa".
    info.start("pdfinfo", {"-meta", pdf});
    QVERIFY(info.waitForFinished());
    const QString properties = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY(properties.contains(QRegularExpression("<dc:title>.*Scheda informativa.*</dc:title>",
                                                   QRegularExpression::DotMatchesEverythingOption)));
    QVERIFY(properties.contains(QRegularExpression("<dc:description>.*Scheda informativa.*</dc:description>",
                                                   QRegularExpression::DotMatchesEverythingOption)));
    // Exporting a PDF never saves the card to the archive.
    QVERIFY(f.archive().isEmpty());
}

namespace {
// The helper ignores whether pdftotext started or succeeded; in that case it returns an empty
// string, and the callers' contains checks fail.
QString pdfText(const QString& pdf)
{
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}
} // namespace

void TestFrmClienti::printAndPreviewTheCardOnScreen()
{
    CustomerFixture f;
    Card card;
    card.get("txtCliente")->setText("Non ancora salvato");
    card.get("txtNote")->setText("stampa di prova");
    const QString printed = f.folder.file("stampa.pdf");
    // The print handler sends the printer's output to a PDF file in the test folder and returns
    // true, so the card prints without a dialog.
    Dialogs::setPrintHandler([&](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return true;
    });
    card.click("cmdStampa");
    QVERIFY(f.shown.isEmpty());
    const QString text = pdfText(printed);
    QVERIFY(text.contains("Non ancora salvato"));
    QVERIFY(text.contains("stampa di prova"));
    QVERIFY(text.contains("Stampa eseguita in data 03/05/2015"));

    bool previewed = false;
    // The preview handler only records whether the dialog opened is a ReportPreview and returns 0.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        previewed = qobject_cast<ReportPreview*>(dialog) != nullptr;
        return 0;
    });
    card.click("cmdAnteprima");
    QVERIFY(previewed);
    // Neither printing nor previewing creates the archive.
    QVERIFY(!f.folder.exists("Contatti.pro"));
}

void TestFrmClienti::pdfFailureIsReported()
{
    CustomerFixture f;
    // A folder named Contatto.pdf takes the export's file name, so writing the PDF fails.
    QVERIFY(QDir(f.folder.path()).mkdir("Contatto.pdf"));
    Card card;
    card.click("cmdPDF");
    QCOMPARE(f.shown, QList<CustomerFixture::Shown>({{Kind::Error, kPdfFailureMessage}}));
    QVERIFY(f.opened.isEmpty());
}

void TestFrmClienti::attachmentsGoThroughTheAttachmentScreen()
{
    CustomerFixture f;
    Card card;
    // The spaces around the file name are trimmed before the attachment screen sees it, as the
    // "contratto.pdf" entry in seen shows.
    card.get<QLabel>("lblFile01")->setText("  contratto.pdf ");
    card.get<QLabel>("lblDesc01")->setText("Contratto");
    card.get<QLabel>("lblDesc03")->setText("solo descrizione");
    QStringList seen;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmAllegaCartella*>(dialog);
        if (!screen)
            return 0;
        // seen records the screen's memory label, then File01, Desc01, File02 and Desc03 as the
        // attachment screen received them.
        seen = {screen->findChild<QLabel*>("lblMemory")->text(), screen->findChild<QLineEdit*>("txtFile01")->text(),
                screen->findChild<QLineEdit*>("txtDesc01")->text(), screen->findChild<QLineEdit*>("txtFile02")->text(),
                screen->findChild<QLineEdit*>("txtDesc03")->text()};
        screen->findChild<QLineEdit*>("txtDesc02")->setText("Carta d'identit\u00E0");
        // remove(0) clears slot 0's file name, but, as the checks after it show, it leaves its
        // description "Contratto".
        screen->remove(0);
        screen->findChild<QPushButton*>("btnApplica")->click();
        // Returning the dialog's own result lets the card tell Apply from Cancel.
        return screen->result();
    });
    card.click("cmdFile");
    QCOMPARE(seen, QStringList({"clienti", "contratto.pdf", "Contratto", "", "solo descrizione"}));
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), "");
    QCOMPARE(card.get<QLabel>("lblDesc01")->text(), "Contratto");
    QCOMPARE(card.get<QLabel>("lblDesc02")->text(), "Carta d'identit\u00E0");
    QVERIFY(!f.folder.exists("Contatti.pro"));

    // The second handler edits a description but cancels, so the card keeps its earlier labels.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmAllegaCartella*>(dialog);
        screen->findChild<QLineEdit*>("txtDesc01")->setText("cambiata");
        screen->findChild<QPushButton*>("btnAnnulla")->click();
        return screen->result();
    });
    card.click("cmdFile");
    QCOMPARE(card.get<QLabel>("lblDesc01")->text(), "Contratto");

    card.get("txtCliente")->setText("Con allegati");
    card.click("cmdSalva");
    // The attachment fields reach the archive only through the following save.
    QCOMPARE(f.stored(1).text(F::Desc02), "Carta d'identit\u00E0");
    QCOMPARE(f.stored(1).text(F::File01), "");
}

void TestFrmClienti::identifierChecks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("input");
    QTest::newRow("fiscal code") << "btnCodFisc"
                                 << "txtCodFisc"
                                 << "RSSMRA80A01H501U"
                                 << "TfrmCodFisc"
                                 << "txtCodFisc";
    // A fiscal code made only of digits opens the VAT-number check instead, with the text placed
    // in that dialog's field.
    QTest::newRow("digits in the fiscal code") << "btnCodFisc"
                                               << "txtCodFisc"
                                               << "01234567890"
                                               << "TfrmPartitaIva"
                                               << "txtPartitaIva";
    // An empty fiscal code still opens the fiscal-code check, passing the empty text.
    QTest::newRow("empty fiscal code") << "btnCodFisc"
                                       << "txtCodFisc"
                                       << ""
                                       << "TfrmCodFisc"
                                       << "txtCodFisc";
    QTest::newRow("vat number") << "btnPartitaIva"
                                << "txtPartitaIva"
                                << "01234567890"
                                << "TfrmPartitaIva"
                                << "txtPartitaIva";
    // The card-number dialog names its input txtNumero, unlike the other three, which reuse the
    // card's field name.
    QTest::newRow("card") << "btnCarta"
                          << "txtCarta"
                          << "4111111111111111"
                          << "TfrmCarta"
                          << "txtNumero";
    QTest::newRow("iban") << "btnIban"
                          << "txtIban"
                          << "IT60X0542811101000000123456"
                          << "TfrmIban"
                          << "txtIban";
}

void TestFrmClienti::identifierChecks()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, screen);
    QFETCH(QString, input);
    CustomerFixture f;
    Card card;
    card.get(qPrintable(field))->setText(text);
    QString opened;
    QString given;
    // The handler notes the opened dialog's objectName and the text in its input field, then
    // returns 0, as if the dialog were closed without changes.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        opened = dialog->objectName();
        if (auto* edit = dialog->findChild<QLineEdit*>(input))
            given = edit->text();
        return 0;
    });
    card.click(qPrintable(button));
    QCOMPARE(opened, screen);
    QCOMPARE(given, text);
    // After the dialog closes, the field on the card still holds its original text.
    QCOMPARE(card.get(qPrintable(field))->text(), text);
}

void TestFrmClienti::everyCommandByKeyboard_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // f.outcome() gathers dialog object names, message texts and opened addresses into one list,
    // compared with this column.
    QTest::addColumn<QStringList>("outcome"); // dialogs opened, messages shown, addresses opened
    // On a fresh card with no name, Ctrl+S gives the missing-name warning, and Ctrl+D gives the
    // duplicate warning because nothing is stored.
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S)
                            << QStringList{"Attenzione: per salvare la scheda \u00E8 necessario indicare il nome "
                                           "del cliente."};
    QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D)
                            << QStringList{"Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto "
                                           "dopo che questa \u00E8 stata inserita in archivio."};
    QTest::newRow("Alt+Home") << QKeySequence(Qt::ALT | Qt::Key_Home) << QStringList{kEmpty};
    QTest::newRow("Alt+End") << QKeySequence(Qt::ALT | Qt::Key_End) << QStringList{kEmpty};
    QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << QStringList{"TfrmTrovaClienti"};
    QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << QStringList{"TfrmRicontatta"};
    QTest::newRow("Ctrl+E") << QKeySequence(Qt::CTRL | Qt::Key_E) << QStringList{"TfrmExpClienti"};
    QTest::newRow("Ctrl+Shift+A") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)
                                  << QStringList{"TfrmAllegaCartella"};
    QTest::newRow("Ctrl+Shift+P") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << QStringList{"ReportPreview"};
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << QStringList{"TfrmGuida"};
    QTest::newRow("Alt+F") << QKeySequence(Qt::ALT | Qt::Key_F) << QStringList{"TfrmCodFisc"};
    QTest::newRow("Alt+C") << QKeySequence(Qt::ALT | Qt::Key_C) << QStringList{"TfrmCarta"};
    QTest::newRow("Alt+V") << QKeySequence(Qt::ALT | Qt::Key_V) << QStringList{"TfrmPartitaIva"};
    QTest::newRow("Alt+I") << QKeySequence(Qt::ALT | Qt::Key_I) << QStringList{"TfrmIban"};
    // With the email field empty, Alt+M opens a bare "mailto:".
    QTest::newRow("Alt+M") << QKeySequence(Qt::ALT | Qt::Key_M) << QStringList{"mailto:"};
}

// Every command runs by its keys from the field being typed in.
void TestFrmClienti::everyCommandByKeyboard()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, outcome);
    CustomerFixture f;
    // Dialog answers are set up before the card is built, so any dialog a shortcut opens returns
    // without blocking.
    f.answerDialogs();
    Card card;
    QApplication::setActiveWindow(&card.screen);
    // Keyboard shortcuts need the window to be truly active, not just flagged as active.
    QVERIFY(QTest::qWaitForWindowActive(&card.screen));
    QLineEdit* typing = card.get("txtComuneNasc");
    typing->setFocus();
    // Text is typed first, so each shortcut is tested while an editor has focus and content.
    QTest::keyClicks(typing, "Roma");
    // Only the first key combination of the sequence is sent; every row holds a single
    // combination.
    QTest::keyClick(typing, keys[0].key(), keys[0].keyboardModifiers());
    QCOMPARE(f.outcome(), outcome);
}

// After the last field Tab goes down the command column and along the arrows, each framed in orange.
void TestFrmClienti::commandsFollowTheFieldsByTab()
{
    CustomerFixture f;
    Card card;
    QApplication::setActiveWindow(&card.screen);
    QVERIFY(QTest::qWaitForWindowActive(&card.screen));
    card.get("txtNote")->setFocus();
    QStringList visited;
    // Sixteen Tab presses from the notes cover the twelve commands in the column and then the four
    // arrows.
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(card.screen.focusWidget(), Qt::Key_Tab);
        visited << card.screen.focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima",
                                   "cmdStampa", "cmdPDF", "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci",
                                   "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}));
    // The last command reached shows its focus frame, and lblTasto shows that command's shortcut.
    QVERIFY(showsFocusFrame(card.get<QToolButton>("cmdUltimo")));
    QCOMPARE(card.get<QLabel>("lblTasto")->text(), QStringLiteral("Alt+End"));
    // Check buttons carry their shortcut in parentheses after the hint text in their tooltip.
    QCOMPARE(card.get<QToolButton>("btnCodFisc")->toolTip(), QStringLiteral("Controlla il codice fiscale. (Alt+F)"));
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestFrmClienti)
#include "test_frmclienti.moc"
