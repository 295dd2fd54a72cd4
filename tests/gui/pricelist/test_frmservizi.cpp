/*
 * Drives the price-list card screen through QtTest. Each slot builds its own PriceListWorld, which
 * records the archive folder, the messages shown and the dialogs opened, and then a Card around
 * the screen. The slot acts on widgets by object name and checks the screen, the messages and the
 * bytes written to Magazzino.pro. Dialogs the screen opens go to w.onDialog, which may fill them
 * in and returns their result, so no window waits for a user. Records are read back by field with
 * w.stored(n), or raw with w.archive() at fixed offsets, where each field starts with a length
 * byte.
 */
#include "pricelistfixture.h"
#include "support/focusframe.h"
#include "support/guitestbase.h"

#include "core/store/archivio.h"
#include "gui/pricelist/frmgiacenza.h"
#include "gui/pricelist/pricelistguide.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/shared/frmguida.h"

#include <QClipboard>
#include <QFile>
#include <QFrame>

namespace {

using F = TRecServizio::Field;
using Kind = Messages::Kind;

// The warning Save shows when the description is empty or only spaces; Save then puts focus on the
// description.
const QString kDescriptionMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare una descrizione del prodotto o servizio.");
// The warning Save shows when the price field is empty; Save then puts focus on the price.
const QString kPriceMissing =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'importo del prodotto o servizio.");
// The warning Duplicate shows on a card that has no position yet, i.e. one never read from or
// written to the archive.
const QString kDuplicateUnsaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata inserita in "
    "archivio.");
// The information Duplicate shows once it has turned a stored card into an unsaved copy.
const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
// The information browsing shows when the archive holds no record.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

// The fifteen fields in record order, with the text of a blank card.
const QList<std::pair<const char*, QString>> kFields = {
    {"txtDescrizione", ""},  {"txtPrezzo", "0,00"}, {"txtTipologia", ""},    {"txtTempi", ""},
    {"txtSupplementi", ""},  {"txtPersonale", ""},  {"txtNote", ""},         {"txtMarca", ""},
    {"txtCollocazione", ""}, {"txtGiacenza", "0"},  {"txtSottoscorta", "0"}, {"txtCosto", "0,00"},
    {"txtValore", "0,00"},   {"txtFornitore", ""},  {"txtOrdine", ""},
};

} // namespace

// Each private slot is one QtTest case; a slot ending in _data supplies rows, and QtTest runs its
// partner once per row.
class TestFrmServizi : public GuiTestBase
{
    Q_OBJECT

private slots:
    void blankCardAsBuilt();
    void savesANewCardThenRewritesIt();
    void saveChecksInOrder();
    void emptyNumbersTakeDefaultsAndTheValueIsComputed();
    void numbersAreNormalisedWhenLeft_data();
    void numbersAreNormalisedWhenLeft();
    void priceWithoutRoomForDecimalsIsTold();
    void numberFieldsFilterKeysAndPastedText();
    void valueTooLargeIsRefused();
    void valueButtonComputesOrResets();
    void duplicateMakesANewCardWithoutAttachments();
    void browsing();
    void showRecordHandsOverWithItsPosition();
    void damagedArchiveIsShownAsStored();
    void stockAdjustmentBothWays();
    void attachmentsInServiziMode();
    void enterRingTabOrderAndFrames();
    void hintsAndGuide();
    void commandsOpenTheirScreens();
    void closingReturnsToTheMainMenuAndShowingStartsBlank();
    void everyCommandByKeyboard_data();
    void everyCommandByKeyboard();
    void toolbarFollowsTheFieldsByTab();
    void valueFollowsTheStock();
    void tallScreenIsFilledByTheSections();
};

