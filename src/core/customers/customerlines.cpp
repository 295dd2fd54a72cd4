/*
 * Defines the customer lists' two line layouts, the recontact test, the ten search filters and the
 * five-line customer block written on a note, all reading TRecCliente records.
 */
#include "core/customers/customerlines.h"

namespace {

using F = TRecCliente::Field;

LineLayout lineEndingWith(F lastField)
{
    // Both list lines share these pieces and differ only in the last field, which takes whatever
    // length is left.
    return LineLayout(TRecCliente::Layout(), {
                                                 {QString(), F::Cliente, 26},
                                                 {QStringLiteral("  Tel. "), F::Recapito, 15},
                                                 {QStringLiteral("  Servizi: "), F::Servizi, 30},
                                                 {QStringLiteral("  Tessera "), F::Tessera, 15},
                                                 {QStringLiteral("  "), lastField, LinePiece::kLastValue},
                                             });
}

} // namespace

namespace CustomerLines {

const LineLayout& searchLine()
{
    static const LineLayout layout = lineEndingWith(F::Note);
    return layout;
}

const LineLayout& recontactLine()
{
    static const LineLayout layout = lineEndingWith(F::Questioni);
    return layout;
}

bool needsRecontact(const char* record)
{
    // Compared as trimmed stored bytes, so the field's padding does not affect the result.
    return TRecCliente::Layout().trimmedBytes(record, F::Ricontatta) == kYesBytes;
}

const std::array<TRecCliente::Field, kFilterCount>& filterFields()
{
    static const std::array<TRecCliente::Field, kFilterCount> fields = {
        F::Cliente, F::ComuneRes, F::PartitaIva, F::CodFisc,   F::Documento,
        F::EnteRil, F::Servizi,   F::Tessera,    F::Questioni, F::Note,
    };
    return fields;
}

CriteriaSearch search(const QList<QString>& filterTexts)
{
    QList<CriteriaSearch::Criterion> criteria;
    // Each text pairs with the field at the same index. Texts past the tenth are ignored, and a
    // shorter list gives fewer criteria.
    for (int i = 0; i < kFilterCount && i < filterTexts.size(); ++i)
        criteria.append({filterTexts.at(i), filterFields()[size_t(i)]});
    return CriteriaSearch(TRecCliente::Layout(), criteria);
}

std::array<QString, 5> noteLines(const TRecCliente& customer)
{
    // Empty parts still keep their spaces: with no postcode the third line is " Roma RM".
    return {
        customer.text(F::Cliente),
        customer.text(F::IndirizzoRes),
        customer.text(F::CapRes) + u' ' + customer.text(F::ComuneRes) + u' ' + customer.text(F::ProvRes),
        QStringLiteral("Tel. ") + customer.text(F::Recapito),
        QStringLiteral("Codice fiscale: ") + customer.text(F::CodFisc),
    };
}

} // namespace CustomerLines
