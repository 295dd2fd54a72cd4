#include "screensfixture.h"
#include "support/guitestbase.h"

#include "core/store/programfolder.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmsplash.h"
#include "gui/app/generalguide.h"
#include "gui/app/startup.h"
#include "gui/app/vendor.h"
#include "gui/customers/frmclienti.h"
#include "gui/notes/counterguide.h"
#include "gui/notes/frmmenuricevute.h"
#include "gui/notes/notesguide.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/tmisc.h"
#include "gui/pricelist/pricelistguide.h"
#include "gui/reports/incomeguides.h"
#include "gui/shared/frmguida.h"
#include "gui/shared/guide.h"
#include "gui/widgets/applicationscreen.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/picturebutton.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

namespace {

// A stand-in application screen that, like every application screen, says when it is closed.
class AppScreen : public ApplicationScreen
{
public:
    AppScreen() { setObjectName("appScreen"); }
};

struct MenuFixture : ShellScreens
{
    AppScreen clienti, servizi, note;
    // QPointer turns null if a recorded dialog is deleted later, so the list never holds a
    // dangling pointer.
    QList<QPointer<QDialog>> dialogs;
    QList<QString> dialogClasses;

    MenuFixture()
    {
        // As start-up wires them: each application behind its pictures, each giving way to the menu.
        avvio.setApplicationScreen(TfrmAvvio::Application::Anagrafica, &clienti);
        avvio.setApplicationScreen(TfrmAvvio::Application::Listino, &servizi);
        avvio.setApplicationScreen(TfrmAvvio::Application::Note, &note);
        for (AppScreen* screen : {&clienti, &servizi, &note})
            screen->giveWayTo(&avvio);
        // Every modal dialog returns Accepted at once and is recorded with its class name, so a
        // picture like imgInfo can be checked by what it opened.
        answerDialogs([this](QDialog* dialog) {
            dialogs.append(dialog);
            dialogClasses.append(dialog->metaObject()->className());
            return int(QDialog::Accepted);
        });
        // The menu is shown here, so visibility and focus are real in every test that uses the
        // fixture.
        avvio.show();
    }

    void click(const char* picture)
    {
        auto* target = avvio.findChild<Picture*>(picture);
        // A missing name fails the test with that name instead of clicking a null pointer.
        QVERIFY2(target, picture);
        QTest::mouseClick(target, Qt::LeftButton);
    }
};

} // namespace

class TestMainMenu : public GuiTestBase
{
    Q_OBJECT

private slots:
    void mainMenuAsBuilt();
    void unregisteredApplicationsAreNotShown();
    void eachPictureOpensItsApplication_data();
    void eachPictureOpensItsApplication();
    void closingAnApplicationReturnsToTheOneMainMenu();
    void keyboardOpensOnTheFirstApplication();
    void tabAndArrowsFollowTheVisualOrder_data();
    void tabAndArrowsFollowTheVisualOrder();
    void enterOrSpaceOpensTheFocusedPicture_data();
    void enterOrSpaceOpensTheFocusedPicture();
    void focusedPictureShowsAFrame();
    void generalGuideHasEveryApplicationsSection();
    void guideOpensFreshWindowsEachTime();
    void guidePdfLinkQuotesTheProgramFolder();
    void infoWritesToTheVendor();
    void productScreenAndSiteOpenTheWebSite();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void startUpCreatesAndRegistersTheScreens();
};

void TestMainMenu::mainMenuAsBuilt()
{
    MenuFixture s;
    QCOMPARE(s.avvio.objectName(), QString("TfrmAvvio"));
    QCOMPARE(s.avvio.windowTitle(), QString(" Brisella"));
    QVERIFY(s.avvio.windowState() & Qt::WindowMaximized);
    // All seventeen pictures must be visible and carry a pixmap, including the three per
    // application (img, btn and app).
    for (const char* name : {"imgIcona", "imgTitolo", "imgSottotitolo", "imgAnagrafica", "btnAnagrafica",
                             "appAnagrafica", "imgListino", "btnListino", "appListino", "imgNote", "btnNote", "appNote",
                             "imgInfo", "imgGuida", "imgCopyright", "imgSito", "imgEsci"}) {
        auto* picture = s.avvio.findChild<Picture*>(name);
        // The check sits inside the loop, so a failure names the picture that is missing or
        // hidden.
        QVERIFY2(picture && picture->isVisible(), name);
        QVERIFY2(!picture->pixmap().isNull(), name);
    }
}