void TestFrmServizi::blankCardAsBuilt()
{
    // Opening the screen alone must show a maximised, blank card and must neither show a message
    // nor create the archive file.
    PriceListWorld w;
    Card card;
    QCOMPARE(card.screen.windowTitle(), QStringLiteral(" Brisella - Listino Prezzi"));
    QVERIFY(card.screen.windowState() & Qt::WindowMaximized);
    QCOMPARE(card.get<QLabel>("panInfo")->text(), QStringLiteral("Pronto per salvare una nuova scheda..."));
    for (int field = 0; field < kFields.size(); ++field) {
        QLineEdit* edit = card.get(kFields[field].first);
        QCOMPARE(edit->text(), kFields[field].second);
        // maxLength equals the record's capacity for the field, so typing can never produce text
        // longer than the record can store.
        QCOMPARE(edit->maxLength(), TRecServizio::Layout().field(field).capacity);
        QVERIFY(edit->font().bold());
        QCOMPARE(edit->font().pointSize(), 12);
        // Each field has a frame named "eff" plus the field name without its "txt" prefix; adding
        // 3 to the pointer skips those three letters, so txtCosto gives effCosto.
        QVERIFY(card.screen.findChild<QFrame*>(QStringLiteral("eff") + QString::fromLatin1(kFields[field].first + 3)));
    }
    // Only the horizontal bits of the alignment are compared: money right, counts centred, free
    // text left.
    QCOMPARE(card.get("txtPrezzo")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(card.get("txtValore")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(card.get("txtGiacenza")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(card.get("txtSottoscorta")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(card.get("txtNote")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // The three file and three description labels of the attachments start hidden on a new card.
    for (const char* name : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QVERIFY(card.get<QLabel>(name)->isHidden());
    QCOMPARE(card.get<QPushButton>("btnAggiungi")->text(), QStringLiteral("+"));
    QCOMPARE(card.get<QPushButton>("btnSottrai")->text(), QStringLiteral("-"));
    QCOMPARE(card.get<QPushButton>("btnValore")->text(), QStringLiteral("Calcola valore"));
    // An empty position marks a card that is not yet in the archive; saves and browsing set it to
    // the record number as text.
    QCOMPARE(card.position(), QString());
    // Focus starts on the description, the first field in record order.
    QCOMPARE(QApplication::focusWidget(), card.get("txtDescrizione"));
    QVERIFY(w.shown.isEmpty());
    QVERIFY(!w.folder.exists("Magazzino.pro"));
}

void TestFrmServizi::savesANewCardThenRewritesIt()
{
    PriceListWorld w;
    Card card;
    // Description and price go through type, while the brand is set directly. The stored record
    // shows the price as "12,00" and the empty numeric fields with their defaults.
    card.type("txtDescrizione", "Camicia");
    card.type("txtPrezzo", "12");
    card.get("txtMarca")->setText("Marca X");
    card.click("cmdSalva");
    // The first save of a new card reports kInserted and gives the card position 1.
    QCOMPARE(w.shown, QList<Shown>({{Kind::Information, kInserted}}));
    QCOMPARE(card.position(), QStringLiteral("1"));

    // One record was written, so the file is exactly one record long.
    const QByteArray bytes = w.archive();
    QCOMPARE(bytes.size(), TRecServizio::Size);
    // Each field starts with a byte holding its text length: 7 for "Camicia", 5 for "12,00".
    // Description starts at 0, price at 56 and brand at 1122.
    QCOMPARE(bytes.mid(0, 8), QByteArray("\x07"
                                         "Camicia"));
    QCOMPARE(bytes.mid(56, 6), QByteArray("\x05"
                                          "12,00"));
    QCOMPARE(bytes.mid(1122, 8), QByteArray("\x07"
                                            "Marca X"));
    // Stock at 1294 and threshold at 1310 are stored as "0". Cost at 1326 and value at 1342 are
    // stored as "0,00", the defaults the card showed.
    QCOMPARE(bytes.mid(1294, 2), QByteArray("\x01"
                                            "0"));
    QCOMPARE(bytes.mid(1310, 2), QByteArray("\x01"
                                            "0"));
    QCOMPARE(bytes.mid(1326, 5), QByteArray("\x04"
                                            "0,00"));
    QCOMPARE(bytes.mid(1342, 5), QByteArray("\x04"
                                            "0,00"));
    // Six offsets 251 apart: 1860, 2111, 2362, 2613, 2864, 3115. The attachments test finds Desc01
    // at 2613, so these are the length bytes of the six attachment slots, and zero means each one
    // is empty.
    for (int offset = 1860; offset <= 3115; offset += 251)
        QCOMPARE(bytes.at(offset), '\0');

    // Saving a card that has a position rewrites that record in place: the message changes to
    // kSaved and the file stays one record long.
    card.get("txtPrezzo")->setText("13,50");
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Information, kSaved}));
    QCOMPARE(w.archive().size(), TRecServizio::Size);
    QCOMPARE(w.stored(1).text(F::Prezzo), QStringLiteral("13,50"));
    QCOMPARE(card.position(), QStringLiteral("1"));
}

void TestFrmServizi::saveChecksInOrder()
{
    PriceListWorld w;
    Card card;
    // The price field is emptied without leaving it, so it stays empty instead of taking its 0,00
    // default.
    card.get("txtPrezzo")->clear();
    card.get("txtNote")->setFocus();
    // With both description and price missing, only the description warning is shown, because it
    // is checked first. Focus moves from Notes to the description.
    card.click("cmdSalva");
    QCOMPARE(w.shown, QList<Shown>({{Kind::Warning, kDescriptionMissing}}));
    QCOMPARE(QApplication::focusWidget(), card.get("txtDescrizione"));

    // Three spaces count as no description.
    card.get("txtDescrizione")->setText("   ");
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Warning, kDescriptionMissing}));

    card.get("txtDescrizione")->setText("Stiratura");
    card.click("cmdSalva");
    // Once a description is present, the price check is reached. Focus moves to the price and
    // nothing is written yet.
    QCOMPARE(w.last(), Shown({Kind::Warning, kPriceMissing}));
    QCOMPARE(QApplication::focusWidget(), card.get("txtPrezzo"));
    QVERIFY(!w.folder.exists("Magazzino.pro"));

    // A price left empty in its field becomes 0,00 as it is left, and that may be saved.
    card.type("txtPrezzo", "");
    QCOMPARE(card.text("txtPrezzo"), QStringLiteral("0,00"));
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Information, kInserted}));
    QCOMPARE(w.stored(1).text(F::Prezzo), QStringLiteral("0,00"));
}

