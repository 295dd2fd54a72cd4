/*
 * Reads note dates of the form day/month/year with one parser for both QString text and stored
 * bytes. The codeOf overloads give both character types plain numeric codes, so the same template
 * compares them with ASCII digits and the slash.
 */
#include "core/notes/notedate.h"

#include "core/store/shorttext.h"

namespace {

int codeOf(QChar c)
{
    return c.unicode();
}

int codeOf(char c)
{
    // Goes through unsigned char so bytes above 127 become positive codes.
    return static_cast<unsigned char>(c);
}

// Reads `minDigits`..`maxDigits` digits at `at`, moving past them; -1 when there are not enough.
template <typename Char> int readNumber(const Char* text, qsizetype size, qsizetype& at, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    // Stops at maxDigits even when more digits follow. So "123/04/2015" reads day 12 and then
    // fails at the slash check on '3'.
    while (at < size && digits < maxDigits && codeOf(text[at]) >= '0' && codeOf(text[at]) <= '9') {
        value = value * 10 + (codeOf(text[at]) - '0');
        ++digits;
        ++at;
    }
    return digits >= minDigits ? value : -1;
}

template <typename Char> bool skipSlash(const Char* text, qsizetype size, qsizetype& at)
{
    if (at >= size || codeOf(text[at]) != '/')
        return false;
    ++at;
    return true;
}

// The date of an already trimmed text.
template <typename Char> std::optional<QDate> readTrimmed(const Char* date, qsizetype size)
{
    qsizetype at = 0;
    const int day = readNumber(date, size, at, 1, 2);
    if (day < 0 || !skipSlash(date, size, at))
        return std::nullopt;
    const int month = readNumber(date, size, at, 1, 2);
    if (month < 0 || !skipSlash(date, size, at))
        return std::nullopt;
    const int year = readNumber(date, size, at, 4, 4);
    // The year must be exactly four digits and must end the text, so "1/1/20155" and "1/1/2015x"
    // are refused.
    if (year < 0 || at != size)
        return std::nullopt;
    const QDate result(year, month, day);
    // QDate rejects days that do not exist, such as 31/04/2015.
    if (!result.isValid())
        return std::nullopt;
    return result;
}

} // namespace

namespace NoteDate {

std::optional<QDate> read(const QString& text)
{
    const QString date = ShortText::trimmed(text);
    return readTrimmed(date.constData(), date.size());
}

std::optional<QDate> readTrimmedBytes(std::string_view bytes)
{
    return readTrimmed(bytes.data(), qsizetype(bytes.size()));
}

} // namespace NoteDate
