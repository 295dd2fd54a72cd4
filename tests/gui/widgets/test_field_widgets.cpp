/*
 * Tests the key filter, command keys, status hints, picture buttons and highlight frame on real Qt
 * widgets. Each test builds widgets, attaches the helper under test through its static call, and
 * drives it with synthetic key, mouse, enter or focus events. It then checks the field's text, the
 * widget holding focus, the hint and key labels, or the frame's geometry. Data-driven tests
 * declare columns in their _data function and fetch each row by column name. Because the class
 * derives from GuiTestBase, the program's seams are reset before and after every test function.
 */
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/highlightframe.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picturebutton.h"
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

// Each private slot is one Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name without the suffix.
class TestFieldWidgets : public GuiTestBase
{
    Q_OBJECT

private slots:
    void editingKeysPassInFilteredFields_data();
    void editingKeysPassInFilteredFields();
    void commandKeysRunShownCommandsAndGiveTheFocusBack();
    void commandKeysAreNamedInTheHint();
    void pastedTextKeepsOnlyAcceptedCharacters_data();
    void pastedTextKeepsOnlyAcceptedCharacters();
    void programTextIsNotFiltered();
    void highlightFrameFollowsItsFieldIntoALayout();
    void hintStaysWhileTheMouseMovesOverItsCommand();
};

// The label starts as Pronto; the test expects a hint shown by entering the command to survive
// moves over the command and to go blank on moves over bare bar.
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
    // The screen and the bar are both registered, and the bar is the widget that receives the
    // moves sent below.
    hints.clearOver(&screen);
    hints.clearOver(bar);
    screen.show();

    QEvent enter(QEvent::Enter);
    // sendEvent delivers the Enter synchronously, so the label can be checked on the very next
    // line.
    QApplication::sendEvent(command, &enter);
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente."));
    // The move over the command reaches the bar behind it, which must not take the hint away.
    const auto moveOver = [](QWidget* widget, const QPoint& at) {
        // The event carries both the local point and its global twin; mapToGlobal keeps the two
        // consistent with the widget's place on the screen.
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    };
    // Point (20,20) of the bar lies inside the command's rectangle, which spans x 10 to 90 and y
    // 10 to 40, so the hint must stay.
    moveOver(bar, QPoint(20, 20));
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente."));
    // Point (150,20) is right of the command's edge at x 90, so the move is over bare bar and the
    // hint empties.
    moveOver(bar, QPoint(150, 20));
    QCOMPARE(panInfo->text(), QString());
}

// Each row gives the strokes typed after the field already holds 123, the clipboard text set
// before them, and the text expected afterwards.
void TestFieldWidgets::editingKeysPassInFilteredFields_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("after");
    QTest::newRow("Home") << QKeySequence(QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_9)) << ""
                          << "9123";
    QTest::newRow("End") << QKeySequence(QKeyCombination(Qt::Key_Home), QKeyCombination(Qt::Key_End),
                                         QKeyCombination(Qt::Key_9))
                         << ""
                         << "1239";
    // Shift+Home from the end selects all of 123, so the typed 9 replaces it.
    QTest::newRow("Shift+Home selects") << QKeySequence(Qt::SHIFT | Qt::Key_Home, QKeyCombination(Qt::Key_9)) << ""
                                        << "9";
    QTest::newRow("Ctrl+A") << QKeySequence(Qt::CTRL | Qt::Key_A, QKeyCombination(Qt::Key_5)) << ""
                            << "5";
    // Ctrl+A selects everything and Ctrl+X then cuts it, leaving the field empty.
    QTest::newRow("Ctrl+X") << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X) << ""
                            << "";
    // The clipboard starts as x, but Ctrl+C overwrites it with 123, which is then pasted after
    // End: 123 followed by 123 gives 123123.
    QTest::newRow("Ctrl+C and Ctrl+V") << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_C,
                                                       QKeyCombination(Qt::Key_End), Qt::CTRL | Qt::Key_V)
                                       << "x"
                                       << "123123";
    // Undo after the cut brings back 123.
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_A, Qt::CTRL | Qt::Key_X, Qt::CTRL | Qt::Key_Z) << ""
                            << "123";
    // From 4 a-5 only 4 and 5 are kept, and they land at the caret after 123.
    QTest::newRow("Ctrl+V keeps the digits") << QKeySequence(Qt::CTRL | Qt::Key_V) << "4 a-5"
                                             << "12345";
    // Up and Down move nothing in a single line and the letter A is refused, so only 7 is added at
    // the end.
    QTest::newRow("Up, Down and letters stay out")
        << QKeySequence(QKeyCombination(Qt::Key_Up), QKeyCombination(Qt::Key_A), QKeyCombination(Qt::Key_Down),
                        QKeyCombination(Qt::Key_7))
        << ""
        << "1237";
}

