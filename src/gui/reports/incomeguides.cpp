/*
 * Holds the text of the two guide pages, statistics and income summary, and the helpers that show
 * them. The title and paragraph functions feed both the GuideSection builders and the show
 * functions, so each page has the same text in every place it appears.
 */
#include "gui/reports/incomeguides.h"

#include "gui/shared/guide.h"

namespace IncomeGuides {

QString statisticsTitle()
{
    return QStringLiteral("Applicazione Statistiche Incassi");
}

QStringList statisticsParagraphs()
{
    return {
        QStringLiteral(
            "L'applicazione Statistiche Incassi consente di visualizzare e stampare grafici statistici sulle entrate "
            "mensili in base alle note di tintoria emesse ai clienti della lavanderia nell'anno solare selezionato. "
            "L'utente pu\u00F2 scegliere se visualizzare i dati sotto forma di grafico a torta oppure di grafico a "
            "barre tridimensionali. Il grafico mostra le entrate relative a ciascun mese dell'anno arrotondando i "
            "totali all'euro."),
        QStringLiteral(
            "La prima operazione da eseguire per visualizzare i grafici statistici \u00E8 quella di indicare l'anno "
            "solare di interesse. A questo punto, facendo clic sul pulsante Apri, si avr\u00E0 accesso ad una nuova "
            "finestra in cui compare il grafico statistico degli incassi."),
        QStringLiteral(
            "Il grafico che appare \u00E8 costituito da dodici barre tridimensionali, ognuna corrispondente a un mese "
            "dell'anno solare. Pi\u00F9 la barra \u00E8 alta, pi\u00F9 le entrate sono maggiori. L'utente ha la "
            "possibilit\u00E0 di visualizzare le stesse statistiche sotto forma di grafico a torta facendo clic "
            "sull'apposito pulsante posizionato in basso. Per tornare a visualizzare il grafico a barre, basta "
            "premere il pulsante corrispondente."),
        QStringLiteral(
            "Il pulsante Stampa grafico consente di ottenere su carta il grafico visualizzato in quel momento "
            "unitamente ai dati relativi alle entrate mensili."),
    };
}

// Unlike statisticsTitle(), this title ends with a full stop.
QString summaryTitle()
{
    return QStringLiteral("Applicazione Riepilogo Incassi.");
}

QStringList summaryParagraphs()
{
    return {
        QStringLiteral(
            "L'applicazione Riepilogo Incassi consente di ottenere un estratto conto degli incassi percepiti in base "
            "alle note di tintoria rilasciate ai clienti della lavanderia in un qualsiasi intervallo di tempo "
            "utilizzando come filtro di ricerca i dati del cliente indicati nel primo rigo della ricevuta."),
        QStringLiteral(
            "Per ottenere il riepilogo degli incassi relativi a un certo intervallo di tempo \u00E8 sufficiente "
            "indicare l'anno solare di interesse, i dati del cliente unitamente alla data di inizio e a quella di "
            "fine intervallo e premere il pulsante Visualizza riepilogo."),
        QStringLiteral(
            "L'estratto conto che si ottiene visualizza un elenco di tutti gli incassi percepiti nel periodo "
            "specificato, riportando per ogni nota di tintoria la data di emissione, il cliente, il tipo di servizio "
            "fornito e l'importo totale percepito."),
        QStringLiteral(
            "Per ottenere il riepilogo di tutte le note di tintoria emesse a tutti i clienti nell'intervallo di "
            "tempo indicato, basta lasciare in bianco i campi di ricerca. Il riepilogo visualizzato pu\u00F2 essere "
            "stampato su carta facendo clic sull'apposito pulsante."),
    };
}

// Pairs the title with its paragraphs as one guide section.
GuideSection statisticsSection()
{
    return {statisticsTitle(), statisticsParagraphs()};
}

GuideSection summarySection()
{
    return {summaryTitle(), summaryParagraphs()};
}

// TfrmStatistiche opens this page from both imgGuida and cmdGuida, with the screen as parent.
void showStatistics(QWidget* parent)
{
    showGuide(parent, statisticsTitle(), statisticsParagraphs());
}

// TfrmRiepLavoro opens this page from its imgGuida.
void showSummary(QWidget* parent)
{
    showGuide(parent, summaryTitle(), summaryParagraphs());
}

} // namespace IncomeGuides
