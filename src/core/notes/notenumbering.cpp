/*
 * Works out the number proposed for a new note from the stored numbering start and the count of
 * notes already archived, and tidies the start field when the user leaves it. startValue() reads
 * the stored text and proposedNumber() adds the count to it. normaliseStart() writes back text
 * that startValue() can read.
 */
#include "core/notes/notenumbering.h"

#include "core/numbers/numbers.h"
#include "core/store/shorttext.h"

#include <cmath>
#include <limits>

namespace NoteNumbering {

namespace {

const QString kDefaultStart = QStringLiteral("1");

bool isWholeNumberText(const QString& text)
{
    // A lone sign with no digits is refused, as is an empty text.
    qsizetype pos = (text.startsWith(u'+') || text.startsWith(u'-')) ? 1 : 0;
    if (pos == text.size())
        return false;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < u'0' || text[pos] > u'9')
            return false;
    }
    return true;
}

} // namespace

std::optional<qint64> startValue(const QString& storedStart)
{
    const QString text = ShortText::trimmed(storedStart);
    if (text.isEmpty())
        return 1;
    if (!isWholeNumberText(text))
        return std::nullopt;
    // A start far beyond any real numbering is treated as unreadable rather than left to overflow.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    constexpr qint64 kLimit = std::numeric_limits<int>::max();
    // A start of "3000000000" is beyond int range and reads as no value, so proposedNumber() gives
    // nothing either.
    if (!ok || value > kLimit || value < -kLimit)
        return std::nullopt;
    return value;
}

std::optional<QString> proposedNumber(const QString& storedStart, qint64 notesInArchive)
{
    const auto start = startValue(storedStart);
    if (!start)
        return std::nullopt;
    // A start of "1" with 10 notes stored proposes "11".
    return QString::number(*start + notesInArchive);
}

QString normaliseStart(const QString& text, int maxLength)
{
    if (ShortText::trimmed(text).isEmpty())
        return kDefaultStart;
    const auto value = Numbers::ParseAmount(text);
    if (!value)
        return kDefaultStart;
    // Adds a half and drops the fraction: 12.6 gives 13, while -2.7 gives -2 because trunc(-2.2)
    // is -2.
    const double whole = std::trunc(*value + 0.5);
    // Keeps the qint64 conversion in range, and sends NaN to the default as well.
    if (!(std::fabs(whole) < 1e15))
        return kDefaultStart;
    const QString result = QString::number(qint64(whole));
    // With the default width of 5, "123456" falls back to "1", while "-1234" fits.
    return result.size() > maxLength ? kDefaultStart : result;
}

} // namespace NoteNumbering
