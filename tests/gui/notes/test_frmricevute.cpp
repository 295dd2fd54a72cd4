/*
 * Exercises the note editor through its widgets. An EditorWorld from the notes fixture opens a
 * year's archive; the tests fill fields, click commands or send keys, then read the fields, the
 * recorded messages and dialogs, the settings file and the raw archive bytes. A note is one
 * fixed-size TRecRicevuta record made of ShortTexts, each a length byte followed by that many
 * single-byte characters, so stored values are checked at their offsets. Dialogs are not run:
 * onDialog receives each modal window, and outcome() lists the dialogs opened, then the messages
 * shown. Price list items come from a Magazzino.pro archive of TRecServizio records, written
 * before the editor is opened.
 */
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmnumerazione.h"
#include "gui/notes/notesguide.h"
#include "gui/notes/priceitemdelegate.h"
#include "gui/widgets/screenparts.h"
#include "notesfixture.h"
#include "support/focusframe.h"
#include "support/guitestbase.h"

#include <QCalendarWidget>
#include <QHelpEvent>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolTip>

namespace {

// The two confirmations tell a first save, which appends a record, apart from a save of a note
// already in the archive, which rewrites it.
const QString kInserted = QStringLiteral("La scheda corrente \u00E8 stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The ShortText at `offset`: its length byte and characters.
QByteArray shortTextAt(const QByteArray& record, int offset)
{
    // The length byte is read as unsigned, so lengths up to 255 come out right; the byte and its
    // characters are returned together, so comparing with shortText() checks length and content at
    // once, while bytes past the length are ignored.
    const int length = quint8(record.at(offset));
    return record.mid(offset, length + 1);
}

QByteArray shortText(const QByteArray& latin1)
{
    // Builds the expected ShortText, a length byte and then the bytes: for "1" that is the byte 1
    // followed by the character '1'.
    return char(latin1.size()) + latin1;
}

} // namespace

class TestFrmRicevute : public GuiTestBase
{
    Q_OBJECT

private slots:
    void newNoteInEmptyYear();
    void saveWarnsForEachMissingFieldInOrder_data();
    void saveWarnsForEachMissingFieldInOrder();
    void savedNoteIsStoredAtTheRecordOffsets();
    void savingAStoredNoteRewritesItInPlace();
    void browsingShowsEveryField();
    void paidFlagOfAnotherValueLeavesTheBoxAsItWas();
    void duplicate();
    void numberingStartAndCount();
    void numberingDialogAppliesTheStart();
    void numberingDialogReportsAFailedWrite();
    void amountNormalisedOnLeaving_data();
    void amountNormalisedOnLeaving();
    void amountKeys();
    void totalOfFourteenTenths();
    void saveNormalisesTheAmountBeingTyped();
    void enterChain();
    void priceListBox();
    void addingItemsFillsTheFirstFreeLine();
    void dateFieldsAndCalendar();
    void archiveFailures();
    void tallScreenKeepsTheServiceLinesAtANormalHeight();
    void priceListShowsWholeLines();
    void everyCommandByKeyboard_data();
    void everyCommandByKeyboard();
    void toolbarByTabWithAFocusFrame();
    void closingStoresTheLaundryLines();
    void statusLineHints();
    void guideHasTwelveParagraphs();
    void printAndPreviewOpenTheirWindows();
    void dialogCommandsFollowTheirOpeners();
    void customerImportOpensTheSearchForNotes();
    void anyTextInAnyFieldIsSafe();
    void fieldsTakeAtMostTheirRecordCapacity_data();
    void fieldsTakeAtMostTheirRecordCapacity();
};

void TestFrmRicevute::newNoteInEmptyYear()
{
    // Built with false, the world opens the editor only at open(), after whatever settings and
    // archives a test prepares; panInfo already holds its prompt before that.
    EditorWorld world(QStringLiteral("2016"), false);
    QCOMPARE(world.field<QLabel>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Pronto per archiviare una nuova ricevuta..."));
    world.open();
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("1"));
    QCOMPARE(world.field(QStringLiteral("txtData"))->text(), QStringLiteral("09/03/2016"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("---"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QString());
    // The keyboard starts on the first customer line, since the laundry lines come filled from the
    // settings (see closingStoresTheLaundryLines).
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtCliRigo01")));
    QCOMPARE(world.editor.windowTitle(), QStringLiteral(" Brisella - Emissione note di tintoria anno 2016"));
    QVERIFY(world.folder.exists(QStringLiteral("2016.ric")));
    // Opening a year with no archive creates the file and shows no message.
    QVERIFY(world.shown.isEmpty());

    world.fillRequired();
    // fillRequired() sets every field the save insists on; this first save appends the note as
    // record 1, which lblPosizione then shows.
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kInserted}));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));

    // cmdNuovo clears the customer lines but keeps the laundry lines, and numbers the new note
    // after those stored: one note stored gives 2.
    world.click(QStringLiteral("cmdNuovo"));
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("2"));
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QString());
    QCOMPARE(world.field(QStringLiteral("txtLavRigo01"))->text(), QStringLiteral("Lavanderia Stella"));
}

void TestFrmRicevute::saveWarnsForEachMissingFieldInOrder_data()
{
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("filler");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("warning");

    // The save checks the fields in this order and stops at the first empty one, whose warning is
    // shown and which gets the keyboard.
    const QString prefix = QStringLiteral("Attenzione: per salvare la nota di tintoria \u00E8 necessario ");
    // For example, the txtLavRigo01 row empties that field and every later one; number and date
    // are still set, so the laundry warning is expected.
    const QStringList all{QStringLiteral("txtNumRic"),        QStringLiteral("txtData"),
                          QStringLiteral("txtLavRigo01"),     QStringLiteral("txtCliRigo01"),
                          QStringLiteral("txtDescrizione01"), QStringLiteral("txtDataRitiro"),
                          QStringLiteral("txtOraRitiro")};
    const QStringList warnings{QStringLiteral("indicare il numero progressivo assegnato al documento."),
                               QStringLiteral("indicare la data di emissione."),
                               QStringLiteral("indicare la denominazione della lavanderia."),
                               QStringLiteral("indicare il nome del cliente."),
                               QStringLiteral("compilare il primo campo della descrizione dei servizi forniti."),
                               QStringLiteral("indicare la data prevista per il ritiro dei capi da parte del cliente."),
                               QStringLiteral("indicare l'ora prevista per il ritiro dei capi da parte del cliente.")};
    // With every field from the i-th on emptied, the i-th is the one reported.
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all[i])) << all.mid(i) << QString() << all[i] << prefix + warnings[i];
    // Whitespace counts as empty: a customer line of spaces and a tab still draws the customer
    // warning.
    QTest::newRow("blanks count as empty") << QStringList{QStringLiteral("txtCliRigo01")} << QStringLiteral(" \t ")
                                           << "txtCliRigo01" << prefix + warnings[3];
}

void TestFrmRicevute::saveWarnsForEachMissingFieldInOrder()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, filler);
    QFETCH(QString, focused);
    QFETCH(QString, warning);

    // Each row starts from a note the save would accept, then changes only the listed fields.
    EditorWorld world;
    world.fillRequired();
    // The filler is empty for the ordered rows, so each listed field is cleared; the whitespace
    // row writes blanks instead.
    for (const QString& name : emptied)
        world.field(name)->setText(filler);
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, warning}}));
    QCOMPARE(world.editor.focusWidget(), world.field(focused));
    // A refused save writes nothing and leaves the note without a position.
    QCOMPARE(world.archive().size(), 0);
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QString());
}