// Besides the digits, a filtered field takes the keys that move in or copy its text; a paste keeps only
// what could have been typed.
void TestFieldWidgets::editingKeysPassInFilteredFields()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, clipboard);
    QFETCH(QString, after);
    QWidget window;
    auto* field = new QLineEdit(&window);
    // The filter goes on before any typing, so the 123 typed below also passes through it.
    KeyFilter::digitsOnly(field);
    window.show();
    QApplication::setActiveWindow(&window);
    // setFocus and key handling depend on an active window, so the test waits for activation
    // before giving the field focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClicks(field, "123");
    // The clipboard is set per row after the typing; an empty value makes any stray paste add
    // nothing.
    QGuiApplication::clipboard()->setText(clipboard);
    // Each element of the sequence is one key combination, split into key and modifiers for
    // keyClick.
    for (int i = 0; i < keys.count(); ++i)
        QTest::keyClick(field, keys[i].key(), keys[i].keyboardModifiers());
    QCOMPARE(field->text(), after);
}

// A bound command runs by its keys only while it is shown; one that hands the focus to a hidden taker gives
// it back to the field it was in.
void TestFieldWidgets::commandKeysRunShownCommandsAndGiveTheFocusBack()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* taker = new QPushButton(&window);
    // With zero size the taker stays out of sight while still being able to take focus.
    taker->setGeometry(0, 0, 0, 0);
    auto* save = new PictureButton(QStringLiteral("cmdSalva"), QStringLiteral(":/icons/save.svg"), "Salva", &window);
    save->move(0, 40);
    int saved = 0;
    // The slot counts runs and moves focus away, so the test can see whether the command keys
    // restore focus afterwards.
    connect(save, &QToolButton::clicked, &window, [&] {
        ++saved;
        taker->setFocus();
    });
    CommandKeys::bind(save, CommandKeys::kSave);
    CommandKeys::makeTabStops({save});
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    // Ctrl+S is sent to the field, not to the button; the binding must catch it from there.
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved, 1);
    // Even though the slot moved focus to the taker, the field holds it again.
    QCOMPARE(window.focusWidget(), field);

    // Framed by Tab, Enter and Space run it, and the frame stays on it.
    save->setFocus(Qt::TabFocusReason);
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Space);
    // Return and Space each run the command once, taking the count from 1 to 3.
    QCOMPARE(saved, 3);
    QCOMPARE(window.focusWidget(), save);

    // Once the button is hidden, Ctrl+S must no longer run it, so the count stays at 3.
    save->hide();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saved, 3);
}

