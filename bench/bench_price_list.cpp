// Times the price-list lists over 100,000 generated items (about 337 MB) against a plain read of the same
// file: the low-stock list (read, select, lines, sort), the search with no filter (read, match, lines, sort)
// and the note editor's price-list box (read, item texts, sort).
//
//   bench_price_list [items]

#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/lists/summarylines.h"
#include "core/notes/pricelistitems.h"
#include "core/pricelist/pricelistlines.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include "benchsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using F = TRecServizio::Field;

const char* const kServices[] = {"Camicia", "Giacca", "Pantalone", "Abito da sera", "Piumone", "Cappotto", "Tenda"};
const char* const kKinds[] = {"Lavaggio ad acqua", "Lavaggio a secco", "Stiratura", "Prodotto in vendita"};
const char* const kBrands[] = {"Dash Professional", "Ariel", "Lenor", "Vanish Oxi", "Chanteclair", "Omino Bianco"};
const char* const kSuppliers[] = {"Detersivi Srl", "Forniture Lavanderie SpA", "Grossista Nord", "Chimica Sud"};

QByteArray generatedItem(QRandomGenerator& random, int number, int items)
{
    TRecServizio item;
    item.setText(F::Descrizione,
                 QStringLiteral("%1 %2").arg(QLatin1String(pick(random, kServices))).arg((number * 7919) % items));
    item.setText(F::Prezzo,
                 QStringLiteral("%1,%2").arg(random.bounded(1, 90)).arg(random.bounded(100), 2, 10, QLatin1Char('0')));
    item.setText(F::Tipologia, QLatin1String(pick(random, kKinds)));
    item.setText(F::Tempi, QStringLiteral("Dal lunedì al sabato, consegna in 48 ore"));
    item.setText(F::Marca, QLatin1String(pick(random, kBrands)));
    item.setText(F::Collocazione, QStringLiteral("Scaffale %1").arg(random.bounded(1, 40)));
    // About half the items are low on stock.
    const int threshold = random.bounded(0, 20);
    item.setText(F::Giacenza, QString::number(threshold + random.bounded(-20, 21)));
    item.setText(F::Sottoscorta, QString::number(threshold));
    item.setText(
        F::Costo,
        QStringLiteral("%1,%2").arg(random.bounded(1, 30)).arg(random.bounded(10000), 4, 10, QLatin1Char('0')));
    item.setText(F::Valore, QStringLiteral("%1,00").arg(random.bounded(0, 600)));
    item.setText(F::Fornitore, QLatin1String(pick(random, kSuppliers)));
    item.setText(F::Note, number % 3 ? QString() : QStringLiteral("ordinare a inizio mese"));
    return item.bytes();
}

qsizetype sortedLines(const QStringList& lines)
{
    SummaryLines sorted(LineOrder::Sorted);
    sorted.assign(lines);
    return sorted.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int items = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Magazzino.pro"));
    if (!folder.isValid() || !writeGeneratedArchive(path, items, [items](QRandomGenerator& random, int number) {
            return generatedItem(random, number, items);
        })) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }

    qint64 checksum = 0;
    const double plain = bestOf(3, [&] {
        TArchivio::ReadAll(path, TRecServizio::Size, [&](qint64, const char* record) { checksum += record[1]; });
    });

    qsizetype low = 0;
    const double lowStock = bestOf(3, [&] {
        const LineLayout& line = PriceListLines::lowStockLine();
        const ReadableLines collected =
            collectReadableLines(path, TRecServizio::Size, PriceListLines::lowStockSelection,
                                 [&](const char* record) { return line.build(record); });
        low = sortedLines(collected.lines);
    });

    qsizetype found = 0;
    const double search = bestOf(3, [&] {
        QList<CriteriaSearch::Criterion> criteria;
        for (const TRecServizio::Field field : PriceListLines::filterFields())
            criteria.append({QString(), field});
        const CriteriaSearch matching(TRecServizio::Layout(), criteria);
        const LineLayout& line = PriceListLines::searchLine();
        const CollectedLines collected = collectLines(
            path, TRecServizio::Size, [&](const char* record) { return matching.accepts(record); },
            [&](const char* record) { return line.build(record); });
        found = sortedLines(collected.lines);
    });

    qsizetype boxed = 0;
    const double box = bestOf(3, [&] { boxed = PriceListItems::load(path).size(); });

    std::printf("price-list items:                      %d (%.1f MB)\n", items,
                double(items) * TRecServizio::Size / 1e6);
    std::printf("plain read (ReadAll):                  %8.1f ms\n", plain);
    std::printf("low-stock list (read, rule, lines, sort): %5.1f ms  (%lld lines)  ratio %.2f\n", lowStock,
                static_cast<long long>(low), lowStock / plain);
    std::printf("search, no filter (read, match, lines, sort): %.1f ms  (%lld lines)  ratio %.2f\n", search,
                static_cast<long long>(found), search / plain);
    std::printf("note editor's price-list box (read, items, sort): %.1f ms  (%lld items)  ratio %.2f\n", box,
                static_cast<long long>(boxed), box / plain);
    return checksum == -1 ? 2 : 0;
}
