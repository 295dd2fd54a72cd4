/*
 * Builds the notice dialog: the customer and note lines, the contacts, a number picker, the
 * message filled from the templates, and one button per channel. A channel button shows a waiting
 * line and hands its address to TMisc::Open. Only when the callback reports that the program
 * opened is the channel stored and the dialog accepted. While waiting, Annulla, Non avvisare and
 * Escape are blocked. The wait cursor set then is restored by setWaiting, or by the destructor if
 * the dialog goes first.
 */
#include "gui/notes/frmavvisacliente.h"

#include "gui/notes/counterguide.h"
#include "gui/platform/tmisc.h"
#include "gui/widgets/textbutton.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

using namespace CustomerNotice;

// Every label is built word-wrapped; the "role" property is set only when a role is given.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, const QString& role = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    if (!role.isEmpty())
        label->setProperty("role", role);
    return label;
}

QString noteLine(const NoteFacts& facts)
{
    // Number and date are trimmed. For example, number "12" with total "45,00" on an unpaid note
    // gives "Nota n. 12 del …, totale € 45,00, da saldare."; an empty total drops the middle part.
    QString text = QStringLiteral("Nota n. %1 del %2").arg(facts.number.trimmed(), facts.date.trimmed());
    if (!facts.total.trimmed().isEmpty())
        text += QStringLiteral(", totale \u20AC %1").arg(facts.total.trimmed());
    text += facts.unpaid ? QStringLiteral(", da saldare.") : QStringLiteral(", saldata.");
    return text;
}

QString contactLines(const Contacts& contacts)
{
    // One line per phone, showing its label and the number as typed, then the trimmed e-mail. With
    // neither, a single line says that the card, or the note, has none, as fromCard chooses.
    QStringList lines;
    for (const Phone& phone : contacts.phones)
        lines.append(QStringLiteral("%1: %2").arg(phone.label, phone.typed));
    if (!contacts.email.trimmed().isEmpty())
        lines.append(QStringLiteral("E-mail: %1").arg(contacts.email.trimmed()));
    if (lines.isEmpty())
        lines.append(contacts.fromCard ? QStringLiteral("La scheda del cliente non riporta nessun recapito.")
                                       : QStringLiteral("La nota non riporta nessun recapito del cliente."));
    return lines.join(u'\n');
}

} // namespace

TfrmAvvisaCliente::TfrmAvvisaCliente(const Contacts& contacts, const NoteFacts& facts, QWidget* parent)
    : SharedDialog(QStringLiteral("TfrmAvvisaCliente"), QStringLiteral(" Avvisa il cliente"), parent),
      m_contacts(contacts), m_subject(fill(subjectTemplate(), facts))
{
    buildForm(facts);
    txtMessaggio->setPlainText(fill(messageTemplate(), facts));
    enableChannels();
}

TfrmAvvisaCliente::~TfrmAvvisaCliente()
{
    if (m_waiting)
        QApplication::restoreOverrideCursor();
}

