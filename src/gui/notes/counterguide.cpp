/*
 * Holds the Italian text of the counter's guide, a title and seven paragraphs, and offers it two
 * ways: as a section of the general guide, or as a guide window of its own over a widget.
 */
#include "gui/notes/counterguide.h"

#include "gui/shared/guide.h"

namespace CounterGuide {

// The same heading serves both the section and the window, so the two always match.
QString title()
{
    return QStringLiteral("Il banco: note pronte, avvisi ai clienti e ritiri.");
}

QStringList paragraphs()
{
    return {
        QStringLiteral(
            "Il banco segue ogni nota di tintoria dalla consegna dei capi al loro ritiro. Una nota salvata in "
            "archivio \u00E8 Ricevuta; quando i capi sono pronti si segna come Pronta e quando il cliente li "
            "ritira come Ritirata. Lo stato della nota visualizzata compare accanto alla casella Saldato, con la "
            "data e l'ora in cui \u00E8 cambiato e, per una nota pronta, il modo in cui il cliente \u00E8 stato "
            "avvisato. Lo stato si pu\u00F2 cambiare soltanto per una nota gi\u00E0 salvata in archivio."),
        QStringLiteral(
            "Il pulsante Pronta (tasto F6) apre la finestra Avvisa il cliente, che mostra i recapiti del cliente: "
            "quelli della sua scheda anagrafica, se i dati del cliente sono stati importati nella nota con la "
            "freccia verde, altrimenti il numero di telefono riportato sulla nota. Il messaggio proposto si "
            "pu\u00F2 modificare prima dell'invio. I pulsanti WhatsApp, SMS ed E-mail aprono il programma "
            "corrispondente con il messaggio gi\u00E0 scritto: la nota diventa pronta e l'avviso viene registrato "
            "appena il programma si apre. Il pulsante Non avvisare segna la nota come pronta senza avvisare "
            "nessuno, mentre Annulla (o il tasto Esc) chiude la finestra senza cambiare nulla. Un pulsante "
            "disattivato spiega, nel suo suggerimento e sotto il messaggio, quale recapito manca. Il pulsante Guida "
            "(tasto F1) della finestra visualizza questa guida."),
        QStringLiteral(
            "I numeri di telefono sono usati in forma internazionale: spazi, punti, trattini e barre vengono tolti, "
            "il prefisso 00 diventa + e a un numero senza prefisso internazionale si aggiunge quello indicato alla "
            "voce Prefisso della sezione [Avvisi] del file Lavanderia.ini (39, l'Italia, se non \u00E8 indicato)."),
        QStringLiteral(
            "Il testo del messaggio si pu\u00F2 personalizzare alla voce Messaggio della sezione [Avvisi] del file "
            "Lavanderia.ini, e l'oggetto delle e-mail alla voce Oggetto. Nel testo, \\n manda a capo e i segnaposto "
            "{cliente}, {numero}, {data}, {totale}, {dasaldare} e {lavanderia} sono sostituiti dal nome del "
            "cliente, dal numero e dalla data della nota, dal totale, dall'importo ancora da saldare e dalla "
            "denominazione della lavanderia. Una riga che contiene {dasaldare} viene omessa quando la nota \u00E8 "
            "gi\u00E0 saldata."),
        QStringLiteral(
            "Il pulsante Ritirata (tasto F7) segna la nota come ritirata. Se il conto non risulta saldato, il "
            "programma chiede se segnarlo come saldato: rispondendo S\u00EC la casella Saldato viene spuntata e la "
            "nota viene salvata insieme al nuovo stato, rispondendo No la nota risulta ritirata ma ancora da "
            "saldare, mentre Annulla non cambia nulla."),
        QStringLiteral(
            "Il pulsante Pronte (tasto F8) visualizza l'elenco delle note dell'anno pronte e non ancora ritirate, "
            "dalla pi\u00F9 vecchia alla pi\u00F9 recente, con i giorni di attesa, il cliente, il totale e "
            "l'indicazione da saldare per i conti ancora aperti. Come negli altri elenchi, \u00E8 possibile "
            "cercare una voce, stampare l'elenco e richiamare una nota con un doppio clic."),
        QStringLiteral(
            "Gli stati delle note sono registrati in un file a parte, accanto all'archivio dell'anno (ad esempio "
            "2026.sta accanto a 2026.ric), che rientra nelle copie di sicurezza giornaliere: l'archivio delle "
            "note e le esportazioni non cambiano."),
    };
}

// Built from the same two functions the window uses, so the general guide and the F1 window always
// show the same text.
GuideSection section()
{
    return {title(), paragraphs()};
}

void show(QWidget* parent)
{
    // Calls title() and paragraphs() directly rather than going through section(); each call
    // builds the list afresh.
    showGuide(parent, title(), paragraphs());
}

} // namespace CounterGuide