void TestFrmRicevute::savedNoteIsStoredAtTheRecordOffsets()
{
    EditorWorld world;
    world.fillRequired();
    // Leading and trailing spaces are trimmed before storing, as the check of the second laundry
    // line shows.
    world.field(QStringLiteral("txtLavRigo02"))->setText(QStringLiteral("  Via Roma 1  "));
    world.field(QStringLiteral("txtCliRigo05"))->setText(QStringLiteral("Codice fiscale: RSSMRA80A01H501U"));
    // The euro sign typed here is stored as the single byte 0x80, as the third description's check
    // expects, so each character takes one byte.
    world.field(QStringLiteral("txtDescrizione03"))->setText(QStringLiteral("Giacca \u20AC"));
    world.field(QStringLiteral("txtDescrizione14"))->setText(QStringLiteral("Ultima"));
    QLineEdit* first = world.field(QStringLiteral("txtImporto01"));
    first->setFocus();
    // Moving the focus on leaves the first amount, which becomes 10,00; the third, still focused,
    // is normalised to 2,50 by the save itself.
    QTest::keyClicks(first, QStringLiteral("10"));
    QLineEdit* third = world.field(QStringLiteral("txtImporto03"));
    third->setFocus();
    QTest::keyClicks(third, QStringLiteral("2,5"));
    world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->setChecked(true);
    world.click(QStringLiteral("cmdSalva"));

    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kInserted}));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("12,50"));
    const QByteArray file = world.archive();
    // One note is exactly one record; each ShortText below takes its field's capacity plus a
    // length byte, capacities listed in fieldsTakeAtMostTheirRecordCapacity.
    QCOMPARE(file.size(), TRecRicevuta::Size);
    QCOMPARE(shortTextAt(file, 0), shortText("1"));
    // The number takes 20 characters plus its length byte, so the issue date starts at 21; 11
    // bytes later the pick-up date starts at 32, and 11 bytes after that the pick-up time at 43.
    QCOMPARE(shortTextAt(file, 21), shortText("09/03/2016"));
    QCOMPARE(shortTextAt(file, 32), shortText("12/03/2016"));
    QCOMPARE(shortTextAt(file, 43), shortText("17:30"));
    QCOMPARE(shortTextAt(file, 49), shortText("Lavanderia Stella"));
    QCOMPARE(shortTextAt(file, 170), shortText("Via Roma 1"));
    QCOMPARE(shortTextAt(file, 654), shortText("Mario Rossi"));
    QCOMPARE(shortTextAt(file, 1138), shortText("Codice fiscale: RSSMRA80A01H501U"));
    QCOMPARE(shortTextAt(file, 1259), shortText("Camicia"));
    QCOMPARE(shortTextAt(file, 1315), shortText("10,00"));
    // Unfilled lines are stored as ShortTexts of length zero.
    QCOMPARE(shortTextAt(file, 1328), shortText(""));
    QCOMPARE(shortTextAt(file, 1384), shortText(""));
    QCOMPARE(shortTextAt(file, 1397), shortText("Giacca \x80"));
    QCOMPARE(shortTextAt(file, 1453), shortText("2,50"));
    QCOMPARE(shortTextAt(file, 2156), shortText("Ultima"));
    QCOMPARE(shortTextAt(file, 2212), shortText(""));
    // The total follows the last amount at 2212 + 13 = 2225 and has the 16 bytes up to 2241, where
    // the paid flag is stored as a three-byte ShortText.
    QCOMPARE(shortTextAt(file, 2225), shortText("12,50"));
    // These are the bytes stored for a ticked chkDaSaldare; savingAStoredNoteRewritesItInPlace
    // shows the same field change with the box.
    QCOMPARE(file.mid(2241, 3), QByteArray("\x02\x53\xEC"));
}

void TestFrmRicevute::savingAStoredNoteRewritesItInPlace()
{
    EditorWorld world;
    // With three notes stored and the editor on a new note, cmdUltimo and then cmdIndietro reach
    // record 2.
    world.storeNotes(QStringLiteral("2016"), 3);
    const QByteArray before = world.archive();
    world.click(QStringLiteral("cmdUltimo"));
    world.click(QStringLiteral("cmdIndietro"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    world.field(QStringLiteral("txtDataRitiro"))->setText(QStringLiteral("20/02/2016"));
    world.field(QStringLiteral("txtOraRitiro"))->setText(QStringLiteral("9:00"));
    world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->setChecked(true);
    // Saving a note that has a position rewrites it where it lies and confirms with kSaved instead
    // of appending.
    world.click(QStringLiteral("cmdSalva"));

    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kSaved}));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
    const QByteArray after = world.archive();
    QCOMPARE(after.size(), before.size());
    // Records lie one after another at multiples of R, so only bytes R to 2R may differ: the first
    // record and everything from the third on must match.
    const int R = TRecRicevuta::Size;
    QCOMPARE(after.left(R), before.left(R));
    QCOMPARE(after.mid(2 * R), before.mid(2 * R));
    // Within record 2 the paid flag at 2241 changed with the ticked box, and the pick-up time at
    // 43 holds the new, shorter value.
    QCOMPARE(after.mid(R + 2241, 3), QByteArray("\x02\x53\xEC"));
    QCOMPARE(before.mid(R + 2241, 3), QByteArray("\x02\x4E\x6F"));
    QCOMPARE(shortTextAt(after.mid(R, R), 43), shortText("9:00"));
}

void TestFrmRicevute::browsingShowsEveryField()
{
    EditorWorld world;
    // Browsing an empty archive only informs; the editor stays on its new note.
    world.click(QStringLiteral("cmdPrimo"));
    QCOMPARE(world.lastShown(),
             (Shown{Messages::Kind::Information, QStringLiteral("L'archivio non contiene nessuna scheda.")}));

    // kYes stores the notes as paid, so showing the first one ticks the box.
    world.storeNotes(QStringLiteral("2016"), 3, kYes);
    // This unsaved edit of the new note is dropped without a message when browsing moves to a
    // stored note.
    world.field(QStringLiteral("txtLavRigo01"))->setText(QStringLiteral("Altra lavanderia"));
    world.click(QStringLiteral("cmdIndietro")); // from a new note to the first one
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("1"));
    QCOMPARE(world.field(QStringLiteral("txtLavRigo01"))->text(), QStringLiteral("Lavanderia Stella"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("1,00"));
    QVERIFY(world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->isChecked());

    world.click(QStringLiteral("cmdAvanti"));
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QStringLiteral("Cliente 2"));
    world.click(QStringLiteral("cmdUltimo"));
    QCOMPARE(world.field(QStringLiteral("txtImporto01"))->text(), QStringLiteral("3,00"));
    world.click(QStringLiteral("cmdAvanti")); // on the last note: nothing happens
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("3"));
    // Still one message, the one about the empty archive: stepping past the last note is silent.
    QCOMPARE(world.shown.size(), 1);

    // Lists hand a note over with its position.
    world.editor.showNote(2, NotesWorld::noteRecord(2));
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("2"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("2"));
}

void TestFrmRicevute::paidFlagOfAnotherValueLeavesTheBoxAsItWas()
{
    EditorWorld world;
    // The first note stores a paid value that is neither kYes nor kNo; the second stores kNo.
    world.storeNotes(QStringLiteral("2016"), 1, QStringLiteral("Ni"));
    world.storeNotes(QStringLiteral("2016"), 1, kNo);
    auto* paid = world.field<QCheckBox>(QStringLiteral("chkDaSaldare"));
    paid->setChecked(true);
    world.click(QStringLiteral("cmdPrimo"));
    // Showing a note whose flag is neither value leaves the box as it was: checked here, and still
    // unchecked after the kNo note cleared it.
    QVERIFY(paid->isChecked());
    world.click(QStringLiteral("cmdAvanti"));
    QVERIFY(!paid->isChecked());
    world.click(QStringLiteral("cmdIndietro"));
    QVERIFY(!paid->isChecked());
}

