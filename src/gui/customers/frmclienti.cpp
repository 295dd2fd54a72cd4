/*
 * The customer card screen, built on CardScreen, which supplies the browser, the attachments and
 * record display. Text fields are reached by record field number through editor(field): the two
 * province fields are combo boxes, the rest line edits, and fieldText and setFieldText hide that
 * difference. putRecord fills the controls from a record's bytes and buildRecord makes bytes from
 * the controls. Together with the recontact check box and the attachment labels, that is the whole
 * card. The constructor must run setupForm first and set up the browser before connectCommands,
 * whose navigation buttons connect to browser(). Identifier checks go through openers in m_checks
 * that may be empty.
 */
#include "gui/customers/frmclienti.h"

#include "core/clock.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/customers/cardfieldrules.h"
#include "gui/customers/frmexpclienti.h"
#include "gui/customers/frmricontatta.h"
#include "gui/customers/frmtrovaclienti.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "gui/print/reportpreview.h"
#include "gui/print/reportprinting.h"
#include "gui/shared/guide.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

using F = TRecCliente::Field;

// The loops below walk field numbers 0 to kTextFields - 1 and treat every one of them as a text
// field with an editor.
constexpr int kTextFields = CustomerSheet::kCardTextFields;

// Shown by save when the name is empty after trimming.
const QString kNameMissingMessage =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del cliente.");
const QString kDuplicateUnsavedMessage = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata inserita in "
    "archivio.");
const QString kDuplicateReadyMessage =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kPdfDoneQuestion =
    QStringLiteral("L'esportazione della scheda in PDF \u00E8 terminata con successo.\r\n\r\nSi vuole aprire il file?");
// Status line text when the screen opens.
const QString kReadyHint = QStringLiteral("Pronto per archiviare una nuova scheda...");

// The only fields whose editor is a QComboBox. Every other text field is cast to QLineEdit, so an
// editor of a new kind must be listed here.
bool isProvince(int field)
{
    return field == F::ProvNasc || field == F::ProvRes;
}

} // namespace

TfrmClienti::TfrmClienti(QWidget* parent) : CardScreen(parent)
{
    setObjectName(QStringLiteral("TfrmClienti"));
    setWindowTitle(QStringLiteral(" Brisella - Anagrafica Clienti"));
    // Creates every control the later steps use, so it has to come first.
    setupForm(this);
    panInfo->setText(kReadyHint);

    setUpFieldRules();

    // Must come before connectCommands, which connects the navigation buttons to browser().
    setUpBrowser(&ArchivePaths::customers, TRecCliente::Size, Messages::Kind::Error);
    setUpCommandKeys();
    connectCommands();
    setWindowState(Qt::WindowMaximized);
}

void TfrmClienti::setUpFieldRules()
{
    // Because the chain is built in field order, a field's position in the list equals its field
    // number.
    QList<QWidget*> chain;
    for (int field = 0; field < kTextFields; ++field)
        chain.append(editor(field));
    EnterChain::link(chain, true);

    QList<QWidget*> tabOrder = chain;
    // Inserting at F::Note places the check box just before txtNote, so Tab goes from the previous
    // field to the box and then to Note. The Enter chain above stays without it.
    tabOrder.insert(F::Note, chkRicontatta);
    EnterChain::tabOrder(tabOrder);

    KeyFilter::upperCaseWhileTyping(txtSesso);
    KeyFilter::upperCaseWhileTyping(txtCapRes);
    KeyFilter::digitsOnly(txtCarta);
    KeyFilter::digitsOnly(txtPartitaIva);
    KeyFilter::trimAndUpperWhileTyping(txtCodFisc);
    KeyFilter::trimAndUpperWhileTyping(txtIban);
    CardFieldRules::trimWhileTyping(txtEmail);
    // Both province boxes get the same rules and their own focus filter.
    for (QComboBox* box : {txtProvNasc, txtProvRes})
        CardFieldRules::provinceBox(box);
}

