#pragma once

#include "core/notes/customernotice.h"
#include "core/notes/notestate.h"
#include "gui/shared/screenframe.h"

#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Telling the customer that a note is ready: the customer's contacts, the message (from the template of
// the settings file, editable), and one button per way of telling, each handing the message to the
// program the desktop uses for it. The dialog hands back how the customer was told, once the desktop
// took the message, or that the user chose to tell nobody; Annulla and Escape hand back nothing.
class TfrmAvvisaCliente : public SharedDialog
{
    Q_OBJECT

public:
    TfrmAvvisaCliente(const CustomerNotice::Contacts& contacts, const CustomerNotice::NoteFacts& facts,
                      QWidget* parent = nullptr);
    ~TfrmAvvisaCliente() override;

    // After exec(): the way the customer was told (NoticeChannel::None for btnNonAvvisare), or nothing
    // when the dialog was cancelled.
    std::optional<NoticeChannel> chosenChannel() const { return m_chosen; }

    // The addresses each button opens with the message and number as they stand.
    QString whatsAppUrl() const;
    QString smsUrl() const;
    QString emailUrl() const;

protected:
    void reject() override;

private:
    void buildForm(const CustomerNotice::NoteFacts& facts);
    QWidget* buildContacts();
    void enableChannels();
    QString chosenNumber() const;
    void send(NoticeChannel channel, const QString& url);
    void setWaiting(const QString& text);

    CustomerNotice::Contacts m_contacts;
    QString m_subject;
    std::optional<NoticeChannel> m_chosen;
    bool m_waiting = false;

    QLabel* lblCliente = nullptr;
    QLabel* lblNota = nullptr;
    QLabel* lblRecapiti = nullptr;
    QComboBox* cmbNumero = nullptr;
    QPlainTextEdit* txtMessaggio = nullptr;
    QLabel* lblNonDisponibili = nullptr;
    QLabel* lblAttendere = nullptr;
    QPushButton* btnWhatsApp = nullptr;
    QPushButton* btnSms = nullptr;
    QPushButton* btnEmail = nullptr;
    QPushButton* btnNonAvvisare = nullptr;
    QPushButton* btnAnnulla = nullptr;
    QPushButton* btnGuida = nullptr;
};
