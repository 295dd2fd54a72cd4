/*
 * Drives the note editor, which shows one note of a yearly archive as a card: header fields,
 * laundry and customer lines, service lines with amounts, a total and a paid box. m_fieldControls
 * lists the line edits in record field order, so showRecord and buildRecord copy a TRecRicevuta
 * record to and from the screen by index. CardBrowser uses those two methods to move through and
 * save to the archive file named in lblFile. Commands that read amounts first call
 * settleFocusedField, so an amount being typed is normalised before use, and the total shows "---"
 * whenever it may be out of date. Customer import stays hidden until a chooser is handed in, and
 * the report group shows only while one of its commands is visible.
 */
#include "gui/notes/frmricevute.h"

#include "core/clock.h"
#include "core/customers/customerlines.h"
#include "core/notes/notenumbering.h"
#include "core/notes/noterules.h"
#include "core/notes/pricelistitems.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/settings.h"
#include "core/store/shorttext.h"
#include "gui/notes/frmanteprimaricevuta.h"
#include "gui/notes/frmcalendario.h"
#include "gui/notes/frmnumerazione.h"
#include "gui/notes/frmstamparicevuta.h"
#include "gui/notes/notekeys.h"
#include "gui/notes/notescan.h"
#include "gui/notes/notesguide.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/shell.h"
#include "gui/shared/summarylistmodel.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/commandkeys.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>

namespace {

// Shown in txtTotale while the amounts may differ from the total; computeTotal replaces it.
const QString kStaleTotal = QStringLiteral("---");
const QString kReady = QStringLiteral("Pronto per archiviare una nuova ricevuta...");
const QString kDefaultCaption = QStringLiteral(" Brisella - Emissione note di tintoria");
const QString kYearCaption = QStringLiteral(" Brisella - Emissione note di tintoria anno ");
const QString kNoSelection = QStringLiteral("Attenzione: selezionare una voce dall'elenco prima di premere il pulsante "
                                            "Aggiungi voce selezionata a nota.");
const QString kDuplicateRefused =
    QStringLiteral("Attenzione: la duplicazione di una nota di tintoria pu\u00F2 "
                   "avvenire soltanto dopo che questa \u00E8 stata inserita in archivio.");
const QString kDuplicateReady =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla nota di tintoria corrente.\n\r\n\rAl termine "
                   "premere Salva per inserire la scheda in archivio.");

} // namespace

void TfrmRicevute::setSearchOpener(DialogOpener opener)
{
    m_search.set(std::move(opener));
}

// Each report opener setter re-checks the report group's visibility once the opener has changed.
void TfrmRicevute::setUnpaidListOpener(DialogOpener opener)
{
    m_unpaidList.set(std::move(opener));
    updateReportCommands();
}

void TfrmRicevute::setOverdueListOpener(DialogOpener opener)
{
    m_overdueList.set(std::move(opener));
    updateReportCommands();
}

void TfrmRicevute::setExportOpener(DialogOpener opener)
{
    m_export.set(std::move(opener));
    updateReportCommands();
}

// An empty chooser hides the import button, and importCustomer also returns early when it is
// empty.
void TfrmRicevute::setCustomerSearch(RecordChooser search)
{
    m_customerSearch = std::move(search);
    impCliente->setVisible(bool(m_customerSearch));
}

