#pragma once

#include "core/store/pgconnection.h"

#include <QString>

#include <functional>

// Where the shop's data lives, chosen once per process: the files of the program folder (the default) or a
// PostgreSQL server, the central archive, named by [Archivio centrale] Connessione= in the program folder's
// own Lavanderia.ini (a libpq connection string without a password). With a server, the record files, the
// shop's settings, the password file, the logo and the attached documents are kept there; the local
// Lavanderia.ini keeps only what belongs to this computer (its sections named below).
namespace CentralArchive {

extern const QString kSection;       // "Archivio centrale"
extern const QString kConnectionKey; // "Connessione"

// The connection string chosen for this process; empty when the data lives in the program folder's files.
QString connectionString();
bool inUse();

// Whether a settings section stays in the local Lavanderia.ini even with a server: this section and the
// safety copies' folder.
bool isLocalSection(const QString& section);

// The name under which the server keeps the program folder's file `path` (for example "2016.ric",
// "Documenti_Allegati/listino.pdf"); empty when no server is in use or the path is no data file of the
// program folder (safety copies, files elsewhere).
QString serverName(const QString& path);

// A password typed at start-up for a server that asked for one; kept in memory only.
void setPassword(const QString& password);

// Opens a new connection for this thread and makes sure the schema is there; throws
// PgConnection::Failure with the server's reason. Used at start-up to report an unreachable server.
void connect();

// Runs `work` on this thread's connection (opened, with the schema, on first use). Any failure, of the
// connection or of the work, throws ArchiveError with the server's reason; a connection the failure left
// broken is dropped, so the next operation connects anew.
void withConnection(const std::function<void(PgConnection&)>& work);

// Tests and tools choose the place themselves: a connection string (empty for the files) used from now on,
// instead of the one in the settings.
void setForTesting(const QString& connectionString);
// Forgets the choice, so the next use reads the settings again.
void resetChoice();

// The schema version this program writes.
constexpr int kSchemaVersion = 1;

} // namespace CentralArchive
