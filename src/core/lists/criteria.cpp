#include "core/lists/criteria.h"

#include "core/store/shorttext.h"

namespace {

// The field's text as decoded, not trimmed: a criterion with spaces may match spaces at its ends.
QString untrimmedText(const char* bytes, const FieldSpec& field)
{
    return ShortText::readUntrimmed(bytes + field.offset, field.capacity);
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
