#include "lists/summarylines.h"

#include "store/shorttext.h"

#include <algorithm>

namespace {

// QString's own ordering compares UTF-16 code units and puts a prefix first: the folded texts
// compared that way give the list's order.
bool foldedLess(const QString& a, const QString& b)
{
    return a < b;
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

qsizetype SummaryLines::insert(const QString& line)
{
    Entry entry = entryOf(line);
    auto where = m_entries.end();
    if (m_order == LineOrder::Sorted) {
        where = std::upper_bound(m_entries.begin(), m_entries.end(), entry,
                                 [](const Entry& a, const Entry& b) { return foldedLess(a.folded, b.folded); });
    }
    const auto row = qsizetype(where - m_entries.begin());
    m_entries.insert(where, std::move(entry));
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
