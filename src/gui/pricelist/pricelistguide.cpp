/*
 * Supplies the fixed text of the price-list guide: a title and seven paragraphs. section() joins
 * the two into the GuideSection that the program's general guide shows. The same text also serves
 * as the card's own guide.
 */
#include "gui/pricelist/pricelistguide.h"

namespace PriceListGuide {

QString title()
{
    // The same title serves as the heading of the card's guide and of its section in the general
    // guide.
    return QStringLiteral("Applicazione Listino Prezzi.");
}

QStringList paragraphs()
{
    return {
        QStringLiteral(
            "L'applicazione Listino Prezzi ha lo scopo principale di facilitare la compilazione delle note di "
            "tintoria, dal momento che le voci registrate in questo ambiente possono essere importate, appunto, nel "
            "promemoria cartaceo da rilasciare a ogni cliente della lavanderia quando consegna i capi da lavare, "
            "smacchiare, stirare e cos\u00EC via."),
        QStringLiteral(
            "Di ogni prodotto e servizio si pu\u00F2 indicare una descrizione, l'importo in euro, la tipologia, i "
            "tempi e gli orari di erogazione, i supplementi e il personale addetto. Nel caso dei prodotti presenti in "
            "magazzino, \u00E8 possibile registrare la marca e il modello, la collocazione sullo scaffale, la "
            "giacenza, il costo, il valore (costo x giacenza), gli estremi del fornitore e le modalit\u00E0 di ordine "
            "della merce."),
        QStringLiteral(
            "Per inserire una nuova scheda in archivio, bisogna premere il pulsante Nuovo, compilare i campi di testo "
            "che interessano e premere Salva. Per modificare una scheda gi\u00E0 in archivio, basta visualizzarla "
            "nella schermata di lavoro utilizzando la funzione di ricerca o le frecce di scorrimento dei record, "
            "aggiornare i dati e premere Salva."),
        QStringLiteral("La funzione Duplica \u00E8 particolarmente utile se si vuole registrare diverse tariffe "
                       "applicate dalla lavanderia allo stesso prodotto o servizio nei vari periodi dell'anno."),
        QStringLiteral(
            "Appositi pulsanti consentono di aggiornare la giacenza in magazzino aggiungendo o sottraendo una certa "
            "quantit\u00E0. Il campo Avviso sottoscorta consente di indicare a che numero minimo di pezzi disponibili "
            "si vuole essere avvisati per effettuare un nuovo ordinativo della merce. Per visualizzare l'elenco dei "
            "prodotti sottoscorta basta fare clic sul pulsante contraddistinto dall'icona del segnale di pericolo."),
        QStringLiteral("La funzione Trova consente di trovare un prodotto o servizio in archivio anche usando pi\u00F9 "
                       "filtri di ricerca contemporaneamente. E' inoltre possibile allegare a ciascuna scheda fino a "
                       "tre file di qualsiasi genere."),
        QStringLiteral("Ogni singola scheda pu\u00F2 essere stampata su carta mentre l'intero listino prezzi pu\u00F2 "
                       "essere esportato in un foglio di Excel."),
    };
}

GuideSection section()
{
    // title() and paragraphs() are called afresh here, so the general guide and the card's guide
    // always show the same wording.
    return {title(), paragraphs()};
}

} // namespace PriceListGuide
