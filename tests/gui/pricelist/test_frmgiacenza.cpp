/*
 * Tests TfrmGiacenza, the window that adds a quantity to, or subtracts it from, an item's stock.
 * Window prepares it with an adjustment and a starting stock and shows it. When the window is
 * accepted, Window copies adjustedStock() into cardStock, which stands in for the card's stock
 * field. Each test builds a PriceListWorld first, so messages are recorded and dialogs answered.
 * The tests then set fields, click btnTotale, btnAggiorna or btnChiudi, and check the total,
 * cardStock, the dialog result and the recorded messages.
 */
#include "pricelistfixture.h"
#include "support/guitestbase.h"

#include "gui/pricelist/frmgiacenza.h"

namespace {

using Kind = Messages::Kind;

// The window as the card prepares it, shown and active; `cardStock` takes the stock it hands back, as the
// card's field does.
struct Window
{
    // The stock defaults to 3, the starting value that asBuilt expects.
    explicit Window(StockRules::Adjustment adjustment, const QString& stock = QStringLiteral("3"))
    {
        cardStock = stock;
        window.prepare(adjustment, stock);
        // Only the accepted signal updates cardStock, so cancelling or a refused total leaves it
        // at its starting value.
        QObject::connect(&window, &QDialog::accepted, [this] { cardStock = window.adjustedStock(); });
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
    }
    QString cardStock;
    TfrmGiacenza window;
};

} // namespace

class TestFrmGiacenza : public GuiTestBase
{
    Q_OBJECT

private slots:
    void asBuilt();
    void computesAndApplies_data();
    void computesAndApplies();
    void keysOfTheNumberFields();
    void longNumberStartsAgain();
    void unreadableFieldsBecomeZero();
    void totalTooLargeIsRefused();
};

void TestFrmGiacenza::asBuilt()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add);
    TfrmGiacenza& g = s.window;
    QCOMPARE(g.windowTitle(), QStringLiteral(" Aggiornamento giacenza"));
    QCOMPARE(g.findChild<QLabel*>("lblGiacenza")->text(), QStringLiteral("Giacenza attuale:"));
    QCOMPARE(g.findChild<QLabel*>("lblAggiunta")->text(), QStringLiteral("Quantit\u00E0 da aggiungere:"));
    QCOMPARE(g.findChild<QPushButton*>("btnTotale")->text(), QStringLiteral("Calcola totale"));
    QCOMPARE(g.findChild<QPushButton*>("btnAggiorna")->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(g.findChild<QPushButton*>("btnChiudi")->text(), QStringLiteral("Annulla"));
    QVERIFY(g.findChild<QLineEdit*>("txtTotale")->isReadOnly());
    for (QLineEdit* field : {g.findChild<QLineEdit*>("txtGiacenza"), g.findChild<QLineEdit*>("txtAggiunta"),
                             g.findChild<QLineEdit*>("txtTotale")}) {
        QVERIFY(field->font().bold());
        QCOMPARE(field->font().pointSize(), 12);
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    QCOMPARE(g.findChild<QLineEdit*>("txtGiacenza")->text(), QStringLiteral("3"));
    QCOMPARE(g.findChild<QLineEdit*>("txtAggiunta")->text(), QStringLiteral("0"));
    // The total starts as the stock plus a zero quantity: 3 + 0 = 3.
    QCOMPARE(g.findChild<QLineEdit*>("txtTotale")->text(), QStringLiteral("3"));

    QStringList order;
    g.findChild<QLineEdit*>("txtGiacenza")->setFocus();
    // Six Tab presses walk the whole focus chain, recording each control before leaving it.
    for (int i = 0; i < 6; ++i) {
        order.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"txtGiacenza", "txtAggiunta", "btnTotale", "txtTotale", "btnAggiorna", "btnChiudi"}));
}

void TestFrmGiacenza::computesAndApplies_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("total");
    // The rows are 3 + 4 = 7, 3 + 0 = 3, 3 - 5 = -2 and -2 - 1 = -3, plus an empty quantity read
    // as 0, so 8 stays 8.
    QTest::newRow("add") << true << "3"
                         << "4"
                         << "7";
    QTest::newRow("add nothing") << true << "3"
                                 << "0"
                                 << "3";
    QTest::newRow("subtract below zero") << false << "3"
                                         << "5"
                                         << "-2";
    QTest::newRow("subtract from a negative stock") << false << "-2"
                                                    << "1"
                                                    << "-3";
    QTest::newRow("empty quantity") << false << "8"
                                    << ""
                                    << "8";
}

