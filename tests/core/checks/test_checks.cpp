/*
 * Runs the Checks functions through Qt data-driven tests. Each *_data slot fills a table with
 * input text, the expected verdict kind, the exact message and whether the screen closes. The
 * matching slot fetches the row's text, calls the check and passes the result to compareVerdict,
 * which fetches the other columns. The singleChanges tests alter a known-good code one character
 * at a time and require every variant to fail. The remaining slots probe the lower-level helpers
 * CardKind, IbanRemainder and vatOfficeName directly.
 */
#include "core/checks/checks.h"

#include <QTest>

using namespace Checks;
using Kind = Verdict::Kind;

// Registers Verdict::Kind with Qt's meta-type system so it can be a column type in
// QTest::addColumn and a QFETCH target.
Q_DECLARE_METATYPE(Verdict::Kind)

namespace {

// Every row that expects a length or empty-input message also expects closes=false, while every
// verdict on well-formed input expects closes=true, whatever its kind.
const QString kFiscalLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kFiscalValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kFiscalWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The doubled \r\n pairs must match byte for byte, since compareVerdict compares the whole text.
const QString kVatWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.");
// An empty office still yields the full sentence, ending "del Comune di ." with nothing before the
// full stop; the rows for unnamed office codes expect exactly that.
QString vatValid(const QString& office)
{
    return QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                          "dall'Ufficio IVA del Comune di ") +
           office + u'.';
}

const QString kCardEmpty =
    QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi "
                                          "possibile fornire informazioni relative al tipo di carta di credito.");
// The number is quoted as the row passes it. Rows with inner spaces keep them, while the "trimmed
// in the message" row expects the surrounding blanks dropped.
QString cardValid(const QString& number, const QString& kind)
{
    return "Il numero di carta di credito " + number + " risulta valido.\r\n\r\nLa carta di credito è del tipo " +
           kind + ".";
}
QString cardCircuitUnknown(const QString& number)
{
    return "Il numero di carta di credito " + number +
           " risulta formalmente valido.\r\n\r\nNon è però possibile riconoscere il circuito a cui appartiene "
           "la carta di credito.";
}

const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");

// compareVerdict fetches kind, message and closes by these names, and each test slot fetches text
// itself, so a verdict table must be built through this call.
void addVerdictColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
}

// Only meaningful inside a data-driven test function, since QFETCH reads the current row. The text
// is compared before the kind, so a wrong message is reported first.
void compareVerdict(const Verdict& verdict)
{
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    QCOMPARE(verdict.text, message);
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.closesScreen, closes);
}

