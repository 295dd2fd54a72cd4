/*
 * Tests Messages and Dialogs both with real message boxes and with their replaceable responder and
 * exec handler. BoxAnswerer polls from a timer for the active modal message box, then copies its
 * text, icon and sorted buttons and clicks a chosen button. That click lets the blocking Messages
 * call return, so the test can inspect what was recorded. The responder and exec-handler tests
 * install a callback, call through it and clear it again, so later code reaches the real dialogs.
 */
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "support/guitestbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Answers the next modal message box with `button`, recording what it showed.
class BoxAnswerer : public QObject
{
public:
    // Each answerer is built before the blocking call, so its timer is already running when the
    // modal loop starts. The 10 ms polling then continues inside that loop.
    explicit BoxAnswerer(QMessageBox::StandardButton button) : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }

    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        m_timer.stop();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            buttons.append(box->standardButton(b));
        // Buttons are sorted by enum value so the comparison does not depend on the order the box
        // lays them out in.
        std::sort(buttons.begin(), buttons.end());
        // Clicking the chosen button closes the box and ends the blocking Messages call.
        box->button(m_button)->click();
    }

    QTimer m_timer;
    QMessageBox::StandardButton m_button;
};

} // namespace

class TestMessages : public GuiTestBase
{
    Q_OBJECT

private slots:
    void realBoxes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("buttons");
        const QList<QMessageBox::StandardButton> okCancel{QMessageBox::Ok, QMessageBox::Cancel};
        QTest::newRow("information") << int(Messages::Kind::Information) << int(QMessageBox::Information) << okCancel;
        QTest::newRow("warning") << int(Messages::Kind::Warning) << int(QMessageBox::Warning) << okCancel;
        QTest::newRow("error") << int(Messages::Kind::Error) << int(QMessageBox::Critical) << okCancel;
        QTest::newRow("plain") << int(Messages::Kind::Plain) << int(QMessageBox::NoIcon)
                               << QList<QMessageBox::StandardButton>{QMessageBox::Ok};
    }

    void realBoxes()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(QList<QMessageBox::StandardButton>, buttons);
        // The first expected button is the one clicked, which is Ok in every row.
        BoxAnswerer answerer(buttons.first());
        const QString text = "Riga uno.\n\r\n\rRiga due.";
        switch (Messages::Kind(kind)) {
        case Messages::Kind::Information:
            Messages::information(nullptr, text);
            break;
        case Messages::Kind::Warning:
            Messages::warning(nullptr, text);
            break;
        case Messages::Kind::Error:
            Messages::error(nullptr, text);
            break;
        default:
            Messages::plain(nullptr, text);
            break;
        }
        // The text passed in holds \n\r\n\r; the real box must show it as a plain blank line, so
        // "Riga uno.\n\r\n\rRiga due." appears as "Riga uno.\n\nRiga due.".
        QCOMPARE(answerer.text, QString("Riga uno.\n\nRiga due."));
        QCOMPARE(int(answerer.icon), icon);
        QCOMPARE(answerer.buttons, buttons);
    }

    void questionAnswers()
    {
        {
            // The enclosing scope destroys this answerer, stopping its timer, before the second
            // one is created, so only one answerer polls each box.
            BoxAnswerer yes(QMessageBox::Yes);
            QVERIFY(Messages::question(nullptr, "Procedere?\r\n\r\nSicuro?"));
            // The \r\n pairs also become \n, so "Procedere?\r\n\r\nSicuro?" is shown as
            // "Procedere?\n\nSicuro?".
            QCOMPARE(yes.text, QString("Procedere?\n\nSicuro?"));
            QCOMPARE(yes.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
        }
        BoxAnswerer no(QMessageBox::No);
        QVERIFY(!Messages::question(nullptr, "Procedere?"));
    }

    void responderSeesExactTextsAndAnswers()
    {
        QList<QPair<Messages::Kind, QString>> seen;
        Messages::setResponder([&](Messages::Kind kind, const QString& text) {
            seen.append({kind, text});
            // The responder's return value becomes question's result. Returning true only for
            // Kind::Question makes the later QVERIFY depend on that answer reaching the caller.
            return kind == Messages::Kind::Question;
        });
        Messages::warning(nullptr, "a\n\r\n\rb");
        QVERIFY(Messages::question(nullptr, "q"));
        // seen is captured by reference, so the responder is cleared before seen goes out of
        // scope.
        Messages::setResponder(nullptr);
        QCOMPARE(seen.size(), 2);
        // The responder receives the text unchanged with its \n\r\n\r intact; only the real boxes
        // rewrite it.
        QCOMPARE(seen.at(0), qMakePair(Messages::Kind::Warning, QString("a\n\r\n\rb")));
        QCOMPARE(seen.at(1).first, Messages::Kind::Question);
    }

    void execHandlerStandsInForTheDialog()
    {
        QPointer<QDialog> handled;
        Dialogs::setExecHandler([&](QDialog* dialog) {
            handled = dialog;
            return int(QDialog::Accepted);
        });
        QDialog dialog;
        QCOMPARE(Dialogs::exec(&dialog), int(QDialog::Accepted));
        QCOMPARE(handled.data(), &dialog);
        // The handler captures handled by reference, which dies when this test returns, so the
        // handlers are reset first.
        Dialogs::resetHandlers();
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
