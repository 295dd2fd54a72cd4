#pragma once

#include <QDateTime>
#include <QString>

// A note's life at the counter, kept beside the note archive (notestatefile.h): received when it is
// written, ready when the garments wait for the customer, collected when the customer took them.
enum class NoteStage { Ricevuta, Pronta, Ritirata };

// How the customer was told that the note is ready.
enum class NoticeChannel { None, WhatsApp, Sms, Email };

struct NoteState
{
    NoteStage stage = NoteStage::Ricevuta;
    QDateTime readyAt;     // when it became ready; kept once it is collected
    QDateTime collectedAt; // when it was collected
    NoticeChannel notice = NoticeChannel::None;
    QDateTime noticeAt;
    // The customer card the note's customer lines came from: its 1-based position in the customer
    // archive (0 for none) and the card's name then, which tells whether the card still is that customer.
    qint64 customerPosition = 0;
    QString customerName;

    bool operator==(const NoteState&) const = default;

    bool hasCustomerLink() const { return customerPosition > 0; }
    // Ready and not yet collected.
    bool waiting() const { return stage == NoteStage::Pronta; }

    // The state after the note was marked ready at `at` and the customer told through `channel`
    // (None: not told). A note already ready keeps the moment it became ready; telling nobody again
    // keeps how it was told before.
    NoteState markedReady(const QDateTime& at, NoticeChannel channel) const;
    // The state after the note was collected at `at`.
    NoteState markedCollected(const QDateTime& at) const;
    // The state with the link to the customer card set (position 0 removes it).
    NoteState linkedTo(qint64 position, const QString& name) const;
};

namespace NoteStates {

// "Ricevuta", "Pronta", "Ritirata".
QString stageText(NoteStage stage);
// "WhatsApp", "SMS", "e-mail"; empty for None.
QString channelText(NoticeChannel channel);

// The state as the note editor shows it: "Ricevuta", "Pronta dal 12/12/2026 alle 10:30", with
// ", cliente avvisato via WhatsApp" when the customer was told, or "Ritirata il 13/12/2026 alle 17:05".
QString describe(const NoteState& state);
// "12/12/2026 alle 10:30".
QString momentText(const QDateTime& moment);

} // namespace NoteStates