// Empty numeric fields are stored with defaults: "0" for counts, "0,00" for money. Save recomputes
// the value as cost × stock, overriding what was typed.
void TestFrmServizi::emptyNumbersTakeDefaultsAndTheValueIsComputed()
{
    PriceListWorld w;
    Card card;
    card.get("txtDescrizione")->setText("Detersivo");
    // These fields are cleared without leaving them, so they stay empty until Save fills in the
    // defaults.
    for (const char* name : {"txtGiacenza", "txtSottoscorta", "txtCosto", "txtValore"})
        card.get(name)->clear();
    card.click("cmdSalva");
    QCOMPARE(w.stored(1).text(F::Giacenza), QStringLiteral("0"));
    QCOMPARE(w.stored(1).text(F::Sottoscorta), QStringLiteral("0"));
    QCOMPARE(w.stored(1).text(F::Costo), QStringLiteral("0,00"));
    QCOMPARE(w.stored(1).text(F::Valore), QStringLiteral("0,00"));

    // A value typed by hand gives way to cost x stock; a negative stock is kept.
    card.type("txtCosto", "1,5");
    card.get("txtGiacenza")->setText("-3");
    card.type("txtValore", "99");
    card.click("cmdSalva");
    // Cost 1,5 becomes 1,50. 1,50 × −3 = −4,50, which replaces the 99 typed. The negative stock −3
    // is stored unchanged.
    QCOMPARE(card.text("txtValore"), QStringLiteral("-4,50"));
    QCOMPARE(w.stored(1).text(F::Giacenza), QStringLiteral("-3"));
    QCOMPARE(w.stored(1).text(F::Costo), QStringLiteral("1,50"));
    QCOMPARE(w.stored(1).text(F::Valore), QStringLiteral("-4,50"));

    // Eight digits of price become 12345678,00, kept in the ten characters of the field.
    card.type("txtPrezzo", "12345678");
    card.click("cmdSalva");
    QCOMPARE(w.stored(1).text(F::Prezzo), QStringLiteral("12345678,0"));
}

void TestFrmServizi::numbersAreNormalisedWhenLeft_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each row names a field, the text typed into it and the text expected once the field is left.
    QTest::newRow("cost to four decimals") << "txtCosto"
                                           << "1,23456"
                                           << "1,2346";
    // Price keeps two decimals, so 1,23456 becomes 1,23. Cost, in the row above, keeps four:
    // 1,23456 rounds to 1,2346.
    QTest::newRow("price to two") << "txtPrezzo"
                                  << "1,23456"
                                  << "1,23";
    // Below the second decimal a price rounds to zero: 0,001 gives 0,00.
    QTest::newRow("a thousandth of a euro") << "txtPrezzo"
                                            << "0,001"
                                            << "0,00";
    // A leading comma gets a zero before it: ",5" becomes 0,50.
    QTest::newRow("comma first") << "txtValore"
                                 << ",5"
                                 << "0,50";
    QTest::newRow("empty cost") << "txtCosto"
                                << ""
                                << "0,00";
    // Counts drop leading zeros and an empty count becomes 0. A text field such as Tipologia keeps
    // "12,5" as typed.
    QTest::newRow("stock without leading zeros") << "txtGiacenza"
                                                 << "007"
                                                 << "7";
    QTest::newRow("empty threshold") << "txtSottoscorta"
                                     << ""
                                     << "0";
    QTest::newRow("text as typed") << "txtTipologia"
                                   << "12,5"
                                   << "12,5";
}

void TestFrmServizi::numbersAreNormalisedWhenLeft()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    PriceListWorld w;
    Card card;
    // First pass: the text goes in through the card's type helper and is read back after it.
    card.type(qPrintable(field), typed);
    QCOMPARE(card.text(qPrintable(field)), shown);

    // Leaving by Enter normalises the same way.
    card.get(qPrintable(field))->setFocus();
    card.get(qPrintable(field))->setText(typed);
    QTest::keyClick(card.get(qPrintable(field)), Qt::Key_Return);
    QCOMPARE(card.text(qPrintable(field)), shown);
}

// A price whose second decimal has no room in its field is rounded to the decimals that fit, and the user
// is told; a price that fits says nothing.
void TestFrmServizi::priceWithoutRoomForDecimalsIsTold()
{
    // With keys typed and Return pressed, eight digits plus ",00" do not fit in 10 characters, so
    // one decimal is kept and an information message says so.
    PriceListWorld w;
    Card card;
    QLineEdit* price = card.get("txtPrezzo");
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, "12345678");
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(price->text(), QStringLiteral("12345678,0"));
    // QTRY_COMPARE keeps processing events until the message arrives, so this check also holds if
    // the message comes after the key handler returns.
    QTRY_COMPARE(w.shown, QList<Shown>({{Kind::Information,
                                         QStringLiteral("Attenzione: il numero 12345678,00 non entra per intero nel "
                                                        "campo \"Importo: \u20AC\", che contiene al massimo 10 "
                                                        "caratteri.\n\r\n\rIl numero \u00E8 stato arrotondato ai "
                                                        "decimali che il campo pu\u00F2 contenere: 12345678,0.")}}));

    // Nine digits leave no room for even one decimal: the text stays "123456789" and no message is
    // expected. "1234,5" fits as "1234,50" and is silent too.
    w.shown.clear();
    price->setFocus();
    price->setText(QStringLiteral("123456789"));
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(price->text(), QStringLiteral("123456789"));
    price->setFocus();
    price->setText(QStringLiteral("1234,5"));
    QTest::keyClick(price, Qt::Key_Return);
    QCOMPARE(price->text(), QStringLiteral("1234,50"));
    // The short wait gives any message that comes later a chance to arrive before the test asserts
    // that none did.
    QTest::qWait(20);
    QVERIFY(w.shown.isEmpty());

    // A computed value whose second decimal has no room: kept with one, and said.
    card.get("txtCosto")->setText("1234567890123,4");
    card.get("txtGiacenza")->setText("1");
    card.click("btnValore");
    QCOMPARE(card.text("txtValore"), QStringLiteral("1234567890123,4"));
    QCOMPARE(w.shown.size(), 1);
    QVERIFY(w.shown.first().text.contains(
        QStringLiteral("1234567890123,40 non entra per intero nel campo \"Valore (costo x giacenza)\"")));
}