void TestFrmRicevute::duplicate()
{
    const QString refused = QStringLiteral("Attenzione: la duplicazione di una nota di tintoria pu\u00F2 avvenire "
                                           "soltanto dopo che questa \u00E8 stata inserita in archivio.");
    EditorWorld world;
    world.field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Mario Rossi"));
    // Duplicating a note not yet saved is refused, and nothing changes, the number and customer
    // line included.
    world.click(QStringLiteral("cmdDuplica"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning, refused}}));
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("1"));
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QStringLiteral("Mario Rossi"));

    world.storeNotes(QStringLiteral("2016"), 2, kYes);
    world.click(QStringLiteral("cmdUltimo"));
    // The copy keeps every field of the stored note except the number, which is emptied, the issue
    // date, set to today, and the position, so the next save appends a record instead of rewriting
    // one.
    world.click(QStringLiteral("cmdDuplica"));
    QCOMPARE(world.lastShown(),
             (Shown{Messages::Kind::Information,
                    QStringLiteral("E' ora possibile apportare le proprie modifiche alla nota di tintoria corrente."
                                   "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio.")}));
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QString());
    QCOMPARE(world.field(QStringLiteral("txtData"))->text(), QStringLiteral("09/03/2016"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QString());
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QStringLiteral("Cliente 2"));
    QVERIFY(world.field<QCheckBox>(QStringLiteral("chkDaSaldare"))->isChecked());
    // The keyboard goes to the emptied number, the one field the copy needs before it can be
    // saved.
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtNumRic")));

    // The copy has no number: it cannot be stored without one.
    const QByteArray before = world.archive();
    world.field(QStringLiteral("txtDataRitiro"))->setText(QStringLiteral("12/03/2016"));
    world.field(QStringLiteral("txtOraRitiro"))->setText(QStringLiteral("10:00"));
    // The pick-up date and time are filled by hand, so the number is the only field the save can
    // refuse over.
    world.click(QStringLiteral("cmdSalva"));
    QVERIFY(world.lastShown().text.contains(QStringLiteral("numero progressivo")));
    QCOMPARE(world.archive(), before);

    QTest::keyClicks(world.field(QStringLiteral("txtNumRic")), QStringLiteral("3"));
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kInserted}));
    // Two stored notes plus the copy make three records.
    QCOMPARE(world.archive().size(), 3 * TRecRicevuta::Size);
}

void TestFrmRicevute::numberingStartAndCount()
{
    EditorWorld world(QStringLiteral("2016"), false);
    // The start is read from the Numerazione Note section of Lavanderia.ini; with 5 notes stored
    // the proposed number is 100 + 5 = 105.
    world.folder.write(QStringLiteral("Lavanderia.ini"), "[Numerazione Note]\r\nInizio=100\r\n");
    world.storeNotes(QStringLiteral("2016"), 5);
    world.open();
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("105"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblInizio"))->text(), QStringLiteral("100"));

    // A start that is not a whole number: the note is cleared but gets neither number nor date.
    world.folder.write(QStringLiteral("Lavanderia.ini"), "[Numerazione Note]\r\nInizio=1,5\r\n");
    world.field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Mario Rossi"));
    world.click(QStringLiteral("cmdNuovo"));
    // A start that cannot be read is reported as an error, with the shared archive failure text.
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Error, kArchiveFailureMessage}));
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QString());
    // The last note's number is gone too, so no save can store the new note under it.
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QString());
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QString());
}

void TestFrmRicevute::numberingDialogAppliesTheStart()
{
    EditorWorld world;
    world.storeNotes(QStringLiteral("2016"), 3);
    QString title;
    QString shownStart;
    QString focusAfterEnter;
    bool wideEnough = false;
    // The handler acts in place of the user: it reads the dialog, types into it, presses Applica
    // and returns the result the dialog set.
    world.onDialog = [&](QDialog* dialog) {
        auto* numbering = qobject_cast<TfrmNumerazione*>(dialog);
        title = numbering->windowTitle();
        numbering->show();
        // Wide enough for the whole caption in the title bar.
        wideEnough = numbering->width() >= titleBarWidth(title);
        shownStart = numbering->findChild<QLineEdit*>("txtInizio")->text();
        // The start shown is selected: typing replaces it.
        QTest::keyClicks(numbering->findChild<QLineEdit*>("txtInizio"), QStringLiteral("5"));
        QTest::keyClick(numbering->findChild<QLineEdit*>("txtInizio"), Qt::Key_Up); // discarded, like the letter
        // Of "5", Up and "x0" only the digits stay, so the field ends as 50.
        QTest::keyClicks(numbering->findChild<QLineEdit*>("txtInizio"), QStringLiteral("x0"));
        // Return in the start field moves the keyboard to btnApplica instead of applying.
        QTest::keyClick(numbering->findChild<QLineEdit*>("txtInizio"), Qt::Key_Return);
        focusAfterEnter = numbering->focusWidget()->objectName();
        numbering->findChild<QPushButton*>("btnApplica")->click();
        return numbering->result();
    };
    world.click(QStringLiteral("impNumerazione"));
    QCOMPARE(world.dialogsOpened, QList<QString>{QStringLiteral("TfrmNumerazione")});
    QCOMPARE(title, QStringLiteral(" Impostazione inizio numerazione documenti"));
    QVERIFY(wideEnough);
    QCOMPARE(shownStart, QStringLiteral("1"));
    QCOMPARE(focusAfterEnter, QStringLiteral("btnApplica"));
    // Applica writes the start to the settings file as Inizio=50.
    QVERIFY(world.folder.read(QStringLiteral("Lavanderia.ini")).contains("Inizio=50"));
    // The number already proposed stays; the next new note uses the start.
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("1"));
    world.click(QStringLiteral("cmdNuovo"));
    // The next new note takes the start plus the notes stored: 50 + 3 = 53.
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("53"));

    // Emptied, the field shows 1 again once left; leading zeros go.
    QString afterEmptying;
    world.onDialog = [&](QDialog* dialog) {
        auto* numbering = qobject_cast<TfrmNumerazione*>(dialog);
        numbering->show();
        QApplication::setActiveWindow(numbering);
        shownStart = numbering->findChild<QLineEdit*>("txtInizio")->text();
        numbering->findChild<QLineEdit*>("txtInizio")->clear();
        numbering->findChild<QPushButton*>("btnAnnulla")->setFocus();
        afterEmptying = numbering->findChild<QLineEdit*>("txtInizio")->text();
        numbering->findChild<QLineEdit*>("txtInizio")->setText(QStringLiteral("007"));
        numbering->findChild<QPushButton*>("btnApplica")->click();
        return numbering->result();
    };
    world.click(QStringLiteral("impNumerazione"));
    QCOMPARE(shownStart, QStringLiteral("50"));
    QCOMPARE(afterEmptying, QStringLiteral("1"));
    QVERIFY(world.folder.read(QStringLiteral("Lavanderia.ini")).contains("Inizio=7"));
}

void TestFrmRicevute::numberingDialogReportsAFailedWrite()
{
    EditorWorld world;
    if (world.folder.onServer())
        QSKIP("a settings file that cannot be written is a matter of files");
    // A directory named Lavanderia.ini makes writing the settings fail.
    QVERIFY(QDir().mkdir(world.folder.file(QStringLiteral("Lavanderia.ini"))));
    bool stayedOpen = false;
    world.onDialog = [&](QDialog* dialog) {
        auto* numbering = qobject_cast<TfrmNumerazione*>(dialog);
        numbering->show();
        numbering->findChild<QLineEdit*>("txtInizio")->setText(QStringLiteral("20"));
        numbering->findChild<QPushButton*>("btnApplica")->click();
        // A failed write keeps the dialog open and not accepted, with result 0.
        stayedOpen = numbering->isVisible() && numbering->result() == 0;
        return 0;
    };
    world.click(QStringLiteral("impNumerazione"));
    QVERIFY(stayedOpen);
    // The error message names the settings file by its full path.
    QCOMPARE(world.shown,
             (QList<Shown>{{Messages::Kind::Error, QStringLiteral("Unable to write to ") +
                                                       world.folder.file(QStringLiteral("Lavanderia.ini"))}}));
}