TfrmRicevute::TfrmRicevute(QWidget* parent) : ApplicationScreen(parent)
{
    setObjectName(QStringLiteral("TfrmRicevute"));
    setWindowTitle(kDefaultCaption);
    setWindowState(Qt::WindowMaximized);
    // No explicit minimum: the layout's own keeps every field whole and fits a 1366 x 768 display.
    setupForm(this);
    // Hidden until setCustomerSearch hands in a chooser.
    impCliente->hide();
    panInfo->setText(kReady);
    markTotalStale();
    m_priceItems = new SummaryListModel(LineOrder::Sorted, this);
    lstRecords->setModel(m_priceItems);

    // The order must match TRecRicevuta's field numbers: number, issue date, pick-up date and
    // time, laundry lines, customer lines, then each service line's description and amount. The
    // assertion checks only that the count reaches Totale, which is kept outside this list.
    m_fieldControls = {txtNumRic, txtData, txtDataRitiro, txtOraRitiro};
    for (QLineEdit* line : laundryLines())
        m_fieldControls.append(line);
    for (QLineEdit* line : customerLines())
        m_fieldControls.append(line);
    for (int k = 0; k < kServiceLines; ++k)
        m_fieldControls << descriptions()[size_t(k)] << amounts()[size_t(k)];
    Q_ASSERT(m_fieldControls.size() == TRecRicevuta::Totale);

    // Created before connectCommands, which connects the navigation buttons to the browser. The
    // browser reads and writes fixed-size records of the archive named in lblFile, shows each
    // through showRecord, takes the note to save from buildRecord, and is given lblPosizione.
    m_browser =
        new CardBrowser(this, lblPosizione,
                        {[this] { return archivePath(); }, TRecRicevuta::Size,
                         [this](const QByteArray& record) { showRecord(record); }, [this] { return buildRecord(); }});

    connectCommands();
    setUpKeyboard();
    setUpCommandKeys();
    setUpHints();
    setUpCounter();
    updateReportCommands();
}

void TfrmRicevute::connectCommands()
{
    connect(cmdNuovo, &QToolButton::clicked, this, &TfrmRicevute::newNote);
    connect(cmdDuplica, &QToolButton::clicked, this, &TfrmRicevute::duplicateNote);
    connect(cmdSalva, &QToolButton::clicked, this, &TfrmRicevute::saveNote);
    connect(cmdPrimo, &QToolButton::clicked, m_browser, &CardBrowser::first);
    connect(cmdIndietro, &QToolButton::clicked, m_browser, &CardBrowser::previous);
    connect(cmdAvanti, &QToolButton::clicked, m_browser, &CardBrowser::next);
    connect(cmdUltimo, &QToolButton::clicked, m_browser, &CardBrowser::last);
    connect(cmdStampa, &QToolButton::clicked, this, &TfrmRicevute::print);
    connect(cmdAnteprima, &QToolButton::clicked, this, &TfrmRicevute::preview);
    // Every dialog opened by these commands first normalises any amount being typed.
    const auto settle = [this] { settleFocusedField(); };
    m_search.attach(cmdTrova, this, settle);
    m_unpaidList.attach(cmdDaSaldare, this, settle);
    m_overdueList.attach(cmdScaduti, this, settle);
    m_export.attach(cmdEsporta, this, settle);
    connect(impCliente, &QToolButton::clicked, this, &TfrmRicevute::importCustomer);
    connect(cmdGuida, &QToolButton::clicked, this, [this] { NotesGuide::show(this); });
    connect(cmdEsci, &QToolButton::clicked, this, &QWidget::close);
    // The issue date button fills in today at once, while the pick-up date button opens the
    // calendar.
    connect(impData, &QToolButton::clicked, this, [this] { txtData->setText(NoteRules::dateText(Clock::today())); });
    connect(impDataRitiro, &QToolButton::clicked, this, [this] { openCalendar(TfrmCalendario::DateField::PickUp); });
    connect(impNumerazione, &QToolButton::clicked, this, &TfrmRicevute::openNumbering);
    connect(btnTotale, &QPushButton::clicked, this, &TfrmRicevute::computeTotal);
    connect(btnAggiungiVoce, &QPushButton::clicked, this, &TfrmRicevute::addSelectedItem);
    connect(lstRecords, &QListView::doubleClicked, this, &TfrmRicevute::addSelectedItem);
    // Enter in the go-to field looks up the note. Ctrl+G moves there and selects the text, so a
    // new number replaces the old one.
    EnterChain::onEnter(txtVaiA, [this] { goToNote(); });
    auto* toGoTo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this);
    connect(toGoTo, &QShortcut::activated, this, [this] {
        txtVaiA->setFocus(Qt::ShortcutFocusReason);
        txtVaiA->selectAll();
    });
}

