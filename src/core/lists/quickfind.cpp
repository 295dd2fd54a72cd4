#include "core/lists/quickfind.h"

#include "core/lists/summarylines.h"
#include "core/store/shorttext.h"

QuickFind::Result QuickFind::find(const SummaryLines& lines, qsizetype selectedRow, const QString& text)
{
    const qsizetype count = lines.size();
    if (count == 0)
        return {Status::EmptyList, -1};
    const qsizetype selected = (selectedRow >= 0 && selectedRow < count) ? selectedRow : 0;
    const QString key = ShortText::foldAsciiCase(text);

    // Folding both sides to capitals matches exactly what folding both to small letters would, and
    // the capital form of every line is already at hand.
    const QString needle = ShortText::upperAscii(key);
    auto matches = [&](qsizetype row) { return !needle.isEmpty() && lines.foldedAt(row).contains(needle); };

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
