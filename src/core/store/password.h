#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The access password: scrambled one byte per character and kept as hexadecimal text in the password
// file unins000.dll ([Accesso] Valore) in the program folder.
namespace Password {

// The scrambling constants. A password file is readable only with the values that wrote it.
constexpr std::uint16_t kStartKey = 0x9C3E;
constexpr std::uint16_t kMultiplier = 0x6B2D;
constexpr std::uint16_t kAddend = 0x3A57;

// Passwords are at most this long; each character's code must be below 256.
constexpr int kMaxLength = 255;

// Two upper-case hexadecimal digits per character, from the low 8 bits of each character's code.
QString ScramblePassword(const QString& text);

// The plain text of a scrambled hexadecimal text (an odd last digit is ignored); nullopt when a pair
// is not hexadecimal.
std::optional<QString> UnscramblePassword(const QString& hex);

// A typed password as it is stored and compared: a-z turned into A-Z, trimmed.
QString normalized(const QString& typed);

// The first-access password.
QString firstAccessPassword();

QString filePath();

// The stored password in plain text, trimmed; empty when the file or the key is missing. nullopt
// when the file cannot be read or its value is not hexadecimal.
std::optional<QString> stored();

// Whether the typed password (any case of a-z, spaces around it) is the stored one; an empty password
// never matches.
bool matches(const QString& typed, const QString& storedPassword);

// Stores a new password (normalised, scrambled); false when the file could not be written.
bool store(const QString& newPassword);

// The file's content: [Accesso] Valore = the scrambled password. Used to make the installed file.
bool writeFile(const QString& path, const QString& password);

} // namespace Password
