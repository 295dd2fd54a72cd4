/*
 * Turns each customer record into one spreadsheet row. columns() fixes the order of the columns
 * and the field behind each one, and values() walks that same list, so the i-th value always
 * belongs to the i-th column. Both overloads of values() read through the customer record layout;
 * the TRecCliente one only hands over its bytes. The column list is built on the first call and
 * shared by every later call.
 */
#include "core/customers/customerexport.h"

namespace {
using F = TRecCliente::Field;
}

namespace CustomerExport {

const QString kFileName = QStringLiteral("Clienti.xls");
const QString kWorksheetName = QStringLiteral("Riepilogo Clienti");

const QList<Column>& columns()
{
    // Built on the first call and kept for the program's life, so every caller gets the same list.
    // Only the two municipality columns set a joined field, the province after it.
    static const QList<Column> list = {
        {{"colCliente", "Cognome e nome", 250, "Cognome e nome", 250, true}, F::Cliente},
        {{"colDataNasc", "Data di nascita", 120, "Data di nascita", 200, true}, F::DataNasc},
        {{"colComuneNasc", "Comune / Stato estero di nascita", 250, "Comune di nascita", 250, true},
         F::ComuneNasc,
         F::ProvNasc},
        {{"colRecapito", "Tel. preferenziale", 200, "Tel. preferenziale", 250, true}, F::Recapito},
        {{"colIndirizzoRes", "Indirizzo di residenza", 250, "Indirizzo di residenza", 300, true}, F::IndirizzoRes},
        {{"colComuneRes", "Comune di residenza", 250, "Comune di residenza", 250, false}, F::ComuneRes, F::ProvRes},
        {{"colEstremi", "Modalità di pagamento", 250, "Modalità di pagamento", 250, true}, F::Estremi},
        {{"colTelCasa", "Tel. casa", 200, "Tel. casa", 250, true}, F::TelCasa},
        {{"colTelUff", "Tel. ufficio", 200, "Tel. ufficio", 250, true}, F::TelUff},
        {{"colTelCel", "Tel. cellulare", 200, "Tel. cellulare", 250, true}, F::TelCel},
        {{"colFax", "Fax", 200, "Fax", 250, true}, F::Fax},
        {{"colEmail", "E-mail", 250, "E-mail", 250, true}, F::Email},
        {{"colCodFisc", "Codice fiscale", 150, "Codice fiscale", 250, true}, F::CodFisc},
        {{"colPartitaIva", "Partita IVA", 150, "Partita IVA", 250, false}, F::PartitaIva},
        {{"colCarta", "Carta di credito n.", 250, "Carta di credito n.", 300, true}, F::Carta},
        {{"colScadeCarta", "Scadenza", 160, "Scadenza", 150, false}, F::ScadeCarta},
        {{"colIban", "IBAN", 250, "IBAN", 300, false}, F::Iban},
        {{"colDocumento", "Tipo e numero documento", 280, "Tipo e numero documento", 280, false}, F::Documento},
        {{"colEnteRil", "Ente di rilascio", 250, "Ente di rilascio", 250, true}, F::EnteRil},
        {{"colDataRil", "Data di rilascio", 150, "Data di rilascio", 250, false}, F::DataRil},
        {{"colServizi", "Servizi abitualmente richiesti", 280, "Servizi abitualmente richiesti", 300, false},
         F::Servizi},
        {{"colTariffa", "Tariffa applicata", 250, "Tariffa applicata", 250, true}, F::Tariffa},
        {{"colTessera", "Tessera n.", 180, "Tessera n.", 250, true}, F::Tessera},
        {{"colQuestioni", "Questioni in sospeso", 300, "Questioni in sospeso", 300, false}, F::Questioni},
        {{"colNote", "Note", 350, "Note", 300, false}, F::Note},
    };
    return list;
}

QStringList values(const char* record)
{
    // Each field is read through the customer layout straight from the raw bytes, so `record` must
    // point at a full record of that layout.
    const auto text = [record](int field) { return TRecCliente::Layout().text(record, field); };
    QStringList row;
    row.reserve(columns().size());
    for (const Column& column : columns()) {
        QString value = text(column.field);
        // The two values are joined by one space even when the second is empty. ComuneRes "Roma"
        // with ProvRes "RM" gives "Roma RM"; with an empty province it gives "Roma " with a
        // trailing space.
        if (column.joinedField >= 0)
            value += u' ' + text(column.joinedField);
        row.append(value);
    }
    return row;
}

QStringList values(const TRecCliente& customer)
{
    // The record's own bytes go to the pointer overload, so both overloads produce identical rows.
    return values(customer.bytes().constData());
}

} // namespace CustomerExport
