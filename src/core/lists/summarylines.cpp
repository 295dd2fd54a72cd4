#include "core/lists/summarylines.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <algorithm>

namespace {

// The folded texts in the order of their bytes in the archive's code page give the list's order, so
// characters such as the euro sign and the curly apostrophe sort where the stored byte puts them.
bool foldedLess(const QString& a, const QString& b)
{
    return Cp1252::lessByCode(a, b);
}

} // namespace

SummaryLines::SummaryLines(LineOrder order) : m_order(order) {}

SummaryLines::Entry SummaryLines::entryOf(const QString& line)
{
    return Entry{line, ShortText::upperAscii(line)};
}

void SummaryLines::assign(const QStringList& lines)
{
    m_entries.clear();
    m_entries.reserve(size_t(lines.size()));
    for (const QString& line : lines)
        m_entries.push_back(entryOf(line));
    if (m_order == LineOrder::Sorted) {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return foldedLess(a.folded, b.folded); });
    }
}

qsizetype SummaryLines::rowFor(const QString& line) const
{
    if (m_order == LineOrder::File)
        return size();
    const QString folded = ShortText::upperAscii(line);
    const auto where =
        std::upper_bound(m_entries.begin(), m_entries.end(), folded,
                         [](const QString& key, const Entry& entry) { return foldedLess(key, entry.folded); });
    return qsizetype(where - m_entries.begin());
}

qsizetype SummaryLines::insert(const QString& line)
{
    const qsizetype row = rowFor(line);
    m_entries.insert(m_entries.begin() + row, entryOf(line));
    return row;
}

void SummaryLines::clear()
{
    m_entries.clear();
}

QStringList SummaryLines::texts() const
{
    QStringList lines;
    lines.reserve(size());
    for (const Entry& entry : m_entries)
        lines.append(entry.text);
    return lines;
}

bool SummaryLines::comesBefore(const QString& a, const QString& b)
{
    return foldedLess(ShortText::upperAscii(a), ShortText::upperAscii(b));
}
