/*
 * Checks how Esc behaves across the program's windows. A table of makers builds each secondary
 * dialog; some makers need the note editor, an empty sheet or an empty report. One data row is
 * made per table key, and each window must close on Esc with a Rejected result and no message. A
 * report preview in full screen must leave full screen first. Application screens with typed text
 * must stay open, emit no closed signal and keep the text.
 */
#include "core/report/notesheet.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmsplash.h"
#include "gui/checks/checkscreens.h"
#include "gui/customers/frmclienti.h"
#include "gui/customers/frmexpclienti.h"
#include "gui/customers/frmricontatta.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/notes/frmanteprimaricevuta.h"
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmlogo.h"
#include "gui/notes/frmnumerazione.h"
#include "gui/notes/frmricevute.h"
#include "gui/notes/frmstamparicevuta.h"
#include "gui/pricelist/frmgiacenza.h"
#include "gui/pricelist/frmservizi.h"
#include "gui/print/reportpreview.h"
#include "gui/reports/frmmenurieplavoro.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/shared/frmguida.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Maker = std::function<std::unique_ptr<QDialog>(TfrmRicevute* editor)>;

// This is the maker for windows built without arguments; the note editor passed to every maker is
// ignored.
template <class Window> Maker plain()
{
    return [](TfrmRicevute*) { return std::make_unique<Window>(); };
}

// The table is built once, on the first call. Each key must equal the object name of the window it
// makes, as escapeClosesTheWindow checks, so a new window needs a row whose key matches its
// objectName.
const QMap<QString, Maker>& windows()
{
    static const QMap<QString, Maker> makers{
        {"TfrmGuida", plain<TfrmGuida>()},
        {"TfrmInfo", plain<TfrmInfo>()},
        {"TfrmSplash", plain<TfrmSplash>()},
        {"TfrmCodFisc", plain<TfrmCodFisc>()},
        {"TfrmPartitaIva", plain<TfrmPartitaIva>()},
        {"TfrmCarta", plain<TfrmCarta>()},
        {"TfrmIban", plain<TfrmIban>()},
        {"TfrmCalendario",
         [](TfrmRicevute* editor) {
             // This maker and the TfrmNumerazione one hand the note editor to the window, which is
             // why every maker receives one.
             return std::make_unique<TfrmCalendario>(TfrmCalendario::DateField::Issue, editor);
         }},
        {"TfrmNumerazione",
         [](TfrmRicevute* editor) { return std::make_unique<TfrmNumerazione>(Caller::NoteEditor, editor); }},
        {"TfrmStampaRicevuta",
         [](TfrmRicevute*) { return std::make_unique<TfrmStampaRicevuta>(NoteSheetData(), nullptr); }},
        {"TfrmAnteprimaRicevuta",
         [](TfrmRicevute*) { return std::make_unique<TfrmAnteprimaRicevuta>(NoteSheetData(), nullptr); }},
        {"TfrmLogo", plain<TfrmLogo>()},
        {"TfrmAllegaCartella", plain<TfrmAllegaCartella>()},
        {"TfrmTrovaClienti", plain<TfrmTrovaClienti>()},
        {"TfrmRicontatta", plain<TfrmRicontatta>()},
        {"TfrmExpClienti", plain<TfrmExpClienti>()},
        {"TfrmGiacenza", plain<TfrmGiacenza>()},
        {"ReportPreview", [](TfrmRicevute*) { return std::make_unique<ReportPreview>(Report(PageLayout())); }},
    };
    return makers;
}

void pressEscape(QWidget* window)
{
    // The key goes to the focused child when there is one, as a real key press would, and
    // otherwise to the window itself.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
}

} // namespace

// Every secondary window closes on Esc as it does through its own close command.
class TestEscape : public GuiTestBase
{
    Q_OBJECT

private slots:
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void fullScreenPreviewLeavesFullScreenFirst();
    void applicationScreensKeepTheirWorkOnEscape_data();
    void applicationScreensKeepTheirWorkOnEscape();
};

void TestEscape::escapeClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    // There is one data row per window, named after it, so a failure names the window.
    for (const QString& name : windows().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestEscape::escapeClosesTheWindow()
{
    QFETCH(QString, window);
    TestFolder folder;
    TestSeams messages;
    // The editor is declared before the dialog, so the dialog, which some makers hand the editor
    // to, is destroyed first.
    TfrmRicevute editor;
    const std::unique_ptr<QDialog> dialog = windows().value(window)(&editor);
    QCOMPARE(dialog->objectName(), window);
    dialog->show();
    QVERIFY(dialog->isVisible());
    pressEscape(dialog.get());
    QVERIFY(!dialog->isVisible());
    // Esc must end the dialog with Rejected, as its close command does, rather than only hiding
    // it.
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(messages.shown.isEmpty());
}

void TestEscape::fullScreenPreviewLeavesFullScreenFirst()
{
    ReportPreview preview{Report(PageLayout())};
    preview.show();
    preview.toggleFullScreen();
    QVERIFY(preview.isFullScreen());
    // The first Esc only leaves full screen and keeps the preview open; the second Esc closes it.
    pressEscape(&preview);
    QVERIFY(!preview.isFullScreen());
    QVERIFY(preview.isVisible());
    pressEscape(&preview);
    QVERIFY(!preview.isVisible());
}

void TestEscape::applicationScreensKeepTheirWorkOnEscape_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("field");
    QTest::newRow("note editor") << "TfrmRicevute"
                                 << "txtCliRigo01";
    QTest::newRow("customer card") << "TfrmClienti"
                                   << "txtCliente";
    QTest::newRow("price-list card") << "TfrmServizi"
                                     << "txtDescrizione";
    QTest::newRow("income summary") << "TfrmMenuRiepLavoro"
                                    << "txtCliente";
}

// Esc closes secondary windows only: an application screen with work in progress stays, and so does the
// work.
void TestEscape::applicationScreensKeepTheirWorkOnEscape()
{
    QFETCH(QString, screen);
    QFETCH(QString, field);
    TestFolder folder;
    TestSeams messages;
    std::unique_ptr<ApplicationScreen> application;
    if (screen == "TfrmRicevute") {
        auto editor = std::make_unique<TfrmRicevute>();
        editor->openYear(QStringLiteral("2016"));
        application = std::move(editor);
    } else if (screen == "TfrmClienti") {
        application = std::make_unique<TfrmClienti>();
    } else if (screen == "TfrmServizi") {
        application = std::make_unique<TfrmServizi>();
    } else {
        application = std::make_unique<TfrmMenuRiepLavoro>();
    }
    int closed = 0;
    // Counting the closed signal catches a close even if the screen were shown again afterwards.
    connect(application.get(), &ApplicationScreen::closed, application.get(), [&] { ++closed; });
    application->show();
    QApplication::setActiveWindow(application.get());
    QVERIFY(QTest::qWaitForWindowActive(application.get()));
    auto* typing = application->findChild<QLineEdit*>(field);
    QVERIFY(typing);
    typing->setFocus();
    QTest::keyClicks(typing, QStringLiteral("Rossi"));
    // Esc is pressed twice, once in the field holding text and once on the screen itself, so both
    // targets are covered.
    QTest::keyClick(typing, Qt::Key_Escape);
    QTest::keyClick(application.get(), Qt::Key_Escape);
    QVERIFY(application->isVisible());
    QCOMPARE(closed, 0);
    // The typed text survives, so neither Esc cleared or reverted the field.
    QCOMPARE(typing->text(), QStringLiteral("Rossi"));
    QVERIFY(messages.shown.isEmpty());
}

QTEST_MAIN(TestEscape)
#include "test_escape.moc"
