// Times the price-list lists over 100,000 generated items (about 337 MB) against a plain read of the same
// file in the same process: the low-stock list (read, rule, keep the rows, sort them), the search with no
// filter (read, match, keep, sort) and the note editor's price-list box (read, items, sort), each filled as
// its screen fills it. Every run gives each list its ratio to that run's plain read, in the thread's
// processor time; the benchmark prints the median ratio and the range of the runs.
//
//   bench_price_list [items] [runs]

#include "benchsupport.h"
#include "core/lists/criteria.h"
#include "core/lists/listfilling.h"
#include "core/notes/pricelistitems.h"
#include "core/pricelist/pricelistlines.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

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

ListSource priceList(const QString& path, const LineLayout& layout, RecordSelection select)
{
    return {.archivePath = path,
            .record = &TRecServizio::Layout(),
            .layout = &layout,
            .order = LineOrder::Sorted,
            .select = std::move(select)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int items = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(5, atoi(argv[2])) : 9;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Magazzino.pro"));
    if (!folder.isValid() || !writeGeneratedArchive(path, items, [items](QRandomGenerator& random, int number) {
            return generatedItem(random, number, items);
        })) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }
    std::printf("price-list items: %d (%.1f MB), %d runs\n", items, double(items) * TRecServizio::Size / 1e6, runs);

    QList<CriteriaSearch::Criterion> criteria;
    for (const TRecServizio::Field field : PriceListLines::filterFields())
        criteria.append({QString(), field});
    const CriteriaSearch noFilter(TRecServizio::Layout(), criteria);
    std::vector<TimedList> lists = {
        {"low-stock list", 1.5,
         [&] {
             return fillList(priceList(path, PriceListLines::lowStockLine(), PriceListLines::lowStockSelection))
                 .rows.size();
         }},
        {"search, no filter", 1.5,
         [&] {
             return fillList(priceList(path, PriceListLines::searchLine(),
                                       [&noFilter](const char* record) {
                                           return noFilter.accepts(record) ? Selection::Listed : Selection::Skipped;
                                       }))
                 .rows.size();
         }},
        {"note editor's price-list box", 1.5, [&] { return PriceListItems::loadRows(path).size(); }},
    };
    qint64 checksum = 0;
    const bool within = compareWithPlainRead(
        runs,
        [&] {
            TArchivio::ReadAll(path, TRecServizio::Size, [&](qint64, const char* record) { checksum += record[1]; });
        },
        lists);
    return checksum == -1 ? 2 : within ? 0 : 3;
}
