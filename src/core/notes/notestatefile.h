#pragma once

#include "core/notes/notestate.h"
#include "core/store/record.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The note states of one year live in a record file of their own beside the year's note archive
// (2026.sta beside 2026.ric): record p holds the state of note p. The note archive is never touched.
// A file that is missing, or shorter than the archive, means "Ricevuta" for every note it does not reach,
// and a record of zero bytes means the same, so an archive written by a copy of the program that knows
// nothing of states reads as it always did.
//
// Every field is a ShortText, as in the archives: dates "dd/mm/yyyy", times "hh:mm:ss", the customer
// card's position in decimal.
class TRecStatoNota : public Record
{
public:
    // clang-format off
    enum Field {
        Stato,                     // "Ricevuta" (or empty), "Pronta", "Ritirata"
        DataPronta, OraPronta,     // when it became ready
        DataRitirata, OraRitirata, // when it was collected
        Avviso,                    // "WhatsApp", "SMS", "e-mail", or empty when the customer was not told
        DataAvviso, OraAvviso,     // when the customer was told
        PosCliente,                // the customer card's position in Contatti.pro, empty for none
        Cliente,                   // the card's name when the link was made
        Riservato,                 // room for later fields; written as zeros
        FieldCount
    };
    // clang-format on
    static constexpr int Size = 256;
    static const RecordLayout& Layout();

    TRecStatoNota() : Record(Layout()) {}
    explicit TRecStatoNota(const QByteArray& bytes) : Record(Layout(), bytes) {}
};

namespace NoteStateFile {

// The side file of a note archive: the same path with ".sta" in place of ".ric".
QString pathBeside(const QString& noteArchivePath);

QByteArray encode(const NoteState& state);
// The state a record holds; nothing when the record is damaged (a length byte beyond its field, an
// unknown state or channel, a date or time that cannot be read where the state needs one, a position
// that is not a number).
std::optional<NoteState> decode(const char* record);

struct Reading
{
    NoteState state;      // Ricevuta when the file does not reach the note, or its record is damaged
    bool damaged = false; // the record is there but cannot be read
};

// The state of note `position` (1-based). Throws ArchiveError when the file cannot be opened or read.
Reading read(const QString& statePath, qint64 position);

// Stores the state of note `position`. A file shorter than that grows by records of zero bytes, each
// added under the file's lock, so that two copies of the program marking different notes at once never
// write over each other's record; then the note's own record is rewritten in place. Throws ArchiveError.
void write(const QString& statePath, qint64 position, const NoteState& state);

// Hands every record's state to `visit` in file order (a damaged one as Ricevuta) and returns the
// positions of the damaged ones. Throws ArchiveError.
QList<qint64> forEach(const QString& statePath, const std::function<void(qint64 position, const NoteState&)>& visit);

} // namespace NoteStateFile