void TestFrmRicevute::amountNormalisedOnLeaving_data()
{
    // Each row gives the text in the first amount when Tab leaves it, and what the field holds
    // afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    // Two decimals are kept: 2,675 is left as 2,67.
    QTest::newRow("2,675") << QStringLiteral("2,675") << "2,67";
    QTest::newRow("12") << QStringLiteral("12") << "12,00";
    // Leading zeros go and a missing decimal is padded: 007,1 becomes 7,10, and a bare ,5 gets its
    // leading 0.
    QTest::newRow("007,1") << QStringLiteral("007,1") << "7,10";
    QTest::newRow(",5") << QStringLiteral(",5") << "0,50";
    // Text that is not an amount, such as a dot separator or a doubled comma, becomes 0,00 instead
    // of being kept.
    QTest::newRow("pasted 1.5") << QStringLiteral("1.5") << "0,00";
    QTest::newRow("pasted 3,,4") << QStringLiteral("3,,4") << "0,00";
    // Whitespace alone empties the field instead of giving 0,00.
    QTest::newRow("blanks") << QStringLiteral("   ") << "";
}

void TestFrmRicevute::amountNormalisedOnLeaving()
{
    QFETCH(QString, text);
    QFETCH(QString, left);
    EditorWorld world;
    QLineEdit* amount = world.field(QStringLiteral("txtImporto01"));
    amount->setFocus();
    amount->setText(text);
    QTest::keyClick(amount, Qt::Key_Tab);
    QCOMPARE(amount->text(), left);
    // Tab from an amount goes on to the next line's description.
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtDescrizione02")));
}

void TestFrmRicevute::amountKeys()
{
    EditorWorld world;
    QLineEdit* amount = world.field(QStringLiteral("txtImporto02"));
    auto* total = world.field<QLabel>(QStringLiteral("txtTotale"));
    amount->setFocus();
    // Only digits and the comma get through typing: the letter, the dot, the minus and the space
    // are dropped.
    QTest::keyClicks(amount, QStringLiteral("1a2.-, 5"));
    QCOMPARE(amount->text(), QStringLiteral("12,5"));

    // Any key, even a discarded one, makes the total stale.
    const QList<std::function<void()>> keys{
        [&] { QTest::keyClick(amount, Qt::Key_A); },
        [&] { QTest::keyClick(amount, Qt::Key_Up); },
        [&] { QTest::keyClick(amount, Qt::Key_Left); },
        [&] { QTest::keyClick(amount, Qt::Key_7); },
    };
    // Each round recomputes the total first and then presses one key; even A and Up, which leave
    // the text as it is, turn the total back to ---.
    for (const auto& press : keys) {
        world.click(QStringLiteral("btnTotale"));
        QCOMPARE(total->text(), QStringLiteral("12,50"));
        amount->setFocus();
        press();
        QCOMPARE(total->text(), QStringLiteral("---"));
    }
    // Pressing the total button left the field, which became 12,50 before Left and 7 took effect.
    QCOMPARE(amount->text(), QStringLiteral("12,570"));
    amount->setText(QStringLiteral("12,"));
    QTest::keyClicks(amount, QStringLiteral("9"));
    // Backspace removes the 9 typed after the comma, leaving 12,; Return then completes it to
    // 12,00 and moves to the next line's description.
    QTest::keyClick(amount, Qt::Key_Backspace);
    QCOMPARE(amount->text(), QStringLiteral("12,"));
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(amount->text(), QStringLiteral("12,00"));
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtDescrizione03")));
}

void TestFrmRicevute::totalOfFourteenTenths()
{
    EditorWorld world;
    for (int k = 1; k <= 14; ++k)
        world.field(QStringLiteral("txtImporto%1").arg(k, 2, 10, QLatin1Char('0')))->setText(QStringLiteral("0,10"));
    // Fourteen lines of 0,10 must make 1,40, with all 14 amount fields counted, the last one
    // included.
    world.click(QStringLiteral("btnTotale"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("1,40"));

    // One unreadable amount turns the whole total into 0,00, not just that line's share.
    world.field(QStringLiteral("txtImporto05"))->setText(QStringLiteral("1.5"));
    world.click(QStringLiteral("btnTotale"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("0,00"));
    // Computing the total leaves the unreadable amount as it was typed.
    QCOMPARE(world.field(QStringLiteral("txtImporto05"))->text(), QStringLiteral("1.5"));
}

void TestFrmRicevute::saveNormalisesTheAmountBeingTyped()
{
    EditorWorld world;
    world.fillRequired();
    QLineEdit* amount = world.field(QStringLiteral("txtImporto01"));
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("12,5"));
    // Saving while the amount still has focus normalises it first, so the line at 1315 and the
    // total at 2225 both store 12,50.
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(amount->text(), QStringLiteral("12,50"));
    QCOMPARE(shortTextAt(world.archive(), 1315), shortText("12,50"));
    QCOMPARE(shortTextAt(world.archive(), 2225), shortText("12,50"));
}

void TestFrmRicevute::enterChain()
{
    EditorWorld world;
    // Puts the keyboard on a field, presses Return and reports which field took it.
    auto enterIn = [&](const QString& name) {
        QLineEdit* from = world.field(name);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        return world.editor.focusWidget()->objectName();
    };
    // Return follows its own path through the note, not Tab's: number to date, last laundry line
    // to first customer line, last customer line to pick-up date, time to first description, each
    // description to its amount, each amount to the next description, and the last amount back to
    // the first laundry line.
    QCOMPARE(enterIn(QStringLiteral("txtNumRic")), QStringLiteral("txtData"));
    QCOMPARE(enterIn(QStringLiteral("txtLavRigo05")), QStringLiteral("txtCliRigo01"));
    QCOMPARE(enterIn(QStringLiteral("txtCliRigo05")), QStringLiteral("txtDataRitiro"));
    QCOMPARE(enterIn(QStringLiteral("txtOraRitiro")), QStringLiteral("txtDescrizione01"));
    QCOMPARE(enterIn(QStringLiteral("txtDescrizione07")), QStringLiteral("txtImporto07"));
    QCOMPARE(enterIn(QStringLiteral("txtImporto13")), QStringLiteral("txtDescrizione14"));
    QCOMPARE(enterIn(QStringLiteral("txtImporto14")), QStringLiteral("txtLavRigo01"));
    // None of these Returns opened a dialog.
    QVERIFY(world.dialogsOpened.isEmpty());

    // Tab follows the layout: laundry and customer lines, pick-up date and time, number and date, the
    // service lines, then the total, the paid box, the price list and its button.
    QStringList expected;
    for (const QString& block : {QStringLiteral("txtLavRigo%1"), QStringLiteral("txtCliRigo%1")}) {
        for (int i = 1; i <= 5; ++i)
            expected << block.arg(i, 2, 10, QLatin1Char('0'));
    }
    expected << "txtDataRitiro"
             << "txtOraRitiro"
             << "txtNumRic"
             << "txtData";
    for (int k = 1; k <= 14; ++k) {
        expected << QStringLiteral("txtDescrizione%1").arg(k, 2, 10, QLatin1Char('0'))
                 << QStringLiteral("txtImporto%1").arg(k, 2, 10, QLatin1Char('0'));
    }
    expected << "btnTotale"
             << "chkDaSaldare"
             << "lstRecords"
             << "btnAggiungiVoce";
    // The walk starts on the first laundry line, so it needs one Tab fewer than the list is long.
    world.field(QStringLiteral("txtLavRigo01"))->setFocus();
    QStringList visited{world.editor.focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(world.editor.focusWidget(), Qt::Key_Tab);
        visited << world.editor.focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
    // Tabbing across the date fields opens no calendar.
    QVERIFY(world.dialogsOpened.isEmpty());
}

void TestFrmRicevute::priceListBox()
{
    EditorWorld world(QStringLiteral("2016"), false);
    // The price list archive is written before open(), so the editor reads these items when it is
    // shown.
    TArchivio archive(world.folder.file(QStringLiteral("Magazzino.pro")), TRecServizio::Size);
    archive.OpenOrCreate();
    // Three items: one with no description, which the list leaves out, and one whose description
    // runs past the list's 40 columns.
    for (const auto& [description, price] : QList<QPair<QString, QString>>{
             {QStringLiteral("Camicia"), QStringLiteral("3,50")},
             {QString(), QStringLiteral("1,00")},
             {QStringLiteral("Abito da sera in seta con ricami a mano e fodera"), QStringLiteral("18,00")}}) {
        TRecServizio item;
        item.setText(TRecServizio::Descrizione, description);
        item.setText(TRecServizio::Prezzo, price);
        archive.Append(item.bytes());
    }
    archive.Close();
    world.open();

    auto* list = world.field<QListView>(QStringLiteral("lstRecords"));
    // Three items give two rows. Row 0 is the long item and row 1 the first one appended, so rows
    // do not follow the append order.
    QCOMPARE(list->model()->rowCount(), 2);
    // Each row is the description padded to 40 columns, two spaces, the euro sign, a space and the
    // price padded to 12, in a fixed-pitch font so that the prices line up.
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Camicia").leftJustified(40) +
                                                               QStringLiteral("  \u20AC ") +
                                                               QStringLiteral("3,50").leftJustified(12));
    QCOMPARE(list->font().family(), QStringLiteral("Courier New"));
    // No row is selected on opening, which the first Aggiungi press below relies on.
    QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());

    // The line's tooltip gives its description and its price.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QHelpEvent tip(QEvent::ToolTip, first.center(), list->viewport()->mapToGlobal(first.center()));
    QCoreApplication::sendEvent(list->viewport(), &tip);
    // The tooltip gives the description cut to 40 characters and the price without padding.
    QCOMPARE(QToolTip::text(), QStringLiteral("Abito da sera in seta con ricami a mano  \u20AC 18,00"));

    world.click(QStringLiteral("btnAggiungiVoce"));
    QCOMPARE(world.shown,
             (QList<Shown>{{Messages::Kind::Warning,
                            QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di premere il "
                                           "pulsante Aggiungi voce selezionata a nota.")}}));

    list->setCurrentIndex(list->model()->index(1, 0));
    // The chosen item fills the first service line with its description and price.
    world.click(QStringLiteral("btnAggiungiVoce"));
    QCOMPARE(world.field(QStringLiteral("txtDescrizione01"))->text(), QStringLiteral("Camicia"));
    QCOMPARE(world.field(QStringLiteral("txtImporto01"))->text(), QStringLiteral("3,50"));

    // The box follows the price list each time the editor is shown, and is emptied when it closes.
    world.editor.close();
    // Closing empties the model; with the archive removed, reopening shows an empty list instead
    // of the old rows.
    QCOMPARE(list->model()->rowCount(), 0);
    world.folder.remove(QStringLiteral("Magazzino.pro"));
    world.open();
    QCOMPARE(list->model()->rowCount(), 0);
}