void TestMainMenu::unregisteredApplicationsAreNotShown()
{
    ShellScreens s;
    AppScreen note;
    // Only the notes screen is registered, so the six customer and price-list pictures must stay
    // hidden.
    s.avvio.setApplicationScreen(TfrmAvvio::Application::Note, &note);
    s.avvio.show();
    QVERIFY(s.avvio.findChild<Picture*>("imgNote")->isVisible());
    for (Picture* picture : {s.avvio.findChild<Picture*>("imgAnagrafica"), s.avvio.findChild<Picture*>("btnAnagrafica"),
                             s.avvio.findChild<Picture*>("appAnagrafica"), s.avvio.findChild<Picture*>("imgListino"),
                             s.avvio.findChild<Picture*>("btnListino"), s.avvio.findChild<Picture*>("appListino")})
        QVERIFY2(!picture->isVisible(), qPrintable(picture->objectName()));
}

void TestMainMenu::eachPictureOpensItsApplication_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("application");
    // The numbers are cast back to TfrmAvvio::Application below, so they must follow that enum's
    // order for the expected screen to match the named picture. Each application gets three rows,
    // one per prefix.
    for (const auto& [name, app] : {std::pair{"Anagrafica", 0}, std::pair{"Listino", 1}, std::pair{"Note", 2}}) {
        for (const char* prefix : {"img", "btn", "app"})
            QTest::newRow(qPrintable(QString(prefix) + name)) << QString(prefix) + name << app;
    }
}

void TestMainMenu::eachPictureOpensItsApplication()
{
    QFETCH(QString, picture);
    QFETCH(int, application);
    MenuFixture s;
    s.click(qPrintable(picture));
    // The expected screen is read back from the menu's registration, so this checks the click
    // against what was registered for that application.
    QWidget* expected = s.avvio.applicationScreen(TfrmAvvio::Application(application));
    QCOMPARE(ShellScreens::visibleScreen(), expected);
}

void TestMainMenu::closingAnApplicationReturnsToTheOneMainMenu()
{
    MenuFixture s;
    // imgNote appears twice, so an application must open again after it has closed once.
    for (const char* picture : {"imgNote", "btnAnagrafica", "appListino", "imgNote"}) {
        s.click(picture);
        QWidget* screen = ShellScreens::visibleScreen();
        QVERIFY(screen && screen != &s.avvio);
        // The screen is closed directly, as the window's close button would do, and giving way
        // must then show the menu again.
        screen->close();
        QCOMPARE(ShellScreens::visibleScreen(), &s.avvio);
    }
    // Counting menus among the top-level widgets proves the return reused the one menu instead of
    // making another.
    int menus = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        menus += qobject_cast<TfrmAvvio*>(widget) ? 1 : 0;
    QCOMPARE(menus, 1);
}

namespace {

QString focusedName(const QWidget* window)
{
    // The name is empty when nothing in the window has focus, so lost focus fails a comparison
    // instead of crashing.
    return window->focusWidget() ? window->focusWidget()->objectName() : QString();
}

} // namespace

void TestMainMenu::keyboardOpensOnTheFirstApplication()
{
    {
        MenuFixture s;
        QCOMPARE(focusedName(&s.avvio), QString("imgAnagrafica"));
    }

    // Without the customer card, the first application shown is the first stop.
    ShellScreens bare;
    AppScreen note;
    bare.avvio.setApplicationScreen(TfrmAvvio::Application::Note, &note);
    bare.avvio.show();
    QCOMPARE(focusedName(&bare.avvio), QString("imgNote"));
}

void TestMainMenu::tabAndArrowsFollowTheVisualOrder_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("stops");
    // From imgAnagrafica, Tab and Right walk this cycle and wrap back to imgAnagrafica after
    // imgEsci; Left walks the same cycle backwards.
    const QStringList all{"imgListino",   "imgNote", "imgInfo", "imgGuida",
                          "imgCopyright", "imgSito", "imgEsci", "imgAnagrafica"};
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "imgAnagrafica" << all;
    QTest::newRow("Right") << int(Qt::Key_Right) << "imgAnagrafica" << all;
    QTest::newRow("Left") << int(Qt::Key_Left) << "imgAnagrafica"
                          << QStringList{"imgEsci", "imgSito", "imgCopyright", "imgGuida", "imgInfo", "imgNote"};
    // Down and Up cross to the nearest picture of the other row.
    QTest::newRow("Down from the middle") << int(Qt::Key_Down) << "imgListino" << QStringList{"imgCopyright"};
    QTest::newRow("Up from the right end") << int(Qt::Key_Up) << "imgEsci" << QStringList{"imgNote"};
    QTest::newRow("Up from the left end") << int(Qt::Key_Up) << "imgInfo" << QStringList{"imgAnagrafica"};
}

