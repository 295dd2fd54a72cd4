#include "core/lists/quickfind.h"

#include "core/lists/listrows.h"
#include "core/lists/summarylines.h"
#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

namespace {

char16_t upperAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
}

// Whether `line` holds `needle` (already in capitals) with a-z taken as A-Z, without a folded copy of
// the line.
bool containsFolded(QStringView line, QStringView needle)
{
    for (qsizetype start = 0; start + needle.size() <= line.size(); ++start) {
        qsizetype i = 0;
        while (i < needle.size() && upperAscii(line[start + i]) == needle[i].unicode())
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

} // namespace

QuickFind::Result QuickFind::find(const SummaryLines& lines, qsizetype selectedRow, const QString& text)
{
    return findRow(lines.size(), selectedRow, text,
                   [&lines](qsizetype row, const QString& needle) { return containsFolded(lines.at(row), needle); });
}

QuickFind::Result QuickFind::find(const ListRows& rows, qsizetype selectedRow, const QString& text)
{
    // The needle in the code page; one with a character the code page lacks is in no line.
    std::optional<QByteArray> capitals;
    QByteArray scratch;
    return findRow(rows.size(), selectedRow, text, [&](qsizetype row, const QString& needle) {
        if (!capitals)
            capitals = Cp1252::encodeExactly(needle).value_or(QByteArray());
        return rows.lineHolds(row, *capitals, scratch);
    });
}

QuickFind::Result QuickFind::findRow(qsizetype count, qsizetype selectedRow, const QString& text,
                                     const std::function<bool(qsizetype row, const QString& needle)>& lineHolds)
{
    if (count == 0)
        return {Status::EmptyList, -1};
    const qsizetype selected = (selectedRow >= 0 && selectedRow < count) ? selectedRow : 0;
    const QString key = ShortText::foldAsciiCase(text);

    // Folding both sides to capitals matches exactly what folding both to small letters would.
    const QString needle = ShortText::upperAscii(key);
    auto matches = [&](qsizetype row) { return !needle.isEmpty() && lineHolds(row, needle); };

    qsizetype found = -1;
    qsizetype start = selected;
    if (key != m_lastKey) {
        start = 0;
        if (matches(0))
            found = 0;
    }
    for (qsizetype step = 1; found < 0 && step <= count; ++step) {
        const qsizetype row = (start + step) % count;
        if (matches(row))
            found = row;
    }
    m_lastKey = key;
    if (found < 0)
        return {Status::NotFound, selected};
    return {Status::Found, found};
}