void TestFrmRicevute::addingItemsFillsTheFirstFreeLine()
{
    EditorWorld world(QStringLiteral("2016"), false);
    TArchivio archive(world.folder.file(QStringLiteral("Magazzino.pro")), TRecServizio::Size);
    archive.OpenOrCreate();
    TRecServizio item;
    // The description is longer than 40 characters, and the note line receives only the first 40.
    item.setText(TRecServizio::Descrizione, QStringLiteral("Piumone matrimoniale con trattamento antiacaro"));
    // A price written without decimals stays 25 on the note: adding an item does not normalise it.
    item.setText(TRecServizio::Prezzo, QStringLiteral("25"));
    archive.Append(item.bytes());
    archive.Close();
    world.open();
    auto* list = world.field<QListView>(QStringLiteral("lstRecords"));
    list->setCurrentIndex(list->model()->index(0, 0));
    auto* total = world.field<QLabel>(QStringLiteral("txtTotale"));

    world.field(QStringLiteral("txtDescrizione01"))->setText(QStringLiteral("Camicia"));
    world.field(QStringLiteral("txtDescrizione02"))->setText(QStringLiteral("Giacca"));
    world.field(QStringLiteral("txtImporto03"))->setText(QStringLiteral("4,00"));
    world.click(QStringLiteral("btnTotale"));
    world.click(QStringLiteral("btnAggiungiVoce"));
    // Adding an item makes the computed total stale.
    QCOMPARE(total->text(), QStringLiteral("---"));
    QCOMPARE(world.field(QStringLiteral("txtDescrizione03"))->text(), QString());
    QCOMPARE(world.field(QStringLiteral("txtDescrizione04"))->text(),
             QStringLiteral("Piumone matrimoniale con trattamento ant"));
    QCOMPARE(world.field(QStringLiteral("txtImporto04"))->text(), QStringLiteral("25"));
    // lblTemp is left holding the chosen row's full display text.
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblTemp"))->text(), list->model()->index(0, 0).data().toString());

    for (int k = 5; k <= 14; ++k)
        world.field(QStringLiteral("txtDescrizione%1").arg(k, 2, 10, QLatin1Char('0')))->setText(QStringLiteral("x"));
    // With all 14 lines taken, Aggiungi adds nothing and shows no message, yet it still marks the
    // total stale.
    world.click(QStringLiteral("btnTotale"));
    world.click(QStringLiteral("btnAggiungiVoce"));
    QCOMPARE(total->text(), QStringLiteral("---"));
    QCOMPARE(world.field(QStringLiteral("txtImporto14"))->text(), QString());
    QVERIFY(world.shown.isEmpty());
}