void TestFrmServizi::numberFieldsFilterKeysAndPastedText()
{
    PriceListWorld w;
    Card card;
    // The stock field takes only digits from the keyboard: from "1,2a-3" the comma, letter and
    // minus are dropped, leaving 123.
    QLineEdit* stock = card.get("txtGiacenza");
    stock->setFocus();
    stock->clear();
    QTest::keyClicks(stock, "1,2a-3");
    QCOMPARE(stock->text(), QStringLiteral("123"));

    // The price field takes digits and the comma: from "4,5 e." the space, letter and dot are
    // dropped.
    QLineEdit* price = card.get("txtPrezzo");
    price->setFocus();
    price->clear();
    QTest::keyClicks(price, "4,5 e.");
    QCOMPARE(price->text(), QStringLiteral("4,5"));

    // Pasted text is filtered the same way: the euro sign, thousands dot, spaces and letters go,
    // so "1.234,50" becomes "1234,50".
    QApplication::clipboard()->setText(QStringLiteral("\u20AC 1.234,50 EUR"));
    price->clear();
    price->paste();
    QCOMPARE(price->text(), QStringLiteral("1234,50"));
    // In the stock field a pasted minus and comma are dropped along with the letters, leaving only
    // 7.
    QApplication::clipboard()->setText(QStringLiteral("-7 pezzi, circa"));
    stock->clear();
    stock->paste();
    QCOMPARE(stock->text(), QStringLiteral("7"));

    // Text fields such as the brand do no filtering.
    QLineEdit* brand = card.get("txtMarca");
    brand->setFocus();
    QTest::keyClicks(brand, "A-1,5");
    QCOMPARE(brand->text(), QStringLiteral("A-1,5"));
}

void TestFrmServizi::valueTooLargeIsRefused()
{
    PriceListWorld w;
    Card card;
    // 15 nines × 15 nines is about 10^30, too large for the value field. Save warns, puts focus on
    // cost, keeps the stock as typed and writes nothing.
    card.get("txtDescrizione")->setText("Lingotto");
    card.get("txtCosto")->setText("999999999999999");
    card.get("txtGiacenza")->setText("999999999999999");
    card.click("cmdSalva");
    QCOMPARE(w.shown,
             QList<Shown>({{Kind::Warning, QStringLiteral("Attenzione: il valore della merce (costo x giacenza) "
                                                          "\u00E8 troppo grande per essere registrato nella "
                                                          "scheda.\n\r\n\rControllare il costo e la giacenza.")}}));
    QCOMPARE(QApplication::focusWidget(), card.get("txtCosto"));
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("999999999999999"));
    QVERIFY(!w.folder.exists("Magazzino.pro"));
}

void TestFrmServizi::valueButtonComputesOrResets()
{
    PriceListWorld w;
    Card card;
    // Calcola valore rounds the product to two decimals: 0,333 × 3 = 0,999, shown as 1,00.
    card.get("txtCosto")->setText("0,333");
    card.get("txtGiacenza")->setText("3");
    card.click("btnValore");
    QCOMPARE(card.text("txtValore"), QStringLiteral("1,00"));

    // A cost that is not a number (as a damaged archive may hold) resets cost, stock and value.
    card.get("txtCosto")->setText("due");
    card.get("txtValore")->clear();
    card.click("btnValore");
    QCOMPARE(card.text("txtCosto"), QStringLiteral("0,00"));
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("0"));
    QCOMPARE(card.text("txtValore"), QStringLiteral("0,00"));
    QVERIFY(w.shown.isEmpty());
}

