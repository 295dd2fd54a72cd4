// Times a customer's history over ten generated yearly archives of 100,000 notes each (about 2.2 GB in all)
// against a plain block read of the same ten files, run after run: every yearly archive read, the customer's
// notes kept and ordered. Then the lookup of a scanned note number in each of the ten archives (a million
// notes) against the same plain read. Timed in the thread's processor time (see bestProcessorTimeOf), each
// run of the work right after a plain read; prints the median and the range of the ratios. The archives are
// written in a temporary folder and removed at the end.
//
//   bench_customer_history [notes per year] [runs]

#include "benchsupport.h"
#include "core/customers/customerhistory.h"
#include "core/notes/notelookup.h"
#include "core/store/archivio.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kYears = 10;
constexpr int kFirstYear = 2017;
constexpr int kCustomers = 5000;

std::function<QByteArray(QRandomGenerator&, int)> noteOfYear(int year)
{
    return [year](QRandomGenerator& random, int number) {
        TRecRicevuta note;
        const QDate issued = QDate(year, 1, 1).addDays(random.bounded(365));
        note.setText(TRecRicevuta::NumRic, QString::number(number));
        note.setText(TRecRicevuta::Data, issued.toString(QStringLiteral("dd/MM/yyyy")));
        note.setText(TRecRicevuta::DataRitiro, issued.addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
        note.setText(TRecRicevuta::LavRigo01, QStringLiteral("Lavanderia Stella"));
        note.setText(TRecRicevuta::CliRigo01, QStringLiteral("Cliente %1").arg(random.bounded(kCustomers)));
        note.setText(TRecRicevuta::CliRigo02, QStringLiteral("Via Roma 1"));
        note.setText(TRecRicevuta::Descrizione(1), QStringLiteral("Lavaggio a secco"));
        note.setText(TRecRicevuta::Importo(1), QStringLiteral("12,50"));
        note.setText(TRecRicevuta::Totale, QStringLiteral("12,50"));
        note.setYesNo(TRecRicevuta::DaSaldare, number % 3 == 0);
        return note.bytes();
    };
}

struct Spread
{
    double median;
    double low;
    double high;
};

Spread spreadOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.first(), values.last()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int notes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    ProgramFolder::setForTesting(folder.path());
    QStringList paths;
    for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
        paths.append(ArchivePaths::notesOfYear(year));
        if (!writeGeneratedArchive(paths.last(), notes, noteOfYear(year))) {
            std::fprintf(stderr, "cannot write the archives in %s\n", qPrintable(folder.path()));
            return 1;
        }
    }

    qint64 checksum = 0;
    const auto plainRead = [&] {
        for (const QString& path : paths)
            TArchivio::ReadAll(path, TRecRicevuta::Size, [&](qint64, const char* record) { checksum += record[1]; });
    };
    qsizetype found = 0;
    const auto history = [&] { found = CustomerHistory::read({QStringLiteral("CLIENTE 42"), 0}).size(); };
    int scanned = 0;
    const auto lookUps = [&] {
        for (const QString& path : paths)
            scanned += NoteLookup::find(path, QString::number(notes / 2)).count;
    };

    plainRead(); // the files in the page cache, as a shop's archives are after the first list of the day
    QList<double> plainTimes, historyTimes, lookUpTimes, historyRatios, lookUpRatios;
    for (int run = 0; run < runs; ++run) {
        const double plain = bestProcessorTimeOf(1, plainRead);
        const double read = bestProcessorTimeOf(1, history);
        const double look = bestProcessorTimeOf(1, lookUps);
        plainTimes.append(plain);
        historyTimes.append(read);
        lookUpTimes.append(look);
        historyRatios.append(read / plain);
        lookUpRatios.append(look / plain);
    }

    const double mib = double(kYears) * notes * TRecRicevuta::Size / (1024.0 * 1024.0);
    const auto report = [](const char* name, const Spread& ms, const Spread& ratio, const char* target) {
        std::printf("%-34s median %8.1f ms (%.1f-%.1f)  ratio median %.2f (%.2f-%.2f)%s\n", name, ms.median, ms.low,
                    ms.high, ratio.median, ratio.low, ratio.high, target);
    };
    std::printf("archives: %d years x %d notes (%.0f MiB), %d runs, processor time\n", kYears, notes, mib, runs);
    const Spread plain = spreadOf(plainTimes);
    std::printf("%-34s median %8.1f ms (%.1f-%.1f)\n", "plain read of the ten archives:", plain.median, plain.low,
                plain.high);
    report("customer history (ten years):", spreadOf(historyTimes), spreadOf(historyRatios), "  target at most 2");
    std::printf("  notes of the customer: %lld\n", static_cast<long long>(found));
    report("note lookup in each archive:", spreadOf(lookUpTimes), spreadOf(lookUpRatios), "  target at most 2");
    std::printf("  (checksum %lld, %d notes found)\n", static_cast<long long>(checksum), scanned / runs);
    return 0;
}