void TestFrmRicevute::dateFieldsAndCalendar()
{
    EditorWorld world;
    QString marker;
    QDate picked(2016, 3, 15);
    // The handler picks no date and returns -1 or -2 when the title or the calendar's starting day
    // is wrong, so the date checks below fail.
    world.onDialog = [&](QDialog* dialog) {
        auto* calendar = qobject_cast<TfrmCalendario*>(dialog);
        // lblMemory tells the calendar which field the date is for: ricevute_data_ritiro for the
        // pick-up date, ricevute_data for the issue date.
        marker = calendar->findChild<QLabel*>("lblMemory")->text();
        if (calendar->windowTitle() != QStringLiteral(" Importazione data"))
            return -1;
        if (calendar->findChild<QCalendarWidget*>("calAppuntamenti")->selectedDate() != kToday)
            return -2;
        calendar->findChild<QCalendarWidget*>("calAppuntamenti")->setSelectedDate(picked);
        calendar->findChild<QPushButton*>("btnImportaData")->click();
        return calendar->result();
    };
    QLineEdit* pickUp = world.field(QStringLiteral("txtDataRitiro"));
    // The date fields take no typing; Return, Space or another key opens the calendar instead.
    QVERIFY(pickUp->isReadOnly());
    pickUp->setFocus();
    QTest::keyClick(pickUp, Qt::Key_Return);
    QCOMPARE(marker, QStringLiteral("ricevute_data_ritiro"));
    QCOMPARE(pickUp->text(), QStringLiteral("15/03/2016"));
    // The keyboard moves on to the pick-up time, so the next Enter or typed text goes there.
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtOraRitiro")));
    // Backspace clears the field without a dialog; X, like any other key, opens the calendar
    // again, which fills in the picked date once more.
    QTest::keyClick(pickUp, Qt::Key_Backspace);
    QCOMPARE(pickUp->text(), QString());
    QTest::keyClick(pickUp, Qt::Key_X);
    QCOMPARE(pickUp->text(), QStringLiteral("15/03/2016"));

    QLineEdit* issued = world.field(QStringLiteral("txtData"));
    issued->setFocus();
    // Delete clears the issue date in the same way.
    QTest::keyClick(issued, Qt::Key_Delete);
    QCOMPARE(issued->text(), QString());
    picked = QDate(2015, 12, 31);
    QTest::keyClick(issued, Qt::Key_Space);
    QCOMPARE(marker, QStringLiteral("ricevute_data"));
    QCOMPARE(issued->text(), QStringLiteral("31/12/2015"));
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtDescrizione01")));
    // impData puts today's date straight in, without a calendar.
    world.click(QStringLiteral("impData"));
    QCOMPARE(issued->text(), QStringLiteral("09/03/2016"));

    world.click(QStringLiteral("impDataRitiro"));
    QCOMPARE(marker, QStringLiteral("ricevute_data_ritiro"));
    // Four calendars so far, from Return, X, Space and impDataRitiro; impData opened none.
    QCOMPARE(world.dialogsOpened.size(), 4);

    // Annulla and an unknown marker change nothing.
    const QString pickUpBefore = pickUp->text();
    bool stayedOpen = false;
    world.onDialog = [&](QDialog* dialog) {
        auto* calendar = qobject_cast<TfrmCalendario*>(dialog);
        calendar->show();
        // Under an unknown marker Importa does nothing and the dialog stays open; Annulla then
        // closes it without a date.
        calendar->findChild<QLabel*>("lblMemory")->setText(QStringLiteral("altro"));
        calendar->findChild<QPushButton*>("btnImportaData")->click();
        stayedOpen = calendar->isVisible();
        calendar->findChild<QPushButton*>("btnAnnulla")->click();
        return calendar->result();
    };
    pickUp->setFocus();
    world.click(QStringLiteral("impDataRitiro"));
    QVERIFY(stayedOpen);
    QCOMPARE(pickUp->text(), pickUpBefore);
    // After a cancelled pick the keyboard stays on the pick-up date instead of moving on.
    QCOMPARE(world.editor.focusWidget(), pickUp);
    QCOMPARE(issued->text(), QStringLiteral("09/03/2016"));
}

// At 1920x1080 the service lines grow into the height the window has, instead of leaving it empty below.
void TestFrmRicevute::tallScreenKeepsTheServiceLinesAtANormalHeight()
{
    EditorWorld world;
    // Leaving the maximised state lets resize() set the window's size.
    world.editor.setWindowState(Qt::WindowNoState);
    QLineEdit* line = world.field(QStringLiteral("txtDescrizione14"));
    QWidget* total = world.editor.findChild<QWidget*>(QStringLiteral("btnTotale"));
    QWidget* sheet = world.editor.findChild<QWidget*>(QStringLiteral("sheet"));
    QVERIFY(total && sheet);
    for (const QSize& screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        world.editor.resize(screen);
        // Lets the layouts settle before anything is measured.
        QCoreApplication::processEvents();
        QVERIFY2(line->height() >= 22 && line->height() <= 26, qPrintable(QString::number(line->height())));
        // The total stays at the foot of the sheet.
        const int below = sheet->height() - total->mapTo(sheet, QPoint(0, total->height())).y();
        QVERIFY2(below < 80, qPrintable(QString::number(below)));
    }
}

// The price list shows every line whole, description, euro sign and price: wide enough for it where the
// note can spare the room, scrolling sideways where it cannot. Enter adds the chosen line.
void TestFrmRicevute::priceListShowsWholeLines()
{
    EditorWorld world(QStringLiteral("2016"), false);
    TArchivio archive(world.folder.file(QStringLiteral("Magazzino.pro")), TRecServizio::Size);
    archive.OpenOrCreate();
    // Two long descriptions with a price that fills ten of its twelve columns make the widest rows
    // the list must show.
    for (const QString& fabric : {QStringLiteral("seta"), QStringLiteral("lana")}) {
        TRecServizio item;
        item.setText(TRecServizio::Descrizione, QStringLiteral("Trattamento antimacchia speciale per capi ") + fabric);
        item.setText(TRecServizio::Prezzo, QStringLiteral("1234567,50"));
        archive.Append(item.bytes());
    }
    archive.Close();
    world.open();
    world.editor.setWindowState(Qt::WindowNoState);
    auto* list = world.field<QListView>(QStringLiteral("lstRecords"));
    // lineWidth is the width a whole row needs in the list's font, and the delegate's size hint
    // must match it.
    const int wholeLine = PriceItemDelegate::lineWidth(list->font());
    QCOMPARE(list->sizeHintForIndex(list->model()->index(0, 0)).width(), wholeLine);

    world.editor.resize(1920, 1080);
    QCoreApplication::processEvents();
    // At the larger size the list has room for a whole row.
    QVERIFY2(list->viewport()->width() >= wholeLine, qPrintable(QString::number(list->viewport()->width())));
    world.editor.resize(1366, 768);
    QCoreApplication::processEvents();
    // At the smaller size either the row still fits or the list can scroll sideways to reach its
    // end.
    QVERIFY(list->viewport()->width() >= wholeLine || list->horizontalScrollBar()->maximum() > 0);

    list->setFocus();
    list->setCurrentIndex(list->model()->index(1, 0));
    // Return on the current row adds it as the Aggiungi button does: the description cut to 40
    // characters, the price as stored.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(world.field(QStringLiteral("txtDescrizione01"))->text(),
             QStringLiteral("Trattamento antimacchia speciale per cap"));
    QCOMPARE(world.field(QStringLiteral("txtImporto01"))->text(), QStringLiteral("1234567,50"));
}

void TestFrmRicevute::everyCommandByKeyboard_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QStringList>("outcome"); // dialogs opened, then messages shown
    const QString empty = QStringLiteral("L'archivio non contiene nessuna scheda.");
    // Ctrl+S warns about the customer: the laundry line is filled below, and a new note already
    // has its number and date.
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S)
                            << QStringList{QStringLiteral("Attenzione: per salvare la nota di tintoria è "
                                                          "necessario indicare il nome del cliente.")};
    QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D)
                            << QStringList{QStringLiteral("Attenzione: la duplicazione di una nota di tintoria "
                                                          "può avvenire soltanto dopo che questa è stata "
                                                          "inserita in archivio.")};
    // The print and preview keys open their windows even for an incomplete note.
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << QStringList{"TfrmStampaRicevuta"};
    QTest::newRow("Ctrl+Shift+P") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)
                                  << QStringList{"TfrmAnteprimaRicevuta"};
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << QStringList{"TfrmGuida"};
    // Each browsing key on the empty archive gives the same message.
    QTest::newRow("Alt+Home") << QKeySequence(Qt::ALT | Qt::Key_Home) << QStringList{empty};
    QTest::newRow("Alt+PgUp") << QKeySequence(Qt::ALT | Qt::Key_PageUp) << QStringList{empty};
    QTest::newRow("Alt+PgDown") << QKeySequence(Qt::ALT | Qt::Key_PageDown) << QStringList{empty};
    QTest::newRow("Alt+End") << QKeySequence(Qt::ALT | Qt::Key_End) << QStringList{empty};
    QTest::newRow("Alt+C") << QKeySequence(Qt::ALT | Qt::Key_C) << QStringList{"TfrmTrovaClienti"};
    QTest::newRow("Alt+R") << QKeySequence(Qt::ALT | Qt::Key_R) << QStringList{"TfrmCalendario"};
    QTest::newRow("Alt+N") << QKeySequence(Qt::ALT | Qt::Key_N) << QStringList{"TfrmNumerazione"};
    QTest::newRow("Alt+A") << QKeySequence(Qt::ALT | Qt::Key_A)
                           << QStringList{QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di "
                                                         "premere il pulsante Aggiungi voce selezionata a nota.")};
    // Commands whose screens are not wired in stay out of the toolbar, and their keys do nothing.
    QTest::newRow("Ctrl+F without the search") << QKeySequence(Qt::CTRL | Qt::Key_F) << QStringList{};
    QTest::newRow("Ctrl+R without the list") << QKeySequence(Qt::CTRL | Qt::Key_R) << QStringList{};
}