void TestFrmServizi::duplicateMakesANewCardWithoutAttachments()
{
    PriceListWorld w;
    Card card;
    // Duplicate on a blank card is refused with a warning.
    card.click("cmdDuplica");
    QCOMPARE(w.shown, QList<Shown>({{Kind::Warning, kDuplicateUnsaved}}));

    // One stored record with an attached file and a description; cmdPrimo loads it and shows the
    // file name in lblFile01.
    w.writeArchive({PriceListWorld::item(
        {{F::Descrizione, "Tappeto"}, {F::Prezzo, "30,00"}, {F::File01, "foto.jpg"}, {F::Desc02, "scheda"}})});
    card.click("cmdPrimo");
    QCOMPARE(card.position(), QStringLiteral("1"));
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), QStringLiteral("foto.jpg"));
    // Duplicate keeps the typed fields, clears the attachment labels and the position, and returns
    // focus to the description.
    card.click("cmdDuplica");
    QCOMPARE(w.last(), Shown({Kind::Information, kDuplicateReady}));
    QCOMPARE(card.position(), QString());
    QCOMPARE(card.text("txtDescrizione"), QStringLiteral("Tappeto"));
    for (const char* name : {"lblFile01", "lblDesc02"})
        QCOMPARE(card.get<QLabel>(name)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), card.get("txtDescrizione"));

    // Saving the copy appends record 2 with the new price and no file; record 1 keeps 30,00 and
    // foto.jpg.
    card.get("txtPrezzo")->setText("35,00");
    card.click("cmdSalva");
    QCOMPARE(card.position(), QStringLiteral("2"));
    QCOMPARE(w.stored(1).text(F::Prezzo), QStringLiteral("30,00"));
    QCOMPARE(w.stored(1).text(F::File01), QStringLiteral("foto.jpg"));
    QCOMPARE(w.stored(2).text(F::Prezzo), QStringLiteral("35,00"));
    QCOMPARE(w.stored(2).text(F::File01), QString());
}

void TestFrmServizi::browsing()
{
    PriceListWorld w;
    Card card;
    // Browsing an empty archive shows kEmpty and leaves a Magazzino.pro file in the folder.
    card.click("cmdAvanti");
    QCOMPARE(w.shown, QList<Shown>({{Kind::Information, kEmpty}}));
    QVERIFY(w.folder.exists("Magazzino.pro"));

    w.writeArchive({PriceListWorld::item({{F::Descrizione, "Uno"}, {F::Giacenza, "7"}}),
                    PriceListWorld::item({{F::Descrizione, "Due"}, {F::Costo, "1,8"}})});
    // From a card without a position, Indietro lands on record 1 and Avanti after Nuovo lands on
    // record 1.
    card.click("cmdIndietro");
    QCOMPARE(card.text("txtDescrizione"), QStringLiteral("Uno"));
    card.click("cmdNuovo");
    card.click("cmdAvanti");
    QCOMPARE(card.position(), QStringLiteral("1"));
    card.click("cmdUltimo");
    QCOMPARE(card.text("txtDescrizione"), QStringLiteral("Due"));
    // Numbers are shown as stored.
    QCOMPARE(card.text("txtCosto"), QStringLiteral("1,8"));
    QCOMPARE(card.text("txtGiacenza"), QString());
    // Avanti on the last record keeps the position at 2.
    card.click("cmdAvanti");
    QCOMPARE(card.position(), QStringLiteral("2"));
    card.click("cmdPrimo");
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("7"));
}

void TestFrmServizi::showRecordHandsOverWithItsPosition()
{
    PriceListWorld w;
    w.writeArchive({PriceListWorld::item({{F::Descrizione, "Uno"}}), PriceListWorld::item({{F::Descrizione, "Due"}})});
    Card card;
    // showRecord takes a record number and its bytes. The card then shows that record with that
    // position, so Save rewrites slot 2 and leaves slot 1's empty price alone.
    card.screen.showRecord(2, w.stored(2).bytes());
    QCOMPARE(card.position(), QStringLiteral("2"));
    QCOMPARE(card.text("txtDescrizione"), QStringLiteral("Due"));
    card.get("txtPrezzo")->setText("2,00");
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Information, kSaved}));
    QCOMPARE(w.stored(2).text(F::Prezzo), QStringLiteral("2,00"));
    QCOMPARE(w.stored(1).text(F::Prezzo), QString());
}

void TestFrmServizi::damagedArchiveIsShownAsStored()
{
    PriceListWorld w;
    // Builds one record by hand: a stock that is not a number, and a threshold whose length byte
    // 200 is larger than its 15-byte text area at 1311–1325. The area holds a 0x7f byte among
    // nines.
    QByteArray bytes =
        PriceListWorld::item({{F::Descrizione, "Guasto"}, {F::Giacenza, "tre"}, {F::Costo, "1,5"}}).bytes();
    // A threshold whose length byte runs beyond its field, with a control byte inside, and half a record after.
    bytes[1310] = char(200);
    bytes.replace(1311, 15,
                  QByteArray("9\x7f"
                             "9999999999999"));
    // 1000 extra bytes make a trailing part-record. cmdUltimo still reaches position 1, so only
    // whole records are counted.
    bytes += QByteArray(1000, '\x7f');
    w.folder.write(QStringLiteral("Magazzino.pro"), bytes);
    Card card;
    card.click("cmdUltimo");
    QCOMPARE(card.position(), QStringLiteral("1"));
    // The stock "tre" is shown as stored, and the threshold text is cut to the 15 bytes its field
    // can hold despite the length byte.
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("tre"));
    QCOMPARE(card.text("txtSottoscorta").size(), 15);

    // A card without price is refused as ever; once it has one, the save writes numbers the record can hold.
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Warning, kPriceMissing}));
    card.type("txtPrezzo", "4");
    card.click("cmdSalva");
    QCOMPARE(w.last(), Shown({Kind::Information, kSaved}));
    QCOMPARE(w.stored(1).text(F::Giacenza), QStringLiteral("0"));
    QCOMPARE(w.stored(1).text(F::Sottoscorta), QStringLiteral("0"));
    QCOMPARE(w.stored(1).text(F::Valore), QStringLiteral("0,00"));
}

