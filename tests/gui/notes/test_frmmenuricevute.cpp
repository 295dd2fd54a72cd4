/*
 * Drives the notes menu as start-up wires it. Each test builds a MenuWorld, where the menu hands
 * its year to a note editor and both give way to the main menu. The test then checks where a click
 * or key led. The visible screen, the lblMemory marker, the editor's archive path and the dialogs
 * and messages recorded by the notes fixture show where control went. ReportScreens registers the
 * statistics and income summary screens and reopens the menu, because report links show only once
 * their screen is registered.
 */
#include "gui/notes/frmmenuricevute.h"
#include "gui/widgets/picture.h"
#include "notesfixture.h"
#include "support/focusframe.h"
#include "support/guitestbase.h"

#include <QPushButton>

namespace {

// The notes menu and the note editor as start-up makes them.
struct MenuWorld : NotesWorld
{
    TfrmMenuRicevute menu;
    TfrmRicevute editor;

    MenuWorld()
    {
        menu.setNoteEditor(&editor);
        // Both screens give way to the main menu: closing the editor shows mainMenu, not the notes
        // menu that opened it.
        menu.giveWayTo(&mainMenu);
        editor.giveWayTo(&mainMenu);
        openMenu();
    }

    void openMenu()
    {
        // The switch hides the main menu and shows this one; making the menu the active window and
        // waiting for it lets key clicks and focusWidget() act on it.
        Shell::switchScreen(&mainMenu, &menu);
        QApplication::setActiveWindow(&menu);
        QVERIFY(QTest::qWaitForWindowActive(&menu));
    }
};

// The statistics and income summary screens behind the menu's links, registered and shown anew.
struct ReportScreens
{
    explicit ReportScreens(MenuWorld& world)
    {
        world.menu.setStatisticsScreen(&statistics);
        world.menu.setIncomeSummaryScreen(&incomeSummary);
        // The menu was first shown before these screens were set; closing and reopening it lets it
        // reconsider the report links, which stay hidden without screens (see
        // reportLinksNeedTheirScreens).
        world.menu.close();
        world.openMenu();
    }
    // Plain widgets are enough, because the tests only check which one becomes visible.
    QWidget statistics;
    QWidget incomeSummary;
};

void clickPicture(QWidget* picture)
{
    // Clicks at the centre so that press and release both fall inside the widget, whatever its
    // size.
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
}

} // namespace

class TestFrmMenuRicevute : public GuiTestBase
{
    Q_OBJECT

private slots:
    void proposesTheCurrentYear();
    void yearMustHaveFourCharacters();
    void apriHandsTheYearToTheEditor();
    void exitReturnsToTheMainMenu();
    void logoAndGuide();
    void reportLinksLeadToTheirScreens_data();
    void reportLinksLeadToTheirScreens();
    void reportLinksNeedTheirScreens();
    void linksAndPicturesByKeyboard();
};

void TestFrmMenuRicevute::proposesTheCurrentYear()
{
    MenuWorld world;
    QCOMPARE(world.menu.windowTitle(), QStringLiteral(" Brisella - Emissione note di tintoria"));
    QCOMPARE(world.menu.findChild<QLineEdit*>("txtAnnoPreventivi")->text(), QStringLiteral("2016"));
    // lblMemory reads avvio until Apri or a link records where the menu led: ricevute, statistiche
    // or rieplavoro.
    QCOMPARE(world.menu.findChild<QLabel*>("lblMemory")->text(), QStringLiteral("avvio"));
    QCOMPARE(world.menu.focusWidget(), world.menu.findChild<QLineEdit*>("txtAnnoPreventivi"));
    // Showing the notes menu hid the main menu.
    QVERIFY(!world.mainMenu.isVisible());

    // A year typed earlier is not remembered.
    world.menu.findChild<QLineEdit*>("txtAnnoPreventivi")->setText(QStringLiteral("2013"));
    world.menu.close();
    world.openMenu();
    QCOMPARE(world.menu.findChild<QLineEdit*>("txtAnnoPreventivi")->text(), QStringLiteral("2016"));
    // The proposed year is selected: typing replaces it.
    QTest::keyClicks(world.menu.findChild<QLineEdit*>("txtAnnoPreventivi"), QStringLiteral("2014"));
    QCOMPARE(world.menu.findChild<QLineEdit*>("txtAnnoPreventivi")->text(), QStringLiteral("2014"));
}

