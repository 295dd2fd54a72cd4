/*
 * Validates Italian fiscal codes, VAT numbers, credit card numbers and IBANs typed into fields.
 * Each check pairs a plain test with a Check function that turns the result into a Verdict
 * carrying an Italian message. Each Check function first rejects input of the wrong length (or,
 * for cards, empty input) with a warning whose third Verdict field is false. A valid value is then
 * reported as information and an invalid one as a warning, both with that field true. The VAT
 * check also names the issuing office from the number's digits 8 to 10, and the card check names a
 * circuit from the leading digits.
 */
#include "core/checks/checks.h"

#include "core/store/shorttext.h"

#include <QList>

#include <array>

namespace Checks {

namespace {

Verdict information(const QString& text)
{
    return {Verdict::Kind::Information, text, true};
}

Verdict warningAndClose(const QString& text)
{
    return {Verdict::Kind::Warning, text, true};
}

Verdict warningAndStay(const QString& text)
{
    return {Verdict::Kind::Warning, text, false};
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c)
{
    // The result is meaningful only for '0' to '9'; every caller first checks with isDigit or
    // allDigits.
    return c.unicode() - u'0';
}

bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// ---- Fiscal code ---------------------------------------------------------------------------------

// Values of the odd positions for the digits 0-9 and, at the same index, the letters A-J; then K-Z.
constexpr std::array<int, 10> kOddDigitValues = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21};
// This table is indexed by the letter's place minus 10, so 'K' is index 0 and 'Z' is index 15.
constexpr std::array<int, 16> kOddLetterValuesFromK = {2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// The characters between "9" and "A" (: ; < = > ? @) count 0 in both tables.
std::optional<int> oddPositionValue(QChar c)
{
    if (isDigit(c))
        return kOddDigitValues[digitValue(c)];
    if (isCapital(c)) {
        // Letters A to J (places 0 to 9) share the digit table, so 'A' counts the same as '0';
        // letters from K onward index the second table.
        const int place = c.unicode() - u'A';
        return place < 10 ? kOddDigitValues[place] : kOddLetterValuesFromK[place - 10];
    }
    if (c > u'9' && c < u'A')
        return 0;
    // Any other character, such as a lower-case letter or a space, makes the whole check character
    // undefined.
    return std::nullopt;
}

std::optional<int> evenPositionValue(QChar c)
{
    if (isDigit(c))
        return digitValue(c);
    // At even positions, digits count their own value and letters their place, from 'A' = 0 to 'Z'
    // = 25.
    if (isCapital(c))
        return c.unicode() - u'A';
    if (c > u'9' && c < u'A')
        return 0;
    return std::nullopt;
}

// ---- VAT number ----------------------------------------------------------------------------------

// Offices 001 to 102, in code order; 120 and 121 repeat 101 and 102.
const std::array<const char16_t*, 102> kVatOffices = {
    u"Torino",
    u"Vercelli",
    u"Novara",
    u"Cuneo",
    u"Asti",
    u"Alessandria",
    u"Aosta",
    u"Imperia",
    u"Savona",
    u"Genova 1",
    u"La Spezia",
    u"Varese",
    u"Como",
    u"Sondrio",
    u"Milano 1",
    u"Bergamo",
    u"Brescia 1",
    u"Pavia",
    u"Cremona",
    u"Mantova",
    u"Bolzano",
    u"Trento",
    u"Verona",
    u"Vicenza",
    u"Belluno",
    u"Treviso",
    u"Venezia",
    u"Padova",
    u"Rovigo",
    u"Udine",
    u"Gorizia",
    u"Trieste",
    u"Piacenza",
    u"Parma",
    u"Reggio Emilia",
    u"Modena",
    u"Bologna 1",
    u"Ferrara",
    u"Ravenna",
    u"Forlì",
    u"Pesaro",
    u"Ancona",
    u"Macerata",
    u"Ascoli Piceno",
    u"Massa Carrara",
    u"Lucca",
    u"Pistoia",
    u"Firenze 1",
    u"Livorno",
    u"Pisa",
    u"Arezzo",
    u"Siena",
    u"Grosseto",
    u"Perugia",
    u"Terni",
    u"Viterbo",
    u"Rieti",
    u"Roma 1",
    u"Latina",
    u"Frosinone",
    u"Caserta",
    u"Benevento",
    u"Napoli 1",
    u"Avellino",
    u"Salerno",
    u"Aquila",
    u"Teramo",
    u"Pescara",
    u"Chieti",
    u"Campobasso",
    u"Foggia",
    u"Bari",
    u"Taranto",
    u"Brindisi",
    u"Lecce",
    u"Potenza",
    u"Matera",
    u"Cosenza",
    u"Catanzaro",
    u"Reggio Calabria",
    u"Trapani",
    u"Palermo",
    u"Messina",
    u"Agrigento",
    u"Caltanissetta",
    u"Enna",
    u"Catania",
    u"Ragusa",
    u"Siracusa",
    u"Sassari",
    u"Nuoro",
    u"Cagliari",
    u"Pordenone",
    u"Isernia",
    u"Oristano",
    u"Monza (Milano 2)",
    u"Prato (Firenze 2)",
    u"Brescia 2",
    u"Chiavari (Genova 2)",
    u"Roma 2",
    u"Bologna 2",
    u"Napoli 2",
};

// Codes 120 and 121 are mapped onto 101 and 102 by offset: 121 becomes 101 + 121 - 120 = 102.
constexpr int kRepeatedOfficesFrom = 120;
constexpr int kRepeatedOfficesTo = 121;
constexpr int kFirstRepeatedOffice = 101;

// An empty view contains no non-digit, so it counts as all digits; callers that need text guard
// against empty input themselves.
bool allDigits(QStringView text)
{
    for (QChar c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// ---- Credit card ---------------------------------------------------------------------------------

constexpr int kCardCharactersLooked = 20;

// The kind text of a card whose kind value is 1 (first digit 3), from its first two characters.
QString cardOfKindOne(QStringView firstTwo)
{
    if (firstTwo == u"30" || firstTwo == u"36" || firstTwo == u"38")
        return QStringLiteral("Diner's Club / Carte Blanche");
    if (firstTwo == u"34" || firstTwo == u"37")
        return QStringLiteral("American Express");
    if (firstTwo == u"31" || firstTwo == u"33" || firstTwo == u"35")
        return QStringLiteral("JCB");
    return QString();
}

QString cardKindText(int kind, const QString& number)
{
    // Kind values are the card's first digit minus 2, as CardKind returns them, so 1 to 4 stand
    // for first digits 3 to 6. Only kind 1 needs the second digit to choose a name.
    switch (kind) {
    case 1:
        return cardOfKindOne(QStringView(number).left(2));
    case 2:
        return QStringLiteral("Visa");
    case 3:
        return QStringLiteral("MasterCard");
    case 4:
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

// ---- IBAN ----------------------------------------------------------------------------------------

constexpr int kIbanLength = 27;
constexpr int kMaxPieceDigits = 9;

QString rearrangedIban(QString s)
{
    s.remove(u' ');
    s = ShortText::upperAscii(s);
    // Spaces are removed, the text is upper-cased, and the first "IBAN" found is dropped. The
    // first four characters (country and check digits) are then moved to the end. A string shorter
    // than four characters comes back unchanged.
    const qsizetype prefix = s.indexOf(QStringLiteral("IBAN"));
    if (prefix >= 0)
        s.remove(prefix, 4);
    return s.mid(4) + s.left(4);
}

QString lettersAsNumbers(const QString& s)
{
    QString digits;
    digits.reserve(s.size() * 2);
    for (QChar c : s) {
        // Capital letters become two digits, from 'A' = "10" up to 'Z' = "35". Other characters
        // are copied as they are, so that allDigits can reject them later.
        if (isCapital(c))
            digits += QString::number(c.unicode() - u'A' + 10);
        else
            digits += c;
    }
    return digits;
}

} // namespace

// ---- Fiscal code ---------------------------------------------------------------------------------

std::optional<QChar> FiscalCodeCheckCharacter(QStringView first15)
{
    int sum = 0;
    for (qsizetype i = 0; i < first15.size(); ++i) {
        // Positions count from 1: index 0 is the first odd position.
        const auto value = i % 2 == 0 ? oddPositionValue(first15[i]) : evenPositionValue(first15[i]);
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    // The sum modulo 26 picks the letter: for example, a sum of 27 gives 'B'.
    return QChar(u'A' + sum % 26);
}

bool IsValidFiscalCode(const QString& code)
{
    if (code.size() != 16)
        return false;
    // Any character without a table value leaves expected empty, which makes the code invalid.
    const auto expected = FiscalCodeCheckCharacter(QStringView(code).left(15));
    return expected && *expected == code[15];
}

Verdict CheckFiscalCode(const QString& fieldText)
{
    // Only the length is checked here; the characters themselves are judged by the check
    // character.
    const QString code = ShortText::upperAscii(fieldText);
    if (code.size() != 16)
        return warningAndStay(
            QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
    if (IsValidFiscalCode(code))
        return information(QStringLiteral("Il codice fiscale digitato è VALIDO."));
    return warningAndClose(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
}

// ---- VAT number ----------------------------------------------------------------------------------

bool HoldsVatNumber(const QString& fiscalCodeField)
{
    // A fiscal code field holding only digits is treated as containing a VAT number.
    return !fiscalCodeField.isEmpty() && allDigits(fiscalCodeField);
}

int vatCheckDigit(QStringView first10)
{
    int sum = 0;
    for (qsizetype i = 0; i < first10.size(); ++i) {
        const int d = digitValue(first10[i]);
        // Index 0 is position 1 (odd): the digit itself; even positions add the digit sum of twice it.
        sum += i % 2 == 0 ? d : (2 * d) / 10 + (2 * d) % 10;
    }
    // Example: for "1234567890" the position values are 1, 4, 3, 8, 5, 3, 7, 7, 9 and 0. Their sum
    // is 47, so the check digit is 10 - 7 = 3; a sum ending in 0 gives 0.
    return sum % 10 == 0 ? 0 : 10 - sum % 10;
}

bool IsValidVatNumber(const QString& number)
{
    if (number.size() != 11 || !allDigits(number))
        return false;
    return vatCheckDigit(QStringView(number).left(10)) == digitValue(number[10]);
}

QString vatOfficeName(QStringView code)
{
    if (code.size() != 3 || !allDigits(code))
        return QString();
    int office = code.toInt();
    // Codes above 102 other than 120 and 121, and "000", fall outside the table below and give an
    // empty name.
    if (office >= kRepeatedOfficesFrom && office <= kRepeatedOfficesTo)
        office = kFirstRepeatedOffice + office - kRepeatedOfficesFrom;
    if (office < 1 || office > int(kVatOffices.size()))
        return QString();
    return QString::fromUtf16(kVatOffices[office - 1]);
}

Verdict CheckVatNumber(const QString& fieldText)
{
    const QString number = ShortText::upperAscii(fieldText);
    if (number.size() != 11)
        return warningAndStay(
            QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    if (!IsValidVatNumber(number))
        return warningAndClose(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                              "Non è quindi possibile fornire informazioni relative all'Ufficio "
                                              "IVA che lo ha rilasciato."));
    return information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                      "E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                       vatOfficeName(QStringView(number).mid(7, 3)) + u'.');
}

// ---- Credit card ---------------------------------------------------------------------------------

int CardKind(const QString& text)
{
    QList<int> digits;
    // Only the first 20 characters are examined, and any non-digits among them, such as spaces or
    // dashes, are skipped.
    for (QChar c : QStringView(text).left(kCardCharactersLooked)) {
        if (isDigit(c))
            digits.append(digitValue(c));
    }
    const qsizetype n = digits.size();
    if (n == 0)
        return 0;

    int sum = 0;
    // x runs from n-1 down to 1 and reads the digit at x-1, so every digit except the last (the
    // check digit) is summed.
    for (qsizetype x = n - 1; x >= 1; --x) {
        int d = digits[x - 1];
        // The digit next to the check digit is doubled, and every second one before it.
        if (x % 2 != n % 2) {
            d *= 2;
            if (d >= 10)
                d -= 9;
        }
        sum += d;
    }
    const int checkDigit = sum % 10 == 0 ? 0 : 10 - sum % 10;
    // A match returns the first digit minus 2, and any mismatch returns 0. Example: for "59" the 5
    // is doubled to 10 and loses 9 to become 1, so the expected check digit is 9; it matches, and
    // the result is 3.
    return digits[n - 1] == checkDigit ? digits[0] - 2 : 0;
}

Verdict CheckCardNumber(const QString& fieldText)
{
    const QString number = ShortText::trimmed(fieldText);
    if (number.isEmpty())
        return warningAndStay(QStringLiteral(
            "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."));

    // The kind is worked out from the field text. Kinds outside 1 to 4, including 0 for a failed
    // check digit, are reported as errors.
    const int kind = CardKind(fieldText);
    if (kind < 1 || kind > 4)
        return warningAndClose(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                              "Non è quindi possibile fornire informazioni relative al tipo di "
                                              "carta di credito."));

    const QString validity = QStringLiteral("Il numero di carta di credito ") + number;
    const QString kindText = cardKindText(kind, number);
    // A valid number whose first two digits match no known circuit is reported as formally valid,
    // without a circuit name.
    if (kindText.isEmpty())
        return information(validity + QStringLiteral(" risulta formalmente valido.\r\n\r\n"
                                                     "Non è però possibile riconoscere il circuito a cui "
                                                     "appartiene la carta di credito."));
    return information(validity + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + kindText +
                       u'.');
}

// ---- IBAN ----------------------------------------------------------------------------------------

int IbanRemainder(const QString& text)
{
    const QString digits = lettersAsNumbers(rearrangedIban(text));
    // Any character that is still not a digit, such as punctuation, gives remainder 0, which fails
    // the check.
    if (!allDigits(digits))
        return 0;

    // Each piece carries the remainder so far in front of the next digits, so that it never exceeds
    // nine digits.
    int remainder = 0;
    QString carried;
    qsizetype pos = 0;
    qsizetype take = kMaxPieceDigits;
    // After the first nine digits, the remainder (at most 96) is put in front and only enough new
    // digits are taken to make nine: a remainder of 45 leaves room for 7, and a remainder of 5
    // leaves room for 8. Empty input skips the loop and returns 0.
    while (pos < digits.size()) {
        const QString piece = carried + digits.mid(pos, take);
        remainder = int(piece.toLongLong() % 97);
        pos += take;
        carried = QString::number(remainder);
        take = kMaxPieceDigits - carried.size();
    }
    return remainder;
}

Verdict CheckIban(const QString& fieldText)
{
    const QString iban = ShortText::trimmed(fieldText);
    // The length is counted after trimming but still includes any inner spaces, so grouped,
    // spaced-out forms are rejected here.
    if (iban.size() != kIbanLength)
        return warningAndStay(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
    // A remainder of 1 is the result of a valid IBAN.
    if (IbanRemainder(iban) == 1)
        return information(QStringLiteral("L'IBAN digitato è VALIDO."));
    return warningAndClose(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"));
}

} // namespace Checks
