/*
 * Builds the attachment dialog and carries a card's three attachment slots through it. The static
 * edit creates the dialog and puts the caller's marker in the hidden lblMemory. It then fills the
 * fields, runs the dialog modally and reads the trimmed fields back only when the dialog is
 * accepted. Sfoglia copies the chosen file into the attachments folder at once, before anything is
 * applied; the remove picture only clears the field and deletes no file. apply accepts only for
 * the customer card and the price-list card, so for any other marker edit returns nothing.
 */
#include "gui/shared/frmallegacartella.h"

#include "core/store/shorttext.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/attachmentfolder.h"
#include "gui/widgets/enterchain.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/textbutton.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kOverwriteQuestion =
    QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome.\r\n\r\n"
                   "Si vuole sovrascrivere il file esistente?");
const QString kNameRefused =
    QStringLiteral("Attenzione: il nome del file scelto non può essere usato per un documento allegato.");
const QString kCopyFailed =
    QStringLiteral("Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.");
const QString kDialogTitle = QStringLiteral("Selezionare il file da allegare:");
// Every file, also those without an extension.
const QString kDialogFilter = QStringLiteral("Tutti i file (*)");

// Gives a slot's object-name suffix: slot 0 becomes "01" and slot 2 becomes "03".
QString twoDigits(int slot)
{
    return QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

QLineEdit* field(const QString& name, QWidget* parent)
{
    auto* created = new QLineEdit(parent);
    created->setObjectName(name);
    return created;
}

} // namespace

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* parent)
    : SharedDialog(QStringLiteral("TfrmAllegaCartella"), QStringLiteral(" Allega file"), parent)
{
    // Never shown; it only holds the caller's marker, which apply reads.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->addWidget(new ScreenBanner(QStringLiteral("Allega file"), this));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(4);
    layout->addLayout(body, 1);
    // Each slot shows a name caption, the file row, a description caption and the description
    // field. Captions count from 1, so slot 0 reads "1° file allegato:".
    for (int slot = 0; slot < AttachmentSlots::kCount; ++slot) {
        m_slots[slot] = buildSlot(slot);
        const SlotControls& controls = m_slots[slot];
        const QString ordinal = QString::number(slot + 1) + QStringLiteral("° file allegato:");
        auto* fileRow = new QHBoxLayout;
        fileRow->addWidget(controls.file, 1);
        fileRow->addWidget(controls.browse);
        fileRow->addWidget(controls.open);
        fileRow->addWidget(controls.remove);
        // The spacing goes only between slots, never above the first.
        if (slot > 0)
            body->addSpacing(12);
        body->addWidget(new QLabel(QStringLiteral("Nome ") + ordinal, this));
        body->addLayout(fileRow);
        body->addWidget(new QLabel(QStringLiteral("Descrizione ") + ordinal, this));
        body->addWidget(controls.description);
    }
    // These named members point at the same widgets as m_slots; the slot actions reach the widgets
    // through m_slots.
    txtFile01 = m_slots[0].file;
    btnSfoglia01 = m_slots[0].browse;
    btnApri01 = m_slots[0].open;
    imgCancella01 = m_slots[0].remove;
    txtDesc01 = m_slots[0].description;
    txtFile02 = m_slots[1].file;
    btnSfoglia02 = m_slots[1].browse;
    btnApri02 = m_slots[1].open;
    imgCancella02 = m_slots[1].remove;
    txtDesc02 = m_slots[1].description;
    txtFile03 = m_slots[2].file;
    btnSfoglia03 = m_slots[2].browse;
    btnApri03 = m_slots[2].open;
    imgCancella03 = m_slots[2].remove;
    txtDesc03 = m_slots[2].description;

    btnApplica = makeTextButton(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this, QSize(140, 0));
    btnAnnulla = makeTextButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this, QSize(140, 0));
    connect(btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::apply);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);
    body->addSpacing(16);
    body->addLayout(buttons);

    // The focus order runs slot by slot through file, browse, open and description, then through
    // the two buttons; the remove pictures are not in it.
    QList<QWidget*> order;
    for (const SlotControls& controls : m_slots)
        order << controls.file << controls.browse << controls.open << controls.description;
    order << btnApplica << btnAnnulla;
    EnterChain::tabOrder(order);
    setFixedSize(720, 470);
}

