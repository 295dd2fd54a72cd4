#include "gui/widgets/highlightframe.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/statushints.h"
#include "support/guitestbase.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

class TestFieldWidgets : public GuiTestBase
{
    Q_OBJECT

private slots:
    void pastedTextKeepsOnlyAcceptedCharacters_data();
    void pastedTextKeepsOnlyAcceptedCharacters();
    void programTextIsNotFiltered();
    void highlightFrameFollowsItsFieldIntoALayout();
    void hintStaysWhileTheMouseMovesOverItsCommand();
};

void TestFieldWidgets::hintStaysWhileTheMouseMovesOverItsCommand()
{
    QWidget screen;
    auto* bar = new QWidget(&screen);
    auto* command = new QPushButton(QStringLiteral("Salva"), bar);
    command->setGeometry(10, 10, 80, 30);
    bar->setGeometry(0, 0, 200, 50);
    auto* panInfo = new QLabel(QStringLiteral("Pronto"), &screen);
    panInfo->setGeometry(0, 60, 200, 20);
    StatusHints hints(panInfo);
    hints.add(command, QStringLiteral("Salva la scheda corrente."));
    hints.clearOver(&screen);
    hints.clearOver(bar);
    screen.show();

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(command, &enter);
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente."));
    // The move over the command reaches the bar behind it, which must not take the hint away.
    const auto moveOver = [](QWidget* widget, const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    moveOver(bar, QPoint(20, 20));
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente."));
    moveOver(bar, QPoint(150, 20));
    QCOMPARE(panInfo->text(), QString());
}

void TestFieldWidgets::pastedTextKeepsOnlyAcceptedCharacters_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("digits from a card number") << false << "" << 0 << 0 << "4111-1111 1111 1111"
                                               << "4111111111111111" << 16;
    QTest::newRow("letters only") << false << "12" << 2 << 0 << "abc"
                                  << "12" << 2;
    QTest::newRow("in the middle") << false << "1290" << 2 << 0 << " 3a4 "
                                   << "123490" << 4;
    QTest::newRow("amount keeps its comma") << true << "" << 0 << 0 << "€ 12,50"
                                            << "12,50" << 5;
    QTest::newRow("same digits around") << false << "11" << 1 << 0 << "1x1"
                                        << "1111" << 3;
    QTest::newRow("over a selection") << false << "12345" << 1 << 3 << "x9"
                                      << "195" << 2;
}

// Context-menu paste and drops do not pass through the key filter; the field still takes only what
// could have been typed.
void TestFieldWidgets::pastedTextKeepsOnlyAcceptedCharacters()
{
    QFETCH(bool, decimal);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QLineEdit field;
    decimal ? KeyFilter::digitsAndComma(&field) : KeyFilter::digitsOnly(&field);
    field.setText(before);
    field.setSelection(cursor, selected);
    QGuiApplication::clipboard()->setText(pasted);
    QStringList changes;
    connect(&field, &QLineEdit::textChanged, &field, [&] { changes.append(field.text()); });
    field.paste();
    QCOMPARE(field.text(), after);
    QCOMPARE(field.cursorPosition(), cursorAfter);
    QCOMPARE(changes.last(), after);
}

void TestFieldWidgets::programTextIsNotFiltered()
{
    QLineEdit field;
    KeyFilter::digitsOnly(&field);
    field.setText("12 AB");
    QCOMPARE(field.text(), QString("12 AB"));
    field.setCursorPosition(2);
    QTest::keyClicks(&field, "3x");
    QCOMPARE(field.text(), QString("123 AB"));
}

void TestFieldWidgets::highlightFrameFollowsItsFieldIntoALayout()
{
    QWidget screen;
    auto* field = new QLineEdit(&screen);
    auto* other = new QLineEdit(&screen);
    HighlightFrame::attach(field, "effCampo");
    auto* panel = new QWidget(&screen);
    panel->move(200, 150);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(field);
    layout->addWidget(other);
    screen.resize(600, 400);
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));

    field->setFocus();
    auto* frame = screen.findChild<QFrame*>("effCampo");
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), panel);
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), field->geometry().adjusted(-3, -3, 3, 3));
    other->setFocus();
    QVERIFY(!frame->isVisible());
}

QTEST_MAIN(TestFieldWidgets)
#include "test_field_widgets.moc"
