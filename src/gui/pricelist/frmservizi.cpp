/*
 * Runs the price-list card: the fifteen edit fields of TfrmServiziForm are filled from a
 * TRecServizio record and written back into one, numbers are kept in their stored form, and the
 * value field is derived from cost and stock. The constructor builds the form first and only then
 * wires field rules, the browser, commands, keys and hints, since each of these reaches the form's
 * widgets. Every command first calls settleFocusedField, so the field being typed is normalised
 * before the command reads it. save checks description and price, normalises every number field,
 * computes the value and only then hands the card to the browser; a value refused as too large
 * stops the save.
 */
#include "gui/pricelist/frmservizi.h"

#include "core/pricelist/pricecard.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/platform/messages.h"
#include "gui/pricelist/frmexpservizi.h"
#include "gui/pricelist/frmgiacenza.h"
#include "gui/pricelist/frmsottoscorta.h"
#include "gui/pricelist/frmstampaservizi.h"
#include "gui/pricelist/frmtrovaservizi.h"
#include "gui/pricelist/pricelistguide.h"
#include "gui/shared/guide.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/keyfilter.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

using F = TRecServizio::Field;
using Computed = PriceCard::Computed;

// Shown by save when the description is empty after trimming; the focus then goes back to the
// description field.
const QString kDescriptionMissing = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare una descrizione del prodotto o servizio.");
const QString kPriceMissing =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'importo del prodotto o servizio.");
// Shown by duplicate when the position label is blank, and nothing is cleared in that case.
const QString kDuplicateUnsaved = QStringLiteral(
    "Attenzione: la duplicazione di una scheda pu\u00F2 avvenire soltanto dopo che questa \u00E8 stata inserita in "
    "archivio.");
// Shown once duplicate has cleared the position and the attachments of the card on screen.
const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\rAl termine premere "
                   "Salva per inserire la scheda in archivio.");
const QString kReadyHint = QStringLiteral("Pronto per salvare una nuova scheda...");
// Shown by computeValue on Status::TooLarge; the value field keeps its old text and the focus goes
// to the cost.
const QString kValueTooLarge =
    QStringLiteral("Attenzione: il valore della merce (costo x giacenza) \u00E8 troppo grande per essere registrato "
                   "nella scheda.\n\r\n\rControllare il costo e la giacenza.");

} // namespace

TfrmServizi::TfrmServizi(QWidget* parent) : CardScreen(parent)
{
    setObjectName(QStringLiteral("TfrmServizi"));
    setWindowTitle(QStringLiteral(" Brisella - Listino Prezzi"));
    // setupForm creates every widget, so it has to run before any step below that touches fields,
    // buttons or labels.
    setupForm(this);
    panInfo->setText(kReadyHint);
    setUpFieldRules();

    // The browser gets the price-list archive path and the fixed record size; connectCommands
    // links the navigation buttons to it, so it must exist first.
    setUpBrowser(&ArchivePaths::priceList, TRecServizio::Size, Messages::Kind::Warning);
    connectCommands();
    setUpCommandKeys();
    // Runs after every widget exists, because it searches the screen's children for the frames and
    // pictures that clear the status line.
    setUpHints();
    setWindowState(Qt::WindowMaximized);
}

void TfrmServizi::setUpFieldRules()
{
    for (QLineEdit* edit : fields()) {
        // A field's position in fields() is its record field number, because fields() lists the
        // edits in record order.
        const int recordField = int(fields().indexOf(edit));
        switch (PriceCard::numberKind(recordField)) {
        case PriceCard::NumberKind::Price:
        case PriceCard::NumberKind::Amount:
            KeyFilter::digitsAndComma(edit);
            break;
        case PriceCard::NumberKind::WholeNumber:
            KeyFilter::digitsOnly(edit);
            break;
        case PriceCard::NumberKind::Text:
            // Text fields get neither a key filter nor a normaliser: continue skips the
            // normaliseWhenLeft call below.
            continue;
        }
        // Told once the field is left, not inside its leaving.
        KeyFilter::normaliseWhenLeft(edit, [this, recordField](const QString& text) {
            // In Telling::Later mode settledNumber posts any rounding message through a zero-delay
            // timer instead of showing it at once.
            return settledNumber(recordField, text, Telling::Later);
        });
    }

    // A stock typed on the card changes the value as the stock window does (after its normalisation, which
    // is connected first).
    connect(txtGiacenza, &QLineEdit::textEdited, this, [this] { m_stockTyped = true; });
    // textEdited fires only for typing, not for setText, so a stock written by adjustStock or by
    // putRecord never sets m_stockTyped.
    connect(txtGiacenza, &QLineEdit::editingFinished, this, [this] {
        // std::exchange reads and clears the flag in one step: one edit refreshes the value once,
        // and leaving an untouched field refreshes nothing.
        if (std::exchange(m_stockTyped, false))
            refreshValue();
    });

    // Enter moves through the fifteen fields in record order.
    QList<QWidget*> ring;
    for (QLineEdit* edit : fields())
        ring.append(edit);
    EnterChain::link(ring);

    // Tab follows the same order with the buttons placed after the field they act on; each insert
    // looks up its anchor, so the order becomes stock, +, -, and then value, Calcola valore.
    QList<QWidget*> tabs = ring;
    tabs.insert(tabs.indexOf(txtGiacenza) + 1, btnAggiungi);
    tabs.insert(tabs.indexOf(btnAggiungi) + 1, btnSottrai);
    tabs.insert(tabs.indexOf(txtValore) + 1, btnValore);
    EnterChain::tabOrder(tabs);
}