TfrmAllegaCartella::SlotControls TfrmAllegaCartella::buildSlot(int slot)
{
    const QString number = twoDigits(slot);
    SlotControls controls;
    controls.file = field(QStringLiteral("txtFile") + number, this);
    // Read-only, so a name reaches the field only through browse, setAttachments or remove.
    controls.file->setReadOnly(true);
    controls.browse =
        makeTextButton(QStringLiteral("btnSfoglia") + number, QStringLiteral("Sfoglia..."), this, QSize(0, 0));
    controls.open = makeTextButton(QStringLiteral("btnApri") + number, QStringLiteral("Apri"), this, QSize(0, 0));
    // Stays disabled until the field holds non-blank text. The textChanged connection below keeps
    // it in step, including when setAttachments fills the field.
    controls.open->setEnabled(false);
    controls.remove =
        new Picture(QStringLiteral("imgCancella") + number, QStringLiteral(":/icons/erase.svg"), QSize(24, 24), this);
    controls.remove->setClickable(true);
    controls.remove->setToolTip(QStringLiteral("Rimuovi il file allegato"));
    controls.description = field(QStringLiteral("txtDesc") + number, this);

    QPushButton* open = controls.open;
    connect(controls.file, &QLineEdit::textChanged, open,
            [open](const QString& text) { open->setEnabled(!ShortText::trimmed(text).isEmpty()); });
    // Each lambda captures its own slot index, so the same three handlers serve every slot.
    connect(controls.browse, &QPushButton::clicked, this, [this, slot] { browse(slot); });
    connect(controls.open, &QPushButton::clicked, this, [this, slot] { this->open(slot); });
    connect(controls.remove, &Picture::clicked, this, [this, slot] { remove(slot); });
    return controls;
}

std::optional<AttachmentSlots> TfrmAllegaCartella::edit(QWidget* parent, Caller caller, const AttachmentSlots& current)
{
    // The dialog lives on the stack, so its fields are read before edit returns.
    TfrmAllegaCartella screen(parent);
    screen.lblMemory->setText(callerMarker(caller));
    screen.setAttachments(current);
    if (Dialogs::exec(&screen) != QDialog::Accepted)
        return std::nullopt;
    return screen.attachments();
}

void TfrmAllegaCartella::setAttachments(const AttachmentSlots& attachments)
{
    for (int slot = 0; slot < AttachmentSlots::kCount; ++slot) {
        m_slots[slot].file->setText(ShortText::trimmed(attachments.files[slot]));
        m_slots[slot].description->setText(ShortText::trimmed(attachments.descriptions[slot]));
    }
}

AttachmentSlots TfrmAllegaCartella::attachments() const
{
    AttachmentSlots attachments;
    for (int slot = 0; slot < AttachmentSlots::kCount; ++slot) {
        attachments.files[slot] = ShortText::trimmed(m_slots[slot].file->text());
        attachments.descriptions[slot] = ShortText::trimmed(m_slots[slot].description->text());
    }
    return attachments;
}

void TfrmAllegaCartella::browse(int slot)
{
    const QString chosen = Dialogs::openFileName(this, kDialogTitle, QString(), kDialogFilter);
    if (chosen.isEmpty())
        return;
    // The slot stores the bare stored form of the name, never the chosen path.
    const QString name = AttachmentFolder::nameFor(chosen);
    if (name.isEmpty()) {
        Messages::warning(this, kNameRefused);
        return;
    }
    const QString previous = m_slots[slot].file->text();
    m_slots[slot].file->setText(name);
    // The field already shows the new name. Declining the overwrite keeps that name and the file
    // already in the folder, and nothing is copied.
    if (AttachmentFolder::contains(name) && !Messages::question(this, kOverwriteQuestion))
        return;
    // The slot must never name a file that is not the one chosen.
    if (!AttachmentFolder::copyIn(chosen, name)) {
        // After a failed copy the field goes back to its former text.
        m_slots[slot].file->setText(previous);
        Messages::warning(this, kCopyFailed);
    }
}

void TfrmAllegaCartella::open(int slot) const
{
    const QString file = AttachmentFolder::openable(m_slots[slot].file->text());
    // An unsafe name, or a file that cannot be had, gives an empty path, and then nothing opens.
    if (!file.isEmpty())
        TMisc::Open(QLatin1Char('"') + file + QLatin1Char('"'));
}

void TfrmAllegaCartella::remove(int slot)
{
    // Only the name is cleared: the description stays, and the file stays in the folder.
    m_slots[slot].file->clear();
}

void TfrmAllegaCartella::apply()
{
    // Only the two cards take the slots back.
    const std::optional<Caller> caller = callerOf(lblMemory->text());
    // A missing marker is an empty optional, which equals neither caller, so it rejects.
    if (caller == Caller::CustomerCard || caller == Caller::PriceListCard)
        accept();
    else
        reject();
}
