/*
 * Stores each note's state in a fixed-size record of a side file beside the note archive, one
 * record per note at the same 1-based position. encode() writes a NoteState into record fields as
 * text. decode() checks the length bytes and reads every field back, refusing records that are
 * inconsistent. read(), write() and forEach() open the side file through TArchivio, either for one
 * note or for all of them. A record of all zero bytes has every text empty, so it decodes to the
 * default Ricevuta state.
 */
#include "core/notes/notestatefile.h"

#include "core/notes/notedate.h"
#include "core/store/archivio.h"

#include <QFileInfo>
#include <QTime>

namespace {

using F = TRecStatoNota::Field;

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// Every field's length byte within its capacity.
bool fieldsWhole(const char* record)
{
    const RecordLayout& layout = TRecStatoNota::Layout();
    for (int field = 0; field < layout.fieldCount(); ++field) {
        const FieldSpec& slot = layout.field(field);
        if (static_cast<unsigned char>(record[slot.offset]) > slot.capacity)
            return false;
    }
    return true;
}

void storeMoment(TRecStatoNota& record, int dateField, int timeField, const QDateTime& moment)
{
    // An invalid moment is stored as an empty date and time, which readMoment() turns back into an
    // invalid moment.
    record.setText(dateField, moment.isValid() ? moment.date().toString(kDateFormat) : QString());
    record.setText(timeField, moment.isValid() ? moment.time().toString(kTimeFormat) : QString());
}

// Empty date and time give an invalid moment (nothing recorded); anything else must read whole.
std::optional<QDateTime> readMoment(const char* record, int dateField, int timeField)
{
    const RecordLayout& layout = TRecStatoNota::Layout();
    const QString dateText = layout.text(record, dateField);
    const QString timeText = layout.text(record, timeField);
    // Both empty means nothing was recorded; if only one of them is empty, the reading below fails
    // and the record counts as damaged.
    if (dateText.isEmpty() && timeText.isEmpty())
        return QDateTime();
    const std::optional<QDate> date = NoteDate::read(dateText);
    QTime time = QTime::fromString(timeText, kTimeFormat);
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("HH:mm"));
    if (!date || !time.isValid())
        return std::nullopt;
    return QDateTime(*date, time);
}

std::optional<NoteStage> readStage(const QString& text)
{
    for (NoteStage stage : {NoteStage::Ricevuta, NoteStage::Pronta, NoteStage::Ritirata}) {
        if (text == NoteStates::stageText(stage))
            return stage;
    }
    // An empty stage text reads as Ricevuta, so a zeroed record is a received note.
    if (text.isEmpty())
        return NoteStage::Ricevuta;
    return std::nullopt;
}

std::optional<NoticeChannel> readChannel(const QString& text)
{
    for (NoticeChannel channel :
         {NoticeChannel::None, NoticeChannel::WhatsApp, NoticeChannel::Sms, NoticeChannel::Email}) {
        // The text for None is empty, so an empty channel field reads as None; any other unknown
        // text is refused.
        if (text == NoteStates::channelText(channel))
            return channel;
    }
    return std::nullopt;
}

std::optional<qint64> readPosition(const QString& text)
{
    if (text.isEmpty())
        return 0;
    bool number = false;
    const qint64 position = text.toLongLong(&number);
    // No link is written as an empty field, so a stored zero or negative number is damage; a
    // leading plus sign is refused too, since encode() never writes one.
    if (!number || position < 1 || text.front() == u'+')
        return std::nullopt;
    return position;
}

} // namespace

const RecordLayout& TRecStatoNota::Layout()
{
    // clang-format off
    static const RecordLayout layout = {
        {"Stato", 10}, {"DataPronta", 10}, {"OraPronta", 8}, {"DataRitirata", 10}, {"OraRitirata", 8},
        {"Avviso", 10}, {"DataAvviso", 10}, {"OraAvviso", 8}, {"PosCliente", 10}, {"Cliente", 50},
        {"Riservato", 111},
    };
    // clang-format on
    Q_ASSERT(layout.size() == Size && layout.fieldCount() == FieldCount);
    return layout;
}

