// The note editor's counter: the state of the note on screen (received, ready, collected), telling the
// customer that it is ready, and the list of the ready notes. States live in the side file of the year's
// archive (NoteStateFile); marking a note never rewrites the note itself, except when the user agrees to
// tick "Saldato" on collection.
#include "gui/notes/frmricevute.h"

#include "core/clock.h"
#include "core/notes/notestatefile.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/notes/frmavvisacliente.h"
#include "gui/notes/frmpronte.h"
#include "gui/notes/statedamage.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/widgets/cardbrowser.h"
#include "gui/widgets/picturebutton.h"
#include "gui/widgets/statushints.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace {

const QString kSaveFirst = QStringLiteral("Salvare la nota prima di cambiarne lo stato.");
const QString kNotPaid = QStringLiteral("Il conto della nota non risulta saldato. Segnarlo come saldato?");
const QString kStateUnavailable = QStringLiteral("Stato della nota non disponibile");

QString alreadyReady(const NoteState& state)
{
    return QStringLiteral("La nota \u00E8 gi\u00E0 pronta dal %1. Avvisare di nuovo il cliente?")
        .arg(NoteStates::momentText(state.readyAt));
}

QString alreadyCollectedAskReady(const NoteState& state)
{
    return QStringLiteral("La nota risulta ritirata il %1. Segnarla di nuovo come pronta per il ritiro?")
        .arg(NoteStates::momentText(state.collectedAt));
}

QString alreadyCollected(const NoteState& state)
{
    return QStringLiteral("La nota risulta gi\u00E0 ritirata il %1.").arg(NoteStates::momentText(state.collectedAt));
}

// Writing a state may first add a blank record for every note the side file does not reach yet, each one
// synced: on a large year's first marking that takes a few seconds.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QString statePathOf(const QString& noteArchive)
{
    return NoteStateFile::pathBeside(noteArchive);
}

} // namespace

void TfrmRicevute::setUpCounter()
{
    struct Command
    {
        PictureButton* button;
        Qt::Key key;
        QString hint;
        void (TfrmRicevute::*run)();
    };
    const Command commands[] = {
        {cmdPronta, Qt::Key_F6, QStringLiteral("Segna la nota come pronta per il ritiro e avvisa il cliente."),
         &TfrmRicevute::markReady},
        {cmdRitirata, Qt::Key_F7, QStringLiteral("Segna la nota come ritirata dal cliente."),
         &TfrmRicevute::markCollected},
        {cmdPronte, Qt::Key_F8, QStringLiteral("Visualizza le note pronte e non ancora ritirate."),
         &TfrmRicevute::openReadyList},
    };
    for (const Command& command : commands) {
        const QKeySequence key(command.key);
        const QString hint = QStringLiteral("%1 (%2)").arg(command.hint, key.toString(QKeySequence::NativeText));
        m_hints->add(command.button, hint);
        command.button->setToolTip(hint);
        connect(command.button, &QToolButton::clicked, this, command.run);
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, command.run);
    }
    connect(m_browser, &CardBrowser::recordPlaced, this, &TfrmRicevute::showState);
}

// ---- Reading and writing the state ----------------------------------------------------------------------

// Every reading of the note's state also puts it on the state line, so the line shows what another copy
// of the program may have changed meanwhile.
std::optional<NoteState> TfrmRicevute::readState(qint64 position)
{
    const QString path = statePathOf(archivePath());
    std::optional<NoteState> state;
    bool damaged = false;
    try {
        const NoteStateFile::Reading reading = NoteStateFile::read(path, position);
        state = reading.state;
        damaged = reading.damaged;
    } catch (const ArchiveError&) {
    }
    lblStato->setText(state ? NoteStates::describe(*state) : kStateUnavailable);
    lblStato->setToolTip(lblStato->text());
    if (damaged)
        StateDamage::report(this, path, {position});
    return state;
}

std::optional<NoteState> TfrmRicevute::stateToChange(qint64 position)
{
    if (position == 0) {
        Messages::warning(this, kSaveFirst);
        return std::nullopt;
    }
    const std::optional<NoteState> state = readState(position);
    if (!state)
        Messages::error(this, kArchiveFailureMessage);
    return state;
}

// The state is read again just before it is written: another copy of the program may have changed the
// record (the customer link, say) while the user was deciding.
void TfrmRicevute::changeState(qint64 position, const std::function<NoteState(const NoteState&)>& change)
{
    bool written = false;
    try {
        const BusyCursor busy;
        const QString path = statePathOf(archivePath());
        NoteStateFile::write(path, position, change(NoteStateFile::read(path, position).state));
        written = true;
    } catch (const ArchiveError&) {
    }
    if (!written)
        Messages::warning(this, kArchiveFailureMessage);
    showState(position);
}

void TfrmRicevute::showState(qint64 position)
{
    if (position <= 0)
        lblStato->clear();
    else
        readState(position);
}