void TestMainMenu::tabAndArrowsFollowTheVisualOrder()
{
    QFETCH(int, key);
    QFETCH(QString, from);
    QFETCH(QStringList, stops);
    MenuFixture s;
    // A fixed size keeps the two rows, and so the nearest picture for Down and Up, laid out the
    // same on every machine.
    s.avvio.resize(1366, 768);
    ShellScreens::activate(&s.avvio);
    s.avvio.findChild<Picture*>(from)->setFocus();
    QStringList visited;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        // Each key goes to whatever holds focus at that moment, so the stops chain one from the
        // next.
        QTest::keyClick(s.avvio.focusWidget(), Qt::Key(key));
        visited.append(focusedName(&s.avvio));
    }
    QCOMPARE(visited, stops);
}

void TestMainMenu::enterOrSpaceOpensTheFocusedPicture_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestMainMenu::enterOrSpaceOpensTheFocusedPicture()
{
    QFETCH(int, key);
    MenuFixture s;
    ShellScreens::activate(&s.avvio);
    s.avvio.findChild<Picture*>("imgInfo")->setFocus();
    QTest::keyClick(s.avvio.findChild<Picture*>("imgInfo"), Qt::Key(key));
    // Three kinds of picture are tried with the same key: one opens a dialog, one opens a link,
    // one shows an application screen.
    QCOMPARE(s.dialogClasses, QList<QString>{"TfrmInfo"});
    s.avvio.findChild<Picture*>("imgSito")->setFocus();
    QTest::keyClick(s.avvio.findChild<Picture*>("imgSito"), Qt::Key(key));
    // Links are recorded after passing through TMisc::targetUrl, so the expected value goes
    // through it too.
    QCOMPARE(s.opened, QStringList{TMisc::targetUrl(Vendor::webSite())});
    s.avvio.findChild<Picture*>("imgNote")->setFocus();
    QTest::keyClick(s.avvio.findChild<Picture*>("imgNote"), Qt::Key(key));
    QCOMPARE(ShellScreens::visibleScreen(), &s.note);
}

void TestMainMenu::focusedPictureShowsAFrame()
{
    MenuFixture s;
    ShellScreens::activate(&s.avvio);
    s.avvio.findChild<Picture*>("imgGuida")->setFocus();
    const QImage focused = s.avvio.findChild<Picture*>("imgGuida")->grab().toImage();
    s.avvio.findChild<Picture*>("imgSito")->setFocus();
    const QImage unfocused = s.avvio.findChild<Picture*>("imgGuida")->grab().toImage();
    // This only checks that focus changes the drawn pixels, not what the frame looks like.
    QVERIFY(focused != unfocused);
}

void TestMainMenu::generalGuideHasEveryApplicationsSection()
{
    MenuFixture s;
    QString title, text, shown;
    // The fixture's handler is replaced to capture, while the dialog is up, the guide's heading,
    // its source text and the text shown on screen.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* guida = qobject_cast<TfrmGuida*>(dialog);
        title = guida->findChild<QLabel*>("lblTitolo")->text();
        text = guida->guideText();
        shown = guida->findChild<QTextEdit*>("txtGuida")->toPlainText();
        return int(QDialog::Accepted);
    });
    s.click("imgGuida");

    QCOMPARE(title, QString("Uno sguardo a Brisella."));
    // Paragraphs in guideText are separated by a blank CRLF line.
    const QStringList paragraphs = text.split("\r\n\r\n");
    const QList<GuideSection> sections = {NotesGuide::section(),
                                          CounterGuide::section(),
                                          IncomeGuides::statisticsSection(),
                                          IncomeGuides::summarySection(),
                                          {TfrmClienti::guideTitle(), TfrmClienti::guideParagraphs()},
                                          PriceListGuide::section()};
    QStringList applications;
    for (const GuideSection& section : sections)
        applications += section.paragraphs;
    // The guide has one opening paragraph, then each application's paragraphs in the order of
    // sections, then five closing ones; for example, 20 application paragraphs make 26 in all.
    QCOMPARE(paragraphs.size(), 1 + applications.size() + 5);
    QVERIFY(paragraphs[0].startsWith("Brisella \u00E8 un software studiato per lavanderie e tintorie"));
    QVERIFY(paragraphs[0].endsWith("tenere sotto controllo i capi in attesa di riconsegna."));
    QCOMPARE(paragraphs.mid(1, applications.size()), applications);
    const QStringList closing = paragraphs.mid(1 + applications.size());
    QVERIFY(closing[0].startsWith("Tutti gli archivi di Brisella possono essere esportati"));
    QCOMPARE(closing[2], QString("L'accesso al software \u00E8 protetto da una password aggiornabile dall'utente che "
                                 "pu\u00F2 essere cambiata tutte le volte che si desidera. Per il primo accesso al "
                                 "programma, bisogna utilizzare la parola chiave \"quadrifogliomx\" (scritta senza "
                                 "le virgolette)."));
    QVERIFY(closing[4].endsWith("tempi di apprendimento praticamente nulli."));

    // On screen each application's paragraphs come under its own heading, in order, the closing ones under
    // theirs.
    qsizetype at = 0;
    for (const QString& heading :
         {QString("Applicazione Emissione note di tintoria"), QString("Applicazione Statistiche Incassi"),
          QString("Applicazione Riepilogo Incassi"), QString("Applicazione Anagrafica Clienti"),
          QString("Applicazione Listino Prezzi"), QString("Esportazione, rete, password e chiavetta USB")}) {
        // Each heading must follow the previous one and end with a line break; found > at also
        // rejects the first heading at the very start of the text.
        const qsizetype found = shown.indexOf(heading + "\n", at);
        QVERIFY2(found > at, qPrintable(heading));
        at = found;
    }
    QVERIFY(shown.indexOf(sections[0].paragraphs.first()) > shown.indexOf("Applicazione Emissione note di tintoria"));
    QVERIFY(shown.indexOf(closing[0]) > shown.indexOf("Esportazione, rete, password e chiavetta USB"));
}

