#include "core/lists/criteria.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <algorithm>

CriteriaSearch::CriteriaSearch(const RecordLayout& layout, const QList<Criterion>& criteria)
{
    for (const Criterion& criterion : criteria) {
        // A criterion of spaces only is not in use: it is neither counted nor tested.
        if (ShortText::trimmed(criterion.text).isEmpty())
            continue;
        ++m_given;
        // A criterion with a character the code page lacks occurs in no stored text.
        m_criteria.append({Cp1252::encodeExactly(ShortText::upperAscii(criterion.text)).value_or(QByteArray()),
                           layout.field(criterion.field)});
    }
}

bool CriteriaSearch::accepts(const char* bytes) const
{
    // Each field's stored bytes, not trimmed: a criterion with spaces may match spaces at its ends.
    for (const Folded& criterion : m_criteria) {
        const char* field = bytes + criterion.field.offset;
        const int length = std::min<int>(static_cast<unsigned char>(field[0]), criterion.field.capacity);
        const std::string_view capitals(criterion.capitals.constData(), size_t(criterion.capitals.size()));
        if (!ShortText::holdsCapitals(std::string_view(field + 1, size_t(length)), capitals))
            return false;
    }
    return true;
}

bool CriteriaSearch::occurs(const QString& criterion, const QString& fieldText)
{
    return !criterion.isEmpty() && ShortText::upperAscii(fieldText).contains(ShortText::upperAscii(criterion));
}
