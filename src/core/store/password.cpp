/*
 * Stores and checks the access password: a typed password is normalised, scrambled into
 * hexadecimal text and written through IniFile, and reading unscrambles and trims it. Both
 * directions walk the same running key, which starts at kStartKey and moves on after each byte, so
 * a text must be unscrambled from its first pair.
 */
#include "core/store/password.h"

#include "core/store/inifile.h"
#include "core/store/programfolder.h"
#include "core/store/shorttext.h"

namespace {

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

// The next key depends on the scrambled byte rather than the plain one, so the scrambler and the
// unscrambler can both compute it; the arithmetic wraps modulo 65536.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled)
{
    return std::uint16_t((scrambled + key) * Password::kMultiplier + Password::kAddend);
}

std::uint8_t highByte(std::uint16_t key)
{
    return std::uint8_t(key >> 8);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

namespace Password {

QString ScramblePassword(const QString& text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    QString hex;
    hex.reserve(text.size() * 2);
    std::uint16_t key = kStartKey;
    for (QChar character : text) {
        // Only the low 8 bits of the character take part, so a code of 256 or more is stored as a
        // different character.
        const std::uint8_t scrambled = std::uint8_t(character.unicode() & 0xFF) ^ highByte(key);
        hex += QLatin1Char(kDigits[scrambled >> 4]);
        hex += QLatin1Char(kDigits[scrambled & 0x0F]);
        key = nextKey(key, scrambled);
    }
    return hex;
}

std::optional<QString> UnscramblePassword(const QString& hex)
{
    QString plain;
    plain.reserve(hex.size() / 2);
    std::uint16_t key = kStartKey;
    // The loop stops when fewer than two digits remain, so an odd last digit is skipped and an
    // empty text gives an empty password.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int high = hexDigit(hex.at(i));
        const int low = hexDigit(hex.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        const std::uint8_t scrambled = std::uint8_t(high * 16 + low);
        plain += QChar(char16_t(scrambled ^ highByte(key)));
        key = nextKey(key, scrambled);
    }
    return plain;
}

QString normalized(const QString& typed)
{
    return ShortText::trimmed(ShortText::upperAscii(typed));
}

QString firstAccessPassword()
{
    return QStringLiteral("quadrifogliomx");
}

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("unins000.dll"));
}

std::optional<QString> stored()
{
    const std::optional<QString> value = IniFile::tryRead(filePath(), kSection, kKey);
    if (!value)
        return std::nullopt;
    const std::optional<QString> plain = UnscramblePassword(*value);
    if (!plain)
        return std::nullopt;
    // A missing file or key reads as an empty text, which unscrambles to an empty password.
    return ShortText::trimmed(*plain);
}

bool matches(const QString& typed, const QString& storedPassword)
{
    const QString password = normalized(typed);
    // The stored side is compared as given, so it must already be in the normalised form that
    // writeFile stores.
    return !password.isEmpty() && password == storedPassword;
}

bool writeFile(const QString& path, const QString& password)
{
    return IniFile::write(path, kSection, kKey, ScramblePassword(normalized(password)));
}

bool store(const QString& newPassword)
{
    return writeFile(filePath(), newPassword);
}

} // namespace Password
