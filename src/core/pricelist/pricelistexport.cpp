/*
 * Lays out the price-list export as a fixed table of columns, each tied to one item field, and
 * turns a stored record into one row of texts in that same column order. columns() is built once
 * and shared, and values() walks it, so adding or moving a column there changes every exported row
 * alike.
 */
#include "core/pricelist/pricelistexport.h"

namespace {
using F = TRecServizio::Field;
}

namespace PriceListExport {

const QString kFileName = QStringLiteral("Listino_Prezzi.xls");
const QString kWorksheetName = QStringLiteral("Listino Prezzi");

const QList<Column>& columns()
{
    // Built once on first use and shared by every later call. No column shows the low-stock
    // threshold or the attachments. The last flag is false for the price and the notes and true
    // for every other column.
    static const QList<Column> list = {
        {{"colDescrizione", "Descrizione prodotto o servizio", 280, "Descrizione prodotto o servizio", 300, true},
         F::Descrizione},
        {{"colPrezzo", "Prezzo", 90, "Importo", 200, false}, F::Prezzo},
        {{"colTipologia", "Tipologia", 200, "Tipologia", 250, true}, F::Tipologia},
        {{"colTempi", "Tempi e orari di erogazione", 250, "Tempi e orari di erogazione:", 300, true}, F::Tempi},
        {{"colSupplementi", "Supplementi", 250, "Supplementi", 300, true}, F::Supplementi},
        {{"colPersonale", "Personale addetto", 200, "Personale addetto", 300, true}, F::Personale},
        {{"colNote", "Note", 300, "Note", 300, false}, F::Note},
        {{"colMarca", "Marca e modello", 200, "Marca e modello", 250, true}, F::Marca},
        {{"colCollocazione", "Collocazione in magazzino", 220, "Collocazione in magazzino", 250, true},
         F::Collocazione},
        {{"colGiacenza", "Giacenza", 90, "Giacenza", 200, true}, F::Giacenza},
        {{"colCosto", "Costo", 90, "Costo", 200, true}, F::Costo},
        {{"colValore", "Valore (costo x giacenza)", 190, "Valore (costo x giacenza)", 220, true}, F::Valore},
        {{"colFornitore", "Fornitore", 220, "Fornitore", 250, true}, F::Fornitore},
        {{"colOrdine", "Modalità ordine merce", 250, "Modalità ordine merce", 300, true}, F::Ordine},
    };
    return list;
}

QStringList values(const char* record)
{
    QStringList row;
    // Reserved for one text per column, so the text at position i belongs to column i of
    // columns().
    row.reserve(columns().size());
    for (const Column& column : columns())
        row.append(TRecServizio::Layout().text(record, column.field));
    return row;
}

} // namespace PriceListExport