// Every command by keyboard: the keys the card screens share, Alt with a letter for the buttons beside the
// fields; after the last field Tab goes down the command column and along the arrows, Enter or Space
// running the framed command. Esc closes nothing here: a card in progress is never lost by a key.
void TfrmClienti::setUpCommandKeys()
{
    CommandKeys::bindCardCommands(this, cmdRicontatta);
    CommandKeys::bind({
        {cmdPDF, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {btnEmail, QKeySequence(Qt::ALT | Qt::Key_M)},
        {btnCodFisc, QKeySequence(Qt::ALT | Qt::Key_F)},
        {btnCarta, QKeySequence(Qt::ALT | Qt::Key_C)},
        {btnPartitaIva, QKeySequence(Qt::ALT | Qt::Key_V)},
        {btnIban, QKeySequence(Qt::ALT | Qt::Key_I)},
    });
    CommandKeys::makeTabStops({cmdNuovo, cmdDuplica, cmdFile, cmdSalva, cmdTrova, cmdAnteprima, cmdStampa, cmdPDF,
                               cmdRicontatta, cmdEsporta, cmdGuida, cmdEsci, cmdPrimo, cmdIndietro, cmdAvanti,
                               cmdUltimo},
                              txtNote);
}

void TfrmClienti::connectCommands()
{
    // Hints go to panInfo and, through setKeyLabel, the key for each command to lblTasto.
    m_hints = new StatusHints(panInfo);
    m_hints->setKeyLabel(lblTasto);
    // Registers a hint and connects the click in one step. The action may be a member function or
    // a lambda.
    const auto on = [this](QToolButton* button, const QString& hint, auto action) {
        m_hints->add(button, hint);
        connect(button, &QToolButton::clicked, this, action);
    };
    on(cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda."),
       &TfrmClienti::newCard);
    on(cmdDuplica,
       QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."),
       &TfrmClienti::duplicate);
    on(cmdFile, QStringLiteral("Allega file alla scheda."), &TfrmClienti::attachFiles);
    on(cmdSalva, QStringLiteral("Salva la scheda in archivio."), &TfrmClienti::save);
    on(cmdTrova, QStringLiteral("Trova una scheda in archivio."), &TfrmClienti::findCustomer);
    on(cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della scheda."), &TfrmClienti::preview);
    on(cmdStampa, QStringLiteral("Stampa la scheda."), &TfrmClienti::print);
    on(cmdPDF, QStringLiteral("Esporta la scheda in formato PDF."), &TfrmClienti::createPdf);
    on(cmdRicontatta, QStringLiteral("Visualizza il riepilogo dei clienti da ricontattare."),
       &TfrmClienti::showRecontactList);
    on(cmdEsporta, QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
       &TfrmClienti::exportArchive);
    on(cmdGuida, QStringLiteral("Visualizza la guida in linea."), &TfrmClienti::showCardGuide);
    on(cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente."), [this] { close(); });

    // The navigation buttons get only a hint here, because their clicks go straight to the browser
    // and not to this screen.
    m_hints->add(cmdPrimo, QStringLiteral("Visualizza la prima scheda in archivio."));
    m_hints->add(cmdIndietro, QStringLiteral("Visualizza la scheda precedente in archivio."));
    m_hints->add(cmdAvanti, QStringLiteral("Visualizza la scheda successiva in archivio."));
    m_hints->add(cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio."));
    connect(cmdPrimo, &QToolButton::clicked, browser(), &CardBrowser::first);
    connect(cmdIndietro, &QToolButton::clicked, browser(), &CardBrowser::previous);
    connect(cmdAvanti, &QToolButton::clicked, browser(), &CardBrowser::next);
    connect(cmdUltimo, &QToolButton::clicked, browser(), &CardBrowser::last);

    on(btnEmail, QStringLiteral("Invia una e-mail all'indirizzo indicato."), &TfrmClienti::sendEmail);
    // Each check button passes its opener and field to check(), which does nothing while that
    // opener is empty.
    on(btnCodFisc, QStringLiteral("Controlla il codice fiscale."), [this] { check(m_checks.fiscalCode, txtCodFisc); });
    on(btnCarta, QStringLiteral("Controlla il numero di carta di credito."),
       [this] { check(m_checks.card, txtCarta); });
    on(btnPartitaIva, QStringLiteral("Controlla il numero di partita IVA."),
       [this] { check(m_checks.vatNumber, txtPartitaIva); });
    on(btnIban, QStringLiteral("Controlla l'IBAN."), [this] { check(m_checks.iban, txtIban); });
    m_hints->add(chkRicontatta, QStringLiteral("Spunta questa casella per indicare che il cliente \u00E8 da "
                                               "ricontattare per questioni in sospeso."));

    // QLabel derives from QFrame, so labels must be filtered out of the frames. Frames whose names
    // start with "eff" are also skipped.
    m_hints->clearOver(this);
    for (QFrame* frame : findChildren<QFrame*>()) {
        if (!qobject_cast<QLabel*>(frame) && !frame->objectName().startsWith(QLatin1String("eff")))
            m_hints->clearOver(frame);
    }
}

// The cast is unchecked; it is correct only while isProvince names exactly the fields whose editor
// is a combo box.
QString TfrmClienti::fieldText(int field) const
{
    if (isProvince(field))
        return static_cast<QComboBox*>(editor(field))->currentText();
    return static_cast<QLineEdit*>(editor(field))->text();
}

void TfrmClienti::setFieldText(int field, const QString& text)
{
    // setEditText shows any text, also one missing from the box's list.
    if (isProvince(field))
        static_cast<QComboBox*>(editor(field))->setEditText(text);
    else
        static_cast<QLineEdit*>(editor(field))->setText(text);
}

QList<QLabel*> TfrmClienti::attachmentLabels() const
{
    // The three file labels and their three descriptions; newCard and duplicate clear all six.
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

// The texts come from the controls as they stand, so unsaved edits are included.
CustomerSheet::CardTexts TfrmClienti::cardTexts() const
{
    CustomerSheet::CardTexts texts;
    for (int field = 0; field < kTextFields; ++field)
        texts[size_t(field)] = fieldText(field);
    return texts;
}

void TfrmClienti::putRecord(const QByteArray& bytes)
{
    const TRecCliente record(bytes);
    for (int field = 0; field < kTextFields; ++field)
        setFieldText(field, record.text(field));
    // A value that is neither yes nor no leaves the check box as it was, so it may keep the state
    // of the card shown before.
    const YesNo recontact = record.yesNo(F::Ricontatta);
    if (recontact != YesNo::Other)
        chkRicontatta->setChecked(recontact == YesNo::Yes);
    putAttachments(record, F::File01);
}

// Starts from a default record, so any field not set below keeps its default value.
QByteArray TfrmClienti::buildRecord() const
{
    TRecCliente record;
    for (int field = 0; field < kTextFields; ++field)
        record.setText(field, fieldText(field));
    record.setYesNo(F::Ricontatta, chkRicontatta->isChecked());
    // The attachments are written into the fields that start at F::File01, mirroring putRecord.
    takeAttachments(record, F::File01);
    return record.bytes();
}

void TfrmClienti::newCard()
{
    for (int field = 0; field < kTextFields; ++field) {
        // For a province box the list selection is cleared before the text; clearing only the text
        // would leave an entry selected.
        if (isProvince(field))
            static_cast<QComboBox*>(editor(field))->setCurrentIndex(-1);
        setFieldText(field, QString());
    }
    for (QLabel* label : attachmentLabels())
        label->clear();
    chkRicontatta->setChecked(false);
    // An empty position label is what duplicate takes to mean the card is not in the archive, so a
    // new card cannot be duplicated until it is shown from the archive again.
    lblPosizione->clear();
    txtCliente->setFocus();
}

void TfrmClienti::save()
{
    // A name of spaces only, e.g. "   ", trims to empty, is refused and puts the focus back on the
    // name.
    if (ShortText::trimmed(txtCliente->text()).isEmpty()) {
        Messages::warning(this, kNameMissingMessage);
        txtCliente->setFocus();
        return;
    }
    browser()->save();
}

void TfrmClienti::duplicate()
{
    // Refused while the position label is empty after trimming, i.e. for a new card or one already
    // duplicated.
    if (ShortText::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, kDuplicateUnsavedMessage);
        return;
    }
    // The field texts stay; only the attachments and the position label are cleared, so the copy
    // keeps no link to the original's files or position.
    for (QLabel* label : attachmentLabels())
        label->clear();
    lblPosizione->clear();
    if (browser()->count() < 0)
        return;
    txtCliente->setFocus();
    Messages::information(this, kDuplicateReadyMessage);
}

void TfrmClienti::findCustomer()
{
    // The screen's Caller value is passed so the search knows it serves the customer card; the
    // chosen record goes to showRecord.
    showRecord(TfrmTrovaClienti::choose(this, Caller::CustomerCard));
}

void TfrmClienti::showRecontactList()
{
    TfrmRicontatta list(this);
    // Runs the list to its end before the record chosen in it is shown.
    list.run();
    showRecord(list.chosenRecord());
}

void TfrmClienti::exportArchive()
{
    TfrmExpClienti exporter(this);
    exporter.run();
}

void TfrmClienti::attachFiles()
{
    editAttachments(Caller::CustomerCard);
}

void TfrmClienti::preview()
{
    // The report is made from the texts on screen and the current time, not from the saved record.
    ReportPreview::run(this, CustomerSheet::report(cardTexts(), Clock::now()));
}

void TfrmClienti::print()
{
    printReport(this, CustomerSheet::report(cardTexts(), Clock::now()));
}

void TfrmClienti::createPdf()
{
    const QString path = CustomerSheet::pdfPath();
    // A failed export returns at once, without asking to open the file.
    if (!exportReportPdf(CustomerSheet::report(cardTexts(), Clock::now()), path, CustomerSheet::kPdfTitle,
                         CustomerSheet::kPdfTitle))
        return;
    if (Messages::question(this, kPdfDoneQuestion))
        TMisc::Open(u'"' + path + u'"');
}

void TfrmClienti::sendEmail()
{
    // Makes a quoted mailto: target from the trimmed address. With an empty field the target has
    // no recipient.
    TMisc::Open(QStringLiteral("\"mailto:") + ShortText::trimmed(txtEmail->text()) + u'"');
}

void TfrmClienti::check(const CheckOpener& opener, const QLineEdit* field)
{
    // The openers are handed in from outside; while one is missing its button does nothing.
    if (opener)
        opener(this, ShortText::trimmed(field->text()));
}

QString TfrmClienti::guideTitle()
{
    return QStringLiteral("Applicazione Anagrafica Clienti.");
}

void TfrmClienti::showCardGuide()
{
    // Shows the same title and paragraphs that the static guideTitle and guideParagraphs give to
    // any other caller.
    showGuide(this, guideTitle(), guideParagraphs());
}

QStringList TfrmClienti::guideParagraphs()
{
    return {
        QStringLiteral(
            "L'applicazione Anagrafica Clienti memorizza le informazioni relative alle persone che più di frequente si "
            "servono della lavanderia. La creazione delle schede anagrafiche facilita la compilazione delle note di "
            "tintoria grazie ad una funzione di importazione dei dati dall'archivio. Questa app è, in effetti, una "
            "completa rubrica elettronica dotata di funzioni avanzate con cui è possibile controllare la validità del "
            "numero di partita IVA, del codice fiscale, dell'IBAN bancario e del numero di carta di credito, nonché "
            "inviare un messaggio e-mail al cliente selezionato."),
        QStringLiteral("Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi "
                       "di testo che interessano e premere il pulsante Salva. Per modificare una scheda esistente, "
                       "bisogna visualizzarla nella schermata di lavoro usando le frecce di scorrimento dei record o "
                       "la funzione di ricerca, apportare le modifiche desiderate e premere Salva."),
        QStringLiteral(
            "Nell'anagrafica dei clienti è possibile annotare cognome, nome, data e luogo di nascita della persona, "
            "l'indirizzo di residenza, le modalità di pagamento preferite, i recapiti telefonici di casa, ufficio, "
            "cellulare e fax, l'indirizzo e-mail, il telefono preferenziale dove il cliente desidera essere "
            "contattato, il codice fiscale, il numero di partita IVA, il numero di carta di credito con relativa data "
            "di scadenza e l'IBAN bancario. La scheda del cliente consente, inoltre, di registrare gli estremi di un "
            "documento di riconoscimento, i servizi abitualmente richiesti, la tariffa applicata e l'eventuale numero "
            "della tessera rilasciata dalla lavanderia."),
        QStringLiteral(
            "Se esistono importanti questioni in sospeso con il cliente, è possibile prenderne nota nel relativo campo "
            "di testo. Mettendo il segno di spunta sulla casella Da ricontattare, si inserisce la scheda in un elenco "
            "contenente tutti i clienti con questioni in sospeso che vogliono essere richiamati, ad esempio, nel "
            "momento in cui il problema è stato risolto o quando ci sono novità. Per visualizzare tale elenco, basta "
            "fare clic sul pulsante Da ricontattare."),
        QStringLiteral("Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede con dati molto "
                       "simili perché riferite, ad esempio, ai familiari del cliente che risiedono allo stesso "
                       "indirizzo. Per duplicare la scheda di un cliente, basta visualizzare quella già registrata in "
                       "archivio, fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva."),
        QStringLiteral("Per trovare le schede dei clienti in archivio è possibile utilizzare uno o più filtri di "
                       "ricerca contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i clienti che "
                       "risiedono in una certa zona, che richiedono abitualmente un determinato servizio, che hanno "
                       "particolari questioni in sospeso con la lavanderia o per i quali è stata registrata una certa "
                       "parola o espressione distintiva nel campo \"Note\"."),
        QStringLiteral(
            "La funzione Allega file consente di abbinare alla scheda di ciascun cliente fino a tre file di qualsiasi "
            "genere che potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento oppure un "
            "file di Word in cui annotare richieste particolari avanzate dal cliente sul lavaggio dei sui indumenti. "
            "Il contenuto di ogni allegato può essere descritto nell'apposito campo di testo e il file può essere "
            "aperto in qualsiasi momento premendo il pulsante Apri."),
        QStringLiteral(
            "Appositi pulsanti consentono di controllare la validità del codice fiscale del cliente, del numero di "
            "carta di credito, dell'IBAN bancario e del numero di partita IVA. Se il numero di partita IVA è esatto, "
            "il software indicherà quale Ufficio provinciale lo ha rilasciato. Il campo \"E-mail\" è affiancato da un "
            "pulsante che permette di lanciare l'applicazione presente sul proprio computer per la gestione della "
            "posta elettronica compilando in automatico la casella dell'indirizzo del destinatario."),
        QStringLiteral(
            "La scheda di ogni singolo cliente può essere visualizzata in anteprima, stampata su carta o salvata in un "
            "file PDF. L'archivio anagrafico dei clienti può essere esportato in un file di Microsoft Excel "
            "utilizzando una semplice funzione accessibile con pochi clic del mouse. Il foglio di Excel generato potrà "
            "essere aperto con qualsiasi applicazione in grado di gestire i file in formato XLS."),
    };
}
