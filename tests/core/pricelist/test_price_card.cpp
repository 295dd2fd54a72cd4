/*
 * QTest cases fix the price card's rules. They cover how each field is normalised when it is left,
 * the blank texts, control names and captions of fields, and the stock value computed from cost
 * and stock. They also cover how a number is shortened to fit its field, and the low-stock and
 * stock-adjustment rules of StockRules. Computed and Fitted results carry a status and a text, and
 * each refused row expects an empty text alongside its status. The enum and optional columns rely
 * on the metatype declarations that follow the usings.
 */
#include "core/pricelist/pricecard.h"
#include "core/pricelist/stockrules.h"
#include "core/store/records.h"

#include <QTest>

using F = TRecServizio::Field;
using Status = PriceCard::Computed::Status;

// QTest columns and QFETCH of these types need declared metatypes. std::optional<bool> lets one
// column hold low, not low and unreadable.
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(PriceCard::Fitted::Status)
Q_DECLARE_METATYPE(std::optional<bool>)

class TestPriceCard : public QObject
{
    Q_OBJECT

private slots:
    // What each field holds once it is left: numbers in their stored form and within the record's field.
    void fieldLeft_data()
    {
        // Fields travel through the table as int, and normalised is called with that int.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A cost keeps four decimals and a price two, and 0,001 rounds to zero cents. A price of
        // eight digits plus ",00" is eleven characters, so one decimal is dropped to fit ten. Nine
        // or ten digits lose the comma altogether rather than end on a bare one.
        QTest::newRow("cost keeps four decimals") << int(F::Costo) << "1,23456"
                                                  << "1,2346";
        QTest::newRow("price keeps two") << int(F::Prezzo) << "1,23456"
                                         << "1,23";
        QTest::newRow("a thousandth of a euro") << int(F::Prezzo) << "0,001"
                                                << "0,00";
        QTest::newRow("price of eight digits cut to ten") << int(F::Prezzo) << "12345678"
                                                          << "12345678,0";
        QTest::newRow("price of nine digits, no bare comma") << int(F::Prezzo) << "123456789"
                                                             << "123456789";
        QTest::newRow("price of ten digits keeps its whole part") << int(F::Prezzo) << "1234567890"
                                                                  << "1234567890";
        QTest::newRow("value of fifteen digits") << int(F::Valore) << "999999999999999"
                                                 << "999999999999999";
        QTest::newRow("empty price") << int(F::Prezzo) << ""
                                     << "0,00";
        QTest::newRow("empty cost") << int(F::Costo) << " "
                                    << "0,00";
        QTest::newRow("unreadable value") << int(F::Valore) << "1,2,3"
                                          << "0,00";
        // Stock and threshold are whole numbers. An empty or unreadable one, including a lone
        // control byte, becomes 0. Descrizione keeps its blanks untouched.
        QTest::newRow("stock without leading zeros") << int(F::Giacenza) << "007"
                                                     << "7";
        QTest::newRow("negative stock") << int(F::Giacenza) << "-2"
                                        << "-2";
        QTest::newRow("empty threshold") << int(F::Sottoscorta) << ""
                                         << "0";
        QTest::newRow("unreadable threshold") << int(F::Sottoscorta) << "\x01"
                                              << "0";
        QTest::newRow("text stays as typed") << int(F::Descrizione) << " 12,5 "
                                             << " 12,5 ";
    }

