/*
 * Assembles the general guide shown from the main menu: a title, one opening paragraph, six
 * sections, then a closing title with five paragraphs. Each section comes from a static function
 * of its own area, so changing an area's guide text changes the general guide too. TfrmClienti is
 * used only through static functions, so no screen is created.
 */
#include "gui/app/generalguide.h"

#include "gui/customers/frmclienti.h"
#include "gui/notes/counterguide.h"
#include "gui/notes/notesguide.h"
#include "gui/pricelist/pricelistguide.h"
#include "gui/reports/incomeguides.h"

namespace {

// The opening paragraph presents the whole product: customers, price list, notes and income
// statistics.
const QString kOpening = QStringLiteral(
    "Brisella \u00E8 un software studiato per lavanderie e tintorie che consente di archiviare l'anagrafica dei "
    "clienti, redigere un listino prezzi dei servizi forniti, compilare e stampare le note di tintoria da rilasciare "
    "ai clienti e riepilogare gli incassi percepiti con la possibilit\u00E0 di visualizzare grafici statistici "
    "tridimensionali relativi alle entrate mensili. Il programma, quindi, facilita l'accettazione e il monitoraggio "
    "degli indumenti consegnati dai clienti alla lavanderia attraverso l'emissione delle note di tintoria in cui "
    "annotare i singoli capi e la loro riconsegna ai proprietari al termine del servizio. In qualsiasi momento il "
    "gestore della lavanderia \u00E8 in grado di tenere sotto controllo i capi in attesa di riconsegna.");

// Rebuilt on each call and returned by value, in the order the paragraphs appear under the closing
// title.
QStringList closingParagraphs()
{
    return {
        QStringLiteral(
            "Tutti gli archivi di Brisella possono essere esportati in un file di Microsoft Excel utilizzando "
            "una semplice funzione accessibile con pochi clic del mouse. Il foglio di Excel generato potr\u00E0 "
            "essere aperto con qualsiasi applicazione in grado di gestire i file in formato XLS (ad esempio, "
            "con Open Office, Libre Office o Microsoft Office)."),
        QStringLiteral("Il software pu\u00F2 essere utilizzato anche in una rete locale se si ha necessit\u00E0 di "
                       "condividere gli archivi fra pi\u00F9 postazioni di lavoro."),
        QStringLiteral("L'accesso al software \u00E8 protetto da una password aggiornabile dall'utente che pu\u00F2 "
                       "essere cambiata tutte le volte che si desidera. Per il primo accesso al programma, bisogna "
                       "utilizzare la parola chiave \"quadrifogliomx\" (scritta senza le virgolette)."),
        QStringLiteral(
            "Brisella pu\u00F2 essere utilizzato anche su chiavetta USB. A tal fine, basta copiare la "
            "cartella del programma su pen-drive e fare doppio clic sull'icona dell'applicazione per "
            "eseguirla. La copia della cartella su dispositivo esterno \u00E8 anche il metodo pi\u00F9 veloce "
            "per effettuare il backup di tutti gli archivi."),
        QStringLiteral("Brisella \u00E8 quindi lo strumento ideale per tutte le lavanderie e tintorie che vogliono "
                       "gestire in maniera accurata e veloce l'intero processo di lavorazione dei capi di "
                       "abbigliamento, dall'accettazione alla riconsegna al cliente. L'utente rimarr\u00E0 "
                       "piacevolmente sorpreso nel constatare come il software richieda tempi di apprendimento "
                       "praticamente nulli."),
    };
}

} // namespace

GeneralGuide generalGuide()
{
    // The six sections come in this order: notes, counter, income statistics, income summary,
    // customers, price list. The customer section alone is put together here, from TfrmClienti's
    // title and paragraphs.
    return {
        QStringLiteral("Uno sguardo a Brisella."),
        {kOpening},
        {NotesGuide::section(),
         CounterGuide::section(),
         IncomeGuides::statisticsSection(),
         IncomeGuides::summarySection(),
         {TfrmClienti::guideTitle(), TfrmClienti::guideParagraphs()},
         PriceListGuide::section()},
        QStringLiteral("Esportazione, rete, password e chiavetta USB"),
        closingParagraphs(),
    };
}
