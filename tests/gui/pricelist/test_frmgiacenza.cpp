#include "pricelistfixture.h"
#include "support/guitestbase.h"

#include "gui/pricelist/frmgiacenza.h"

namespace {

using Kind = Messages::Kind;

// The window as the card prepares it, shown and active, writing into `cardStock`.
struct Window
{
    explicit Window(StockRules::Adjustment adjustment, const QString& stock = QStringLiteral("3"))
    {
        cardStock.setText(stock);
        window.prepare(adjustment, stock, &cardStock);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the window did not become active");
    }
    QLineEdit cardStock;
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
    QCOMPARE(g.lblGiacenza->text(), QStringLiteral("Giacenza attuale:"));
    QCOMPARE(g.lblAggiunta->text(), QStringLiteral("Quantit\u00E0 da aggiungere:"));
    QCOMPARE(g.btnTotale->text(), QStringLiteral("Calcola totale"));
    QCOMPARE(g.btnAggiorna->text(), QStringLiteral("Applica e chiudi"));
    QCOMPARE(g.btnChiudi->text(), QStringLiteral("Annulla"));
    QVERIFY(g.txtTotale->isReadOnly());
    for (QLineEdit* field : {g.txtGiacenza, g.txtAggiunta, g.txtTotale}) {
        QVERIFY(field->font().bold());
        QCOMPARE(field->font().pointSize(), 12);
        QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
    QCOMPARE(g.txtGiacenza->text(), QStringLiteral("3"));
    QCOMPARE(g.txtAggiunta->text(), QStringLiteral("0"));
    QCOMPARE(g.txtTotale->text(), QStringLiteral("3"));

    QStringList order;
    g.txtGiacenza->setFocus();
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
    s.window.txtAggiunta->setText(quantity);
    s.window.btnTotale->click();
    QCOMPARE(s.window.txtTotale->text(), total);
    QCOMPARE(s.cardStock.text(), stock);
    // The new stock is crimson only below zero.
    const bool crimson = s.window.txtTotale->palette().color(QPalette::Text) == QColor(0xDC, 0x14, 0x3C);
    QCOMPARE(crimson, total.startsWith(u'-'));

    // Cancelling after the total leaves the card as it was; applying writes the total into it.
    s.window.btnChiudi->click();
    QCOMPARE(s.cardStock.text(), stock);
    s.window.btnAggiorna->click();
    QCOMPARE(s.cardStock.text(), total);
    QCOMPARE(s.window.result(), int(QDialog::Accepted));
    QVERIFY(w.shown.isEmpty());
}

void TestFrmGiacenza::keysOfTheNumberFields()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add);
    TfrmGiacenza& g = s.window;
    g.txtAggiunta->setFocus();
    g.txtAggiunta->selectAll();
    QTest::keyClicks(g.txtAggiunta, "1a,-2");
    QCOMPARE(g.txtAggiunta->text(), QStringLiteral("12"));
    // Typing makes the total stale.
    QCOMPARE(g.txtTotale->text(), QString());

    // Enter moves on: quantity to the total button; leaving normalises.
    g.txtAggiunta->setText("007");
    QTest::keyClick(g.txtAggiunta, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), g.btnTotale);
    QCOMPARE(g.txtAggiunta->text(), QStringLiteral("7"));
    g.txtGiacenza->setFocus();
    QTest::keyClick(g.txtGiacenza, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), g.txtAggiunta);
}

void TestFrmGiacenza::longNumberStartsAgain()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add);
    QLineEdit* quantity = s.window.txtAggiunta;
    quantity->setFocus();
    quantity->clear();
    QTest::keyClicks(quantity, "1234567890123456");
    QCOMPARE(quantity->text().size(), 16);
    // Editing keys keep the long number; any other key empties it first.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(quantity, key);
    QTest::keyClick(quantity, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(quantity->text().size(), 16);
    QTest::keyClick(quantity, Qt::Key_X);
    QCOMPARE(quantity->text(), QString());
    QTest::keyClicks(quantity, "1234567890123456");
    QTest::keyClick(quantity, Qt::Key_9);
    QCOMPARE(quantity->text(), QStringLiteral("9"));
}

void TestFrmGiacenza::unreadableFieldsBecomeZero()
{
    PriceListWorld w;
    // A damaged card may hold a stock that is not a number.
    Window s(StockRules::Adjustment::Subtract, QStringLiteral("tre"));
    s.window.txtAggiunta->setText("1");
    s.window.btnAggiorna->click();
    QCOMPARE(s.window.txtGiacenza->text(), QStringLiteral("0"));
    QCOMPARE(s.window.txtAggiunta->text(), QStringLiteral("0"));
    QCOMPARE(s.cardStock.text(), QStringLiteral("0"));
    QVERIFY(w.shown.isEmpty());
}

void TestFrmGiacenza::totalTooLargeIsRefused()
{
    PriceListWorld w;
    Window s(StockRules::Adjustment::Add, QStringLiteral("999999999999999"));
    s.window.txtAggiunta->setText("1");
    s.window.btnAggiorna->click();
    QCOMPARE(w.shown, QList<Shown>({{Kind::Warning, QStringLiteral("Attenzione: la giacenza risultante \u00E8 troppo "
                                                                   "grande per essere registrata nella scheda.")}}));
    QCOMPARE(s.cardStock.text(), QStringLiteral("999999999999999"));
    QCOMPARE(s.window.txtTotale->text(), QString());
    QCOMPARE(s.window.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestFrmGiacenza)
#include "test_frmgiacenza.moc"