QList<QLabel*> TfrmServizi::attachmentLabels() const
{
    // The six hidden labels made by the form; newCard and duplicate clear every one of them.
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

// ---- Openers of the other screens ----------------------------------------------------------------------

// ---- Commands ------------------------------------------------------------------------------------------

void TfrmServizi::connectCommands()
{
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmServizi::newCard);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmServizi::duplicate);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmServizi::save);
    connect(cmdFile, &QToolButton::clicked, this, &TfrmServizi::attachFiles);
    // The four navigation buttons call the browser directly, without settling the focused field
    // first.
    connect(cmdPrimo, &QToolButton::clicked, browser(), &CardBrowser::first);
    connect(cmdIndietro, &QToolButton::clicked, browser(), &CardBrowser::previous);
    connect(cmdAvanti, &QToolButton::clicked, browser(), &CardBrowser::next);
    connect(cmdUltimo, &QToolButton::clicked, browser(), &CardBrowser::last);
    connect(cmdTrova, &QToolButton::clicked, this, &TfrmServizi::findItem);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmServizi::printItem);
    connect(cmdEsporta, &QToolButton::clicked, this, &TfrmServizi::exportArchive);
    connect(cmdSottoscorta, &QToolButton::clicked, this, &TfrmServizi::showLowStockList);
    connect(cmdGuida, &QToolButton::clicked, this, [this] { showGuide(this, PriceListGuide::section()); });
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
    connect(btnAggiungi, &QPushButton::clicked, this, [this] { adjustStock(true); });
    connect(btnSottrai, &QPushButton::clicked, this, [this] { adjustStock(false); });
    // The focused field is settled first, so a cost or stock still being typed is read in its
    // stored form.
    connect(btnValore, &QPushButton::clicked, this, [this] {
        settleFocusedField();
        computeValue();
    });
}

// Every command by keyboard: the keys the card screens share, Alt with a sign or a letter for the buttons
// beside the stock and the value; after the last field Tab goes along the toolbar, Enter or Space running
// the framed command. Esc closes nothing here: a card in progress is never lost by a key.
void TfrmServizi::setUpCommandKeys()
{
    CommandKeys::bindCardCommands(this, cmdSottoscorta);
    CommandKeys::bind({
        {btnAggiungi, QKeySequence(Qt::ALT | Qt::Key_Plus)},
        {btnSottrai, QKeySequence(Qt::ALT | Qt::Key_Minus)},
        {btnValore, QKeySequence(Qt::ALT | Qt::Key_V)},
    });
    CommandKeys::makeTabStops({btnAggiungi, btnSottrai, btnValore});
    CommandKeys::makeTabStops({cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile, cmdStampa, cmdPrimo, cmdIndietro,
                               cmdAvanti, cmdUltimo, cmdEsporta, cmdSottoscorta, cmdGuida, cmdEsci},
                              txtOrdine);
}

