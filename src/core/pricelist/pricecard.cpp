/*
 * Works out what a price-card field holds and how its text is stored. numberKind sorts fields into
 * price, amount, whole number or text; normalisedField formats numbers with the matching Numbers
 * normaliser and then passes them to fitted, which shortens a number to the field's capacity by
 * dropping decimals through decimal-string rounding in DecimalText. normalised falls back to
 * blankText when nothing fits, and shortenedMessage words the warning for a shortened number.
 * stockValue multiplies cost by stock and fits the result to the value field.
 */
#include "core/pricelist/pricecard.h"

#include "core/numbers/numbers.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <algorithm>
#include <array>

namespace PriceCard {

namespace {

using F = TRecServizio::Field;

int capacityOf(int field)
{
    // The capacity comes from the stored record layout and bounds the characters a number may
    // take.
    return TRecServizio::Layout().field(field).capacity;
}

} // namespace

NumberKind numberKind(int field)
{
    switch (field) {
    case F::Prezzo:
        return NumberKind::Price;
    case F::Costo:
    case F::Valore:
        return NumberKind::Amount;
    case F::Giacenza:
    case F::Sottoscorta:
        return NumberKind::WholeNumber;
    default:
        return NumberKind::Text;
    }
}

QString controlName(int field)
{
    return QStringLiteral("txt") + QString::fromLatin1(TRecServizio::Layout().field(field).name);
}

QString caption(int field)
{
    // Indexed by field; at() throws std::out_of_range for an index outside the array.
    static const std::array<QString, kEditedFields> captions = {
        QStringLiteral("Descrizione prodotto o servizio:"),
        QStringLiteral("Importo: \u20AC"),
        QStringLiteral("Tipologia:"),
        QStringLiteral("Tempi e orari di erogazione:"),
        QStringLiteral("Supplementi:"),
        QStringLiteral("Personale addetto:"),
        QStringLiteral("Note:"),
        QStringLiteral("Marca e modello:"),
        QStringLiteral("Collocazione in magazzino:"),
        QStringLiteral("Giacenza:"),
        QStringLiteral("Avviso sottoscorta n."),
        QStringLiteral("Costo:"),
        QStringLiteral("Valore (costo x giacenza):"),
        QStringLiteral("Fornitore:"),
        QStringLiteral("Modalit\u00E0 di ordine merce:"),
    };
    return captions.at(size_t(field));
}

QString blankText(int field)
{
    switch (numberKind(field)) {
    case NumberKind::Price:
    case NumberKind::Amount:
        return QStringLiteral("0,00");
    case NumberKind::WholeNumber:
        return QStringLiteral("0");
    case NumberKind::Text:
        break;
    }
    return {};
}

Fitted normalisedField(int field, const QString& text)
{
    QString number;
    switch (numberKind(field)) {
    case NumberKind::Text:
        // Text fields pass unchanged and are not checked against their capacity here.
        return {Fitted::Status::Whole, text, text};
    case NumberKind::Price:
        // Prices keep two decimals; cost and value keep four.
        number = Numbers::NormalisePriceAmount(text, 2);
        break;
    case NumberKind::Amount:
        number = Numbers::NormalisePriceAmount(text, 4);
        break;
    case NumberKind::WholeNumber:
        number = Numbers::NormaliseWholeNumber(text);
        break;
    }
    return fitted(number, capacityOf(field));
}

QString normalised(int field, const QString& text)
{
    const Fitted fit = normalisedField(field, text);
    // A number that cannot fit is replaced by "0,00" or "0"; a shortened one keeps its shortened
    // text.
    return fit.status == Fitted::Status::TooLarge ? blankText(field) : fit.text;
}

QString shortenedMessage(int field, const Fitted& fit)
{
    QString name = caption(field);
    if (name.endsWith(u':'))
        name.chop(1);
    // The two-argument arg fills %1 and %2 together; %3 is the capacity and %4 the text that was
    // kept.
    return QStringLiteral("Attenzione: il numero %1 non entra per intero nel campo \"%2\", che contiene al massimo "
                          "%3 caratteri.\n\r\n\rIl numero \u00E8 stato arrotondato ai decimali che il campo pu\u00F2 "
                          "contenere: %4.")
        .arg(fit.number, name)
        .arg(capacityOf(field))
        .arg(fit.text);
}

namespace {

bool hasNonZeroDigit(QStringView digits)
{
    // Only digits 1..9 count, so "0,00" reads as zero.
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// A number in fixed notation split at its comma: the sign, the whole digits and the decimal digits.
struct DecimalText
{
    bool negative = false;
    QString whole;
    QString decimals;

    static DecimalText of(const QString& number)
    {
        DecimalText parts;
        QString digits = number;
        // "-0,5" gives negative, whole "0" and decimals "5"; a text without comma has empty
        // decimals.
        parts.negative = digits.startsWith(u'-');
        if (parts.negative)
            digits.remove(0, 1);
        const qsizetype comma = digits.indexOf(u',');
        parts.whole = comma < 0 ? digits : digits.left(comma);
        parts.decimals = comma < 0 ? QString() : digits.mid(comma + 1);
        return parts;
    }

    // Rounded to `places` decimals, halves towards the greater value as the card's rounding does.
    DecimalText rounded(int places) const
    {
        if (decimals.size() <= places)
            return *this;
        DecimalText result = *this;
        result.decimals.truncate(places);
        const QChar first = decimals.at(places);
        const bool beyondHalf = hasNonZeroDigit(QStringView(decimals).mid(places + 1));
        // Positive halves go up and negative halves go towards zero, unless a non-zero digit
        // follows the 5: -1,25 to one place gives -1,2, -1,251 gives -1,3 and 1,25 gives 1,3.
        const bool up = first > u'5' || (first == u'5' && (!negative || beyondHalf));
        if (up)
            result.addOneAtTheEnd();
        return result;
    }

    QString text() const
    {
        const QString digits = decimals.isEmpty() ? whole : whole + u',' + decimals;
        // The minus is dropped when every digit is zero, so rounding -0,004 to cents gives "0,00".
        return (negative && hasNonZeroDigit(digits) ? QStringLiteral("-") : QString()) + digits;
    }

    // The amount in cents, as text with exactly two decimals.
    QString cents() const
    {
        DecimalText two = rounded(2);
        // "3" becomes "3,00" and "3,5" becomes "3,50".
        two.decimals = two.decimals.leftJustified(2, u'0');
        return two.text();
    }

private:
    void addOneAtTheEnd()
    {
        // The carry runs over whole and decimal digits together: "9,99" gives "10,00", with a "1"
        // prepended when every digit is 9; the decimals keep their length.
        QString digits = whole + decimals;
        qsizetype at = digits.size() - 1;
        while (at >= 0 && digits.at(at) == u'9')
            digits[at--] = u'0';
        if (at < 0)
            digits.prepend(u'1');
        else
            digits[at] = QChar(digits.at(at).unicode() + 1);
        whole = digits.left(digits.size() - decimals.size());
        decimals = digits.right(decimals.size());
    }
};

} // namespace

Fitted fitted(const QString& number, int capacity)
{
    const Fitted tooLarge{Fitted::Status::TooLarge, {}, number};
    // An exponent form never fits in a card field.
    if (number.contains(u'E') || number.contains(u'e'))
        return tooLarge;
    if (number.size() <= capacity)
        return {Fitted::Status::Whole, number, number};
    const DecimalText parts = DecimalText::of(number);
    const QString cents = parts.cents();
    // Tries the most decimals first and keeps the first text that fits.
    for (int places = int(parts.decimals.size()) - 1; places >= 0; --places) {
        const QString text = parts.rounded(places).text();
        if (text.size() > capacity)
            continue;
        // Rounding away what does not fit may not change the amount by a cent.
        if (places < 2 && DecimalText::of(text).cents() != cents)
            return tooLarge;
        return {Fitted::Status::Shortened, text, number};
    }
    // Even with no decimals left the whole part is too long.
    return tooLarge;
}

Computed stockValue(const QString& cost, const QString& stock)
{
    const auto operand = [](const QString& text) {
        // A blank cost or stock counts as 0, so the value is then 0,00.
        return ShortText::trimmed(text).isEmpty() ? std::optional<double>(0) : Numbers::ParseAmount(text);
    };
    const auto costValue = operand(cost);
    const auto stockValue = operand(stock);
    if (!costValue || !stockValue)
        return {Computed::Status::NotANumber, {}};
    // The product is written with 15 significant digits first, which takes away the error of the
    // multiplication, and only then rounded to cents: 0,333 x 3 gives 0,999 and then 1,00.
    const auto shown = Numbers::ParseAmount(Numbers::AmountText(*costValue * *stockValue));
    // An overflowing product is written "inf", which does not parse back, and is reported as too
    // large.
    if (!shown)
        return {Computed::Status::TooLarge, {}};
    const QString value = Numbers::AtLeastTwoDecimals(Numbers::AmountText(Numbers::ToTwoPlaces(*shown)));
    const Fitted stored = fitted(value, capacityOf(F::Valore));
    if (stored.status == Fitted::Status::TooLarge)
        return {Computed::Status::TooLarge, {}, stored};
    return {Computed::Status::Ok, stored.text, stored};
}

} // namespace PriceCard
