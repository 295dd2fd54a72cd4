/*
 * Table-driven QTest cases pin down the Numbers amount helpers: parsing typed text with a decimal
 * comma, rounding to a number of places, turning doubles into text, padding decimals, and
 * normalising note, price and whole-number fields when they are left. Each _data slot builds named
 * rows, and the slot of the same name fetches their columns, calls one helper and compares its
 * result. Each parse row is also run through the byte-level parser after a CP1252 encoding, so the
 * text path and the stored-byte path must agree. initTestCase fixes the default locale before any
 * row runs, so no result depends on the machine's settings.
 */
#include "core/numbers/numbers.h"
#include "core/store/cp1252.h"

#include <QLocale>
#include <QTest>

using namespace Numbers;

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    // US English reads a point as the decimal mark and a comma as a thousands mark, the opposite
    // of the amounts here, so any helper that consulted the default locale would fail the comma
    // rows.
    void initTestCase()
    {
        // The operations must not follow the process locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Only a comma separates decimals. Blanks are dropped at the ends only, and an exponent needs
    // digits after its E. A comma with no digits around it reads as zero, as in ",", "-," and
    // ",E2".
    void parseAmount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "12" << true << 12.0;
        QTest::newRow("decimal") << "12,5" << true << 12.5;
        QTest::newRow("comma first") << ",5" << true << 0.5;
        QTest::newRow("comma last") << "5," << true << 5.0;
        QTest::newRow("lone comma") << "," << true << 0.0;
        QTest::newRow("blanks around") << "  7,25  " << true << 7.25;
        QTest::newRow("signs") << "-3,5" << true << -3.5;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("leading zeros") << "007,1" << true << 7.1;
        QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
        QTest::newRow("negative exponent") << "25e-2" << true << 0.25;
        QTest::newRow("exponent after comma") << ",E2" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("sign only") << "-" << false << 0.0;
        QTest::newRow("two commas") << "3,," << false << 0.0;
        QTest::newRow("point") << "1.5" << false << 0.0;
        QTest::newRow("letter") << "12a" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0;
        QTest::newRow("exponent alone") << "E5" << false << 0.0;
        // A point is not a separator even when it groups thousands, so the whole text is refused.
        QTest::newRow("thousands separator") << "1.000,50" << false << 0.0;
        // A value beyond the range of a double is refused rather than read.
        QTest::newRow("overflow") << "1E400" << false << 0.0;
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("١٢") << false << 0.0;
        QTest::newRow("minus and lone comma") << "-," << true << 0.0;
        QTest::newRow("three commas") << "1,2,3" << false << 0.0;
        QTest::newRow("sign inside") << "1-2" << false << 0.0;
        // Thirty digits exceed a double's precision but still parse to the nearest double; the
        // exponent range, not the digit count, limits a plain number.
        QTest::newRow("long plain") << "123456789012345678901234567890" << true << 123456789012345678901234567890.0;
    }

    void parseAmount()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto parsed = ParseAmount(text);
        QCOMPARE(parsed.has_value(), ok);
        if (ok)
            QCOMPARE(*parsed, value);
        // A stored field's bytes read the same, without being decoded.
        if (const std::optional<QByteArray> stored = Cp1252::encodeExactly(text)) {
            // The view covers exactly size() bytes, so the byte parser gets an explicit length
            // rather than a terminator. Rows whose text yields no exact encoding skip this second
            // check.
            const auto fromBytes = parseAmountBytes(std::string_view(stored->constData(), size_t(stored->size())));
            QCOMPARE(fromBytes.has_value(), ok);
            if (ok)
                QCOMPARE(*fromBytes, value);
        }
    }

    // ToTwoPlaces rounds the binary value, not the typed digits. The double nearest 1,005 lies
    // just below it and gives 1,00, which AmountText shows as "1" because it drops trailing zeros.
    // 2,675 and 1,115 also lie below their halves. 0,125 is exact and 12,345 lies just above, so
    // both go up. Halves go toward plus infinity, so -0,125 becomes -0,12.
    void toTwoPlaces_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0,125 up") << "0,125"
                                  << "0,13";
        QTest::newRow("1,005 stays") << "1,005"
                                     << "1";
        QTest::newRow("2,675 stays") << "2,675"
                                     << "2,67";
        QTest::newRow("1,115 stays") << "1,115"
                                     << "1,11";
        QTest::newRow("12,345 up") << "12,345"
                                   << "12,35";
        QTest::newRow("below half") << "3,3349"
                                    << "3,33";
        QTest::newRow("negative half") << "-0,125"
                                       << "-0,12";
        QTest::newRow("negative below half") << "-1,234"
                                             << "-1,23";
        QTest::newRow("negative above half") << "-1,236"
                                             << "-1,24";
    }

    void toTwoPlaces()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(AmountText(ToTwoPlaces(*ParseAmount(typed))), shown);
    }

    // Exact halves go up toward plus infinity, so -2,5 gives -2 and -4,5 gives -4, not a result
    // away from zero. The product 0,333 x 3 is about 0,999 as a double and reaches 1 only through
    // the rounding.
    void roundToPlaces_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up to none") << 2.5 << 0 << 3.0;
        QTest::newRow("negative half to none") << -2.5 << 0 << -2.0;
        QTest::newRow("negative 4,5 to none") << -4.5 << 0 << -4.0;
        QTest::newRow("four places") << 1.23456 << 4 << 1.2346;
        QTest::newRow("0,001 to two") << 0.001 << 2 << 0.0;
        QTest::newRow("0,333 x 3 to two") << 0.333 * 3 << 2 << 1.0;
    }

    void roundToPlaces()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, rounded);
        QCOMPARE(Numbers::roundToPlaces(value, places), rounded);
    }

    // AmountText writes at most 15 significant digits with a comma and no trailing zeros, so 0,1 +
    // 0,2 loses its stray last digit and 2/3 ends in a rounded 7. Fixed notation holds from
    // 0,00001 up to 15 integer digits; 1E15 and 0,0000025 switch to an E exponent with a comma
    // mantissa. Negative zero prints without a sign.
    void amountText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("half") << 12.5 << "12,5";
        QTest::newRow("tenth") << 0.3 << "0,3";
        QTest::newRow("inexact sum") << 0.1 + 0.2 << "0,3";
        QTest::newRow("small") << 0.0125 << "0,0125";
        QTest::newRow("negative whole") << -3.0 << "-3";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("big") << 1e15 << "1E15";
        QTest::newRow("big with decimals") << 2.5e20 << "2,5E20";
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("tiny") << 0.0000025 << "2,5E-6";
        QTest::newRow("rounded to 15 digits") << 2.0 / 3.0 << "0,666666666666667";
        QTest::newRow("carry into a new digit") << 9.9999999999999999 << "10";
        // The exponent form that AmountText writes is one that ParseAmount reads back to the same
        // value.
        QTest::newRow("exponent read back") << *ParseAmount("2,5E-6") << "2,5E-6";
    }

    void amountText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(AmountText(value), text);
    }

    // PadDecimals trims blanks, supplies a zero whole part when the text starts with the comma,
    // and fills the decimals out to two.
    void padDecimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("padded");
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("one decimal") << "12,5"
                                     << "12,50";
        QTest::newRow("two decimals") << "12,35"
                                      << "12,35";
        QTest::newRow("lone comma") << ","
                                    << "0,00";
        QTest::newRow("blank lone comma") << " , "
                                          << "0,00";
        QTest::newRow("comma first") << ",5"
                                     << "0,50";
        QTest::newRow("comma last") << "7,"
                                    << "7,00";
        QTest::newRow("empty") << ""
                               << "0,00";
    }

    void padDecimals()
    {
        QFETCH(QString, text);
        QFETCH(QString, padded);
        QCOMPARE(PadDecimals(text), padded);
    }

    // NormaliseNoteAmount parses, rounds to two places and pads, so 2,675 and 1,005 drop as they
    // do in ToTwoPlaces. Unreadable text such as "3,," or "1.5" becomes 0,00. Blank text stays
    // empty, whereas PadDecimals turns empty text into 0,00.
    void noteAmountOnLeave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "12"
                               << "12,00";
        QTest::newRow("one decimal") << "12,5"
                                     << "12,50";
        QTest::newRow("third decimal up") << "12,345"
                                          << "12,35";
        QTest::newRow("leading zeros") << "007,1"
                                       << "7,10";
        QTest::newRow("two commas") << "3,,"
                                    << "0,00";
        QTest::newRow("comma first") << ",5"
                                     << "0,50";
        QTest::newRow("2,675") << "2,675"
                               << "2,67";
        QTest::newRow("1,005") << "1,005"
                               << "1,00";
        QTest::newRow("point") << "1.5"
                               << "0,00";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("lone comma") << ","
                                    << "0,00";
    }

    void noteAmountOnLeave()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(NormaliseNoteAmount(typed), shown);
    }

    // NoteTotalText sums fourteen amount lines as they stand, counts empty lines as zero and shows
    // two decimals: 3,333 + 1 gives 4,333, shown as 4,33. A single unreadable line makes the whole
    // total 0,00 instead of a sum of the rest.
    void noteTotal_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        // Fourteen default-constructed empty strings; only two of the lines get amounts.
        QStringList lines(14);
        lines[0] = "10,00";
        lines[2] = "2,50";
        QTest::newRow("two lines") << lines << "12,50";
        // A sum of fourteen 0,1 doubles need not be exactly 1,4, but the two-place result still
        // shows 1,40.
        QTest::newRow("fourteen tenths") << QStringList(14, "0,10") << "1,40";
        QTest::newRow("all empty") << QStringList(14) << "0,00";
        QStringList unnormalised(14);
        unnormalised[5] = " 3,333 ";
        unnormalised[6] = "1";
        QTest::newRow("amounts as they stand") << unnormalised << "4,33";
        QStringList broken(14, "1,00");
        broken[13] = "1.5";
        QTest::newRow("one unreadable") << broken << "0,00";
    }

    void noteTotal()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QCOMPARE(NoteTotalText(amounts), total);
    }

    // The places argument sets the rounding: 2 for a price and 4 for a cost. Decimals are padded
    // to two but not beyond what rounding leaves, so 0,125 at four places stays 0,125. Unreadable
    // or empty text becomes 0,00.
    void priceAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "12" << 2 << "12,00";
        QTest::newRow("one decimal") << "12,5" << 2 << "12,50";
        QTest::newRow("comma first") << ",5" << 2 << "0,50";
        QTest::newRow("price of 1,23456") << "1,23456" << 2 << "1,23";
        QTest::newRow("cost of 1,23456") << "1,23456" << 4 << "1,2346";
        QTest::newRow("0,001 as price") << "0,001" << 2 << "0,00";
        QTest::newRow("empty") << "" << 2 << "0,00";
        QTest::newRow("unreadable") << "abc" << 4 << "0,00";
        QTest::newRow("eight digits") << "12345678" << 2 << "12345678,00";
        QTest::newRow("three decimals kept") << "0,125" << 4 << "0,125";
    }

    void priceAmount()
    {
        QFETCH(QString, typed);
        QFETCH(int, places);
        QFETCH(QString, shown);
        QCOMPARE(NormalisePriceAmount(typed, places), shown);
    }

    // Whole numbers round half up and lose leading zeros, and a minus sign is kept. Empty or
    // unreadable text becomes 0.
    void wholeNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("leading zeros") << "007"
                                       << "7";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("unreadable") << "x"
                                    << "0";
        QTest::newRow("negative") << "-2"
                                  << "-2";
        QTest::newRow("half up") << "2,5"
                                 << "3";
    }

    void wholeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(NormaliseWholeNumber(typed), shown);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, which is enough because nothing here
// paints.
QTEST_GUILESS_MAIN(TestNumbers)
#include "test_numbers.moc"