void TfrmAvvisaCliente::buildForm(const NoteFacts& facts)
{
    lblCliente = makeLabel(QStringLiteral("lblCliente"), m_contacts.customer, this, QStringLiteral("title"));
    lblNota = makeLabel(QStringLiteral("lblNota"), noteLine(facts), this, QStringLiteral("note"));

    auto* titMessaggio = makeLabel(QStringLiteral("titMessaggio"), QStringLiteral("Messaggio per il cliente:"), this,
                                   QStringLiteral("heading"));
    txtMessaggio = new QPlainTextEdit(this);
    txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    // Tab moves the focus on instead of inserting a tab into the message.
    txtMessaggio->setTabChangesFocus(true);
    titMessaggio->setBuddy(txtMessaggio);

    lblNonDisponibili = makeLabel(QStringLiteral("lblNonDisponibili"), QString(), this, QStringLiteral("warning"));
    lblAttendere = makeLabel(QStringLiteral("lblAttendere"), QString(), this, QStringLiteral("warning"));
    // Stays hidden until setWaiting is given a text.
    lblAttendere->hide();

    btnWhatsApp = makeTextButton(QStringLiteral("btnWhatsApp"), QStringLiteral("&WhatsApp"), this);
    btnSms = makeTextButton(QStringLiteral("btnSms"), QStringLiteral("&SMS"), this);
    btnEmail = makeTextButton(QStringLiteral("btnEmail"), QStringLiteral("&E-mail"), this);
    btnNonAvvisare = makeTextButton(QStringLiteral("btnNonAvvisare"), QStringLiteral("&Non avvisare"), this);
    btnAnnulla = makeTextButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    btnGuida = makeTextButton(QStringLiteral("btnGuida"), QStringLiteral("Guida"), this, QSize(70, 0));
    btnGuida->setToolTip(QStringLiteral("Visualizza la guida del banco: avvisi, modello del messaggio e segnaposto "
                                        "(F1)."));
    connect(btnGuida, &QPushButton::clicked, this, [this] { CounterGuide::show(this); });
    // F1 clicks the Guida button, so the key and the click open the same guide.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, btnGuida, &QPushButton::click);
    btnNonAvvisare->setToolTip(QStringLiteral("Segna la nota come pronta senza avvisare il cliente."));
    btnAnnulla->setToolTip(QStringLiteral("Chiude la finestra senza cambiare lo stato della nota (Esc)."));
    connect(btnWhatsApp, &QPushButton::clicked, this, [this] { send(NoticeChannel::WhatsApp, whatsAppUrl()); });
    connect(btnSms, &QPushButton::clicked, this, [this] { send(NoticeChannel::Sms, smsUrl()); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { send(NoticeChannel::Email, emailUrl()); });
    // Accepts at once with NoticeChannel::None, which chosenChannel keeps apart from a cancel,
    // which hands back nothing.
    connect(btnNonAvvisare, &QPushButton::clicked, this, [this] {
        m_chosen = NoticeChannel::None;
        accept();
    });
    // Goes through the overridden reject, so the waiting check applies to Annulla as well as to
    // Escape.
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmAvvisaCliente::reject);

    auto* channels = new QHBoxLayout;
    channels->setSpacing(8);
    channels->addWidget(btnWhatsApp);
    channels->addWidget(btnSms);
    channels->addWidget(btnEmail);
    channels->addStretch(1);
    channels->addWidget(btnGuida);
    channels->addSpacing(12);
    channels->addWidget(btnNonAvvisare);
    channels->addWidget(btnAnnulla);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 10, 18, 0);
    body->setSpacing(8);
    body->addWidget(lblCliente);
    body->addWidget(lblNota);
    // buildContacts also creates cmbNumero, which chosenNumber reads later.
    body->addWidget(buildContacts());
    body->addWidget(titMessaggio);
    body->addWidget(txtMessaggio, 1);
    body->addWidget(lblNonDisponibili);
    body->addWidget(lblAttendere);
    body->addLayout(channels);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 14);
    layout->addWidget(new ScreenBanner(windowTitle(), this));
    layout->addLayout(body, 1);
    setFixedSize(720, 560);
}

QWidget* TfrmAvvisaCliente::buildContacts()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("contactsBox"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(12);
    auto* titRecapiti = makeLabel(QStringLiteral("titRecapiti"),
                                  m_contacts.fromCard ? QStringLiteral("Recapiti dalla scheda del cliente:")
                                                      : QStringLiteral("Recapiti riportati sulla nota:"),
                                  box, QStringLiteral("heading"));
    lblRecapiti = makeLabel(QStringLiteral("lblRecapiti"), contactLines(m_contacts), box);
    lblRecapiti->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* titNumero = makeLabel(QStringLiteral("titNumero"), QStringLiteral("Numero per WhatsApp e SMS:"), box,
                                QStringLiteral("heading"));
    titNumero->setWordWrap(false);
    cmbNumero = new QComboBox(box);
    cmbNumero->setObjectName(QStringLiteral("cmbNumero"));
    // Only phones with a normalised number are offered, and each number at most once: findData
    // compares the stored number, so two labels that share a number give one entry.
    for (const Phone& phone : m_contacts.phones) {
        if (!phone.number.isEmpty() && cmbNumero->findData(phone.number) < 0)
            cmbNumero->addItem(QStringLiteral("%1: %2").arg(phone.label, phone.number), phone.number);
    }
    titNumero->setBuddy(cmbNumero);
    // With a single number there is nothing to pick, so the list stays disabled. With none, the
    // row is hidden and chosenNumber returns an empty string.
    cmbNumero->setEnabled(cmbNumero->count() > 1);
    titNumero->setVisible(cmbNumero->count() > 0);
    cmbNumero->setVisible(cmbNumero->count() > 0);

    grid->addWidget(titRecapiti, 0, 0, 1, 2);
    grid->addWidget(lblRecapiti, 1, 0, 1, 2);
    grid->addWidget(titNumero, 2, 0);
    grid->addWidget(cmbNumero, 2, 1);
    grid->setColumnStretch(1, 1);
    return box;
}

