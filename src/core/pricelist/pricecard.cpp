#include "core/pricelist/pricecard.h"

#include "core/numbers/numbers.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <array>

namespace PriceCard {

namespace {

using F = TRecServizio::Field;

int capacityOf(int field)
{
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

QString normalised(int field, const QString& text)
{
    QString number;
    switch (numberKind(field)) {
    case NumberKind::Text:
        return text;
    case NumberKind::Price:
        number = Numbers::NormalisePriceAmount(text, 2);
        break;
    case NumberKind::Amount:
        number = Numbers::NormalisePriceAmount(text, 4);
        break;
    case NumberKind::WholeNumber:
        number = Numbers::NormaliseWholeNumber(text);
        break;
    }
    return fitted(number, capacityOf(field)).value_or(blankText(field));
}

std::optional<QString> fitted(const QString& number, int capacity)
{
    if (number.contains(u'E') || number.contains(u'e'))
        return std::nullopt;
    if (number.size() <= capacity)
        return number;
    const qsizetype comma = number.indexOf(u',');
    if (comma < 0 || comma > capacity)
        return std::nullopt;
    return number.left(capacity);
}

Computed stockValue(const QString& cost, const QString& stock)
{
    const auto operand = [](const QString& text) {
        return ShortText::trimmed(text).isEmpty() ? std::optional<double>(0) : Numbers::ParseAmount(text);
    };
    const auto costValue = operand(cost);
    const auto stockValue = operand(stock);
    if (!costValue || !stockValue)
        return {Computed::Status::NotANumber, {}};
    // The product is written with 15 significant digits first, which takes away the error of the
    // multiplication, and only then rounded to cents: 0,333 x 3 gives 0,999 and then 1,00.
    const auto shown = Numbers::ParseAmount(Numbers::AmountText(*costValue * *stockValue));
    if (!shown)
        return {Computed::Status::TooLarge, {}};
    const QString value = Numbers::AtLeastTwoDecimals(Numbers::AmountText(Numbers::ToTwoPlaces(*shown)));
    const auto stored = fitted(value, capacityOf(F::Valore));
    if (!stored)
        return {Computed::Status::TooLarge, {}};
    return {Computed::Status::Ok, *stored};
}

} // namespace PriceCard