// Every command runs by its keys from the field being typed in, which keeps the focus.
void TestFrmRicevute::everyCommandByKeyboard()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QStringList, outcome);
    EditorWorld world;
    world.field(QStringLiteral("txtLavRigo01"))->setText(QStringLiteral("Lavanderia Stella"));
    QLineEdit* typing = world.field(QStringLiteral("txtCliRigo02"));
    typing->setFocus();
    // The key goes to the customer line being typed in, so each shortcut must reach the editor
    // from inside a text field.
    QTest::keyClick(typing, keys[0].key(), keys[0].keyboardModifiers());
    QCOMPARE(world.outcome(), outcome);

    // The small commands without a window change the note at once.
    world.field(QStringLiteral("txtData"))->clear();
    world.field(QStringLiteral("txtImporto03"))->setText(QStringLiteral("2,5"));
    typing->setFocus();
    // Alt+O sets the issue date to today and Alt+T computes the total, reading 2,5 as 2,50.
    QTest::keyClick(typing, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(typing, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(world.field(QStringLiteral("txtData"))->text(), QStringLiteral("09/03/2016"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("2,50"));
}

// After the price list Tab goes along the toolbar, framing each shown command in orange; Enter or Space run
// the framed one and leave the frame on it. Its hint and keys show in the status line meanwhile.
void TestFrmRicevute::toolbarByTabWithAFocusFrame()
{
    EditorWorld world;
    world.fillRequired();
    world.field<QWidget>(QStringLiteral("btnAggiungiVoce"))->setFocus();
    QStringList visited;
    // Thirteen Tabs from the Aggiungi button cover the eleven toolbar commands shown here and wrap
    // around to the first two laundry lines.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(world.editor.focusWidget(), Qt::Key_Tab);
        visited << world.editor.focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"cmdNuovo", "cmdDuplica", "cmdSalva", "cmdAnteprima", "cmdStampa", "cmdPrimo", "cmdIndietro",
                          "cmdAvanti", "cmdUltimo", "cmdGuida", "cmdEsci", "txtLavRigo01", "txtLavRigo02"}));

    auto* save = world.field<QWidget>(QStringLiteral("cmdSalva"));
    // Backtab focus also counts as keyboard focus, so the frame shows; cmdNuovo, which no longer
    // has focus, shows none.
    save->setFocus(Qt::BacktabFocusReason);
    QVERIFY(showsFocusFrame(save));
    QVERIFY(!showsFocusFrame(world.field<QWidget>(QStringLiteral("cmdNuovo"))));
    // The focused command puts its hint in panInfo and its keys in lblTasto, and its tooltip joins
    // the two.
    QCOMPARE(world.field<QLabel>(QStringLiteral("panInfo"))->text(), QStringLiteral("Salva la nota di tintoria."));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblTasto"))->text(), QStringLiteral("Ctrl+S"));
    QCOMPARE(save->toolTip(), QStringLiteral("Salva la nota di tintoria. (Ctrl+S)"));
    // The first Return inserts the note and the Space after it saves it again as a stored note;
    // the focus stays on cmdSalva both times.
    QTest::keyClick(save, Qt::Key_Return);
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kInserted}));
    QCOMPARE(world.editor.focusWidget(), save);
    QTest::keyClick(save, Qt::Key_Space);
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kSaved}));
    QCOMPARE(world.editor.focusWidget(), save);

    // A key command run while typing an amount saves it normalised and gives the keyboard back to it.
    QLineEdit* amount = world.field(QStringLiteral("txtImporto01"));
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("7,5"));
    // Ctrl+S from an amount being typed normalises it, saves with the recomputed total and gives
    // the keyboard back to the amount.
    QTest::keyClick(amount, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(amount->text(), QStringLiteral("7,50"));
    QCOMPARE(world.field<QLabel>(QStringLiteral("txtTotale"))->text(), QStringLiteral("7,50"));
    QCOMPARE(world.editor.focusWidget(), amount);
    // Ctrl+N starts note 2, since one note is now stored.
    QTest::keyClick(amount, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(world.field(QStringLiteral("txtNumRic"))->text(), QStringLiteral("2"));
    // A save refused for a missing field leaves the keyboard on that field.
    amount->setFocus();
    QTest::keyClick(amount, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(world.editor.focusWidget(), world.field(QStringLiteral("txtCliRigo01")));
}

void TestFrmRicevute::archiveFailures()
{
    EditorWorld world;
    world.fillRequired();
    // A folder in place of the archive cannot be opened as a record file.
    world.editor.openYear(QStringLiteral("2017"));
    world.folder.makeUnusable(QStringLiteral("2017.ric"));

    world.click(QStringLiteral("cmdSalva"));
    // The save reports the failure as a warning; browsing and a new note report it as errors.
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Warning, kArchiveFailureMessage}));
    QCOMPARE(world.field<QLabel>(QStringLiteral("lblPosizione"))->text(), QString());

    world.click(QStringLiteral("cmdPrimo"));
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Error, kArchiveFailureMessage}));

    world.click(QStringLiteral("cmdNuovo"));
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Error, kArchiveFailureMessage}));
    // A failed new note keeps the typed fields, unlike an unreadable numbering start, which clears
    // them.
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QStringLiteral("Mario Rossi"));
    // One message for each failed command, and no more.
    QCOMPARE(world.shown.size(), 3);
}

void TestFrmRicevute::closingStoresTheLaundryLines()
{
    EditorWorld world(QStringLiteral("2016"), false);
    // The Rigo keys under Dati Lavanderia hold the laundry lines, and a new note starts with them.
    world.folder.write(QStringLiteral("Lavanderia.ini"), "[Dati Lavanderia]\r\nRigo 1=Lavanderia Stella\r\n");
    world.open();
    QCOMPARE(world.field(QStringLiteral("txtLavRigo01"))->text(), QStringLiteral("Lavanderia Stella"));

    world.field(QStringLiteral("txtLavRigo01"))->setText(QStringLiteral("  Lavanderia Luna  "));
    world.field(QStringLiteral("txtLavRigo03"))->setText(QStringLiteral("Via Po 3"));
    world.field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("non salvato"));
    // cmdEsci does not save the note, but it writes all five laundry lines trimmed, empty ones
    // too, as Rigo 5= shows.
    world.click(QStringLiteral("cmdEsci"));
    QVERIFY(!world.editor.isVisible());
    QVERIFY(world.mainMenu.isVisible());
    QCOMPARE(world.archive().size(), 0);
    const QByteArray settings = world.folder.read(QStringLiteral("Lavanderia.ini"));
    QVERIFY(settings.contains("Rigo 1=Lavanderia Luna\r\n"));
    QVERIFY(settings.contains("Rigo 3=Via Po 3"));
    QVERIFY(settings.contains("Rigo 5="));

    world.open();
    QCOMPARE(world.field(QStringLiteral("txtLavRigo01"))->text(), QStringLiteral("Lavanderia Luna"));
    // The customer line typed before leaving is gone.
    QCOMPARE(world.field(QStringLiteral("txtCliRigo01"))->text(), QString());

    // A settings file that cannot be written does not keep the editor open, and nothing is said.
    if (world.folder.onServer())
        return;
    // The file is replaced by a directory of the same name, so the write on closing fails.
    QFile::remove(world.folder.file(QStringLiteral("Lavanderia.ini")));
    QVERIFY(QDir().mkdir(world.folder.file(QStringLiteral("Lavanderia.ini"))));
    world.click(QStringLiteral("cmdEsci"));
    QVERIFY(!world.editor.isVisible());
    QVERIFY(world.shown.isEmpty());
}