void TestFrmServizi::stockAdjustmentBothWays()
{
    PriceListWorld w;
    Card card;
    card.get("txtGiacenza")->setText("3");
    QStringList prepared;
    QString quantity = "4";
    bool apply = true;
    // Records what the stock window shows when it opens: label, current stock, quantity preset to
    // 0, total. Then it enters the quantity and applies it or closes without applying.
    w.onDialog = [&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmGiacenza*>(dialog);
        prepared = {
            window->findChild<QLabel*>("lblAggiunta")->text(), window->findChild<QLineEdit*>("txtGiacenza")->text(),
            window->findChild<QLineEdit*>("txtAggiunta")->text(), window->findChild<QLineEdit*>("txtTotale")->text()};
        window->findChild<QLineEdit*>("txtAggiunta")->setText(quantity);
        (apply ? window->findChild<QPushButton*>("btnAggiorna") : window->findChild<QPushButton*>("btnChiudi"))
            ->click();
        return window->result();
    };
    // Stock 3 + 4 = 7. Then 7 − 9 = −2, so subtracting may go below zero.
    card.click("btnAggiungi");
    QCOMPARE(prepared, QStringList({"Quantit\u00E0 da aggiungere:", "3", "0", "3"}));
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("7"));

    quantity = "9";
    card.click("btnSottrai");
    QCOMPARE(prepared, QStringList({"Quantit\u00E0 da sottrarre:", "7", "0", "7"}));
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("-2"));

    // Closing the window without applying leaves the stock at −2.
    apply = false;
    card.click("btnAggiungi");
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("-2"));

    // An empty stock starts from 0; nothing reaches the file until the card is saved.
    apply = true;
    quantity = "5";
    // An empty stock starts the window at 0: 0 − 5 = −5. The file is still absent until Save
    // writes it.
    card.get("txtGiacenza")->clear();
    card.click("btnSottrai");
    QCOMPARE(prepared.at(1), QStringLiteral("0"));
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("-5"));
    QVERIFY(!w.folder.exists("Magazzino.pro"));
    card.get("txtDescrizione")->setText("Appendini");
    card.click("cmdSalva");
    QCOMPARE(w.stored(1).text(F::Giacenza), QStringLiteral("-5"));
    // Four windows were opened, including the one closed without applying.
    QCOMPARE(w.dialogsOpened, QStringList(4, QStringLiteral("TfrmGiacenza")));
}

void TestFrmServizi::attachmentsInServiziMode()
{
    PriceListWorld w;
    Card card;
    // The label holds spaces around the name; the attachment window receives "listino.pdf" without
    // them, together with the mode "servizi".
    card.get<QLabel>("lblFile02")->setText(" listino.pdf ");
    QStringList seen;
    w.onDialog = [&](QDialog* dialog) {
        auto* screen = qobject_cast<TfrmAllegaCartella*>(dialog);
        seen = {screen->findChild<QLabel*>("lblMemory")->text(), screen->findChild<QLineEdit*>("txtFile02")->text()};
        // A description entered in the window and applied appears on the card's lblDesc01 and is
        // saved with the record.
        screen->findChild<QLineEdit*>("txtDesc01")->setText("Foto");
        screen->findChild<QPushButton*>("btnApplica")->click();
        return screen->result();
    };
    card.click("cmdFile");
    QCOMPARE(seen, QStringList({"servizi", "listino.pdf"}));
    QCOMPARE(card.get<QLabel>("lblDesc01")->text(), QStringLiteral("Foto"));
    card.get("txtDescrizione")->setText("Con allegati");
    card.click("cmdSalva");
    QCOMPARE(w.stored(1).text(F::File02), QStringLiteral("listino.pdf"));
    QCOMPARE(w.stored(1).text(F::Desc01), QStringLiteral("Foto"));
    // Desc01 sits at byte 2613 of the record: length byte 4, then "Foto".
    QCOMPARE(w.archive().mid(2613, 5), QByteArray("\x04"
                                                  "Foto"));
}

