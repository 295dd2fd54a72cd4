/*
 * Maps a customer record field number to what the card shows for it. The control's object name
 * comes from the field name in TRecCliente's layout, and the caption comes from a fixed table.
 * Both take the same field number, so the table has to follow the record's text fields in order,
 * from Cliente to Note. The card and the customer search both use these names and captions, so a
 * field added to the record needs a caption here at its index.
 */
#include "gui/customers/customerfields.h"

#include "core/store/records.h"

#include <QStringList>

namespace CustomerFields {

QString controlName(int field)
{
    // The layout's field name is read as Latin-1 and prefixed, e.g. the field named "Cliente"
    // gives "txtCliente".
    return QStringLiteral("txt") + QString::fromLatin1(TRecCliente::Layout().field(field).name);
}

// Built once, on the first call, and shared by all later calls; it has 29 entries, for field
// numbers 0 to 28.
QString caption(int field)
{
    // In record order, Cliente to Note.
    static const QStringList captions = {
        QStringLiteral("Cognome e nome:"),                            // txtCliente
        QStringLiteral("Data di nascita:"),                           // txtDataNasc
        QStringLiteral("Comune di nascita:"),                         // txtComuneNasc
        QStringLiteral("Prov."),                                      // txtProvNasc
        QStringLiteral("Sesso:"),                                     // txtSesso
        QStringLiteral("Telefono preferenziale:"),                    // txtRecapito
        QStringLiteral("Residente in Via / Piazza e numero civico:"), // txtIndirizzoRes
        QStringLiteral("Prov."),                                      // txtProvRes
        QStringLiteral("Comune di residenza:"),                       // txtComuneRes
        QStringLiteral("CAP:"),                                       // txtCapRes
        QStringLiteral("Modalit\u00E0 di pagamento:"),                // txtEstremi
        QStringLiteral("Tel. casa:"),                                 // txtTelCasa
        QStringLiteral("Tel. ufficio:"),                              // txtTelUff
        QStringLiteral("Tel. cellulare:"),                            // txtTelCel
        QStringLiteral("Fax:"),                                       // txtFax
        QStringLiteral("E-mail:"),                                    // txtEmail
        QStringLiteral("Codice fiscale:"),                            // txtCodFisc
        QStringLiteral("Carta di credito n."),                        // txtCarta
        QStringLiteral("Scadenza:"),                                  // txtScadeCarta
        QStringLiteral("Partita IVA:"),                               // txtPartitaIva
        QStringLiteral("IBAN:"),                                      // txtIban
        QStringLiteral("Tipo e numero documento:"),                   // txtDocumento
        QStringLiteral("Ente di rilascio:"),                          // txtEnteRil
        QStringLiteral("Data di rilascio:"),                          // txtDataRil
        QStringLiteral("Servizi abitualmente richiesti:"),            // txtServizi
        QStringLiteral("Tariffa applicata:"),                         // txtTariffa
        QStringLiteral("Tessera n."),                                 // txtTessera
        QStringLiteral("Questioni in sospeso:"),                      // txtQuestioni
        QStringLiteral("Note:"),                                      // txtNote
    };
    // at() expects a valid index, so only text field numbers may be passed: caption(0) is "Cognome
    // e nome:", while a field after Note has no entry. Both province fields give "Prov.", so a
    // caption does not identify a field.
    return captions.at(field);
}

} // namespace CustomerFields