void TestFrmRicevute::statusLineHints()
{
    EditorWorld world;
    auto* panInfo = world.field<QLabel>(QStringLiteral("panInfo"));
    // An Enter event is what a widget gets when the pointer comes over it, so the status line can
    // be checked without moving a real mouse.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(world.field<QWidget>(QStringLiteral("cmdSalva")), &enter);
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la nota di tintoria."));
    QApplication::sendEvent(world.field<QWidget>(QStringLiteral("impNumerazione")), &enter);
    QCOMPARE(panInfo->text(),
             QStringLiteral("Imposta il numero iniziale per la numerazione automatica delle note di tintoria."));
    // A mouse move on the editor itself, away from any command, clears the hint.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&world.editor, &move);
    QCOMPARE(panInfo->text(), QString());
}

void TestFrmRicevute::guideHasTwelveParagraphs()
{
    EditorWorld world;
    QString title;
    QString text;
    // The guide dialog is only read: its title and text are taken, and 0 is returned as its
    // result.
    world.onDialog = [&](QDialog* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
        text = dialog->findChild<QTextEdit*>(QStringLiteral("txtGuida"))->toPlainText();
        return 0;
    };
    world.click(QStringLiteral("cmdGuida"));
    QCOMPARE(title, QStringLiteral("Applicazione Emissione note di tintoria."));
    QVERIFY(text.contains(QStringLiteral("contraddistinto dalla scritta \"N.\".")));
    QVERIFY(text.contains(QStringLiteral("Ogni singola nota di tintoria")));
    // Two phrases are checked in the text shown; the paragraph count is checked on the guide's
    // section data.
    QCOMPARE(NotesGuide::section().paragraphs.size(), 12);
}

void TestFrmRicevute::printAndPreviewOpenTheirWindows()
{
    EditorWorld world;
    world.field(QStringLiteral("txtCliRigo01"))->setText(QStringLiteral("Mario Rossi"));
    QLineEdit* amount = world.field(QStringLiteral("txtImporto01"));
    amount->setFocus();
    QTest::keyClicks(amount, QStringLiteral("4"));
    // Printing while an amount is being typed normalises it to 4,00 first.
    world.click(QStringLiteral("cmdStampa"));
    QCOMPARE(amount->text(), QStringLiteral("4,00"));
    world.click(QStringLiteral("cmdAnteprima"));
    QCOMPARE(world.dialogsOpened,
             (QList<QString>{QStringLiteral("TfrmStampaRicevuta"), QStringLiteral("TfrmAnteprimaRicevuta")}));
    // sheetData() is what the print and preview windows receive; the total still reads --- because
    // neither command computes it.
    const NoteSheetData sheet = world.editor.sheetData();
    QCOMPARE(sheet.cliRighe[0], QStringLiteral("Mario Rossi"));
    QCOMPARE(sheet.importi[0], QStringLiteral("4,00"));
    QCOMPARE(sheet.numRic, QStringLiteral("1"));
    QCOMPARE(sheet.totale, QStringLiteral("---"));
}

void TestFrmRicevute::dialogCommandsFollowTheirOpeners()
{
    EditorWorld world;
    // cmdTrova stays hidden while no search opener is set.
    QVERIFY(!world.field<QWidget>(QStringLiteral("cmdTrova"))->isVisible());
    TfrmRicevute* opened = nullptr;
    // The button appears only after the editor is shown again with an opener set; clearing the
    // opener hides it at once.
    world.editor.setSearchOpener([&](TfrmRicevute* editor) { opened = editor; });
    world.editor.close();
    world.open();
    QVERIFY(world.field<QWidget>(QStringLiteral("cmdTrova"))->isVisible());
    world.click(QStringLiteral("cmdTrova"));
    // The command hands this editor to the opener.
    QCOMPARE(opened, &world.editor);
    world.editor.setSearchOpener({});
    QVERIFY(!world.field<QWidget>(QStringLiteral("cmdTrova"))->isVisible());
}

void TestFrmRicevute::customerImportOpensTheSearchForNotes()
{
    EditorWorld world;
    QString marker;
    world.onDialog = [&](QDialog* dialog) {
        // lblMemory tells the customer search it was opened from the notes editor.
        marker = dialog->findChild<QLabel*>(QStringLiteral("lblMemory"))->text();
        return 0;
    };
    QVERIFY(world.field<QWidget>(QStringLiteral("impCliente"))->isVisible());
    world.click(QStringLiteral("impCliente"));
    QCOMPARE(world.dialogsOpened, QList<QString>{QStringLiteral("TfrmTrovaClienti")});
    QCOMPARE(marker, QStringLiteral("ricevute"));
}

void TestFrmRicevute::anyTextInAnyFieldIsSafe()
{
    EditorWorld world;
    // Wide characters, a character outside the 16-bit range, repeated commas, exponent-like signs,
    // a tab and 200 accented letters: longer than any field and holding characters a single-byte
    // record cannot hold.
    const QString odd = QStringLiteral("\u4E2D\u6587 \U0001F600 ,,,E+-999 \t") + QString(200, u'\u00E8');
    for (QLineEdit* field : world.editor.findChildren<QLineEdit*>()) {
        field->setFocus();
        field->setText(odd);
        // Typing after setText takes the text through each field's key filters as well.
        QTest::keyClicks(field, QStringLiteral("9,9e"));
    }
    world.field(QStringLiteral("txtDescrizione01"))->setFocus();
    // Computing the total and saving must not fail on any of this; the note is stored as one
    // record of the usual size.
    world.click(QStringLiteral("btnTotale"));
    world.click(QStringLiteral("cmdSalva"));
    QCOMPARE(world.lastShown(), (Shown{Messages::Kind::Information, kInserted}));
    QCOMPARE(world.archive().size(), TRecRicevuta::Size);
    world.click(QStringLiteral("cmdPrimo"));
    // The first amount reads back as 0,00, since what it held was not an amount.
    QCOMPARE(world.field(QStringLiteral("txtImporto01"))->text(), QStringLiteral("0,00"));
}

QTEST_MAIN(TestFrmRicevute)

void TestFrmRicevute::fieldsTakeAtMostTheirRecordCapacity_data()
{
    QTest::addColumn<QString>("name");
    // Each maximum length equals the capacity of the field's ShortText in the record, the
    // capacities from which the offsets in savedNoteIsStoredAtTheRecordOffsets are built.
    QTest::addColumn<int>("maxLength");
    QTest::newRow("number") << "txtNumRic" << 20;
    QTest::newRow("issue date") << "txtData" << 10;
    QTest::newRow("pick-up date") << "txtDataRitiro" << 10;
    QTest::newRow("pick-up time") << "txtOraRitiro" << 5;
    QTest::newRow("laundry line") << "txtLavRigo03" << 120;
    QTest::newRow("customer line") << "txtCliRigo05" << 120;
    QTest::newRow("first description") << "txtDescrizione01" << 55;
    QTest::newRow("last amount") << "txtImporto14" << 12;
}

void TestFrmRicevute::fieldsTakeAtMostTheirRecordCapacity()
{
    QFETCH(QString, name);
    QFETCH(int, maxLength);
    // The capacities are checked on a freshly built editor, before open().
    EditorWorld world(QStringLiteral("2016"), false);
    QCOMPARE(world.field(name)->maxLength(), maxLength);
}

#include "test_frmricevute.moc"