void TestFrmServizi::enterRingTabOrderAndFrames()
{
    PriceListWorld w;
    Card card;
    QLineEdit* first = card.get("txtDescrizione");
    first->setFocus();
    QStringList visited;
    // Return moves to the next field in record order; from the last field, Ordine, it wraps back
    // to Descrizione, which is why the expectation uses i modulo 15.
    for (int i = 0; i < kFields.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QStringList expected;
    for (int i = 1; i <= kFields.size(); ++i)
        expected.append(QString::fromLatin1(kFields[i % kFields.size()].first));
    QCOMPARE(visited, expected);

    QStringList tabbed;
    first->setFocus();
    // Tab visits the 15 fields plus three buttons: the two stock buttons after Giacenza and the
    // value button after Valore, 18 stops in all.
    for (int i = 0; i < kFields.size() + 3; ++i) {
        tabbed.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList tabExpected;
    for (const auto& [name, blank] : kFields) {
        tabExpected.append(QString::fromLatin1(name));
        if (tabExpected.last() == "txtGiacenza")
            tabExpected << "btnAggiungi"
                        << "btnSottrai";
        if (tabExpected.last() == "txtValore")
            tabExpected << "btnValore";
    }
    QCOMPARE(tabbed, tabExpected);

    // A field's frame is visible only while that field has focus.
    auto* frame = card.screen.findChild<QFrame*>("effCosto");
    card.get("txtCosto")->setFocus();
    QVERIFY(frame->isVisible());
    card.get("txtOrdine")->setFocus();
    QVERIFY(!frame->isVisible());
    QVERIFY(card.screen.findChild<QFrame*>("effOrdine")->isVisible());
}

void TestFrmServizi::hintsAndGuide()
{
    PriceListWorld w;
    Card card;
    auto* panInfo = card.get<QLabel>("panInfo");
    const QList<std::pair<const char*, QString>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdFile", "Allega file alla scheda."},
        {"cmdStampa", "Stampa la scheda."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdSottoscorta", "Visualizza l'elenco dei prodotti in esaurimento."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
        {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
        {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    };
    // An Enter event on each command puts its hint in panInfo; a mouse move over the screen itself
    // clears the hint.
    for (const auto& [name, hint] : hints) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(card.get<QWidget>(name), &enter);
        QCOMPARE(panInfo->text(), hint);
    }
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&card.screen, &move);
    QCOMPARE(panInfo->text(), QString());

    QString title, text;
    // Captures the guide window's title and text without showing it, then accepts it.
    w.onDialog = [&](QDialog* dialog) {
        auto* guide = qobject_cast<TfrmGuida*>(dialog);
        title = guide->findChild<QLabel*>("lblTitolo")->text();
        text = guide->guideText();
        return int(QDialog::Accepted);
    };
    card.click("cmdGuida");
    QCOMPARE(title, QStringLiteral("Applicazione Listino Prezzi."));
    // The guide text has seven paragraphs separated by blank CR-LF lines, the same list
    // PriceListGuide::section() holds.
    const QStringList paragraphs = text.split("\r\n\r\n");
    QCOMPARE(paragraphs.size(), 7);
    QVERIFY(paragraphs[0].startsWith("L'applicazione Listino Prezzi ha lo scopo principale"));
    QCOMPARE(paragraphs[3], QStringLiteral("La funzione Duplica \u00E8 particolarmente utile se si vuole registrare "
                                           "diverse tariffe applicate dalla lavanderia allo stesso prodotto o "
                                           "servizio nei vari periodi dell'anno."));
    QVERIFY(paragraphs[6].endsWith("esportato in un foglio di Excel."));
    QCOMPARE(PriceListGuide::section().paragraphs, paragraphs);
}

void TestFrmServizi::commandsOpenTheirScreens()
{
    PriceListWorld w;
    Card card;
    const QList<const char*> commands = {"cmdTrova", "cmdSottoscorta", "cmdStampa", "cmdEsporta"};
    QString priceWhenOpened;
    // Each dialog is rejected at once; the handler records the price text as each one opens.
    w.onDialog = [&](QDialog*) {
        priceWhenOpened = card.text("txtPrezzo");
        return int(QDialog::Rejected);
    };

    // The field being edited is left first.
    card.get("txtPrezzo")->setFocus();
    card.get("txtPrezzo")->setText("3");
    for (const char* name : commands) {
        // Each command must be visible within the screen before it is clicked, and each opens its
        // own dialog, in click order.
        QVERIFY(card.get<QToolButton>(name)->isVisibleTo(&card.screen));
        card.click(name);
    }
    QCOMPARE(w.dialogsOpened,
             QStringList({"TfrmTrovaServizi", "TfrmSottoscorta", "TfrmStampaServizi", "TfrmExpServizi"}));
    QCOMPARE(priceWhenOpened, "3,00");
}

void TestFrmServizi::closingReturnsToTheMainMenuAndShowingStartsBlank()
{
    PriceListWorld w;
    Card card;
    // After giveWayTo, Esci hides the card and shows the given main menu.
    card.screen.giveWayTo(&w.mainMenu);
    w.writeArchive({PriceListWorld::item({{F::Descrizione, "Uno"}, {F::File01, "a.txt"}})});
    card.click("cmdPrimo");
    card.click("cmdEsci");
    QVERIFY(card.screen.isHidden());
    QVERIFY(w.mainMenu.isVisible());

    // Showing the screen again gives a blank card: no description, no attachments, no position and
    // the default value.
    Shell::switchScreen(&w.mainMenu, &card.screen);
    QCOMPARE(card.text("txtDescrizione"), QString());
    QCOMPARE(card.get<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(card.position(), QString());
    QCOMPARE(card.text("txtValore"), QStringLiteral("0,00"));
}

void TestFrmServizi::everyCommandByKeyboard_data()
{
    QTest::addColumn<QKeySequence>("keys");
    // Each row pairs a key chord with the dialogs or messages it should lead to on a blank card
    // and an empty archive.
    QTest::addColumn<QStringList>("outcome"); // dialogs opened, then messages shown
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringList{kDescriptionMissing};
    QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << QStringList{kDuplicateUnsaved};
    // Alt+Home and Alt+PgDown browse, so the empty archive gives kEmpty; the next two rows open
    // the attachment and guide windows.
    QTest::newRow("Alt+Home") << QKeySequence(Qt::ALT | Qt::Key_Home) << QStringList{kEmpty};
    QTest::newRow("Alt+PgDown") << QKeySequence(Qt::ALT | Qt::Key_PageDown) << QStringList{kEmpty};
    QTest::newRow("Ctrl+Shift+A") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A)
                                  << QStringList{"TfrmAllegaCartella"};
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << QStringList{"TfrmGuida"};
    // Alt with plus or minus opens the stock window, like the + and − buttons.
    QTest::newRow("Alt++") << QKeySequence(Qt::ALT | Qt::Key_Plus) << QStringList{"TfrmGiacenza"};
    QTest::newRow("Alt+-") << QKeySequence(Qt::ALT | Qt::Key_Minus) << QStringList{"TfrmGiacenza"};
    QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << QStringList{"TfrmTrovaServizi"};
    QTest::newRow("Ctrl+R") << QKeySequence(Qt::CTRL | Qt::Key_R) << QStringList{"TfrmSottoscorta"};
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << QStringList{"TfrmStampaServizi"};
    QTest::newRow("Ctrl+E") << QKeySequence(Qt::CTRL | Qt::Key_E) << QStringList{"TfrmExpServizi"};
}

void TestFrmServizi::everyCommandByKeyboard()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, outcome);
    PriceListWorld w;
    Card card;
    // Text is typed into Tipologia first, so each chord is sent while a field is being edited.
    QLineEdit* typing = card.get("txtTipologia");
    typing->setFocus();
    QTest::keyClicks(typing, "Lavaggio");
    // Only the first chord of the sequence is sent, as one key with its modifiers.
    QTest::keyClick(typing, keys[0].key(), keys[0].keyboardModifiers());
    QCOMPARE(w.outcome(), outcome);
}

