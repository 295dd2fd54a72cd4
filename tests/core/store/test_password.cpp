/*
 * Checks Password's hex scrambling and its reverse, how the stored password is read from and
 * written to unins000.dll in the test folder, and how typed text is compared with it. Scrambling
 * gives two upper-case hex digits per character. Unscrambling gives no value when a pair is not
 * hex, and stored() passes that on, while a missing file or entry reads as an empty password.
 */
#include "core/store/password.h"

#include "support/testfolder.h"

#include <QRegularExpression>
#include <QtTest>

class TestPassword : public QObject
{
    Q_OBJECT

private slots:
    void scrambleGivesKnownDigits();
    void roundTrip_data();
    void roundTrip();
    void unscrambleAcceptsLowerCaseAndIgnoresOddDigit();
    void unscrambleRefusesNonHexPairs_data();
    void unscrambleRefusesNonHexPairs();
    void storedPasswordFromFile();
    void storeAndMatch();
    void matchFoldsOnlyAsciiLetters();
};

void TestPassword::scrambleGivesKnownDigits()
{
    // The expected digits are fixed, so any change to the scheme shows here; empty text gives
    // empty hex.
    QCOMPARE(Password::ScramblePassword(""), QString());
    QCOMPARE(Password::ScramblePassword("AB"), QString("DD63"));
    QCOMPARE(Password::ScramblePassword("QUADRIFOGLIOMX"), QString("CD126AC77B5EE18CE780A747E2D4"));
}

void TestPassword::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QString allLatin1;
    for (char16_t code = 1; code < 256; ++code)
        allLatin1 += QChar(code);
    QString high;
    for (char16_t code = 128; code < 256; ++code)
        high += QChar(code);

    QTest::newRow("first access") << "QUADRIFOGLIOMX";
    QTest::newRow("one character") << "a";
    // Every code from 1 to 255 must survive, each as one pair of hex digits.
    QTest::newRow("codes 1-255") << allLatin1;
    QTest::newRow("codes 128-255") << high;
    QTest::newRow("255 characters") << QString(255, u'z');
    QTest::newRow("accents and spaces") << "Caff\u00E8 \u00E0 l\u00E0 \u00FF";
}

void TestPassword::roundTrip()
{
    QFETCH(QString, text);
    const QString hex = Password::ScramblePassword(text);
    QCOMPARE(hex.size(), 2 * text.size());
    QVERIFY(QRegularExpression("^[0-9A-F]*$").match(hex).hasMatch());
    QCOMPARE(Password::UnscramblePassword(hex), std::optional<QString>(text));
}

void TestPassword::unscrambleAcceptsLowerCaseAndIgnoresOddDigit()
{
    QCOMPARE(Password::UnscramblePassword("dd63"), std::optional<QString>("AB"));
    // A trailing odd digit is dropped, and a lone digit gives an empty string rather than no
    // value.
    QCOMPARE(Password::UnscramblePassword("DD63F"), std::optional<QString>("AB"));
    QCOMPARE(Password::UnscramblePassword("D"), std::optional<QString>(QString()));
}

void TestPassword::unscrambleRefusesNonHexPairs_data()
{
    QTest::addColumn<QString>("hex");
    QTest::newRow("letters beyond F") << "ZZ";
    QTest::newRow("second pair") << "DD6G";
    // Only bare pairs of 0-9, A-F or a-f count: a prefix, space, sign or full-width digit makes
    // the whole text refused.
    QTest::newRow("prefix") << "0xDD";
    QTest::newRow("space inside") << "DD 63";
    QTest::newRow("sign") << "+1";
    QTest::newRow("full-width digit") << "\uFF11\uFF12";
}

void TestPassword::unscrambleRefusesNonHexPairs()
{
    QFETCH(QString, hex);
    QVERIFY(!Password::UnscramblePassword(hex).has_value());
}

void TestPassword::storedPasswordFromFile()
{
    TestFolder folder;
    QCOMPARE(Password::filePath(), folder.file("unins000.dll"));
    // A missing file reads as an empty password, not as a failure.
    QCOMPARE(Password::stored(), std::optional<QString>(QString()));

    folder.write("unins000.dll", "[Accesso]\r\nAltro=1\r\n");
    QCOMPARE(Password::stored(), std::optional<QString>(QString()));

    // Section and key match in any ASCII case, and the value is trimmed before unscrambling.
    folder.write("unins000.dll", "[accesso]\r\nvalore = dd63\r\n");
    QCOMPARE(Password::stored(), std::optional<QString>("AB"));

    folder.write("unins000.dll", "[Accesso]\r\nValore=DDXX\r\n");
    // A damaged value gives no value at all, so it can be told apart from having no password.
    QVERIFY(!Password::stored().has_value());
}

void TestPassword::storeAndMatch()
{
    TestFolder folder;
    folder.write("unins000.dll", "; installed\r\n[Accesso]\r\nValore=00\r\n");
    // The text is trimmed and upper-cased before scrambling; the comment line and section stay,
    // and only Valore changes.
    QVERIFY(Password::store("  nuova Parola "));
    const QString expected = Password::ScramblePassword("NUOVA PAROLA");
    QCOMPARE(folder.read("unins000.dll"),
             QByteArray("; installed\r\n[Accesso]\r\nValore=" + expected.toLatin1() + "\r\n"));
    const QString stored = Password::stored().value();
    QCOMPARE(stored, QString("NUOVA PAROLA"));
    // matches normalizes the typed text the same way, so case and outer whitespace don't count,
    // but inner spaces do.
    QVERIFY(Password::matches("nuova parola", stored));
    QVERIFY(Password::matches("\t NUOVA parola  ", stored));
    QVERIFY(!Password::matches("nuovaparola", stored));
    // Empty typed text never matches, not even an empty stored password.
    QVERIFY(!Password::matches("", QString()));
}

void TestPassword::matchFoldsOnlyAsciiLetters()
{
    // Only a-z are upper-cased; è keeps its case, so a typed È does not match it.
    QCOMPARE(Password::normalized(" caff\u00E8 "), QString("CAFF\u00E8"));
    QVERIFY(!Password::matches("caff\u00C8", "CAFF\u00E8"));
}

QTEST_GUILESS_MAIN(TestPassword)
#include "test_password.moc"