void TfrmServizi::setUpHints()
{
    m_hints = new StatusHints(panInfo);
    m_hints->setKeyLabel(lblTasto);
    const QList<std::pair<QWidget*, const char*>> hints = {
        {cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {cmdSalva, "Salva la scheda corrente."},
        {cmdTrova, "Trova una scheda in archivio."},
        {cmdFile, "Allega file alla scheda."},
        {cmdStampa, "Stampa la scheda."},
        {cmdPrimo, "Visualizza la prima scheda in archivio."},
        {cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {cmdSottoscorta, "Visualizza l'elenco dei prodotti in esaurimento."},
        {cmdGuida, "Visualizza la guida in linea."},
        {cmdEsci, "Esci da questa schermata di lavoro."},
        {btnAggiungi, "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
        {btnSottrai, "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
        {btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
    };
    // The hint texts are UTF-8 literals with escaped accented letters, converted once here.
    for (const auto& [control, hint] : hints)
        m_hints->add(control, QString::fromUtf8(hint));

    // The background, the toolbar, the sections and their pictures empty the line.
    m_hints->clearOver(this);
    // QLabel derives from QFrame, so labels are skipped here; frames whose name starts with eff
    // are the highlight frames the form puts around the fields, and they are left out too.
    for (QFrame* frame : findChildren<QFrame*>()) {
        if (!qobject_cast<QLabel*>(frame) && !frame->objectName().startsWith(QLatin1String("eff")))
            m_hints->clearOver(frame);
    }
    // Only labels showing a pixmap count as pictures; text captions do not clear the line.
    for (QLabel* picture : findChildren<QLabel*>()) {
        if (!picture->pixmap().isNull())
            m_hints->clearOver(picture);
    }
}

// ---- The record on screen ------------------------------------------------------------------------------

void TfrmServizi::putRecord(const QByteArray& bytes)
{
    // Record field i goes into edits[i]; the attachment fields, which come after the fifteen
    // edits, go to the hidden labels through putAttachments starting at F::File01.
    const TRecServizio record(bytes);
    const QList<QLineEdit*> edits = fields();
    for (int field = 0; field < edits.size(); ++field)
        edits.at(field)->setText(record.text(field));
    putAttachments(record, F::File01);
}

QByteArray TfrmServizi::buildRecord() const
{
    // The mirror of putRecord: texts by record index, then the attachments taken from the hidden
    // labels starting at F::File01.
    TRecServizio record;
    const QList<QLineEdit*> edits = fields();
    for (int field = 0; field < edits.size(); ++field)
        record.setText(field, edits.at(field)->text());
    takeAttachments(record, F::File01);
    return record.bytes();
}

void TfrmServizi::newCard()
{
    const QList<QLineEdit*> edits = fields();
    // Each field takes PriceCard's blank text for its record number, the same texts computeValue
    // puts into empty number fields.
    for (int field = 0; field < edits.size(); ++field)
        edits.at(field)->setText(PriceCard::blankText(field));
    for (QLabel* label : attachmentLabels())
        label->clear();
    // A blank position is what duplicate checks for before it will copy a card.
    lblPosizione->clear();
    txtDescrizione->setFocus(Qt::OtherFocusReason);
}

// ---- Numbers ---------------------------------------------------------------------------------------------

void TfrmServizi::normaliseField(QLineEdit* field)
{
    // indexOf returns -1 for a line edit that is not one of the card's fields, and such an edit is
    // left alone.
    const int recordField = int(fields().indexOf(field));
    if (recordField >= 0)
        field->setText(settledNumber(recordField, field->text(), Telling::Now));
}

// A number field's stored form. A number whose decimals had to be rounded to fit its field is told, once:
// when the text changes.
QString TfrmServizi::settledNumber(int recordField, const QString& text, Telling telling)
{
    const PriceCard::Fitted fit = PriceCard::normalisedField(recordField, text);
    // A message is raised only when the fitted text was Shortened and also differs from the
    // trimmed input.
    if (fit.status == PriceCard::Fitted::Status::Shortened && fit.text != ShortText::trimmed(text)) {
        const QString message = PriceCard::shortenedMessage(recordField, fit);
        if (telling == Telling::Now)
            Messages::information(this, message);
        else
            QTimer::singleShot(0, this, [this, message] { Messages::information(this, message); });
    }
    return PriceCard::normalised(recordField, text);
}

// A command clicked with the mouse does not take the focus: the field being edited is left here, so that
// its normalisation runs before the command.
void TfrmServizi::settleFocusedField()
{
    // A focused widget that is not a QLineEdit is not normalised; the focus still moves to
    // btnFocus.
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()))
        normaliseField(focused);
    // btnFocus is the zero-size button the form creates; moving the focus there ends editing in
    // the field, so its editingFinished handlers run before the command.
    btnFocus->setFocus(Qt::OtherFocusReason);
}

// The value of the stock into txtValore. A cost or stock that cannot be read resets cost, stock and value;
// a value too large for its field is refused with a message. False when no value was written.
bool TfrmServizi::computeValue()
{
    // An empty cost, stock or value first takes its blank text, so stockValue never sees an empty
    // string; indexOf gives each field's record number.
    for (QLineEdit* field : {txtCosto, txtGiacenza, txtValore}) {
        if (ShortText::trimmed(field->text()).isEmpty())
            field->setText(PriceCard::blankText(int(fields().indexOf(field))));
    }
    const Computed value = PriceCard::stockValue(txtCosto->text(), txtGiacenza->text());
    switch (value.status) {
    case Computed::Status::Ok:
        txtValore->setText(value.text);
        // The rounded value is still written; the message only reports that it was shortened.
        if (value.fit.status == PriceCard::Fitted::Status::Shortened)
            Messages::information(this, PriceCard::shortenedMessage(F::Valore, value.fit));
        return true;
    // Unreadable input is replaced by blanks and still counts as a written value, so save goes on.
    case Computed::Status::NotANumber:
        txtCosto->setText(PriceCard::blankText(F::Costo));
        txtGiacenza->setText(PriceCard::blankText(F::Giacenza));
        txtValore->setText(PriceCard::blankText(F::Valore));
        return true;
    // Only this case returns false, which stops save before the browser stores anything.
    case Computed::Status::TooLarge:
        Messages::warning(this, kValueTooLarge);
        txtCosto->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return false;
}

// ---- Save, duplicate, stock, attachments ----------------------------------------------------------------

void TfrmServizi::save()
{
    settleFocusedField();
    // Description and then price are checked; the first one missing stops the save with its own
    // message and takes the focus.
    if (ShortText::trimmed(txtDescrizione->text()).isEmpty()) {
        Messages::warning(this, kDescriptionMissing);
        txtDescrizione->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ShortText::trimmed(txtPrezzo->text()).isEmpty()) {
        Messages::warning(this, kPriceMissing);
        txtPrezzo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Every number in its stored form (empty ones take the blank card's text), then the value from them.
    const QList<QLineEdit*> edits = fields();
    // Text fields are skipped; each number field is normalised with Telling::Now, so any rounding
    // message appears before the value is computed.
    for (int field = 0; field < edits.size(); ++field) {
        if (PriceCard::numberKind(field) != PriceCard::NumberKind::Text)
            normaliseField(edits.at(field));
    }
    if (!computeValue())
        return;
    browser()->save();
}

void TfrmServizi::duplicate()
{
    settleFocusedField();
    if (ShortText::trimmed(lblPosizione->text()).isEmpty()) {
        Messages::warning(this, kDuplicateUnsaved);
        return;
    }
    // The field texts stay as they are; the copy starts without attachments and without a
    // position.
    for (QLabel* label : attachmentLabels())
        label->clear();
    lblPosizione->clear();
    if (browser()->count() < 0)
        return;
    txtDescrizione->setFocus(Qt::OtherFocusReason);
    Messages::information(this, kDuplicateReady);
}

void TfrmServizi::adjustStock(bool add)
{
    settleFocusedField();
    // An empty stock takes its blank text, so the stock window starts from the blank card's stock.
    if (ShortText::trimmed(txtGiacenza->text()).isEmpty())
        txtGiacenza->setText(PriceCard::blankText(F::Giacenza));
    const auto adjustment = add ? StockRules::Adjustment::Add : StockRules::Adjustment::Subtract;
    const std::optional<QString> stock = TfrmGiacenza::adjust(this, adjustment, txtGiacenza->text());
    // Cancelled (nullopt) or an unchanged stock leaves both stock and value untouched.
    if (!stock || *stock == txtGiacenza->text())
        return;
    txtGiacenza->setText(*stock);
    // setText does not emit textEdited, so the value is refreshed here rather than by the
    // editingFinished handler.
    refreshValue();
}

// The value follows a changed stock at once; a cost or stock that gives no value leaves it to the next
// computation (Calcola valore or the save), which says why.
void TfrmServizi::refreshValue()
{
    // Unlike computeValue, empty fields are not filled and no message is shown; any status other
    // than Ok leaves txtValore as it was.
    const Computed value = PriceCard::stockValue(txtCosto->text(), txtGiacenza->text());
    if (value.status == Computed::Status::Ok)
        txtValore->setText(value.text);
}

void TfrmServizi::attachFiles()
{
    settleFocusedField();
    editAttachments(Caller::PriceListCard);
}

// The price list's own screens: the field being edited is left first, as every command does.

void TfrmServizi::findItem()
{
    settleFocusedField();
    // The search window runs to its end before showRecord receives the record chosen in it; the
    // low-stock list below works the same way.
    TfrmTrovaServizi search(this);
    search.setCaller(Caller::PriceListCard);
    search.run();
    showRecord(search.chosenRecord());
}

void TfrmServizi::showLowStockList()
{
    settleFocusedField();
    TfrmSottoscorta list(this);
    list.run();
    showRecord(list.chosenRecord());
}

void TfrmServizi::printItem()
{
    settleFocusedField();
    // The print takes the texts as they stand on screen, not the stored record.
    TfrmStampaServizi::printItem(this, cardTexts());
}

void TfrmServizi::exportArchive()
{
    settleFocusedField();
    TfrmExpServizi exporter(this);
    exporter.run();
}

ItemSheet::CardTexts TfrmServizi::cardTexts() const
{
    ItemSheet::CardTexts card;
    const QList<QLineEdit*> edits = fields();
    // Copies as many texts as the smaller of card.size() and edits.size(); the index is size_t for
    // the array and qsizetype for the list.
    for (size_t field = 0; field < card.size() && qsizetype(field) < edits.size(); ++field)
        card[field] = edits.at(qsizetype(field))->text();
    return card;
}
