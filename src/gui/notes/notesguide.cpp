/*
 * Holds the notes application's help text in Italian and provides it in two forms: section() packs
 * the title and paragraphs for the general guide, and show() opens them in the guide window. Both
 * call title() and paragraphs() each time, so the two forms always hold the same text.
 */
#include "gui/notes/notesguide.h"

#include "gui/shared/guide.h"

namespace NotesGuide {

// The heading shown above the paragraphs, both in the notes guide window and as the notes section
// of the general guide.
QString title()
{
    return QStringLiteral("Applicazione Emissione note di tintoria.");
}

QStringList paragraphs()
{
    // Twelve paragraphs, in this order: what the application is for and that a year is chosen
    // first; creating and editing a note with Nuovo and Salva; how new notes are numbered and how
    // to start from a higher number; the company logo; saving the laundry's details on leaving;
    // importing a customer; taking items from the price list; adding a listed or typed item;
    // duplicating a note; the Saldato box and the two lists of unpaid notes; searching with Trova;
    // preview, printing and Excel export.
    return {
        QStringLiteral(
            "L'applicazione Emissione note di tintoria \u00E8 un ambiente di lavoro per la compilazione e la stampa "
            "in duplice copia su foglio A4 di note di tintoria da rilasciare ai clienti della propria lavanderia "
            "quando consegnano i capi da trattare. Le note di tintoria emesse sono salvate in archivi annuali e "
            "seguono una numerazione progressiva gestita direttamente dal software. La prima operazione da "
            "effettuare per entrare nell'ambiente preposto all'emissione delle note di tintoria consiste nella "
            "selezione dell'anno solare."),
        QStringLiteral(
            "Per inserire una nuova nota di tintoria in archivio bisogna fare clic sul pulsante Nuovo, compilare i "
            "campi di testo riguardanti la lavanderia, il cliente, i capi da trattare, la data e l'ora previste per "
            "il ritiro o per la riconsegna, e premere Salva. Per modificare una nota di tintoria archiviata "
            "precedentemente, bisogna visualizzarla nella finestra di lavoro, apportare le modifiche desiderate e "
            "premere il pulsante Salva."),
        QStringLiteral(
            "Quando si preme il pulsante Nuovo, il software attribuisce al documento un numero che tiene conto di "
            "quante note di tintoria sono gi\u00E0 presenti in archivio, partendo da 1 se l'archivio \u00E8 vuoto. "
            "Se si vuole far partire la numerazione automatica dei documenti da un numero superiore, \u00E8 "
            "necessario utilizzare l'apposita funzione accessibile tramite il pulsante contraddistinto dalla "
            "scritta \"N.\"."),
        QStringLiteral(
            "La funzione Imposta logo ditta consente di caricare il logo della propria lavanderia in formato Jpeg o "
            "Bitmap da far apparire nella stampa delle note di tintoria."),
        QStringLiteral(
            "Le informazioni riguardanti la propria lavanderia sono salvate in automatico assieme al logo quando si "
            "esce dalla schermata di lavoro."),
        QStringLiteral(
            "La compilazione delle note di tintoria \u00E8 facilitata dalla possibilit\u00E0 di importare i dati del "
            "cliente dall'archivio anagrafico. Per effettuare l'importazione dei dati, bisogna utilizzare il "
            "pulsante con la freccia verde posizionato a destra del primo rigo del blocco riservato ai dati del "
            "cliente."),
        QStringLiteral(
            "L'applicazione per l'emissione delle note di tintoria \u00E8 fortemente integrata con quella per la "
            "creazione del listino prezzi della lavanderia. Infatti, le voci da includere nel conto della nota di "
            "tintoria possono essere importate dall'elenco dei prodotti e servizi che appare nella stessa "
            "schermata di lavoro. Tale elenco mostra, appunto, tutte le voci registrate nel listino prezzi della "
            "lavanderia indicando, per ciascuna di esse, la descrizione del prodotto e servizio e l'importo in "
            "euro."),
        QStringLiteral(
            "Per inserire nella nota di tintoria una voce presente nel listino prezzi, basta selezionarla "
            "dall'elenco con un clic e premere il pulsante Aggiungi voce selezionata a nota. Ovviamente, \u00E8 "
            "anche possibile includere nella nota di tintoria prodotti e servizi non presenti nel listino prezzi "
            "della lavanderia digitando sul momento i dati nei campi della descrizione e dell'importo."),
        QStringLiteral(
            "Il pulsante Duplica risulta utile se si ha bisogno di registrare una nuova nota di tintoria con dati "
            "molto simili ad un'altra gi\u00E0 presente in archivio, come potrebbe essere il caso di una nota di "
            "tintoria riferita a un certo servizio fornito mensilmente allo stesso cliente della lavanderia. Per "
            "duplicare la scheda di una nota di tintoria, basta visualizzare quella gi\u00E0 registrata in "
            "archivio, fare clic sul pulsante Duplica, apportare le dovute modifiche e premere Salva."),
        QStringLiteral(
            "La casella Saldato va spuntata per indicare che la nota di tintoria si riferisce a un conto saldato "
            "dal cliente. Questo significa che, nel momento in cui il cliente ritira i capi e paga il conto, "
            "bisogna riaprire la nota di tintoria, spuntare la casella Saldato e premere Salva per aggiornare la "
            "scheda. Il pulsante contraddistinto dall'icona dell'orologio consente di visualizzare l'elenco delle "
            "note di tintoria relative ai conti non saldati oltre la data prevista per il ritiro dei capi da parte "
            "del cliente. Se si desidera visualizzare tutti i conti non ancora saldati, sia scaduti che non, "
            "bisogna premere il pulsante raffigurante la mano con la moneta."),
        QStringLiteral(
            "La funzione Trova permette di ottenere riepiloghi delle note di tintoria utilizzando pi\u00F9 criteri "
            "di ricerca contemporaneamente. Ad esempio, \u00E8 possibile ottenere il riepilogo delle note di "
            "tintoria emesse in un preciso giorno dell'anno, rilasciate a un determinato cliente o riferite ad un "
            "certo servizio fornito dalla lavanderia."),
        QStringLiteral(
            "Ogni singola nota di tintoria pu\u00F2 essere visualizzata in anteprima o stampata in duplice copia su "
            "foglio A4, mentre l'intero archivio delle note di tintoria pu\u00F2 essere esportato in un foglio di "
            "Excel."),
    };
}

// Brace-initialises a GuideSection from the title and then the paragraphs.
GuideSection section()
{
    return {title(), paragraphs()};
}

void show(QWidget* parent)
{
    // The paragraphs go to showGuide as a list, which joins them into the single text that the
    // guide window splits again on blank lines.
    showGuide(parent, title(), paragraphs());
}

} // namespace NotesGuide