void TestMainMenu::guideOpensFreshWindowsEachTime()
{
    MenuFixture s;
    QList<TfrmGuida*> seen;
    QStringList texts;
    // For each guide, the handler records its window title, heading, text and whether the text box
    // is read-only, in one string.
    Dialogs::setExecHandler([&](QDialog* dialog) {
        auto* guida = qobject_cast<TfrmGuida*>(dialog);
        seen.append(guida);
        texts.append(guida->windowTitle() + "|" + guida->findChild<QLabel*>("lblTitolo")->text() + "|" +
                     guida->guideText() + (guida->findChild<QTextEdit*>("txtGuida")->isReadOnly() ? "|read-only" : ""));
        return int(QDialog::Accepted);
    });
    showGuide(&s.avvio, "Primo.", {"a", "b"});
    showGuide(&s.avvio, "Secondo.", {"c"});
    // The paragraphs passed to showGuide are joined with a blank CRLF line, so {"a", "b"} becomes
    // a\r\n\r\nb.
    QCOMPARE(texts, QStringList({" Guida all'utilizzo del software|Primo.|a\r\n\r\nb|read-only",
                                 " Guida all'utilizzo del software|Secondo.|c|read-only"}));
    // Two windows were seen, one per showGuide call.
    QCOMPARE(seen.size(), 2);

    // A guide built directly keeps its default heading.
    TfrmGuida fresh;
    QCOMPARE(fresh.findChild<QLabel*>("lblTitolo")->text(), QString("Argomento della guida."));
}

void TestMainMenu::guidePdfLinkQuotesTheProgramFolder()
{
    MenuFixture s;
    // A program folder whose name contains spaces checks that the PDF link still resolves to the
    // file.
    const QString spaced = s.folder.path() + "Programma con spazi/";
    QDir().mkpath(spaced);
    ProgramFolder::setForTesting(spaced);
    TfrmGuida guida;
    QTest::mouseClick(guida.findChild<QLabel*>("lnkWeb"), Qt::LeftButton);
    QTest::mouseClick(guida.findChild<Picture*>("imgPDF"), Qt::LeftButton);
    // The folder is restored before the checks, because a failing QCOMPARE returns early and would
    // leave the spaced folder set for later tests.
    ProgramFolder::setForTesting(s.folder.path());
    QCOMPARE(s.opened.size(), 2);
    // The link text and the PDF picture open the same target, which must turn back into the local
    // path of Guida.pdf in the spaced folder.
    QCOMPARE(s.opened[0], s.opened[1]);
    QCOMPARE(QUrl(s.opened[0]).toLocalFile(), spaced + "Guida.pdf");
    QCOMPARE(guida.findChild<QLabel*>("lnkWeb")->text(), QString("Visualizza guida in formato PDF"));
}