    void fieldLeft()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(PriceCard::normalised(field, typed), shown);
    }

    // Number fields start as zero in their stored form, while Ordine starts empty. The control
    // name adds a txt prefix to the field name, and captions are the Italian labels, the price one
    // with the euro sign.
    void blankCardAndNames()
    {
        QCOMPARE(PriceCard::blankText(F::Prezzo), QStringLiteral("0,00"));
        QCOMPARE(PriceCard::blankText(F::Valore), QStringLiteral("0,00"));
        QCOMPARE(PriceCard::blankText(F::Giacenza), QStringLiteral("0"));
        QCOMPARE(PriceCard::blankText(F::Ordine), QString());
        QCOMPARE(PriceCard::controlName(F::Collocazione), QStringLiteral("txtCollocazione"));
        QCOMPARE(PriceCard::caption(F::Prezzo), QStringLiteral("Importo: \u20AC"));
        QCOMPARE(PriceCard::caption(F::Ordine), QStringLiteral("Modalit\u00E0 di ordine merce:"));
    }

    // stockValue multiplies cost by stock, rounds to two places and pads, so 0,0125 x 10 is 0,125,
    // which goes up to 0,13, and 1,50 x -3 gives -4,50. Empty fields, and a field holding only
    // control bytes, count as zero; text mixed with control bytes is NotANumber.
    void stockValue_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("value");
        QTest::newRow("1,25 x 3") << "1,25"
                                  << "3" << Status::Ok << "3,75";
        QTest::newRow("0,333 x 3 rounds up to 1") << "0,333"
                                                  << "3" << Status::Ok << "1,00";
        QTest::newRow("negative stock") << "1,50"
                                        << "-3" << Status::Ok << "-4,50";
        QTest::newRow("four-decimal cost") << "0,0125"
                                           << "10" << Status::Ok << "0,13";
        QTest::newRow("empty fields count zero") << ""
                                                 << "" << Status::Ok << "0,00";
        QTest::newRow("one decimal padded") << "2,5"
                                            << "3" << Status::Ok << "7,50";
        QTest::newRow("unreadable cost") << "abc"
                                         << "3" << Status::NotANumber << "";
        QTest::newRow("unreadable stock") << "1"
                                          << "tre\x02" << Status::NotANumber << "";
        QTest::newRow("control bytes alone count as empty") << "1"
                                                            << "\x02" << Status::Ok << "0,00";
        // 1234567,89 x 12345678 has fourteen integer digits and 42 cents. Only dropping those
        // cents would fit it, so it is refused.
        QTest::newRow("cents that do not fit are refused") << "1234567,89"
                                                           << "12345678" << Status::TooLarge << "";
        // 1234567890123,40 fits fifteen characters by dropping its final zero, which loses
        // nothing.
        QTest::newRow("a decimal zero that does not fit") << "1234567890123,4"
                                                          << "1" << Status::Ok << "1234567890123,4";
        // The product of two fifteen-digit numbers has about thirty digits and cannot fit at all.
        QTest::newRow("beyond fifteen digits") << "999999999999999"
                                               << "999999999999999" << Status::TooLarge << "";
    }

    // Status and text are both compared, so a refused value must also leave the text empty.
    void stockValue()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(Status, status);
        QFETCH(QString, value);
        const PriceCard::Computed computed = PriceCard::stockValue(cost, stock);
        QCOMPARE(computed.status, status);
        QCOMPARE(computed.text, value);
    }

    // A number longer than its field: rounded to the decimals that fit when that costs less than a cent,
    // refused otherwise; never a bare comma.
    void numbersThatDoNotFit_data()
    {
        // The capacity is a count of characters in the stored field, with the sign and the comma
        // included.
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<PriceCard::Fitted::Status>("status");
        QTest::addColumn<QString>("stored");
        using S = PriceCard::Fitted::Status;
        QTest::newRow("fits") << "12,50" << 10 << S::Whole << "12,50";
        // With ten characters, 12345678,00 keeps one decimal and 123456789,00 none. 1234567890,00
        // also drops its comma, because "1234567890," would end on a bare comma.
        QTest::newRow("one decimal fits") << "12345678,00" << 10 << S::Shortened << "12345678,0";
        QTest::newRow("no decimal fits") << "123456789,00" << 10 << S::Shortened << "123456789";
        QTest::newRow("comma at the edge") << "1234567890,00" << 10 << S::Shortened << "1234567890";
        // Dropping 50 cents costs more than a cent. 99999999,96 at one decimal carries to
        // 100000000,0, eleven characters, and with no decimals the change is 4 cents, so both rows
        // are refused.
        QTest::newRow("cents would be lost") << "123456789,50" << 10 << S::TooLarge << "";
        QTest::newRow("rounding would carry") << "99999999,96" << 10 << S::TooLarge << "";
        QTest::newRow("whole part too long") << "12345678901,00" << 10 << S::TooLarge << "";
        QTest::newRow("thirteen-digit value, a zero cent")
            << "1234567890123,40" << 15 << S::Shortened << "1234567890123,4";
        QTest::newRow("thirteen-digit value, five cents") << "1234567890123,45" << 15 << S::TooLarge << "";
        // 12345678901,2346 rounds to three decimals and changes by 0,0004, less than a cent, so
        // the shortened form is accepted.
        QTest::newRow("four-decimal cost, less than a cent")
            << "12345678901,2346" << 15 << S::Shortened << "12345678901,235";
        // The minus sign takes a character, so -123456789 fills all ten.
        QTest::newRow("negative value") << "-123456789,00" << 10 << S::Shortened << "-123456789";
        // The number 1,5E15 stands for has sixteen integer digits, more than the fifteen
        // characters hold.
        QTest::newRow("exponent") << "1,5E15" << 15 << S::TooLarge << "";
    }

    void numbersThatDoNotFit()
    {
        QFETCH(QString, number);
        QFETCH(int, capacity);
        QFETCH(PriceCard::Fitted::Status, status);
        QFETCH(QString, stored);
        const PriceCard::Fitted fit = PriceCard::fitted(number, capacity);
        QCOMPARE(fit.status, status);
        QCOMPARE(fit.text, stored);
    }

    // isLowStock is true when stock is at or below the threshold, negative stock included. An
    // empty or unreadable stock, or a threshold holding a control byte, gives no answer;
    // stockValue instead counts an empty field as zero.
    void lowStock_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<std::optional<bool>>("low");
        QTest::newRow("0 and 0 runs out") << "0"
                                          << "0" << std::optional<bool>(true);
        QTest::newRow("5 and 5 runs out") << "5"
                                          << "5" << std::optional<bool>(true);
        QTest::newRow("5 and 4 does not") << "5"
                                          << "4" << std::optional<bool>(false);
        QTest::newRow("6 and 5 does not") << "6"
                                          << "5" << std::optional<bool>(false);
        QTest::newRow("negative stock") << "-3"
                                        << "0" << std::optional<bool>(true);
        QTest::newRow("stock not a number") << "tre"
                                            << "5" << std::optional<bool>();
        QTest::newRow("threshold with a control byte") << "1"
                                                       << "\x03" << std::optional<bool>();
        QTest::newRow("empty stock") << ""
                                     << "0" << std::optional<bool>();
    }

    void lowStock()
    {
        QFETCH(QString, stock);
        QFETCH(QString, threshold);
        QFETCH(std::optional<bool>, low);
        QCOMPARE(StockRules::isLowStock(stock, threshold), low);
    }

    // adjustedStock adds a quantity to the stock or subtracts it, counting empty fields as zero.
    // The result must fit fifteen characters with its sign, so 999999999999999 + 1 and 0 -
    // 999999999999999 are both TooLarge.
    void adjustment_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("add");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("total");
        QTest::newRow("add") << "3"
                             << "4" << true << Status::Ok << "7";
        QTest::newRow("add nothing") << "3"
                                     << "0" << true << Status::Ok << "3";
        QTest::newRow("subtract below zero") << "3"
                                             << "5" << false << Status::Ok << "-2";
        QTest::newRow("empty fields count zero") << ""
                                                 << "" << false << Status::Ok << "0";
        QTest::newRow("unreadable quantity") << "3"
                                             << "x" << true << Status::NotANumber << "";
        QTest::newRow("largest stock") << "999999999999998"
                                       << "1" << true << Status::Ok << "999999999999999";
        QTest::newRow("one more does not fit") << "999999999999999"
                                               << "1" << true << Status::TooLarge << "";
        QTest::newRow("negative beyond the field") << "0"
                                                   << "999999999999999" << false << Status::TooLarge << "";
    }

    void adjustment()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, add);
        QFETCH(Status, status);
        QFETCH(QString, total);
        // The bool column picks the Adjustment direction, so one table covers both directions.
        const auto computed = StockRules::adjustedStock(
            stock, quantity, add ? StockRules::Adjustment::Add : StockRules::Adjustment::Subtract);
        QCOMPARE(computed.status, status);
        QCOMPARE(computed.text, total);
    }
};

// The card rules need no GUI application, so QTEST_GUILESS_MAIN is enough.
QTEST_GUILESS_MAIN(TestPriceCard)
#include "test_price_card.moc"
