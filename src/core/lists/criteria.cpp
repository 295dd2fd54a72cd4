#include "core/lists/criteria.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <optional>

namespace {

// The field's text as decoded, not trimmed: a criterion with spaces may match spaces at its ends.
QString untrimmedText(const char* bytes, const FieldSpec& field)
{
    return ShortText::readUntrimmed(bytes + field.offset, field.capacity);
}

// The criterion's Windows-1252 bytes, each character as the byte that decodes to it; nullopt when the code
// page lacks one of its characters (a field's text can then never contain it).
std::optional<QByteArray> storedBytes(const QString& criterion)
{
    QByteArray bytes;
    bytes.reserve(criterion.size());
    for (const QChar c : criterion) {
        const int byte = Cp1252::byteFor(c.unicode());
        if (byte < 0)
            return std::nullopt;
        bytes += char(byte);
    }
    return bytes;
}

} // namespace

CriteriaSearch::CriteriaSearch(const RecordLayout& layout, const QList<Criterion>& criteria)
{
    for (const Criterion& criterion : criteria) {
        // A criterion of spaces only is not in use: it is neither counted nor tested.
        if (ShortText::trimmed(criterion.text).isEmpty())
            continue;
        ++m_given;
        m_criteria.append({ShortText::upperAscii(criterion.text), layout.field(criterion.field)});
        // A criterion that cannot be stored is not told to the archive: the search then reads every record
        // and accepts() finds none, rather than the hint standing for a rule it does not hold.
        if (const std::optional<QByteArray> bytes = storedBytes(criterion.text))
            m_hint.contains.append(
                {layout.field(criterion.field).offset, layout.field(criterion.field).capacity, *bytes});
    }
}

bool CriteriaSearch::accepts(const char* bytes) const
{
    int found = 0;
    for (const Folded& criterion : m_criteria) {
        if (ShortText::upperAscii(untrimmedText(bytes, criterion.field)).contains(criterion.text))
            ++found;
    }
    return found >= m_given;
}

bool CriteriaSearch::occurs(const QString& criterion, const QString& fieldText)
{
    return !criterion.isEmpty() && ShortText::upperAscii(fieldText).contains(ShortText::upperAscii(criterion));
}