// A button without a usable contact stays disabled, and says why, in its hint and under the message.
void TfrmAvvisaCliente::enableChannels()
{
    // whyNoNumber and whyNoEmail return an empty text when the contact is usable, so an empty
    // reason is what enables a button.
    const QString noNumber = whyNoNumber(m_contacts);
    const QString noEmail = whyNoEmail(m_contacts);
    btnWhatsApp->setEnabled(noNumber.isEmpty());
    btnSms->setEnabled(noNumber.isEmpty());
    btnEmail->setEnabled(noEmail.isEmpty());
    btnWhatsApp->setToolTip(noNumber.isEmpty() ? QStringLiteral("Apre WhatsApp con il messaggio per il cliente.")
                                               : noNumber + QStringLiteral(" WhatsApp non \u00E8 disponibile."));
    btnSms->setToolTip(noNumber.isEmpty() ? QStringLiteral("Apre l'invio di un SMS con il messaggio per il cliente.")
                                          : noNumber + QStringLiteral(" L'SMS non \u00E8 disponibile."));
    btnEmail->setToolTip(noEmail.isEmpty() ? QStringLiteral("Apre il programma di posta con il messaggio per il "
                                                            "cliente.")
                                           : noEmail + QStringLiteral(" L'e-mail non \u00E8 disponibile."));
    QStringList why;
    if (!noNumber.isEmpty())
        why.append(noNumber + QStringLiteral(" WhatsApp e SMS non sono disponibili."));
    if (!noEmail.isEmpty())
        why.append(noEmail + QStringLiteral(" L'e-mail non \u00E8 disponibile."));
    lblNonDisponibili->setText(why.join(u'\n'));
    lblNonDisponibili->setVisible(!why.isEmpty());
    // Focus goes to the first enabled channel in the order WhatsApp, SMS, E-mail; when none is
    // enabled, it goes to Non avvisare.
    for (QPushButton* button : {btnWhatsApp, btnSms, btnEmail}) {
        if (button->isEnabled()) {
            button->setFocus();
            return;
        }
    }
    btnNonAvvisare->setFocus();
}

QString TfrmAvvisaCliente::chosenNumber() const
{
    // Returns the number stored as item data, not the label text shown.
    return cmbNumero->currentData().toString();
}

QString TfrmAvvisaCliente::whatsAppUrl() const
{
    // Built when the button is clicked, so edits to the message and the number picked at that
    // moment are taken in.
    return CustomerNotice::whatsAppUrl(chosenNumber(), txtMessaggio->toPlainText());
}

QString TfrmAvvisaCliente::smsUrl() const
{
    return CustomerNotice::smsUrl(chosenNumber(), txtMessaggio->toPlainText());
}

QString TfrmAvvisaCliente::emailUrl() const
{
    // Uses the contact's e-mail and the subject that was filled once in the constructor; the
    // subject cannot be edited in the window.
    return CustomerNotice::emailUrl(m_contacts.email, m_subject, txtMessaggio->toPlainText());
}

void TfrmAvvisaCliente::setWaiting(const QString& text)
{
    // An empty text ends the waiting; any other text starts it.
    m_waiting = !text.isEmpty();
    lblAttendere->setText(text);
    lblAttendere->setVisible(m_waiting);
    for (QPushButton* button : {btnNonAvvisare, btnAnnulla})
        button->setEnabled(!m_waiting);
    // Starting disables all three channels and sets the wait cursor. Ending re-enables the
    // channels from the contacts rather than from their earlier state, moves the focus again and
    // restores the cursor.
    if (m_waiting) {
        for (QPushButton* button : {btnWhatsApp, btnSms, btnEmail})
            button->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        enableChannels();
        QApplication::restoreOverrideCursor();
    }
}

// The customer counts as told only once the desktop took the message; when it could not, the user has
// been told why and the window stays open for another way.
void TfrmAvvisaCliente::send(NoticeChannel channel, const QString& url)
{
    // For example, Email shows "Apertura di un nuovo messaggio di posta in corso..."; the other
    // channels take their name from NoteStates::channelText.
    setWaiting(QStringLiteral("Apertura di %1 in corso...")
                   .arg(channel == NoticeChannel::Email ? QStringLiteral("un nuovo messaggio di posta")
                                                        : NoteStates::channelText(channel)));
    // If the dialog is destroyed before the callback runs, the QPointer is null and the callback
    // does nothing.
    QPointer<TfrmAvvisaCliente> self(this);
    TMisc::Open(url, [self, channel](bool opened) {
        if (!self)
            return;
        self->setWaiting(QString());
        // When the program did not open, the waiting ends, no channel is stored and the dialog
        // stays open for another choice.
        if (!opened)
            return;
        self->m_chosen = channel;
        self->accept();
    });
}

void TfrmAvvisaCliente::reject()
{
    // Ignored while waiting, so neither Escape nor Annulla can cancel between the open request and
    // its result.
    if (m_waiting)
        return;
    // Clears any stored channel, so a cancel always reads as nothing.
    m_chosen.reset();
    SharedDialog::reject();
}