namespace NoteStateFile {

QString pathBeside(const QString& noteArchivePath)
{
    QString path = noteArchivePath;
    // Compares case-insensitively, so "X.RIC" becomes "X.sta"; a path without ".ric" simply gets
    // ".sta" appended.
    if (path.endsWith(QLatin1String(".ric"), Qt::CaseInsensitive))
        path.chop(4);
    return path + QStringLiteral(".sta");
}

QByteArray encode(const NoteState& state)
{
    TRecStatoNota record;
    record.setText(F::Stato, NoteStates::stageText(state.stage));
    storeMoment(record, F::DataPronta, F::OraPronta, state.readyAt);
    storeMoment(record, F::DataRitirata, F::OraRitirata, state.collectedAt);
    record.setText(F::Avviso, NoteStates::channelText(state.notice));
    // A notice moment is stored only together with a channel.
    storeMoment(record, F::DataAvviso, F::OraAvviso,
                state.notice == NoticeChannel::None ? QDateTime() : state.noticeAt);
    // An unlinked state leaves both customer fields empty, which decode() reads back as position
    // 0.
    if (state.hasCustomerLink()) {
        record.setText(F::PosCliente, QString::number(state.customerPosition));
        record.setText(F::Cliente, state.customerName);
    }
    return record.bytes();
}

std::optional<NoteState> decode(const char* record)
{
    if (!fieldsWhole(record))
        return std::nullopt;
    const RecordLayout& layout = TRecStatoNota::Layout();
    const auto stage = readStage(layout.text(record, F::Stato));
    const auto ready = readMoment(record, F::DataPronta, F::OraPronta);
    const auto collected = readMoment(record, F::DataRitirata, F::OraRitirata);
    const auto channel = readChannel(layout.text(record, F::Avviso));
    const auto noticed = readMoment(record, F::DataAvviso, F::OraAvviso);
    const auto customer = readPosition(layout.text(record, F::PosCliente));
    // All six fields must read before any of them is used; one bad field makes the whole record
    // damaged.
    if (!stage || !ready || !collected || !channel || !noticed || !customer)
        return std::nullopt;
    // Each state needs the moment it was entered; a told customer needs the moment of the notice.
    if ((*stage == NoteStage::Pronta && !ready->isValid()) ||
        (*stage == NoteStage::Ritirata && !collected->isValid()) ||
        (*channel != NoticeChannel::None && !noticed->isValid()))
        return std::nullopt;

    NoteState state;
    state.stage = *stage;
    state.readyAt = *ready;
    state.collectedAt = *collected;
    state.notice = *channel;
    state.noticeAt = *channel == NoticeChannel::None ? QDateTime() : *noticed;
    state.customerPosition = *customer;
    // The stored name is read only when there is a link, so a name left without a position is
    // ignored.
    if (state.hasCustomerLink())
        state.customerName = layout.text(record, F::Cliente);
    return state;
}

Reading read(const QString& statePath, qint64 position)
{
    TArchivio file(statePath, TRecStatoNota::Size);
    file.OpenOrCreate();
    Reading reading;
    // A position below 1 or past the end of the file keeps the default Ricevuta and is not
    // reported as damaged.
    if (position >= 1 && position <= file.Count()) {
        const QByteArray record = file.ReadAt(position);
        if (const std::optional<NoteState> state = decode(record.constData()))
            reading.state = *state;
        else
            reading.damaged = true;
    }
    file.Close();
    return reading;
}

void write(const QString& statePath, qint64 position, const NoteState& state)
{
    // A position of 0 or below addresses no record, so it is refused before the file is opened.
    if (position < 1)
        throw ArchiveError("no note position for its state: " + statePath.toStdString());
    TArchivio file(statePath, TRecStatoNota::Size);
    file.OpenOrCreate();
    // Only locked growth makes the file longer, and a record is rewritten only once the file reaches
    // it: a blank added by one copy can never land on a state just written by another.
    file.GrowTo(position);
    file.WriteAt(position, encode(state));
    file.Close();
}

QList<qint64> forEach(const QString& statePath, const std::function<void(qint64, const NoteState&)>& visit)
{
    QList<qint64> damaged;
    TArchivio::ReadAll(statePath, TRecStatoNota::Size, [&](qint64 position, const char* record) {
        const std::optional<NoteState> state = decode(record);
        if (!state)
            damaged.append(position);
        // A damaged record is still visited, as the default state, so the caller sees every
        // position in order.
        visit(position, state.value_or(NoteState()));
    });
    return damaged;
}

} // namespace NoteStateFile