void TfrmRicevute::storeCustomerLink(qint64 position)
{
    if (position <= 0)
        return;
    const QString path = statePathOf(archivePath());
    const QString name = ShortText::trimmed(txtCliRigo01->text());
    try {
        const BusyCursor busy;
        const NoteState stored = NoteStateFile::read(path, position).state;
        NoteState linked = stored;
        if (m_importedCustomer > 0 && ShortText::trimmed(m_importedName) == name)
            linked = stored.linkedTo(m_importedCustomer, m_importedName);
        else if (stored.hasCustomerLink() && ShortText::trimmed(stored.customerName) != name)
            linked = stored.linkedTo(0, QString()); // the note now names another customer
        if (linked != stored)
            NoteStateFile::write(path, position, linked);
    } catch (const ArchiveError&) {
        // Only a link the user has just made is worth a word; without one the note has nothing to lose.
        if (m_importedCustomer > 0)
            Messages::warning(this, QStringLiteral("La nota \u00E8 stata salvata, ma non \u00E8 stato possibile "
                                                   "registrare il collegamento alla scheda del cliente.\n\r\n\r") +
                                        kArchiveFailureMessage);
    }
}

void TfrmRicevute::keepCustomerLinkForCopy(qint64 position)
{
    if (m_importedCustomer > 0)
        return;
    try {
        const NoteState original = NoteStateFile::read(statePathOf(archivePath()), position).state;
        m_importedCustomer = original.customerPosition;
        m_importedName = original.customerName;
    } catch (const ArchiveError&) {
        // The copy simply starts without the link.
    }
}

// ---- Telling the customer --------------------------------------------------------------------------------

CustomerNotice::Contacts TfrmRicevute::noticeContacts(const NoteState& state) const
{
    const QString country = CustomerNotice::defaultCountryCode();
    qint64 card = state.customerPosition;
    QString cardName = state.customerName;
    if (card == 0 && m_importedCustomer > 0) {
        card = m_importedCustomer;
        cardName = m_importedName;
    }
    // The card is used while it still belongs to the customer the note was linked to.
    if (card > 0) {
        try {
            TArchivio customers(ArchivePaths::customers(), TRecCliente::Size);
            customers.OpenOrCreate();
            if (card <= customers.Count()) {
                const TRecCliente customer(customers.ReadAt(card));
                customers.Close();
                if (customer.text(TRecCliente::Cliente) == ShortText::trimmed(cardName))
                    return CustomerNotice::fromCard(customer, country);
            }
        } catch (const ArchiveError&) {
            // The note's own lines still name a telephone number.
        }
    }
    QStringList lines;
    for (QLineEdit* line : customerLines())
        lines.append(line->text());
    return CustomerNotice::fromNoteLines(lines, country);
}

CustomerNotice::NoteFacts TfrmRicevute::noticeFacts() const
{
    CustomerNotice::NoteFacts facts;
    facts.customer = txtCliRigo01->text();
    facts.number = txtNumRic->text();
    facts.date = txtData->text();
    facts.total = txtTotale->text();
    if (facts.total == QLatin1String("---")) {
        QStringList texts;
        for (QLineEdit* amount : amounts())
            texts.append(amount->text());
        facts.total = Numbers::NoteTotalText(texts);
    }
    facts.unpaid = !chkDaSaldare->isChecked();
    facts.laundry = txtLavRigo01->text();
    return facts;
}

// ---- Commands --------------------------------------------------------------------------------------------

void TfrmRicevute::markReady()
{
    settleFocusedField();
    const qint64 position = m_browser->position();
    const std::optional<NoteState> state = stateToChange(position);
    if (!state)
        return;
    if (state->stage == NoteStage::Pronta && !Messages::question(this, alreadyReady(*state)))
        return;
    if (state->stage == NoteStage::Ritirata && !Messages::question(this, alreadyCollectedAskReady(*state)))
        return;

    TfrmAvvisaCliente notice(noticeContacts(*state), noticeFacts(), this);
    if (Dialogs::exec(&notice) != QDialog::Accepted || !notice.chosenChannel())
        return;
    const NoticeChannel channel = *notice.chosenChannel();
    changeState(position, [channel](const NoteState& current) { return current.markedReady(Clock::now(), channel); });
}

void TfrmRicevute::markCollected()
{
    settleFocusedField();
    const qint64 position = m_browser->position();
    const std::optional<NoteState> state = stateToChange(position);
    if (!state)
        return;
    if (state->stage == NoteStage::Ritirata) {
        Messages::information(this, alreadyCollected(*state));
        return;
    }
    if (!chkDaSaldare->isChecked()) {
        switch (Messages::choice(this, kNotPaid)) {
        case Messages::Answer::Cancel:
            return;
        case Messages::Answer::No:
            break;
        case Messages::Answer::Yes:
            chkDaSaldare->setChecked(true);
            // The state line says what happened; a failed save has said so and changes nothing more.
            if (!storeNote(false)) {
                chkDaSaldare->setChecked(false);
                return;
            }
            break;
        }
    }
    changeState(position, [](const NoteState& current) { return current.markedCollected(Clock::now()); });
}

void TfrmRicevute::openReadyList()
{
    settleFocusedField();
    TfrmPronte list(archivePath(), this);
    list.run();
    if (const std::optional<ChosenRecord>& chosen = list.chosenRecord())
        showNote(chosen->position, chosen->bytes);
}
