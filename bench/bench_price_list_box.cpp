// Times the note editor's price-list box over 100,000 price-list items: reading every record, building its
// line and sorting the lines.
//
//   bench_price_list_box [items]

#include "core/notes/pricelistitems.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Seven service names, used in turn by `i % 7`, so each name appears on every seventh item.
const char* const kServices[] = {"Camicia", "Giacca", "Pantalone", "Abito da sera", "Piumone", "Cappotto", "Tenda"};

// Writes `items` records numbered 1 to `items`, gathered into blocks and written once a block
// passes 8 MiB. It returns false only when the file cannot be opened.
bool writePriceList(const QString& path, int items)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block;
    for (int i = 1; i <= items; ++i) {
        TRecServizio item;
        // The number `(i * 7919) % items` scatters the descriptions so that the sort has real work
        // to do. With 100,000 items, i = 1 gives "Giacca 7919" and i = 2 gives "Pantalone 15838".
        item.setText(TRecServizio::Descrizione,
                     QStringLiteral("%1 %2").arg(QLatin1String(kServices[i % 7])).arg((i * 7919) % items));
        // The price is `i % 90 + 1` euros and `i % 100` cents, padded to two digits, so i = 5
        // gives "6,05".
        item.setText(TRecServizio::Prezzo,
                     QStringLiteral("%1,%2").arg(i % 90 + 1).arg(i % 100, 2, 10, QLatin1Char('0')));
        block += item.bytes();
        if (block.size() > (8 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    // Writes whatever the last block still holds.
    file.write(block);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument gives 0 items.
    const int items = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Magazzino.pro"));
    if (!writePriceList(path, items)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    // The timer covers only the loading, not the writing of the file.
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = PriceListItems::load(path);
    std::printf("%d price-list items: %lld lines built and sorted in %lld ms\n", items, qlonglong(lines.size()),
                timer.elapsed());
    return lines.size() == items ? 0 : 1;
}
