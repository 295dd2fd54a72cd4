#include "core/report/notesheet.h"
#include "gui/app/frminfo.h"
#include "gui/app/frmsplash.h"
#include "gui/checks/checkscreens.h"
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
#include "gui/print/reportpreview.h"
#include "gui/shared/frmallegacartella.h"
#include "gui/shared/frmguida.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QDialog>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Maker = std::function<std::unique_ptr<QDialog>(TfrmRicevute* editor)>;

template <class Window> Maker plain()
{
    return [](TfrmRicevute*) { return std::make_unique<Window>(); };
}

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
};

void TestEscape::escapeClosesTheWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const QString& name : windows().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void TestEscape::escapeClosesTheWindow()
{
    QFETCH(QString, window);
    TestFolder folder;
    TestSeams messages;
    TfrmRicevute editor;
    const std::unique_ptr<QDialog> dialog = windows().value(window)(&editor);
    QCOMPARE(dialog->objectName(), window);
    dialog->show();
    QVERIFY(dialog->isVisible());
    pressEscape(dialog.get());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QVERIFY(messages.shown.isEmpty());
}

void TestEscape::fullScreenPreviewLeavesFullScreenFirst()
{
    ReportPreview preview{Report(PageLayout())};
    preview.show();
    preview.toggleFullScreen();
    QVERIFY(preview.isFullScreen());
    pressEscape(&preview);
    QVERIFY(!preview.isFullScreen());
    QVERIFY(preview.isVisible());
    pressEscape(&preview);
    QVERIFY(!preview.isVisible());
}

QTEST_MAIN(TestEscape)
#include "test_escape.moc"
