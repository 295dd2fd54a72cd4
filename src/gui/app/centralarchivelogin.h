#pragma once

// Start-up with the data on the central archive: connects before anything else is shown. A server that
// asks for a password none of libpq's own sources (password file, service file, certificate) supplies gets
// it typed here, kept in memory only. A server that cannot be reached is reported with its reason, and the
// program does not start: falling back to the local files would split the shop's data.
namespace CentralArchiveLogin {

extern const char* const kUnreachablePrefix; // "Impossibile collegarsi all'archivio centrale: "

// True when connected (or when no central archive is in use).
bool connect();

} // namespace CentralArchiveLogin
