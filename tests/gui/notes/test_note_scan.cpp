/*
 * Tests the notes menu's scan field and the note editor's go-to field by typing text and Enter,
 * then checking which window is visible, which yearly archive is open, which note fills the fields
 * and which messages were recorded. Each test builds a MenuWorld or EditorWorld from the fixture
 * and stores numbered notes per year with storeNotes. It finds widgets by object name. In
 * MenuWorld the year field starts at 2016, since a bare "3" opens the 2016 archive.
 */
#include "core/notes/notelookup.h"
#include "notesfixture.h"
#include "support/guitestbase.h"

#include <QPushButton>

// The scan field of the notes menu (txtScansione) and the go-to field of the note editor (txtVaiA): a
// note number or a barcode read by a scanner that types it and Enter.

namespace {

// Aborts the whole run with qFatal when the named field is missing, so a renamed widget stops the
// tests at once instead of failing later on a null pointer.
QLineEdit* lineEdit(QWidget* screen, const char* name)
{
    auto* field = screen->findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!field)
        qFatal("no field %s", name);
    return field;
}

// Behaves like a scanner. The field is focused and its text selected, so the typed text replaces
// what was there, and then Return starts the lookup.
void scan(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Reads the generic "text" property, so the same helper serves labels and line edits.
QString textOf(QWidget* screen, const char* name)
{
    return screen->findChild<QWidget*>(QString::fromLatin1(name))->property("text").toString();
}

} // namespace

class TestNoteScan : public GuiTestBase
{
    Q_OBJECT

private slots:
    void menuScanFieldFollowsTheYear();
    void menuScanOpensTheNoteInItsYear_data();
    void menuScanOpensTheNoteInItsYear();
    void menuScanThatFindsNothingChangesNothing_data();
    void menuScanThatFindsNothingChangesNothing();
    void latestOfEqualNumbersIsShown();
    void editorGoToField();
};

// The year field holds focus when the menu opens, and Tab moves from it to the scan field and then
// to the open button.
void TestNoteScan::menuScanFieldFollowsTheYear()
{
    MenuWorld world;
    QCOMPARE(textOf(&world.menu, "titScansione"), QStringLiteral("Nota n. / codice:"));
    QLineEdit* year = lineEdit(&world.menu, "txtAnnoPreventivi");
    QCOMPARE(world.menu.focusWidget(), year);
    QTest::keyClick(&world.menu, Qt::Key_Tab);
    QCOMPARE(world.menu.focusWidget(), lineEdit(&world.menu, "txtScansione"));
    QTest::keyClick(&world.menu, Qt::Key_Tab);
    QCOMPARE(world.menu.focusWidget(), world.menu.findChild<QPushButton*>("btnApriPreventivi"));
}

// Each row gives the scanned text, the year whose archive must open and the expected note
// position. The first row's "2015-2" names 2015 while the year field holds 2016. The third row
// shows that surrounding spaces and leading zeros are ignored, so " 0003 " finds note 3.
void TestNoteScan::menuScanOpensTheNoteInItsYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("position");
    QTest::newRow("barcode of an earlier year") << "2015-2"
                                                << "2015"
                                                << "2";
    QTest::newRow("number in the year field's year") << "3"
                                                     << "2016"
                                                     << "3";
    QTest::newRow("spaces and leading zeros") << " 0003 "
                                              << "2016"
                                              << "3";
}

// With 2 notes in 2015 and 4 in 2016, a successful scan records no message, hides the menu and
// opens the editor on that year's .ric file. The editor shows the note whose first client line is
// "Cliente N", as stored by the fixture.
void TestNoteScan::menuScanOpensTheNoteInItsYear()
{
    QFETCH(QString, text);
    QFETCH(QString, year);
    QFETCH(QString, position);
    MenuWorld world;
    world.storeNotes(QStringLiteral("2015"), 2);
    world.storeNotes(QStringLiteral("2016"), 4);
    scan(lineEdit(&world.menu, "txtScansione"), text);

    QVERIFY(world.shown.isEmpty());
    QVERIFY(!world.menu.isVisible());
    QVERIFY(world.editor.isVisible());
    QCOMPARE(world.editor.windowTitle(), " Brisella - Emissione note di tintoria anno " + year);
    QCOMPARE(world.editor.archivePath(), world.folder.file(year + ".ric"));
    QCOMPARE(textOf(&world.editor, "lblPosizione"), position);
    QCOMPARE(textOf(&world.editor, "txtNumRic"), position);
    QCOMPARE(textOf(&world.editor, "txtCliRigo01"), "Cliente " + position);
}