void TestFrmMenuRicevute::yearMustHaveFourCharacters()
{
    MenuWorld world;
    QLineEdit* year = world.menu.findChild<QLineEdit*>("txtAnnoPreventivi");
    year->clear();
    // Letters, commas, spaces and Up are all discarded, so of "2a0", Up and ",1 " only 2, 0 and 1
    // remain: three digits, one short of a year.
    QTest::keyClicks(year, QStringLiteral("2a0"));
    // Up and Down are discarded too.
    QTest::keyClick(year, Qt::Key_Up);
    QTest::keyClicks(year, QStringLiteral(",1 "));
    QCOMPARE(year->text(), QStringLiteral("201"));
    // Apri with three characters warns once, gives the keyboard back to the year and opens
    // nothing: the editor gets no archive path and lblMemory stays avvio.
    QTest::mouseClick(world.menu.findChild<QPushButton*>("btnApriPreventivi"), Qt::LeftButton);
    QCOMPARE(world.shown, (QList<Shown>{{Messages::Kind::Warning,
                                         QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro "
                                                        "cifre.")}}));
    QCOMPARE(world.menu.focusWidget(), year);
    QVERIFY(world.menu.isVisible());
    QVERIFY(!world.editor.isVisible());
    QCOMPARE(world.menu.findChild<QLabel*>("lblMemory")->text(), QStringLiteral("avvio"));
    QCOMPARE(world.editor.archivePath(), QString());
}

void TestFrmMenuRicevute::apriHandsTheYearToTheEditor()
{
    MenuWorld world;
    QLineEdit* year = world.menu.findChild<QLineEdit*>("txtAnnoPreventivi");
    // Selecting first makes the typed year replace the proposed one instead of adding to it.
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("2015"));
    // Return in the year field does not open the editor; it moves the keyboard to
    // btnApriPreventivi, where a second Return opens it.
    QTest::keyClick(year, Qt::Key_Return);
    QCOMPARE(world.menu.focusWidget(), world.menu.findChild<QPushButton*>("btnApriPreventivi"));
    QTest::keyClick(world.menu.findChild<QPushButton*>("btnApriPreventivi"), Qt::Key_Return);

    QVERIFY(world.editor.isVisible());
    QVERIFY(!world.menu.isVisible());
    QCOMPARE(world.menu.findChild<QLabel*>("lblMemory")->text(), QStringLiteral("ricevute"));
    // The archive is the year's .ric file in the fixture folder; Apri creates it, and since it
    // holds no notes the editor proposes number 1.
    QCOMPARE(world.editor.archivePath(), world.folder.file(QStringLiteral("2015.ric")));
    QCOMPARE(world.editor.windowTitle(), QStringLiteral(" Brisella - Emissione note di tintoria anno 2015"));
    QVERIFY(world.folder.exists(QStringLiteral("2015.ric")));
    QCOMPARE(world.editor.findChild<QLineEdit*>("txtNumRic")->text(), QStringLiteral("1"));

    // The editor gives way to the main menu, not to the notes menu.
    world.editor.close();
    QVERIFY(world.mainMenu.isVisible());
    QVERIFY(!world.menu.isVisible());
}

void TestFrmMenuRicevute::exitReturnsToTheMainMenu()
{
    MenuWorld world;
    // imgEsci is a Picture, not a button, so it is clicked with the mouse at its centre.
    clickPicture(world.menu.findChild<Picture*>("imgEsci"));
    QVERIFY(world.mainMenu.isVisible());
    QVERIFY(!world.menu.isVisible());
    QVERIFY(!world.editor.isVisible());
}

void TestFrmMenuRicevute::logoAndGuide()
{
    MenuWorld world;
    QString guideTitle;
    // Dialogs are recorded by class name and not run; this handler reads the guide's title label
    // when the dialog has one and returns 0 for every dialog.
    world.onDialog = [&](QDialog* dialog) {
        if (auto* title = dialog->findChild<QLabel*>(QStringLiteral("lblTitolo")))
            guideTitle = title->text();
        return 0;
    };
    QCOMPARE(world.menu.findChild<LinkLabel*>("lnkWeb")->text(), QStringLiteral("Imposta logo Ditta"));
    // lnkWeb and imgEmail both open TfrmLogo, so the three clicks record two logo windows and one
    // guide.
    clickPicture(world.menu.findChild<LinkLabel*>("lnkWeb"));
    clickPicture(world.menu.findChild<Picture*>("imgEmail"));
    clickPicture(world.menu.findChild<Picture*>("imgGuida"));
    QCOMPARE(world.dialogsOpened,
             (QList<QString>{QStringLiteral("TfrmLogo"), QStringLiteral("TfrmLogo"), QStringLiteral("TfrmGuida")}));
    QCOMPARE(guideTitle, QStringLiteral("Applicazione Emissione note di tintoria."));
    // None of these dialogs moves the menu away.
    QVERIFY(world.menu.isVisible());
}

