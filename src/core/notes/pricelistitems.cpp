#include "core/notes/pricelistitems.h"

#include "core/lists/summaryline.h"
#include "core/store/archivio.h"
#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace PriceListItems {

namespace {

const QString kPriceLabel = QStringLiteral("  \u20AC ");

// Description and price in their fixed-width columns, built straight from a record's bytes.
const LineLayout& itemLine()
{
    static const LineLayout layout(TRecServizio::Layout(),
                                   {
                                       {QString(), TRecServizio::Descrizione, kDescriptionWidth},
                                       {kPriceLabel, TRecServizio::Prezzo, kPriceWidth},
                                   });
    return layout;
}

// The item line of a record, or nothing for a record without description.
QString itemOf(const char* record)
{
    QString line = itemLine().build(record);
    for (qsizetype i = 0; i < kDescriptionWidth; ++i) {
        if (line.at(i) != u' ')
            return line;
    }
    return {};
}

} // namespace

QString itemText(const QString& descrizione, const QString& prezzo)
{
    if (ShortText::trimmed(descrizione).isEmpty())
        return {};
    return PadColumn(descrizione, kDescriptionWidth) + kPriceLabel + PadColumn(prezzo, kPriceWidth);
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
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return Cp1252::lessByCode(a.first, b.first); });
    items.clear();
    for (auto& entry : keyed)
        items.append(std::move(entry.second));
}

QStringList load(const QString& priceListPath)
{
    QStringList items;
    try {
        TArchivio::ReadAll(priceListPath, TRecServizio::Size, [&](qint64, const char* record) {
            QString item = itemOf(record);
            if (!item.isEmpty())
                items.append(std::move(item));
        });
    } catch (const ArchiveError&) {
        // The list keeps what could be read.
    }
    sort(items);
    return items;
}

} // namespace PriceListItems