// Each row gives the scanned text, the year field's content, the expected message kind and its
// text. A note or archive that does not exist gives Information. Text that cannot be read,
// including "2016-" with no number, gives NoteLookup's warning. A bare number with the three-digit
// year "201" gives the four-digit-year warning.
void TestNoteScan::menuScanThatFindsNothingChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("yearField");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    const int information = int(Messages::Kind::Information);
    const int warning = int(Messages::Kind::Warning);
    QTest::newRow("absent number") << "125"
                                   << "2016" << information << "Nessuna nota n. 125 nell'archivio del 2016.";
    QTest::newRow("year without archive") << "2013-1"
                                          << "2016" << information << "Nessuna nota n. 1 nell'archivio del 2013.";
    QTest::newRow("year without number") << "2016-"
                                         << "2016" << warning << NoteLookup::kUnreadableCode;
    QTest::newRow("letters") << "abc"
                             << "2016" << warning << NoteLookup::kUnreadableCode;
    QTest::newRow("number without a year")
        << "1"
        << "201" << warning << "Attenzione: indicare l'anno solare utilizzando quattro cifre.";
}

// After each failed scan exactly one message is recorded, the menu stays visible and the editor
// neither opens nor binds an archive. Looking up 2013 must not create 2013.ric.
void TestNoteScan::menuScanThatFindsNothingChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, yearField);
    QFETCH(int, kind);
    QFETCH(QString, message);
    MenuWorld world;
    world.storeNotes(QStringLiteral("2016"), 4);
    lineEdit(&world.menu, "txtAnnoPreventivi")->setText(yearField);
    scan(lineEdit(&world.menu, "txtScansione"), text);

    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind(kind), message}}));
    QVERIFY(world.menu.isVisible());
    QVERIFY(!world.editor.isVisible());
    QCOMPARE(world.editor.archivePath(), QString());
    QVERIFY(!QFile::exists(world.folder.file("2013.ric")));
}

// Notes 1 to 3 are stored, then a record numbered 2 is appended directly. The 2016 archive now
// holds number 2 at positions 2 and 4, and the scan must show position 4 and report the duplicate.
void TestNoteScan::latestOfEqualNumbersIsShown()
{
    MenuWorld world;
    world.storeNotes(QStringLiteral("2016"), 3);
    // The archive is closed before the scan, which then reads the file with the extra record.
    TArchivio archive(world.folder.file("2016.ric"), TRecRicevuta::Size);
    archive.OpenOrCreate();
    archive.Append(NotesWorld::noteRecord(2));
    archive.Close();
    scan(lineEdit(&world.menu, "txtScansione"), "2016-2");
    QCOMPARE(textOf(&world.editor, "lblPosizione"), QStringLiteral("4"));
    QCOMPARE(world.shown,
             (QList<Shown>{{Messages::Kind::Information,
                            "Nell'archivio del 2016 ci sono 2 note con il n. 2: \u00E8 mostrata l'ultima inserita."}}));
}

// Ctrl+G moves focus to the go-to field. A barcode of another year reopens the editor on that year
// and its printed sheet data. A failed lookup leaves the year and note unchanged, and the failed
// text stays selected in the focused field so the next scan replaces it.
void TestNoteScan::editorGoToField()
{
    EditorWorld world;
    world.storeNotes(QStringLiteral("2016"), 3);
    world.storeNotes(QStringLiteral("2015"), 5);
    QLineEdit* goTo = lineEdit(&world.editor, "txtVaiA");
    QVERIFY(world.editor.focusWidget() != goTo);
    QTest::keyClick(&world.editor, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(world.editor.focusWidget(), goTo);

    // Typed directly without scan(), because Ctrl+G has already focused the still empty field.
    QTest::keyClicks(goTo, QStringLiteral("2"));
    QTest::keyClick(goTo, Qt::Key_Return);
    QCOMPARE(textOf(&world.editor, "lblPosizione"), QStringLiteral("2"));
    QCOMPARE(textOf(&world.editor, "txtCliRigo01"), QStringLiteral("Cliente 2"));

    // A barcode of another year switches the editor to that year.
    scan(goTo, QStringLiteral("2015-5"));
    QCOMPARE(world.editor.archivePath(), world.folder.file("2015.ric"));
    QCOMPARE(world.editor.windowTitle(), QStringLiteral(" Brisella - Emissione note di tintoria anno 2015"));
    QCOMPARE(textOf(&world.editor, "lblPosizione"), QStringLiteral("5"));
    QVERIFY(world.shown.isEmpty());
    // The printed sheet's barcode names the year now open.
    QCOMPARE(world.editor.sheetData().year, QStringLiteral("2015"));

    // A number that no note has leaves the year and the note on screen as they were.
    scan(goTo, QStringLiteral("2016-9"));
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Information,
                                         QStringLiteral("Nessuna nota n. 9 nell'archivio del 2016.")}}));
    QCOMPARE(world.editor.archivePath(), world.folder.file("2015.ric"));
    QCOMPARE(textOf(&world.editor, "lblPosizione"), QStringLiteral("5"));
    QCOMPARE(world.editor.focusWidget(), goTo);
    QCOMPARE(goTo->selectedText(), QStringLiteral("2016-9"));
}

QTEST_MAIN(TestNoteScan)
#include "test_note_scan.moc"