void TestFrmGiacenza::computesAndApplies()
{
    QFETCH(bool, add);
    QFETCH(QString, stock);
    QFETCH(QString, quantity);
    QFETCH(QString, total);
    PriceListWorld w;
    Window s(add ? StockRules::Adjustment::Add : StockRules::Adjustment::Subtract, stock);
    s.window.findChild<QLineEdit*>("txtAggiunta")->setText(quantity);
    s.window.findChild<QPushButton*>("btnTotale")->click();
    QCOMPARE(s.window.findChild<QLineEdit*>("txtTotale")->text(), total);
    QCOMPARE(s.cardStock, stock);
    // The new stock is crimson only below zero.
    const QColor shown = s.window.findChild<QLineEdit*>("txtTotale")->palette().color(QPalette::Text);
    // The check holds both ways: the special colour appears exactly when the total is negative, so
    // for -2 and -3 but not for 7, 3 or 8.
    QCOMPARE(shown == QColor(0xDC, 0x14, 0x3C), total.startsWith(u'-'));

    // Cancelling after the total leaves the card as it was; applying writes the total into it.
    s.window.findChild<QPushButton*>("btnChiudi")->click();
    // Cancelling ends the dialog without emitting accepted, so cardStock keeps the starting stock.
    // The same window object can still be applied afterwards.
    QCOMPARE(s.cardStock, stock);
    s.window.findChild<QPushButton*>("btnAggiorna")->click();
    QCOMPARE(s.cardStock, total);
    QCOMPARE(s.window.result(), int(QDialog::Accepted));
    QVERIFY(w.shown.isEmpty());
}

void TestFrmGiacenza::keysOfTheNumberFields()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add);
    TfrmGiacenza& g = s.window;
    g.findChild<QLineEdit*>("txtAggiunta")->setFocus();
    g.findChild<QLineEdit*>("txtAggiunta")->selectAll();
    // Letters, commas and the minus sign are refused in the quantity field, so typing 1a,-2 leaves
    // only 12.
    QTest::keyClicks(g.findChild<QLineEdit*>("txtAggiunta"), "1a,-2");
    QCOMPARE(g.findChild<QLineEdit*>("txtAggiunta")->text(), QStringLiteral("12"));
    // Typing makes the total stale.
    QCOMPARE(g.findChild<QLineEdit*>("txtTotale")->text(), QString());

    // Enter moves on: quantity to the total button; leaving normalises.
    g.findChild<QLineEdit*>("txtAggiunta")->setText("007");
    // Return in the quantity field moves focus to btnTotale, and leaving the field rewrites 007 as
    // 7.
    QTest::keyClick(g.findChild<QLineEdit*>("txtAggiunta"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), g.findChild<QPushButton*>("btnTotale"));
    QCOMPARE(g.findChild<QLineEdit*>("txtAggiunta")->text(), QStringLiteral("7"));
    g.findChild<QLineEdit*>("txtGiacenza")->setFocus();
    // Keypad Enter in the stock field moves focus to the quantity field, the next control in the
    // chain.
    QTest::keyClick(g.findChild<QLineEdit*>("txtGiacenza"), Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), g.findChild<QLineEdit*>("txtAggiunta"));
}

void TestFrmGiacenza::longNumberStartsAgain()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add);
    QLineEdit* quantity = s.window.findChild<QLineEdit*>("txtAggiunta");
    quantity->setFocus();
    quantity->clear();
    // Sixteen digits are kept; the steps below check which keys leave them and which clear them.
    QTest::keyClicks(quantity, "1234567890123456");
    QCOMPARE(quantity->text().size(), 16);
    // Editing keys keep the long number; any other key empties it first.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(quantity, key);
    // Ctrl+C copies the number without changing the text.
    QTest::keyClick(quantity, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(quantity->text().size(), 16);
    QTest::keyClick(quantity, Qt::Key_X);
    QCOMPARE(quantity->text(), QString());
    QTest::keyClicks(quantity, "1234567890123456");
    // Another digit after a full sixteen-digit number starts a new number instead of extending it.
    QTest::keyClick(quantity, Qt::Key_9);
    QCOMPARE(quantity->text(), QStringLiteral("9"));
}

void TestFrmGiacenza::unreadableFieldsBecomeZero()
{
    PriceListWorld w;
    // A damaged card may hold a stock that is not a number.
    Window s(StockRules::Adjustment::Subtract, QStringLiteral("tre"));
    s.window.findChild<QLineEdit*>("txtAggiunta")->setText("1");
    // Applying without pressing btnTotale first, with an unreadable stock, sets both fields to 0
    // and hands back 0 rather than -1, with no message.
    s.window.findChild<QPushButton*>("btnAggiorna")->click();
    QCOMPARE(s.window.findChild<QLineEdit*>("txtGiacenza")->text(), QStringLiteral("0"));
    QCOMPARE(s.window.findChild<QLineEdit*>("txtAggiunta")->text(), QStringLiteral("0"));
    QCOMPARE(s.cardStock, QStringLiteral("0"));
    QVERIFY(w.shown.isEmpty());
}

void TestFrmGiacenza::totalTooLargeIsRefused()
{
    PriceListWorld w;
    // Adding 1 to the fifteen-digit 999999999999999 gives 1000000000000000. The window refuses
    // this with a warning, stays rejected, clears the total and leaves the card's stock unchanged.
    Window s(StockRules::Adjustment::Add, QStringLiteral("999999999999999"));
    s.window.findChild<QLineEdit*>("txtAggiunta")->setText("1");
    s.window.findChild<QPushButton*>("btnAggiorna")->click();
    QCOMPARE(w.shown, QList<Shown>({{Kind::Warning, QStringLiteral("Attenzione: la giacenza risultante \u00E8 troppo "
                                                                   "grande per essere registrata nella scheda.")}}));
    QCOMPARE(s.cardStock, QStringLiteral("999999999999999"));
    QCOMPARE(s.window.findChild<QLineEdit*>("txtTotale")->text(), QString());
    QCOMPARE(s.window.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestFrmGiacenza)
#include "test_frmgiacenza.moc"
