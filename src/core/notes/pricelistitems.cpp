#include "core/notes/pricelistitems.h"

#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace PriceListItems {

namespace {

QString fixedWidth(const QString& text, int width)
{
    return ShortText::trimmed(text).left(width).leftJustified(width, u' ');
}

} // namespace

QString itemText(const QString& descrizione, const QString& prezzo)
{
    if (ShortText::trimmed(descrizione).isEmpty())
        return {};
    return fixedWidth(descrizione, kDescriptionWidth) + QStringLiteral("  \u20AC ") + fixedWidth(prezzo, kPriceWidth);
}

QString descriptionOf(const QString& item)
{
    return ShortText::trimmed(item.left(kDescriptionWidth));
}

QString priceOf(const QString& item)
{
    return ShortText::trimmed(item.right(kPriceWidth));
}

void sort(QStringList& items)
{
    // Fold once per line, not once per comparison.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(items.size()));
    for (QString& item : items)
        keyed.emplace_back(ShortText::foldAsciiCase(item), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& entry : keyed)
        items.append(std::move(entry.second));
}

QStringList load(const QString& priceListPath)
{
    QStringList items;
    try {
        const RecordLayout& layout = TRecServizio::Layout();
        TArchivio::ReadAll(priceListPath, TRecServizio::Size, [&](qint64, const char* record) {
            const QString item =
                itemText(layout.text(record, TRecServizio::Descrizione), layout.text(record, TRecServizio::Prezzo));
            if (!item.isEmpty())
                items.append(item);
        });
    } catch (const ArchiveError&) {
        // The list keeps what could be read.
    }
    sort(items);
    return items;
}

} // namespace PriceListItems