void TfrmRicevute::setUpKeyboard()
{
    const auto lines = descriptions();
    const auto prices = amounts();
    for (int k = 0; k < kServiceLines; ++k) {
        QLineEdit* amount = prices[size_t(k)];
        // Each amount gets two callbacks: one marks the total stale, and the other focuses the
        // next service line's description. After the last amount, focus wraps to the first laundry
        // line.
        QLineEdit* next = k + 1 < kServiceLines ? lines[size_t(k + 1)] : txtLavRigo01;
        NoteKeys::installAmount(
            amount, [this] { markTotalStale(); }, [next] { next->setFocus(Qt::TabFocusReason); });
        EnterChain::link({lines[size_t(k)], amount}, false);
    }
    // NoteKeys attaches a calendar opener to each date field, one for the issue date and one for
    // the pick-up date.
    NoteKeys::installDate(txtData, [this] { openCalendar(TfrmCalendario::DateField::Issue); });
    NoteKeys::installDate(txtDataRitiro, [this] { openCalendar(TfrmCalendario::DateField::PickUp); });

    EnterChain::link({txtNumRic, txtData}, false);
    QList<QWidget*> header;
    for (QLineEdit* line : laundryLines())
        header.append(line);
    for (QLineEdit* line : customerLines())
        header.append(line);
    header.append(txtDataRitiro);
    EnterChain::link(header, false);
    EnterChain::link({txtOraRitiro, txtDescrizione01}, false);

    // Tab follows the layout: laundry, customer, pick-up, number and date, then the service lines.
    QList<QWidget*> order = header;
    order << txtOraRitiro << txtNumRic << txtData;
    for (int k = 0; k < kServiceLines; ++k)
        order << lines[size_t(k)] << prices[size_t(k)];
    order << btnTotale << chkDaSaldare << lstRecords << btnAggiungiVoce;
    EnterChain::tabOrder(order);
}

QList<QAbstractButton*> TfrmRicevute::toolbarCommands() const
{
    return {cmdNuovo,  cmdDuplica, cmdSalva,   cmdTrova,   cmdAnteprima, cmdStampa, cmdPrimo, cmdIndietro,
            cmdAvanti, cmdUltimo,  cmdEsporta, cmdScaduti, cmdDaSaldare, cmdGuida,  cmdEsci};
}

