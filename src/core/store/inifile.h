#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// INI-format text files in Windows-1252: "[Section]" lines, then "Key=Value" lines. Section and key
// names match without regard to the case of A-Z; values are trimmed. Each call opens the file, does its
// work and lets it go. A file of the program folder whose shop sections the central archive keeps (see
// CentralArchive) is read and written there, in the same form; this computer's own sections stay local.
namespace IniFile {

// A value is read as at most this many characters.
constexpr int kMaxValueLength = 2047;

// The value of section/key, or `defaultValue` when the file (or the section, or the key) is missing
// or the file cannot be read.
QString read(const QString& path, const QString& section, const QString& key, const QString& defaultValue = {});

// Like read, but tells a file that exists and cannot be read (nullopt) from a missing one (default).
std::optional<QString> tryRead(const QString& path, const QString& section, const QString& key,
                               const QString& defaultValue = {});

// The value in the file itself, empty when missing or unreadable: for what always stays on this computer.
QString readLocal(const QString& path, const QString& section, const QString& key);

// Stores the value, trimmed, creating the file, the section and the key as needed and keeping every
// other line as it was. The file is replaced in one step (SafeFile::write), so a failure leaves the old
// file whole, and the read-modify-write is serialised with the other copies of the program by a lock
// file beside it. False when the file could not be read or written, or does not read back as written.
bool write(const QString& path, const QString& section, const QString& key, const QString& value);

// Several keys of one section in a single rewrite.
using Entries = QList<QPair<QString, QString>>;
bool write(const QString& path, const QString& section, const Entries& entries);

// Removes what writes of `path` interrupted before their rename left behind (full copies of the file).
void removeInterruptedWrites(const QString& path);

} // namespace IniFile
