// Times the customer lists over 100,000 generated customers against a plain read of the same file in the
// same process: the search with no filter (read, match, keep the rows, sort them) and the recontact list,
// each filled as its screen fills it (fillList). Every run gives each list its ratio to that run's plain
// read, in the thread's processor time; the benchmark prints the median ratio and the range of the runs.
//
//   bench_customer_list [customers] [runs]

#include "benchsupport.h"
#include "core/customers/customerlines.h"
#include "core/lists/listfilling.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The pools pick draws from: 21 surnames and 14 names give at most 294 different full names, so
// among 100,000 customers most names repeat many times.
const char* const kSurnames[] = {"Rossi",   "Russo",  "Ferrari",  "Esposito", "Bianchi",  "Romano",  "Colombo",
                                 "Ricci",   "Marino", "Greco",    "Bruno",    "Gallo",    "Conti",   "De Luca",
                                 "Mancini", "Costa",  "Giordano", "Rizzo",    "Lombardi", "Moretti", "Barbieri"};
const char* const kNames[] = {"Mario",  "Anna", "Giuseppe", "Lucia", "Francesco", "Maria", "Antonio",
                              "Giulia", "Luca", "Chiara",   "Marco", "Sara",      "Paolo", "Elena"};
const char* const kServices[] = {"Lavaggio a secco", "Stiratura camicie",     "Smacchiatura",
                                 "Lavaggio piumoni", "Tintura capi in pelle", "Pulizia tappeti"};

// Builds one customer record from `number`, so these fields vary predictably: the card is T- and
// the number padded to six digits (42 gives T-000042), only numbers divisible by 3 get a note, and
// only numbers divisible by 7 are marked to recontact.
QByteArray generatedCustomer(QRandomGenerator& random, int number)
{
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, QStringLiteral("%1 %2").arg(QLatin1String(pick(random, kSurnames)),
                                                                       QLatin1String(pick(random, kNames))));
    // The bounds give a seven-digit number after the prefix.
    customer.setText(TRecCliente::Recapito, QStringLiteral("06 %1").arg(random.bounded(1000000, 9999999)));
    customer.setText(TRecCliente::Servizi, QLatin1String(pick(random, kServices)));
    customer.setText(TRecCliente::Tessera, QStringLiteral("T-%1").arg(number, 6, 10, QLatin1Char('0')));
    customer.setText(TRecCliente::ComuneRes, QStringLiteral("Roma"));
    customer.setText(TRecCliente::Note, number % 3 ? QString() : QStringLiteral("cliente abituale, ritira il sabato"));
    customer.setYesNo(TRecCliente::Ricontatta, number % 7 == 0);
    return customer.bytes();
}

// The list as fillList reads it: every record of the customer archive at `path`, kept or skipped
// by `select`, turned into a line by `layout`, and the kept lines sorted.
ListSource customerList(const QString& path, const LineLayout& layout, RecordSelection select)
{
    return {.archivePath = path,
            .record = &TRecCliente::Layout(),
            .layout = &layout,
            .order = LineOrder::Sorted,
            .select = std::move(select)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int customers = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    // Fewer than five runs are raised to five, so the median and the range have enough runs behind
    // them.
    const int runs = argc > 2 ? std::max(5, atoi(argv[2])) : 9;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Contatti.pro"));
    if (!folder.isValid() || !writeGeneratedArchive(path, customers, generatedCustomer)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }
    std::printf("customers: %d (%.1f MiB), %d runs\n", customers, double(customers) * TRecCliente::Size / (1 << 20),
                runs);

    // Built from kCustomerLines::kFilterCount filter texts, all left empty, as on the search
    // screen with nothing typed.
    const CriteriaSearch noFilter = CustomerLines::search(QList<QString>(CustomerLines::kFilterCount));
    // Each list returns its row count, so the filled rows are used after the work is done.
    std::vector<TimedList> lists = {
        {"search list, no filter", 1.5,
         [&] {
             return fillList(customerList(path, CustomerLines::searchLine(),
                                          [&noFilter](const char* record) {
                                              return noFilter.accepts(record) ? Selection::Listed : Selection::Skipped;
                                          }))
                 .rows.size();
         }},
        {"recontact list", 1.5,
         [&] {
             return fillList(
                        customerList(path, CustomerLines::recontactLine(), selectionOf(CustomerLines::needsRecontact)))
                 .rows.size();
         }},
    };
    // Adding up one byte of every record keeps the plain read's work in use; the checksum also
    // picks the exit code, 2 if it is -1.
    qint64 checksum = 0;
    const bool within = compareWithPlainRead(
        runs,
        [&] {
            TArchivio::ReadAll(path, TRecCliente::Size, [&](qint64, const char* record) { checksum += record[1]; });
        },
        lists);
    // Otherwise the exit code is 0 when compareWithPlainRead returns true and 3 when it returns
    // false.
    return checksum == -1 ? 2 : within ? 0 : 3;
}
