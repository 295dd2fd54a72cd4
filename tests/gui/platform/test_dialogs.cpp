/*
 * Opens the program's real input and file dialogs through Dialogs and measures them while they are
 * up. whenShown polls for the modal dialog, hands it to a callback that records its size, then
 * rejects it. Rejecting returns control to the blocking Dialogs call, so the test can compare the
 * recorded size afterwards.
 */
#include "gui/platform/dialogs.h"
#include "gui/platform/titlebar.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Once a modal dialog of kind Dialog is up, hands it to `look` and closes it.
template <class Dialog> void whenShown(QObject* owner, std::function<void(Dialog*)> look)
{
    // The timer is parented to owner, so it is deleted with it. Polling every 10 ms waits until
    // the modal loop has actually made the dialog visible.
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, look] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        look(dialog);
        // Rejecting ends the modal call, so the tests expect the cancelled result: false for the
        // input box and an empty name for the file dialog.
        dialog->reject();
    });
    timer->start();
}

} // namespace

// The real dialogs, not their test answers: each opens large enough to show what it holds.
class TestDialogs : public GuiTestBase
{
    Q_OBJECT

private slots:
    void inputBoxShowsItsWholeTitle();
    void fileDialogHasRoomForItsColumns();
};

void TestDialogs::inputBoxShowsItsWholeTitle()
{
    QWidget owner;
    owner.show();
    const QString title = QStringLiteral("Numero copie da stampare");
    int width = 0;
    whenShown<QInputDialog>(&owner, [&](QInputDialog* dialog) { width = dialog->width(); });
    QString copies = QStringLiteral("1");
    QVERIFY(!Dialogs::inputText(&owner, title, QStringLiteral("Copie:"), &copies));
    // The width recorded while the box was up must be at least titleBarWidth(title), and it is
    // printed if the check fails.
    QVERIFY2(width >= titleBarWidth(title), qPrintable(QString::number(width)));
}

void TestDialogs::fileDialogHasRoomForItsColumns()
{
    TestFolder folder;
    QWidget owner;
    owner.show();
    QSize size;
    whenShown<QFileDialog>(&owner, [&](QFileDialog* dialog) { size = dialog->size(); });
    QVERIFY(Dialogs::openFileName(&owner, QStringLiteral("Seleziona il file"), folder.path(), QString()).isEmpty());
    // The floor is 900 by 560 but never more than 90% of the available screen area. On a
    // 1000-pixel-wide area the width must reach min(900, 900) = 900; on an 800-pixel one it only
    // needs 720.
    const QSize room = owner.screen()->availableGeometry().size() * 0.9;
    QVERIFY2(size.width() >= std::min(900, room.width()) && size.height() >= std::min(560, room.height()),
             qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