void TestFrmMenuRicevute::reportLinksLeadToTheirScreens_data()
{
    // Each row names the control to click, the lblMemory marker it must leave, and whether the
    // statistics screen, rather than the income summary, is the one that appears.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("memory");
    QTest::addColumn<bool>("statistics");
    QTest::newRow("lnkStatistiche") << "lnkStatistiche"
                                    << "statistiche" << true;
    QTest::newRow("imgStatistiche") << "imgStatistiche"
                                    << "statistiche" << true;
    QTest::newRow("lnkRiepIncassi") << "lnkRiepIncassi"
                                    << "rieplavoro" << false;
    QTest::newRow("imgRiepIncassi") << "imgRiepIncassi"
                                    << "rieplavoro" << false;
}

void TestFrmMenuRicevute::reportLinksLeadToTheirScreens()
{
    QFETCH(QString, control);
    QFETCH(QString, memory);
    QFETCH(bool, statistics);
    MenuWorld world;
    // Registering the screens is what makes the four report controls visible and clickable here.
    ReportScreens reports(world);
    QCOMPARE(world.menu.findChild<LinkLabel*>("lnkStatistiche")->text(), QStringLiteral("Grafici statistici incassi"));
    QCOMPARE(world.menu.findChild<LinkLabel*>("lnkRiepIncassi")->text(),
             QStringLiteral("Riepilogo incassi per intervalli"));

    clickPicture(world.menu.findChild<QWidget*>(control));
    QCOMPARE(world.menu.findChild<QLabel*>("lblMemory")->text(), memory);
    QVERIFY(!world.menu.isVisible());
    // Exactly one of the two report screens ends up visible; the editor and the main menu stay
    // hidden, and the editor gets no archive.
    QCOMPARE(reports.statistics.isVisible(), statistics);
    QCOMPARE(reports.incomeSummary.isVisible(), !statistics);
    QVERIFY(!world.editor.isVisible());
    QVERIFY(!world.mainMenu.isVisible());
    QCOMPARE(world.editor.archivePath(), QString());
}

void TestFrmMenuRicevute::reportLinksNeedTheirScreens()
{
    MenuWorld world;
    // MenuWorld alone sets no statistics or income summary screen, so all four report controls
    // stay hidden and none can lead to a missing screen; the logo link does not depend on them and
    // stays visible.
    for (QWidget* link : QList<QWidget*>{
             world.menu.findChild<LinkLabel*>("lnkStatistiche"), world.menu.findChild<Picture*>("imgStatistiche"),
             world.menu.findChild<LinkLabel*>("lnkRiepIncassi"), world.menu.findChild<Picture*>("imgRiepIncassi")})
        QVERIFY(!link->isVisible());
    QVERIFY(world.menu.findChild<LinkLabel*>("lnkWeb")->isVisible());
}

// Tab goes from the year to the links and pictures in the order they are seen, each framed in orange as in
// the main menu; Enter or Space follow the framed one.
void TestFrmMenuRicevute::linksAndPicturesByKeyboard()
{
    MenuWorld world;
    ReportScreens reports(world);
    QStringList visited;
    // Seven Tabs from the year go round the whole cycle: Apri, the three links, imgGuida, imgEsci
    // and back to the year. imgEmail and the two report pictures are not among the stops.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(world.menu.focusWidget(), Qt::Key_Tab);
        visited << world.menu.focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"btnApriPreventivi", "lnkStatistiche", "lnkRiepIncassi", "lnkWeb", "imgGuida",
                                   "imgEsci", "txtAnnoPreventivi"}));
    // Focus is given with TabFocusReason, as Tab would give it, before showsFocusFrame checks for
    // the orange frame.
    for (const char* name : {"lnkStatistiche", "lnkRiepIncassi", "lnkWeb", "imgGuida", "imgEsci"}) {
        auto* stop = world.menu.findChild<QWidget*>(QString::fromLatin1(name));
        stop->setFocus(Qt::TabFocusReason);
        QVERIFY2(showsFocusFrame(stop), name);
    }

    auto* logo = world.menu.findChild<QWidget*>(QStringLiteral("lnkWeb"));
    logo->setFocus(Qt::TabFocusReason);
    // Space on the focused logo link opens the logo window as a click would, and the menu stays
    // up.
    QTest::keyClick(logo, Qt::Key_Space);
    QCOMPARE(world.dialogsOpened, QStringList{"TfrmLogo"});
    QVERIFY(world.menu.isVisible());
    auto* summary = world.menu.findChild<QWidget*>(QStringLiteral("lnkRiepIncassi"));
    summary->setFocus(Qt::TabFocusReason);
    // Return on the focused summary link switches to the income summary screen and hides the menu.
    QTest::keyClick(summary, Qt::Key_Return);
    QVERIFY(!world.menu.isVisible());
    QVERIFY(reports.incomeSummary.isVisible());
}

QTEST_MAIN(TestFrmMenuRicevute)
#include "test_frmmenuricevute.moc"
