/*
 * Checks that price-list items reach the receipt editor. Items saved through the card screen show
 * up in the editor's item list and fill a note line when added, and a damaged archive file still
 * gives the records that can be read. Each test builds a PriceListWorld with a fixed clock and
 * fills the archive, either by typing into a Card or by writing raw record bytes. It then opens a
 * TfrmRicevute on year "2016" and inspects the model behind lstRecords. The helpers find named
 * child controls and bring the editor to the front first.
 */
#include "pricelistfixture.h"
#include "support/guitestbase.h"

#include "core/clock.h"
#include "core/store/archivio.h"
#include "gui/notes/frmricevute.h"

#include <QAbstractItemModel>
#include <QListView>

namespace {

using F = TRecServizio::Field;

// Finds a child widget by object name and type, with QLineEdit as the default type. qFatal ends
// the whole run when the control is missing, so a renamed widget fails loudly instead of leading
// to a null dereference.
template <typename T = QLineEdit> T* control(QWidget& screen, const char* name)
{
    T* found = screen.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Opens the year before showing the editor, then waits until it is the active window. A failing
// QVERIFY here returns only from this helper, not from the calling test.
void openEditor(TfrmRicevute& editor)
{
    editor.openYear(QStringLiteral("2016"));
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
}

} // namespace

class TestPriceListInNotes : public GuiTestBase
{
    Q_OBJECT

protected:
    // Sets the seam clock to the same moment each test passes to setNow, so both clocks agree
    // while the test runs.
    void initTest() override { TestSeams::setNow(QDateTime(QDate(2016, 3, 9), QTime(10, 0))); }

private slots:
    void aCardMadeHereReachesANote();
    void damagedArchiveFillsWhatCanBeRead();
};

void TestPriceListInNotes::aCardMadeHereReachesANote()
{
    PriceListWorld w;
    w.setNow(QDateTime(QDate(2016, 3, 9), QTime(10, 0)));
    {
        // The card lives only inside this block, so it is destroyed before the editor opens and
        // the editor sees just what was saved.
        Card card;
        card.type("txtDescrizione", "Camicia");
        // The price is typed with a comma and one decimal; the editor later shows it as "3,50".
        card.type("txtPrezzo", "3,5");
        card.click("cmdSalva");
        // Starts a fresh card before the second item; the editor below expects two separate rows.
        card.click("cmdNuovo");
        card.type("txtDescrizione", "abito da sera");
        card.type("txtPrezzo", "18");
        card.click("cmdSalva");
        // Each save records one shown message in the world, so two saves give two entries.
        QCOMPARE(w.shown.size(), 2);
    }

    TfrmRicevute editor;
    openEditor(editor);
    auto* list = control<QListView>(editor, "lstRecords");
    QCOMPARE(list->model()->rowCount(), 2);
    // Sorted with capital and small letters alike.
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("abito da sera").leftJustified(40) +
                                                               QStringLiteral("  \u20AC ") +
                                                               QStringLiteral("18,00").leftJustified(12));
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Camicia").leftJustified(40) +
                                                               QStringLiteral("  \u20AC ") +
                                                               QStringLiteral("3,50").leftJustified(12));

    // Selects row 1, which is Camicia, so the button adds that item as the first note line.
    list->setCurrentIndex(list->model()->index(1, 0));
    control<QAbstractButton>(editor, "btnAggiungiVoce")->click();
    QCOMPARE(control(editor, "txtDescrizione01")->text(), QStringLiteral("Camicia"));
    QCOMPARE(control(editor, "txtImporto01")->text(), QStringLiteral("3,50"));
}

void TestPriceListInNotes::damagedArchiveFillsWhatCanBeRead()
{
    PriceListWorld w;
    w.setNow(QDateTime(QDate(2016, 3, 9), QTime(10, 0)));
    // One sound record, followed by a damaged one built from the same layout.
    QByteArray bytes = PriceListWorld::item({{F::Descrizione, "Tenda"}, {F::Prezzo, "9,00"}}).bytes();
    QByteArray damaged = PriceListWorld::item({{F::Descrizione, "Coperta"}, {F::Giacenza, "x"}}).bytes();
    damaged[0] = char(255);                                      // a description length beyond its field
    damaged[57] = '\x01';                                        // a control byte in the price
    // Three runs of bytes follow: the sound record, the damaged record and the zero-filled half
    // record. The editor is expected to list two rows.
    bytes += damaged + QByteArray(TRecServizio::Size / 2, '\0'); // and half a record
    // Magazzino.pro is the archive file the editor reads, written straight into the world's
    // folder.
    w.folder.write(QStringLiteral("Magazzino.pro"), bytes);

    TfrmRicevute editor;
    openEditor(editor);
    auto* list = control<QListView>(editor, "lstRecords");
    QCOMPARE(list->model()->rowCount(), 2);
    // Only the sound record's position is pinned down; what the other row shows from the damaged
    // bytes is left open.
    QVERIFY(list->model()->index(1, 0).data().toString().startsWith(QStringLiteral("Tenda")));
}

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestPriceListInNotes)
#include "test_price_list_in_notes.moc"