// Substitution alphabets for singleChanges; letters are upper case only, so every variant stays in
// upper case.
const QString kDigits = QStringLiteral("0123456789");
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Every text obtained by changing one digit of `valid` into another digit, or one letter into another
// letter.
QStringList singleChanges(const QString& valid)
{
    QStringList changed;
    for (int i = 0; i < valid.size(); ++i) {
        // A digit is replaced by each other digit; any other character, including punctuation, is
        // replaced by each upper-case letter. "RSSMRA85T10A562S" has 7 digits and 9 letters,
        // giving 7×9 + 9×25 = 288 variants.
        for (QChar c : kDigits.contains(valid[i]) ? kDigits : kLetters) {
            // Skipping the unchanged character keeps the valid original out of the list; otherwise
            // the any-change-is-wrong tests would fail on it.
            if (c == valid[i])
                continue;
            QString text = valid;
            text[i] = c;
            changed << text;
        }
    }
    return changed;
}

} // namespace

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void fiscalCode_data()
    {
        addVerdictColumns();
        QTest::newRow("valid") << "RSSMRA85T10A562S" << Kind::Information << kFiscalValid << true;
        QTest::newRow("valid Roma") << "RSSMRA80A01H501U" << Kind::Information << kFiscalValid << true;
        QTest::newRow("lower case") << "rssmra85t10a562s" << Kind::Information << kFiscalValid << true;
        // Only the check character differs, so the code is well formed and gets the closing ERRATO
        // warning rather than the length message.
        QTest::newRow("last letter changed") << "RSSMRA85T10A562T" << Kind::Warning << kFiscalWrong << true;
        // Length is judged before content: 0, 15 and 17 characters all get the length message and
        // keep the screen open.
        QTest::newRow("empty") << "" << Kind::Warning << kFiscalLength << false;
        QTest::newRow("15 characters") << "RSSMRA85T10A562" << Kind::Warning << kFiscalLength << false;
        QTest::newRow("17 characters") << "RSSMRA85T10A562SX" << Kind::Warning << kFiscalLength << false;
        // The row name ties the final check letter A to a sum that is a multiple of 26; the
        // expected verdict is VALIDO.
        QTest::newRow("sum multiple of 26 needs A") << "BZBBBABABABABABA" << Kind::Information << kFiscalValid << true;
        // ":" at an odd and "@" at an even position both count 0, like "1" (odd) and "0" (even).
        QTest::newRow("punctuation counts 0") << ":@SMRA85T10A562S" << Kind::Information << kFiscalValid << true;
        // Space, hyphen, an accented letter, '[' and an emoji keep the length at 16, so they reach
        // the content check and get ERRATO, unlike ':' and '@' in the row above.
        QTest::newRow("inner space") << "RSSMRA85 10A562S" << Kind::Warning << kFiscalWrong << true;
        QTest::newRow("hyphen") << "RSSMRA85-10A562S" << Kind::Warning << kFiscalWrong << true;
        QTest::newRow("accented letter") << QString::fromUtf8("RSSMRÀ85T10A562S") << Kind::Warning << kFiscalWrong
                                         << true;
        // '[' comes right after 'Z' in ASCII, testing the upper edge of the letter range.
        QTest::newRow("beyond Z") << "RSSMRA85T10A56[S" << Kind::Warning << kFiscalWrong << true;
        // The emoji is two UTF-16 units, so the QString has size 16 and passes the length check.
        QTest::newRow("surrogate pair") << QString::fromUtf8("RSSMRA85T10A56😀") << Kind::Warning << kFiscalWrong
                                        << true;
    }

    void fiscalCode()
    {
        QFETCH(QString, text);
        compareVerdict(CheckFiscalCode(text));
    }

    void fiscalCodeAnySingleChangeIsWrong()
    {
        // Both tables give distinct values to the letters and to the digits, so a letter changed into
        // another letter, or a digit into another digit, always changes the check character. (A digit
        // and a letter may count the same: 0 and A at an odd position.)
        for (const QString& code : singleChanges("RSSMRA85T10A562S"))
            QVERIFY2(!IsValidFiscalCode(code), qPrintable(code));
    }

    void vatNumber_data()
    {
        addVerdictColumns();
        // As these rows show, the office is named by digits 8 to 10. For example, 00905811006
        // gives 100 (Roma 2) and 12345670637 gives 063 (Napoli 1).
        QTest::newRow("Roma 2") << "00905811006" << Kind::Information << vatValid("Roma 2") << true;
        QTest::newRow("Modena") << "00159560366" << Kind::Information << vatValid("Modena") << true;
        QTest::newRow("Torino") << "00488410010" << Kind::Information << vatValid("Torino") << true;
        QTest::newRow("063 Napoli 1") << "12345670637" << Kind::Information << vatValid("Napoli 1") << true;
        QTest::newRow("101 Bologna 2") << "12345671015" << Kind::Information << vatValid("Bologna 2") << true;
        QTest::newRow("120 Bologna 2") << "12345671205" << Kind::Information << vatValid("Bologna 2") << true;
        // A correct check digit with an unnamed office code (000, 110, or all zeros) is still
        // VALIDO, with an empty office in the message.
        QTest::newRow("000 no office") << "12345670009" << Kind::Information << vatValid("") << true;
        QTest::newRow("110 no office") << "12345671106" << Kind::Information << vatValid("") << true;
        QTest::newRow("all zeros") << "00000000000" << Kind::Information << vatValid("") << true;
        QTest::newRow("check digit changed") << "00905811007" << Kind::Warning << kVatWrong << true;
        // A letter or an inner space keeps the length at 11, so the number reaches the check and
        // gets ERRATO, not the length message.
        QTest::newRow("letter among digits") << "0090581100A" << Kind::Warning << kVatWrong << true;
        QTest::newRow("inner space") << "00905 11006" << Kind::Warning << kVatWrong << true;
        QTest::newRow("empty") << "" << Kind::Warning << kVatLength << false;
        QTest::newRow("10 digits") << "0090581100" << Kind::Warning << kVatLength << false;
        QTest::newRow("12 digits") << "009058110060" << Kind::Warning << kVatLength << false;
    }

    void vatNumber()
    {
        QFETCH(QString, text);
        compareVerdict(CheckVatNumber(text));
    }

    void vatNumberAnySingleDigitChangeIsWrong()
    {
        // All 11 characters are digits, so 99 variants are tried and each must be rejected.
        for (const QString& number : singleChanges("00905811006"))
            QVERIFY2(!IsValidVatNumber(number), qPrintable(number));
    }

    void vatOffices_data()
    {
        // vatOfficeName takes the code as three-character text; these rows cover an accented name,
        // names with parentheses, and codes that give an empty name.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("office");
        QTest::newRow("first") << "001"
                               << "Torino";
        QTest::newRow("accented") << "040" << QString::fromUtf8("Forlì");
        QTest::newRow("last of the run") << "102"
                                         << "Napoli 2";
        // 102 and 121 both give Napoli 2, while 103, 119 and 122 give nothing, so the named codes
        // do not form one unbroken run.
        QTest::newRow("121") << "121"
                             << "Napoli 2";
        QTest::newRow("Monza") << "096"
                               << "Monza (Milano 2)";
        QTest::newRow("Chiavari") << "099"
                                  << "Chiavari (Genova 2)";
        QTest::newRow("103") << "103"
                             << "";
        QTest::newRow("119") << "119"
                             << "";
        QTest::newRow("122") << "122"
                             << "";
        QTest::newRow("999") << "999"
                             << "";
    }

    void vatOffices()
    {
        QFETCH(QString, code);
        QFETCH(QString, office);
        QCOMPARE(vatOfficeName(code), office);
    }

    void vatOfficeTableHas104Entries()
    {
        int named = 0;
        // Every code from 000 to 999 is padded to three digits, so 7 becomes "007"; a code counts
        // when its name is non-empty.
        for (int code = 0; code <= 999; ++code)
            named += vatOfficeName(QString::number(code).rightJustified(3, u'0')).isEmpty() ? 0 : 1;
        QCOMPARE(named, 104);
    }

    void cardNumber_data()
    {
        addVerdictColumns();
        QTest::newRow("Visa") << "4111111111111111" << Kind::Information << cardValid("4111111111111111", "Visa")
                              << true;
        QTest::newRow("MasterCard") << "5555555555554444" << Kind::Information
                                    << cardValid("5555555555554444", "MasterCard") << true;
        QTest::newRow("American Express 37")
            << "378282246310005" << Kind::Information << cardValid("378282246310005", "American Express") << true;
        QTest::newRow("Diners 30") << "30569309025904" << Kind::Information
                                   << cardValid("30569309025904", "Diner's Club / Carte Blanche") << true;
        QTest::newRow("Diners 36") << "36227206271667" << Kind::Information
                                   << cardValid("36227206271667", "Diner's Club / Carte Blanche") << true;
        QTest::newRow("JCB") << "3530111333300000" << Kind::Information << cardValid("3530111333300000", "JCB") << true;
        QTest::newRow("Discover") << "6011111111111117" << Kind::Information
                                  << cardValid("6011111111111117", "Discover") << true;
        // Leading and trailing blanks are dropped from the quoted number, but the verdict is
        // otherwise the same as for the bare number.
        QTest::newRow("trimmed in the message")
            << "  4111111111111111 " << Kind::Information << cardValid("4111111111111111", "Visa") << true;
        QTest::newRow("Visa last digit changed") << "4111111111111112" << Kind::Warning << kCardWrong << true;
        // A 2-prefixed number, a lone 0, and the row whose first digit is 7 all get the closing
        // ERRATO warning.
        QTest::newRow("2-series") << "2223003122003222" << Kind::Warning << kCardWrong << true;
        QTest::newRow("single 0") << "0" << Kind::Warning << kCardWrong << true;
        QTest::newRow("Luhn-valid, first digit 7") << "79927398713" << Kind::Warning << kCardWrong << true;
        // Prefixes 32 and 39 pass the formal check but name no circuit, so the verdict is
        // Information with the unknown-circuit message.
        QTest::newRow("32 unknown circuit")
            << "32000000000002" << Kind::Information << cardCircuitUnknown("32000000000002") << true;
        QTest::newRow("39 unknown circuit")
            << "3900000000000005" << Kind::Information << cardCircuitUnknown("3900000000000005") << true;
        // Only the first 20 characters decide the verdict, yet the message quotes all 25.
        QTest::newRow("25 digits judged on 20") << "4111111111111111111512345" << Kind::Information
                                                << cardValid("4111111111111111111512345", "Visa") << true;
        QTest::newRow("inner spaces skipped")
            << "4111 1111 1111 1111" << Kind::Information << cardValid("4111 1111 1111 1111", "Visa") << true;
        // Written without the space, this number is the American Express row. The space among the
        // first two characters stops the circuit from being recognised, but the formal check still
        // passes.
        QTest::newRow("space among first two")
            << "3 78282246310005" << Kind::Information << cardCircuitUnknown("3 78282246310005") << true;
        // "abc" is not blank, so it is judged and rejected; blank or empty text instead keeps the
        // screen open with the empty message.
        QTest::newRow("no digits") << "abc" << Kind::Warning << kCardWrong << true;
        QTest::newRow("empty") << "" << Kind::Warning << kCardEmpty << false;
        QTest::newRow("blank") << "   " << Kind::Warning << kCardEmpty << false;
    }

    void cardNumber()
    {
        QFETCH(QString, text);
        compareVerdict(CheckCardNumber(text));
    }

    void cardKind_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        // CardKind codes shown here: -2 for "0", -1 for "18", 2 for Visa, and 0 for a failed check
        // or empty text.
        QTest::newRow("single 0") << "0" << -2;
        QTest::newRow("Luhn-valid 1") << "18" << -1;
        QTest::newRow("Visa") << "4111111111111111" << 2;
        QTest::newRow("invalid") << "4111111111111112" << 0;
        // 20 characters plus a 21st "9" give the same result as the plain Visa number.
        QTest::newRow("21st character never looked at") << "41111111111111111115" + QString("9") << 2;
        QTest::newRow("digits beyond 20 ignored") << "411111111111111111159999" << 2;
        // The text is 21 characters; the first 20 end in a space, so the last "1" is never read
        // and the result stays 2.
        QTest::newRow("spaces count among the 20 characters") << "4111 1111 1111 1111 1" << 2;
        QTest::newRow("empty") << "" << 0;
    }

    void cardKind()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(CardKind(text), kind);
    }

    void cardAnySingleDigitChangeIsWrong()
    {
        // 16 digits give 144 variants. The assertion treats 1 to 4 as recognised kinds, so zero
        // and negative codes count as rejections.
        for (const QString& number : singleChanges("5555555555554444")) {
            const int kind = CardKind(number);
            QVERIFY2(kind < 1 || kind > 4, qPrintable(number));
        }
    }

    void iban_data()
    {
        addVerdictColumns();
        QTest::newRow("Italian") << "IT60X0542811101000000123456" << Kind::Information << kIbanValid << true;
        QTest::newRow("lower case") << "it60x0542811101000000123456" << Kind::Information << kIbanValid << true;
        // Surrounding blanks are trimmed before the length check, and the IBAN is then VALIDO.
        QTest::newRow("blanks around") << "  IT60X0542811101000000123456 " << Kind::Information << kIbanValid << true;
        QTest::newRow("French, 27 characters")
            << "FR1420041010050500013M02606" << Kind::Information << kIbanValid << true;
        // With its two spaces this text is 27 characters long, so it passes the length check; the
        // spaces are skipped, leaving 25 characters checked.
        QTest::newRow("two inner spaces, 25 checked")
            << "CV64 0003 00004547069110176" << Kind::Information << kIbanValid << true;
        QTest::newRow("digit changed") << "IT60X0542811101000000123457" << Kind::Warning << kIbanWrong << true;
        QTest::newRow("check digits changed") << "IT61X0542811101000000123456" << Kind::Warning << kIbanWrong << true;
        // These symbols keep the length at 27 and reach the check, where they fail.
        QTest::newRow("hyphen") << "IT60X0542811101000000-23456" << Kind::Warning << kIbanWrong << true;
        QTest::newRow("full stop") << "IT60X0542811101000000.23456" << Kind::Warning << kIbanWrong << true;
        QTest::newRow("plus sign") << "IT60X0542811101000000+23456" << Kind::Warning << kIbanWrong << true;
        QTest::newRow("accented letter") << QString::fromUtf8("IT60X0542811101000000È23456") << Kind::Warning
                                         << kIbanWrong << true;
        // Inner spaces count toward the length, so this 33-character grouping gets the length
        // message and keeps the screen open.
        QTest::newRow("groups of four") << "IT60 X054 2811 1010 0000 0123 456" << Kind::Warning << kIbanLength << false;
        QTest::newRow("26 characters") << "IT60X054281110100000012345" << Kind::Warning << kIbanLength << false;
        QTest::newRow("empty") << "" << Kind::Warning << kIbanLength << false;
    }

    void iban()
    {
        QFETCH(QString, text);
        compareVerdict(CheckIban(text));
    }

    void ibanRemainder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("remainder");
        // A remainder of 1 marks a valid IBAN; a leading "IBAN " does not change it. The other
        // rows fix the values for zeroed check digits, short text and empty text.
        QTest::newRow("valid") << "IT60X0542811101000000123456" << 1;
        QTest::newRow("with IBAN prefix") << "IBAN IT60X0542811101000000123456" << 1;
        QTest::newRow("check digits 00") << "IT00X0542811101000000123456" << 38;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("short") << "12" << 12;
    }

    void ibanRemainder()
    {
        QFETCH(QString, text);
        QFETCH(int, remainder);
        QCOMPARE(IbanRemainder(text), remainder);
    }

    void ibanAnySingleCharacterChangeIsWrong()
    {
        // MOD 97-10 catches every substitution of a digit by a digit or a letter by a letter.
        for (const QString& iban : singleChanges("IT60X0542811101000000123456"))
            QVERIFY2(IbanRemainder(iban) != 1, qPrintable(iban));
    }
};

// Runs without a GUI application object; the .moc include supplies the meta-object code for the
// class declared in this .cpp.
QTEST_GUILESS_MAIN(TestChecks)
#include "test_checks.moc"
