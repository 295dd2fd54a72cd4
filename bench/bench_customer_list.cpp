// Times the customer search's list over 100,000 customers: reading every record, building its line
// and sorting the lines, against a plain read of the same file.
//
//   bench_customer_list [customers]

#include "core/customers/customerlines.h"
#include "core/lists/archivelines.h"
#include "core/lists/summarylines.h"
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

const char* const kSurnames[] = {"Rossi",   "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",  "Colombo",
                                 "Ricci",   "Marino", "Greco",    "Bruno",    "Gallo",    "Conti",   "De Luca",
                                 "Mancini", "Costa",  "Giordano", "Rizzo",    "Lombardi", "Moretti", "Barbieri"};
const char* const kNames[] = {"Mario",  "Anna", "Giuseppe", "Lucia", "Francesco", "Maria", "Antonio",
                              "Giulia", "Luca", "Chiara",   "Marco", "Sara",      "Paolo", "Elena"};
const char* const kServices[] = {"Lavaggio a secco", "Stiratura camicie",     "Smacchiatura",
                                 "Lavaggio piumoni", "Tintura capi in pelle", "Pulizia tappeti"};

QByteArray generatedCustomer(QRandomGenerator& random, int number)
{
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, QStringLiteral("%1 %2").arg(QLatin1String(pick(random, kSurnames)),
                                                                       QLatin1String(pick(random, kNames))));
    customer.setText(TRecCliente::Recapito, QStringLiteral("06 %1").arg(random.bounded(1000000, 9999999)));
    customer.setText(TRecCliente::Servizi, QLatin1String(pick(random, kServices)));
    customer.setText(TRecCliente::Tessera, QStringLiteral("T-%1").arg(number, 6, 10, QLatin1Char('0')));
    customer.setText(TRecCliente::ComuneRes, QStringLiteral("Roma"));
    customer.setText(TRecCliente::Note, number % 3 ? QString() : QStringLiteral("cliente abituale, ritira il sabato"));
    customer.setYesNo(TRecCliente::Ricontatta, number % 7 == 0);
    return customer.bytes();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int customers = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Contatti.pro"));
    if (!folder.isValid() || !writeGeneratedArchive(path, customers, generatedCustomer)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }

    qint64 checksum = 0;
    const double plain = bestOf(3, [&] {
        TArchivio::ReadAll(path, TRecCliente::Size, [&](qint64, const char* record) { checksum += record[1]; });
    });

    qsizetype listed = 0;
    const double list = bestOf(3, [&] {
        const LineLayout& line = CustomerLines::searchLine();
        const CollectedLines collected =
            collectLines(path, TRecCliente::Size, nullptr, [&](const char* record) { return line.build(record); });
        SummaryLines lines(LineOrder::Sorted);
        lines.assign(collected.lines);
        listed = lines.size();
    });

    // The two halves of the list, for seeing where the time goes.
    CollectedLines collected;
    const double reading = bestOf(3, [&] {
        const LineLayout& line = CustomerLines::searchLine();
        collected =
            collectLines(path, TRecCliente::Size, nullptr, [&](const char* record) { return line.build(record); });
    });
    const double sorting = bestOf(3, [&] {
        SummaryLines lines(LineOrder::Sorted);
        lines.assign(collected.lines);
    });

    std::printf("customers:                        %d (%.1f MiB)\n", customers,
                double(customers) * TRecCliente::Size / (1 << 20));
    std::printf("plain read (ReadAll):             %8.1f ms\n", plain);
    std::printf("search list (read, lines, sort):  %8.1f ms  (%lld lines)\n", list, static_cast<long long>(listed));
    std::printf("  of which read and lines:        %8.1f ms\n", reading);
    std::printf("  of which sort:                  %8.1f ms\n", sorting);
    std::printf("ratio list / plain read:          %8.1f\n", list / plain);
    return checksum == -1 ? 2 : 0;
}