// Every command by keyboard: the keys the card screens share, Alt with a letter for the buttons beside the
// fields; the toolbar by Tab, Enter or Space running the framed command. Enter on the price list adds the
// chosen item, as a double click does. Esc closes nothing here: a note in progress is never lost by a key.
void TfrmRicevute::setUpCommandKeys()
{
    // Binds the shortcuts shared by the card screens, with cmdDaSaldare passed to them, then the
    // editor's own Alt and Ctrl+Shift keys.
    CommandKeys::bindCardCommands(this, cmdDaSaldare);
    CommandKeys::bind({
        {cmdScaduti, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        {impCliente, QKeySequence(Qt::ALT | Qt::Key_C)},
        {impData, QKeySequence(Qt::ALT | Qt::Key_O)},
        {impDataRitiro, QKeySequence(Qt::ALT | Qt::Key_R)},
        {impNumerazione, QKeySequence(Qt::ALT | Qt::Key_N)},
        {btnTotale, QKeySequence(Qt::ALT | Qt::Key_T)},
        {btnAggiungiVoce, QKeySequence(Qt::ALT | Qt::Key_A)},
    });
    CommandKeys::makeTabStops({btnTotale, btnAggiungiVoce});
    // After the price list's button Tab goes along the toolbar, from left to right, and round to the laundry
    // lines.
    CommandKeys::makeTabStops(toolbarCommands(), btnAggiungiVoce);
    EnterChain::onEnter(lstRecords, [this] { addSelectedItem(); });
}

void TfrmRicevute::setUpHints()
{
    m_hints = new StatusHints(panInfo);
    m_hints->setKeyLabel(lblTasto);
    const QList<QPair<QWidget*, QString>> hints{
        {cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova nota di tintoria.")},
        {cmdDuplica, QStringLiteral("Prepara la schermata per la registrazione di una nuova nota di tintoria "
                                    "duplicando i dati correnti.")},
        {cmdSalva, QStringLiteral("Salva la nota di tintoria.")},
        {cmdTrova, QStringLiteral("Trova una nota di tintoria in archivio.")},
        {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della nota di tintoria.")},
        {cmdStampa, QStringLiteral("Stampa la nota di tintoria.")},
        {cmdPrimo, QStringLiteral("Visualizza la prima nota di tintoria in archivio.")},
        {cmdIndietro, QStringLiteral("Visualizza la nota di tintoria precedente in archivio.")},
        {cmdAvanti, QStringLiteral("Visualizza la nota di tintoria successiva in archivio.")},
        {cmdUltimo, QStringLiteral("Visualizza l'ultima nota di tintoria in archivio.")},
        {cmdEsporta, QStringLiteral("Esporta le note di tintoria in archivio in un file di Microsoft Excel.")},
        {cmdScaduti, QStringLiteral("Visualizza il riepilogo dei conti non ancora saldati oltre la data di ritiro "
                                    "prevista.")},
        {cmdDaSaldare, QStringLiteral("Visualizza il riepilogo dei conti non ancora saldati.")},
        {cmdGuida, QStringLiteral("Visualizza la guida in linea.")},
        {cmdEsci, QStringLiteral("Esci dalla schermata di lavoro corrente.")},
        {impCliente, QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti.")},
        {impData, QStringLiteral("Inserisci la data corrente.")},
        {impDataRitiro, QStringLiteral("Seleziona una data dal calendario.")},
        {impNumerazione, QStringLiteral("Imposta il numero iniziale per la numerazione automatica delle note di "
                                        "tintoria.")},
        {btnTotale, QStringLiteral("Calcola il totale degli importi.")},
        {btnAggiungiVoce, QStringLiteral("Aggiungi la voce selezionata alla nota corrente.")},
        {chkDaSaldare, QStringLiteral("Spunta questa casella per indicare che la nota di tintoria si riferisce a "
                                      "un conto saldato.")},
        {txtVaiA, QStringLiteral("Digita il numero della nota o leggi il suo codice a barre e premi Invio per "
                                 "visualizzarla (Ctrl+G).")},
    };
    for (const auto& [command, hint] : hints)
        m_hints->add(command, hint);
    m_hints->clearOver(this);
    for (QWidget* background : findChildren<QFrame*>(QStringLiteral("sheet")))
        m_hints->clearOver(background);
    for (QWidget* background : findChildren<QFrame*>(QStringLiteral("pricePane")))
        m_hints->clearOver(background);
}

// The group of the report commands shows while one of them has an opener.
void TfrmRicevute::updateReportCommands()
{
    // isVisibleTo the group looks only at each command's own visibility, not at whether the group
    // itself is hidden. The group can therefore reappear once a command is shown.
    reportCommands->setVisible(cmdDaSaldare->isVisibleTo(reportCommands) || cmdScaduti->isVisibleTo(reportCommands) ||
                               cmdEsporta->isVisibleTo(reportCommands));
}

// ---- Controls ---------------------------------------------------------------------------------------------

QLineEdit* TfrmRicevute::fieldControl(int field) const
{
    // QList::value gives null instead of failing for a field outside the list, such as Totale.
    return m_fieldControls.value(field);
}

void TfrmRicevute::openYear(const QString& yearText)
{
    // The archive path lives in lblFile, which archivePath reads back and through which the
    // browser finds the archive file.
    lblFile->setText(NoteRules::archivePathOfYear(yearText));
    setWindowTitle(kYearCaption + ShortText::trimmed(yearText));
}

QString TfrmRicevute::archivePath() const
{
    return lblFile->text();
}

QString TfrmRicevute::year() const
{
    // The year is the archive file's name without extension, so it follows however
    // archivePathOfYear named the file; it is empty while no year is open.
    return archivePath().isEmpty() ? QString() : QFileInfo(archivePath()).completeBaseName();
}

void TfrmRicevute::showNote(qint64 position, const QByteArray& record)
{
    // Shows a note found outside the browser, then sets the position label and the state for that
    // position.
    showRecord(record);
    lblPosizione->setText(QString::number(position));
    showState(position);
}

void TfrmRicevute::showFoundNote(const NoteLookup::Outcome& found)
{
    // A note from another year switches the open archive first, so the card and later saves refer
    // to the note's own year.
    if (found.year != year())
        openYear(found.year);
    showNote(found.note.position, found.note.record);
    if (!found.message.isEmpty())
        Messages::information(this, found.message);
}

void TfrmRicevute::goToNote()
{
    // A null result means there is nothing to show; a NoYear result is answered here with the
    // warning that a year is needed.
    const auto found = NoteScan::lookUp(this, txtVaiA, year());
    if (!found)
        return;
    if (found->kind == NoteLookup::Outcome::Kind::NoYear) {
        Messages::warning(this, NoteScan::kYearNeeded);
        return;
    }
    showFoundNote(*found);
    txtVaiA->selectAll();
}

NoteSheetData TfrmRicevute::sheetData() const
{
    // Copies the screen as typed, saved or not, into the plain data that the print and preview
    // windows use; the year comes from the archive name.
    NoteSheetData note;
    note.numRic = txtNumRic->text();
    note.data = txtData->text();
    note.dataRitiro = txtDataRitiro->text();
    note.oraRitiro = txtOraRitiro->text();
    note.totale = txtTotale->text();
    for (int i = 0; i < kLaundryLines; ++i)
        note.lavRighe[size_t(i)] = laundryLines()[size_t(i)]->text();
    for (int i = 0; i < kCustomerLines; ++i)
        note.cliRighe[size_t(i)] = customerLines()[size_t(i)]->text();
    for (int k = 0; k < kServiceLines; ++k) {
        note.descrizioni[size_t(k)] = descriptions()[size_t(k)]->text();
        note.importi[size_t(k)] = amounts()[size_t(k)]->text();
    }
    note.year = year();
    return note;
}

void TfrmRicevute::showRecord(const QByteArray& bytes)
{
    const TRecRicevuta record(bytes);
    // A record shown from the archive drops any customer imported for the previous note.
    m_importedCustomer = 0;
    // Field i fills m_fieldControls[i]; the total and the paid box lie outside that list and are
    // set separately.
    for (int field = 0; field < m_fieldControls.size(); ++field)
        m_fieldControls[field]->setText(record.text(field));
    txtTotale->setText(record.text(TRecRicevuta::Totale));
    // Anything but "Sì" or "No" leaves the box as it was.
    if (const YesNo paid = record.yesNo(TRecRicevuta::DaSaldare); paid != YesNo::Other)
        chkDaSaldare->setChecked(paid == YesNo::Yes);
}

QByteArray TfrmRicevute::buildRecord() const
{
    // The reverse of showRecord, using the same order by index followed by the total. The paid
    // flag is always written as yes or no, from the box.
    TRecRicevuta record;
    for (int field = 0; field < m_fieldControls.size(); ++field)
        record.setText(field, m_fieldControls[field]->text());
    record.setText(TRecRicevuta::Totale, txtTotale->text());
    record.setYesNo(TRecRicevuta::DaSaldare, chkDaSaldare->isChecked());
    return record.bytes();
}

// ---- Show and close ---------------------------------------------------------------------------------------

void TfrmRicevute::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Re-checked on each show, since openers may have been set while the editor was hidden.
    updateReportCommands();
    // Laundry lines come from the settings; QStringList::value leaves any missing line empty.
    const QStringList lines = Settings::laundryLines();
    for (int i = 0; i < kLaundryLines; ++i)
        laundryLines()[size_t(i)]->setText(lines.value(i));
    // newNote counts the notes in the archive named in lblFile, which openYear set before the menu
    // handed over.
    newNote();
    loadPriceList();
}

void TfrmRicevute::closeEvent(QCloseEvent* event)
{
    // The price list is released on close and loaded again on the next show.
    m_priceItems->clear();
    // The laundry lines are saved trimmed on every close, whatever the user did with the note.
    QStringList lines;
    for (QLineEdit* line : laundryLines())
        lines.append(ShortText::trimmed(line->text()));
    // The editor gives way to the main menu even when the settings cannot be written.
    Settings::setLaundryLines(lines);
    ApplicationScreen::closeEvent(event);
}

void TfrmRicevute::loadPriceList()
{
    m_priceItems->setRows(PriceListItems::loadRows(ArchivePaths::priceList()));
    // No item starts selected, so Aggiungi pressed without a choice gives a warning instead of
    // adding the first row.
    lstRecords->clearSelection();
    lstRecords->setCurrentIndex(QModelIndex());
}

// ---- New, duplicate, save ---------------------------------------------------------------------------------

void TfrmRicevute::clearNote()
{
    // Clears only the customer and service parts, the total, the position, the state and the paid
    // box. The laundry lines, the number and the issue date stay; newNote sets the last two.
    txtDataRitiro->clear();
    txtOraRitiro->clear();
    for (QLineEdit* line : customerLines())
        line->clear();
    for (QLineEdit* line : descriptions())
        line->clear();
    for (QLineEdit* line : amounts())
        line->clear();
    txtTotale->setText(kStaleTotal);
    lblPosizione->clear();
    lblStato->clear();
    m_importedCustomer = 0;
    chkDaSaldare->setChecked(false);
}

void TfrmRicevute::newNote()
{
    const QString start = Settings::numberingStart();
    // A blank numbering start shows as 1.
    lblInizio->setText(ShortText::trimmed(start).isEmpty() ? QStringLiteral("1") : start);
    const qint64 count = m_browser->count();
    // A negative count is treated as failure, and the note on screen is left exactly as it was.
    if (count < 0)
        return;
    clearNote();
    // The proposed number comes from the start and the number of notes in the archive; no value
    // means no number could be formed.
    const auto number = NoteNumbering::proposedNumber(lblInizio->text(), count);
    if (!number) {
        txtNumRic->clear(); // the last note's number must not invite a save under it
        Messages::error(this, kArchiveFailureMessage);
        return;
    }
    txtNumRic->setText(*number);
    txtData->setText(NoteRules::dateText(Clock::today()));
    txtCliRigo01->setFocus(Qt::OtherFocusReason);
}

void TfrmRicevute::duplicateNote()
{
    settleFocusedField();
    // Position 0 means the note on screen does not come from the archive, so there is no saved
    // note to copy.
    if (m_browser->position() == 0) {
        Messages::warning(this, kDuplicateRefused);
        return;
    }
    // Called while the browser's position still refers to the note being copied, before the number
    // and position are cleared.
    keepCustomerLinkForCopy(m_browser->position());
    txtNumRic->clear();
    txtData->setText(NoteRules::dateText(Clock::today()));
    lblPosizione->clear();
    lblStato->clear();
    // A negative count stops here, before the focus moves and the message is shown.
    if (m_browser->count() < 0)
        return;
    txtNumRic->setFocus(Qt::OtherFocusReason);
    Messages::information(this, kDuplicateReady);
}

void TfrmRicevute::saveNote()
{
    storeNote(true);
}

// confirm selects whether the browser shows its confirmation when saving; saveNote always asks for
// it.
bool TfrmRicevute::storeNote(bool confirm)
{
    settleFocusedField();
    // Moving the focus to btnFocus makes the field being edited lose focus first, so its focus-out
    // handling runs before any field is read.
    btnFocus->setFocus(Qt::OtherFocusReason);
    // The first missing field that NoteRules reports is named in a warning and given the focus,
    // and nothing is saved.
    const auto missing =
        NoteRules::firstMissing([this](TRecRicevuta::Field field) { return fieldControl(field)->text(); });
    if (missing) {
        Messages::warning(this, missing->warning);
        fieldControl(missing->field)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // The total is recomputed before saving, so the record holds the sum of the amounts rather
    // than the stale marker.
    computeTotal();
    if (!m_browser->save(confirm ? CardBrowser::Confirmation::Shown : CardBrowser::Confirmation::Quiet))
        return false;
    // The customer link is stored under the position the browser holds after the save.
    storeCustomerLink(m_browser->position());
    return true;
}

// ---- Amounts and the price list ----------------------------------------------------------------------------

void TfrmRicevute::markTotalStale()
{
    txtTotale->setText(kStaleTotal);
}

void TfrmRicevute::settleFocusedField()
{
    // Only the amount that has the focus, if any, is normalised; unfocused amounts and other
    // fields are left as they are.
    QWidget* focused = focusWidget();
    for (QLineEdit* amount : amounts()) {
        if (amount == focused)
            NoteKeys::normaliseAmount(amount);
    }
}

void TfrmRicevute::computeTotal()
{
    settleFocusedField();
    QStringList texts;
    for (QLineEdit* amount : amounts())
        texts.append(amount->text());
    txtTotale->setText(Numbers::NoteTotalText(texts));
}

void TfrmRicevute::addSelectedItem()
{
    // lblTemp carries the chosen price-list line from the selection to the split into a
    // description and a price.
    lblTemp->clear();
    const QModelIndex selected = lstRecords->currentIndex();
    // Both a current row and a selection are needed; a current index left behind after
    // clearSelection does not count.
    if (!selected.isValid() || !lstRecords->selectionModel()->isSelected(selected)) {
        Messages::warning(this, kNoSelection);
        return;
    }
    lblTemp->setText(selected.data().toString());
    // The total is marked stale even when no service line turns out to be free.
    markTotalStale();
    QStringList usedDescriptions;
    QStringList usedAmounts;
    for (int k = 0; k < kServiceLines; ++k) {
        usedDescriptions.append(descriptions()[size_t(k)]->text());
        usedAmounts.append(amounts()[size_t(k)]->text());
    }
    // firstFreeLine counts from 1, and 0 leaves the item silently unadded. A result of 3, for
    // example, fills descriptions()[2] and amounts()[2].
    const int line = NoteRules::firstFreeLine(usedDescriptions, usedAmounts);
    if (line == 0)
        return;
    descriptions()[size_t(line - 1)]->setText(PriceListItems::descriptionOf(lblTemp->text()));
    amounts()[size_t(line - 1)]->setText(PriceListItems::priceOf(lblTemp->text()));
}

// ---- Dialogs -------------------------------------------------------------------------------------------------

void TfrmRicevute::openCalendar(TfrmCalendario::DateField field)
{
    TfrmCalendario calendar(field, this);
    // Only an accepted calendar gives a date; otherwise both date fields stay untouched.
    if (Dialogs::exec(&calendar) != QDialog::Accepted)
        return;
    const bool pickUp = field == TfrmCalendario::DateField::PickUp;
    (pickUp ? txtDataRitiro : txtData)->setText(NoteRules::dateText(calendar.chosenDate()));
    // With the date in, the keyboard moves on to the next field of the layout: Enter would otherwise open
    // the calendar again, and typing would go to it instead of the pick-up time.
    (pickUp ? txtOraRitiro : txtDescrizione01)->setFocus(Qt::TabFocusReason);
}

void TfrmRicevute::openNumbering()
{
    // Opened with the note editor as caller, so the dialog reads and writes the stored start that
    // newNote reads next time.
    TfrmNumerazione numbering(Caller::NoteEditor, this);
    Dialogs::exec(&numbering);
}

void TfrmRicevute::importCustomer()
{
    settleFocusedField();
    if (!m_customerSearch)
        return;
    const std::optional<ChosenRecord> chosen = m_customerSearch(this);
    // An empty result leaves the customer lines as they were.
    if (!chosen)
        return;
    const std::array<QString, kCustomerLines> lines = CustomerLines::noteLines(TRecCliente(chosen->bytes));
    for (size_t i = 0; i < lines.size(); ++i)
        customerLines()[i]->setText(lines[i]);
    // The imported customer's position and name are kept in members; showRecord and clearNote
    // reset the position to 0.
    m_importedCustomer = chosen->position;
    m_importedName = TRecCliente(chosen->bytes).text(TRecCliente::Cliente);
}

void TfrmRicevute::print()
{
    settleFocusedField();
    // Prints the screen's contents as they stand, whether or not the note has been saved.
    TfrmStampaRicevuta::printNote(this, sheetData());
}

void TfrmRicevute::preview()
{
    settleFocusedField();
    TfrmAnteprimaRicevuta::previewNote(this, sheetData());
}
