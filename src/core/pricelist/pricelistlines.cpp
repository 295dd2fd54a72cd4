/*
 * Describes the two list lines of the price list, picks the records the low-stock list shows,
 * words the warning about unreadable records and names the fields the search filters look in. Both
 * line layouts and the filter fields are built once on first use and then shared.
 * lowStockSelection reads a record's stored stock and threshold through the same record layout
 * that the lines use.
 */
#include "core/pricelist/pricelistlines.h"

#include "core/pricelist/stockrules.h"

#include <QStringList>

namespace {

using F = TRecServizio::Field;

} // namespace

namespace PriceListLines {

const LineLayout& lowStockLine()
{
    // Each piece is a caption, a field and a width in characters. The notes come last with
    // kLastValue, after the fixed-width columns.
    static const LineLayout layout(TRecServizio::Layout(),
                                   {
                                       {QString(), F::Descrizione, 35},
                                       {QStringLiteral("  Marca: "), F::Marca, 28},
                                       {QStringLiteral("  Fornitore: "), F::Fornitore, 28},
                                       {QStringLiteral("  Costo: € "), F::Costo, 10},
                                       {QStringLiteral("  Giacenza: "), F::Giacenza, 12},
                                       {QStringLiteral("  Note: "), F::Note, LinePiece::kLastValue},
                                   });
    return layout;
}

const LineLayout& searchLine()
{
    // Same frame as the low-stock line, with type and price in place of brand, supplier and cost.
    static const LineLayout layout(TRecServizio::Layout(),
                                   {
                                       {QString(), F::Descrizione, 35},
                                       {QStringLiteral("  Tipo: "), F::Tipologia, 25},
                                       {QStringLiteral("  Importo: € "), F::Prezzo, 10},
                                       {QStringLiteral("  Giacenza: "), F::Giacenza, 12},
                                       {QStringLiteral("  Note: "), F::Note, LinePiece::kLastValue},
                                   });
    return layout;
}

Selection lowStockSelection(const char* record)
{
    const RecordLayout& layout = TRecServizio::Layout();
    // Works on the trimmed stored bytes without building texts. A stock of 3 against a threshold
    // of 5 is Listed and 6 against 5 is Skipped. When either value is unreadable the record is
    // Unreadable rather than silently dropped.
    const std::optional<bool> low = StockRules::isLowStockBytes(layout.trimmedBytes(record, F::Giacenza),
                                                                layout.trimmedBytes(record, F::Sottoscorta));
    if (!low)
        return Selection::Unreadable;
    return *low ? Selection::Listed : Selection::Skipped;
}

QString unreadableNotice(const QList<qint64>& positions)
{
    Q_ASSERT(!positions.isEmpty());
    // A single position picks the singular forms (la scheda, non contiene, non compare); two or
    // more positions pick the plural ones.
    const bool one = positions.size() == 1;
    return QStringLiteral("Attenzione: %1 n. %2 del listino %3 un numero leggibile nella giacenza o nell'avviso "
                          "sottoscorta e non %4 nell'elenco.\n\r\n\rL'elenco mostra tutti gli altri prodotti in "
                          "esaurimento.")
        .arg(one ? QStringLiteral("la scheda") : QStringLiteral("le schede"), positionList(positions),
             one ? QStringLiteral("non contiene") : QStringLiteral("non contengono"),
             one ? QStringLiteral("compare") : QStringLiteral("compaiono"));
}

const std::array<TRecServizio::Field, kFilterCount>& filterFields()
{
    // Only the text fields are searched; price, stock, cost, value and threshold are left out.
    static const std::array<TRecServizio::Field, kFilterCount> fields = {
        F::Descrizione, F::Tipologia, F::Tempi,        F::Supplementi, F::Personale,
        F::Note,        F::Marca,     F::Collocazione, F::Fornitore,   F::Ordine,
    };
    return fields;
}

} // namespace PriceListLines