void TestMainMenu::infoWritesToTheVendor()
{
    MenuFixture s;
    QString title;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        title = dialog->windowTitle();
        QTest::mouseClick(dialog->findChild<QLabel*>("lnkWeb"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<Picture*>("imgEmail"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    s.click("imgInfo");
    QCOMPARE(title, QString(" Informazioni su Brisella"));
    QCOMPARE(TfrmInfo::mailCommand(), "\"mailto:" + Vendor::contactAddress() +
                                          "?subject=Software Brisella&body=Salve, desidererei avere le seguenti "
                                          "informazioni sul software in oggetto:\"");
    // The two clicks inside the info dialog are each recorded as the same mail target.
    QCOMPARE(s.opened, QStringList(2, TMisc::targetUrl(TfrmInfo::mailCommand())));
}

void TestMainMenu::productScreenAndSiteOpenTheWebSite()
{
    MenuFixture s;
    QString title;
    Dialogs::setExecHandler([&](QDialog* dialog) {
        title = qobject_cast<TfrmSplash*>(dialog) ? dialog->windowTitle() : QString();
        QTest::mouseClick(dialog->findChild<QLabel*>("lnkWeb"), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<Picture*>("imgWeb"), Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    s.click("imgCopyright");
    s.click("imgSito");
    QVERIFY(title.startsWith(" Brisella"));
    // Two openings come from the links clicked inside the product screen and one from imgSito.
    QCOMPARE(s.opened, QStringList(3, TMisc::targetUrl(Vendor::webSite())));
    QCOMPARE(ShellScreens::visibleScreen(), &s.avvio);
}

void TestMainMenu::exitEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("imgEsci") << "imgEsci";
    QTest::newRow("main menu window closed") << "close";
    QTest::newRow("login Esci") << "login";
}

// The event loop ends (code 0) instead of running on until the safety timer stops it (code 1).
void TestMainMenu::exitEndsTheProgram()
{
    QFETCH(QString, how);
    MenuFixture s;
    s.login.show();
    // This is queued so it runs only once the event loop below is running, which the exit it
    // triggers needs to reach.
    QTimer::singleShot(0, &s.avvio, [&] {
        if (how == "imgEsci")
            s.click("imgEsci");
        else if (how == "close")
            s.avvio.close();
        else
            QTest::mouseClick(s.login.findChild<QToolButton*>("cmdEsci"), Qt::LeftButton);
    });
    // If nothing ends the loop within three seconds, exec returns 1 and the test fails instead of
    // hanging.
    QTimer::singleShot(3000, &s.avvio, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

void TestMainMenu::startUpCreatesAndRegistersTheScreens()
{
    TestFolder folder;
    ApplicationScreens screens;
    // Right after construction only the login exists, as the loop below checks.
    QCOMPARE(screens.login()->windowTitle(), QString(" Brisella - Quadrifogliomx"));
    // The login comes first; the main menu and the applications behind it are made when first needed.
    for (const char* deferred : {"TfrmAvvio", "TfrmClienti", "TfrmServizi", "TfrmMenuRicevute", "TfrmRicevute"}) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(widget->objectName() != deferred, deferred);
    }
    TfrmAvvio* avvio = screens.mainMenu();
    QVERIFY(avvio);
    // A second call returns the same menu instead of making a new one.
    QCOMPARE(screens.mainMenu(), avvio);
    QCOMPARE(avvio->applicationScreen(TfrmAvvio::Application::Anagrafica)->objectName(), QString("TfrmClienti"));
    QCOMPARE(avvio->applicationScreen(TfrmAvvio::Application::Note)->objectName(), QString("TfrmMenuRicevute"));
    QCOMPARE(avvio->applicationScreen(TfrmAvvio::Application::Listino)->objectName(), QString("TfrmServizi"));
    QCOMPARE(PriceListGuide::section().paragraphs.size(), 7);
    QVERIFY(generalGuide().paragraphs().size() > 6);
    // The notes menu leads to the income statistics and summary, whose guides are in the general guide.
    auto* notesMenu = avvio->applicationScreen(TfrmAvvio::Application::Note);
    // The notes menu is shown only to check its two income links, then hidden again.
    notesMenu->show();
    QVERIFY(notesMenu->findChild<LinkLabel*>("lnkStatistiche")->isVisible());
    QVERIFY(notesMenu->findChild<LinkLabel*>("lnkRiepIncassi")->isVisible());
    notesMenu->hide();
    for (const GuideSection& section : {IncomeGuides::statisticsSection(), IncomeGuides::summarySection()}) {
        QCOMPARE(section.paragraphs.size(), 4);
        QVERIFY(generalGuide().paragraphs().contains(section.paragraphs.first()));
    }
    // Neither start-up nor opening the menu and its screens wrote anything into the program
    // folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