// After the last field Tab goes along the toolbar, each command framed in orange; Enter runs the framed one.
void TestFrmServizi::toolbarFollowsTheFieldsByTab()
{
    PriceListWorld w;
    Card card;
    card.get("txtOrdine")->setFocus();
    QStringList visited;
    // From Ordine, 14 Tabs walk the toolbar commands in order, from Nuovo to Esci.
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova", "cmdFile", "cmdStampa", "cmdPrimo",
                                   "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta", "cmdSottoscorta", "cmdGuida",
                                   "cmdEsci"}));
    auto* save = card.get<QToolButton>("cmdSalva");
    // Focus given by Tab shows the orange frame. Return then runs Salva, and focus stays on the
    // button.
    save->setFocus(Qt::TabFocusReason);
    QVERIFY(showsFocusFrame(save));
    card.get("txtDescrizione")->setText("Camicia");
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(w.last(), (Shown{Kind::Information, kInserted}));
    QCOMPARE(QApplication::focusWidget(), save);
}

// The value is cost x stock as soon as the stock changes, by the stock window or by typing.
void TestFrmServizi::valueFollowsTheStock()
{
    PriceListWorld w;
    Card card;
    // After cost 2,5 and stock 4 are typed, the value is 10,00 without any button being pressed.
    card.type("txtCosto", "2,5");
    card.type("txtGiacenza", "4");
    QCOMPARE(card.text("txtValore"), QStringLiteral("10,00"));
    w.onDialog = [&](QDialog* dialog) {
        auto* window = qobject_cast<TfrmGiacenza*>(dialog);
        window->findChild<QLineEdit*>("txtAggiunta")->setText("16");
        window->findChild<QPushButton*>("btnAggiorna")->click();
        return window->result();
    };
    // Subtracting 16 from 4 gives −12, and the value follows: 2,5 × −12 = −30,00.
    card.click("btnSottrai");
    QCOMPARE(card.text("txtGiacenza"), QStringLiteral("-12"));
    QCOMPARE(card.text("txtValore"), QStringLiteral("-30,00"));
    // Cancelled, the window changes neither.
    w.onDialog = {};
    card.click("btnAggiungi");
    QCOMPARE(card.text("txtValore"), QStringLiteral("-30,00"));
}

void TestFrmServizi::tallScreenIsFilledByTheSections()
{
    PriceListWorld w;
    Card card;
    // Leaves the maximised state so that resize takes effect, then processes events so the layout
    // is applied before positions are read.
    card.screen.setWindowState(Qt::WindowNoState);
    card.screen.resize(1920, 1080);
    QCoreApplication::processEvents();
    QWidget* last = card.get("txtOrdine");
    QWidget* status = card.get<QLabel>("panInfo");
    // Vertical space between the bottom of the last field and the top of the status line; under 80
    // pixels means the sections stretched to fill the 1080-pixel height.
    const int gap =
        status->mapTo(&card.screen, QPoint(0, 0)).y() - last->mapTo(&card.screen, QPoint(0, last->height())).y();
    QVERIFY2(gap < 80, qPrintable(QString::number(gap)));
}

// QTEST_MAIN supplies main and the application object; the moc file provides the Q_OBJECT code for
// this class.
QTEST_MAIN(TestFrmServizi)
#include "test_frmservizi.moc"
