#include "core/notes/notedate.h"

#include "core/store/shorttext.h"

namespace {

// Reads `minDigits`..`maxDigits` digits at `at`, moving past them; -1 when there are not enough.
int readNumber(const QString& text, qsizetype& at, int minDigits, int maxDigits)
{
    int value = 0;
    int digits = 0;
    while (at < text.size() && digits < maxDigits && text.at(at) >= QLatin1Char('0') &&
           text.at(at) <= QLatin1Char('9')) {
        value = value * 10 + (text.at(at).unicode() - '0');
        ++digits;
        ++at;
    }
    return digits >= minDigits ? value : -1;
}

bool skipSlash(const QString& text, qsizetype& at)
{
    if (at >= text.size() || text.at(at) != QLatin1Char('/'))
        return false;
    ++at;
    return true;
}

} // namespace

namespace NoteDate {

std::optional<QDate> read(const QString& text)
{
    const QString date = ShortText::trimmed(text);
    qsizetype at = 0;
    const int day = readNumber(date, at, 1, 2);
    if (day < 0 || !skipSlash(date, at))
        return std::nullopt;
    const int month = readNumber(date, at, 1, 2);
    if (month < 0 || !skipSlash(date, at))
        return std::nullopt;
    const int year = readNumber(date, at, 4, 4);
    if (year < 0 || at != date.size())
        return std::nullopt;
    const QDate result(year, month, day);
    if (!result.isValid())
        return std::nullopt;
    return result;
}

} // namespace NoteDate