void TestFieldWidgets::commandKeysAreNamedInTheHint()
{
    QWidget window;
    auto* save = new PictureButton(QStringLiteral("cmdSalva"), QStringLiteral(":/icons/save.svg"), "Salva", &window);
    auto* exit = new PictureButton(QStringLiteral("cmdEsci"), QStringLiteral(":/icons/exit.svg"), "Esci", &window);
    auto* panInfo = new QLabel(&window);
    QLabel* keys = CommandKeys::makeKeyLabel(&window);
    StatusHints hints(panInfo);
    hints.setKeyLabel(keys);
    CommandKeys::bind(save, CommandKeys::kSave);
    hints.add(save, QStringLiteral("Salva la scheda corrente."));
    hints.add(exit, QStringLiteral("Esci da questa schermata di lavoro."));
    // The bound save button's tooltip gains its keys in parentheses, while the unbound exit button
    // keeps its plain hint.
    QCOMPARE(save->toolTip(), QStringLiteral("Salva la scheda corrente. (Ctrl+S)"));
    QCOMPARE(exit->toolTip(), QStringLiteral("Esci da questa schermata di lavoro."));

    // The hint keeps its own text; the keys show beside it, for the mouse and for the keyboard alike.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(save, &enter);
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente."));
    QCOMPARE(keys->text(), QStringLiteral("Ctrl+S"));
    // A Tab focus-in on exit drives the same labels as a mouse enter; exit has no binding, so the
    // key label empties.
    QFocusEvent focusExit(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(exit, &focusExit);
    QCOMPARE(panInfo->text(), QStringLiteral("Esci da questa schermata di lavoro."));
    QCOMPARE(keys->text(), QString());
}

// cursor and selected feed setSelection(start, length), and cursorAfter is where the caret must
// stand after the paste.
void TestFieldWidgets::pastedTextKeepsOnlyAcceptedCharacters_data()
{
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    // Sixteen digits survive from the card number, and the caret ends after them at 16.
    QTest::newRow("digits from a card number") << false << "" << 0 << 0 << "4111-1111 1111 1111"
                                               << "4111111111111111" << 16;
    QTest::newRow("letters only") << false << "12" << 2 << 0 << "abc"
                                  << "12" << 2;
    // 3 and 4 go in at position 2 of 1290, giving 123490 with the caret after the 4, at 4.
    QTest::newRow("in the middle") << false << "1290" << 2 << 0 << " 3a4 "
                                   << "123490" << 4;
    // Under digitsAndComma the euro sign and the space are dropped and the comma is kept; 12,50 is
    // five characters long.
    QTest::newRow("amount keeps its comma") << true << "" << 0 << 0 << "€ 12,50"
                                            << "12,50" << 5;
    // With the caret at 1 in 11, the paste 1x1 inserts 11, giving 1111 with the caret after the
    // inserted pair at 3.
    QTest::newRow("same digits around") << false << "11" << 1 << 0 << "1x1"
                                        << "1111" << 3;
    // Selecting 3 characters from position 1 in 12345 covers 234; x9 filters to 9 and replaces
    // them, giving 195 with the caret at 2.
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
    // With a length of 0 this only places the caret at cursor.
    field.setSelection(cursor, selected);
    QGuiApplication::clipboard()->setText(pasted);
    QStringList changes;
    // Every reported text is recorded, so the test can check that the last change observers were
    // told about is the filtered result.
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
    // Text set by the program keeps its letters and spaces; only typed keys are filtered.
    field.setText("12 AB");
    QCOMPARE(field.text(), QString("12 AB"));
    field.setCursorPosition(2);
    // Typing at position 2 adds the 3 and drops the x, giving 123 AB.
    QTest::keyClicks(&field, "3x");
    QCOMPARE(field.text(), QString("123 AB"));
}

void TestFieldWidgets::highlightFrameFollowsItsFieldIntoALayout()
{
    QWidget screen;
    auto* field = new QLineEdit(&screen);
    auto* other = new QLineEdit(&screen);
    // The frame gets the object name effCampo, which findChild uses to reach it below.
    HighlightFrame::attach(field, "effCampo");
    auto* panel = new QWidget(&screen);
    panel->move(200, 150);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(10, 10, 10, 10);
    // The field moves into the panel's layout after attach, so the frame has to follow it to its
    // new parent.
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
    // Both rectangles are in the panel's coordinates because the frame and the field share a
    // parent; the frame reaches 3 pixels past the field on every side.
    QCOMPARE(frame->geometry(), field->geometry().adjusted(-3, -3, 3, 3));
    other->setFocus();
    // When focus moves to the other field, the frame hides.
    QVERIFY(!frame->isVisible());
}

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestFieldWidgets)
#include "test_field_widgets.moc"
