#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>

// Finding a note by the code on its printed sheet ("2026-125", as a barcode scanner types it) or by its
// number alone, in the year's archive.
namespace NoteLookup {

// A code as typed or scanned: the year (empty when only a number was given) and the number as digits
// without leading zeros ("0" for zero).
struct Code
{
    QString year;
    QString number;
    bool operator==(const Code&) const = default;
};

// "2026-125", "125", " 125 " and "0125" read, and "2026'125" as a scanner set to a US keyboard types the code
// on an Italian one; anything else (letters, "2026-", a year of other than four
// digits, a number longer than a note number can be) does not.
std::optional<Code> parse(const QString& text);

// Whether a stored note number (its trimmed bytes) is `number` (as parse() gives it): all digits and
// equal once leading zeros are dropped.
bool isNumber(std::string_view storedNumber, const QString& number);

// The last note of the archive that carries the number, and how many carry it.
struct Found
{
    qint64 position = 0; // 1-based; 0 when no note carries it
    QByteArray record;
    int count = 0;
};

// Reads the archive in large blocks. A missing archive holds no note and is not created. Throws ArchiveError.
Found find(const QString& archivePath, const QString& number);

// The outcome of a scan, with the message a screen shows for it.
struct Outcome
{
    enum class Kind {
        Unreadable, // the text is no code: a warning
        NoYear,     // a number alone, and no year chosen to look in
        NotFound,   // an information message; nothing changes
        Found,      // the note to show; a message only when several notes carry the number
    };
    Kind kind = Kind::Unreadable;
    QString year;
    QString number;
    Found note;
    QString message;
};

// Reads `text` and looks the note up in the archive of its year, or of `chosenYear` when the text gives
// none. Throws ArchiveError.
Outcome lookUp(const QString& text, const QString& chosenYear);

extern const QString kUnreadableCode;

} // namespace NoteLookup
