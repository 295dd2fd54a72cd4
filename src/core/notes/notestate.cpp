/*
 * Computes a note's next state when it is marked ready, marked collected or linked to a customer
 * card. Each call returns a changed copy and leaves the original alone. The file also turns states
 * into the texts the editor shows. The stage and channel texts are also what notestatefile.cpp
 * stores and compares against when reading, so changing them changes what stored records decode
 * to.
 */
#include "core/notes/notestate.h"

NoteState NoteState::markedReady(const QDateTime& at, NoticeChannel channel) const
{
    NoteState next = *this;
    // Only a note entering Pronta gets a new readyAt and loses its earlier notice; marking a ready
    // note again keeps both.
    if (stage != NoteStage::Pronta) {
        next.readyAt = at;
        next.notice = NoticeChannel::None;
        next.noticeAt = QDateTime();
    }
    next.stage = NoteStage::Pronta;
    // A collected note that is marked ready goes back to waiting, so its collection moment is
    // cleared.
    next.collectedAt = QDateTime();
    // Channel None leaves the notice as it stands, either cleared just above or kept from before.
    if (channel != NoticeChannel::None) {
        next.notice = channel;
        next.noticeAt = at;
    }
    return next;
}

NoteState NoteState::markedCollected(const QDateTime& at) const
{
    NoteState next = *this;
    next.stage = NoteStage::Ritirata;
    next.collectedAt = at;
    return next;
}

NoteState NoteState::linkedTo(qint64 position, const QString& name) const
{
    NoteState next = *this;
    // A zero or negative position removes the link and its name together.
    next.customerPosition = position > 0 ? position : 0;
    next.customerName = position > 0 ? name : QString();
    return next;
}

namespace NoteStates {

QString stageText(NoteStage stage)
{
    switch (stage) {
    case NoteStage::Pronta:
        return QStringLiteral("Pronta");
    case NoteStage::Ritirata:
        return QStringLiteral("Ritirata");
    case NoteStage::Ricevuta:
        break;
    }
    // Ricevuta, and any value not matched above, falls through to this text.
    return QStringLiteral("Ricevuta");
}

QString channelText(NoticeChannel channel)
{
    switch (channel) {
    case NoticeChannel::WhatsApp:
        return QStringLiteral("WhatsApp");
    case NoticeChannel::Sms:
        return QStringLiteral("SMS");
    case NoticeChannel::Email:
        return QStringLiteral("e-mail");
    case NoticeChannel::None:
        break;
    }
    return QString();
}

QString momentText(const QDateTime& moment)
{
    return moment.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" alle ") +
           moment.toString(QStringLiteral("HH:mm"));
}

QString describe(const NoteState& state)
{
    switch (state.stage) {
    case NoteStage::Pronta: {
        QString text = QStringLiteral("Pronta dal ") + momentText(state.readyAt);
        if (state.notice != NoticeChannel::None)
            text += QStringLiteral(", cliente avvisato via ") + channelText(state.notice);
        return text;
    }
    case NoteStage::Ritirata:
        return QStringLiteral("Ritirata il ") + momentText(state.collectedAt);
    case NoteStage::Ricevuta:
        break;
    }
    return stageText(NoteStage::Ricevuta);
}

} // namespace NoteStates
