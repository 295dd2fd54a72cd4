// Times the note reports over a generated archive of 100,000 notes (about 224 MB) against a plain block read
// of the same file in the same run: the note search with no criterion and with one, the unpaid and the
// overdue list (read, select, build the lines, order them), the income summary's fill and the twelve month
// sums of the statistics. The lists of notes are timed in the thread's processor time, against the plain
// read timed the same way (see bestProcessorTimeOf). The archive is written in a temporary folder and removed
// at the end.
//
//   bench_note_reports [notes]

#include "benchsupport.h"
#include "generatednotes.h"
#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/lists/summarylines.h"
#include "core/notes/incomesummary.h"
#include "core/notes/monthlyincome.h"
#include "core/notes/notelists.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

RecordLine lineOf(const LineLayout& layout)
{
    return [&layout](const char* record) { return layout.build(record); };
}

// One list of notes as its screen fills it: the lines of the selected notes, then their order.
struct NoteList
{
    const char* name;
    LineOrder order;
    std::function<QStringList(const QString& path)> collect;
    double ms = 0;
    qsizetype lines = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int notes = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("2015.ric"));
    if (!folder.isValid() || !writeGeneratedArchive(path, notes, generatedNote)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }

    qint64 checksum = 0;
    const double plain = bestOf(5, [&] {
        TArchivio::ReadAll(path, TRecRicevuta::Size, [&](qint64, const char* record) { checksum += record[1]; });
    });

    qsizetype listed = 0;
    const double summary = bestOf(
        3, [&] { listed = IncomeSummary::fill(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31)).lines.size(); });
    qsizetype oneCustomer = 0;
    const double filtered = bestOf(5, [&] {
        oneCustomer =
            IncomeSummary::fill(path, QStringLiteral("rossi"), QDate(2015, 3, 1), QDate(2015, 9, 30)).lines.size();
    });
    double year = 0;
    const double months = bestOf(5, [&] {
        const MonthlyIncome::Sums sums = MonthlyIncome::read(path, QStringLiteral("2015"));
        year = 0;
        for (double month : sums.months)
            year += month;
    });

    const QDate today(2015, 7, 1);
    const CriteriaSearch ross(TRecRicevuta::Layout(), {{QStringLiteral("ross"), TRecRicevuta::CliRigo01}});
    NoteList lists[] = {
        {"search, no criterion", LineOrder::File,
         [](const QString& file) {
             return collectLines(file, TRecRicevuta::Size, nullptr, lineOf(NoteLists::searchLine())).lines;
         }},
        {"search, customer \"ross\"", LineOrder::File,
         [&ross](const QString& file) {
             return collectLines(
                        file, TRecRicevuta::Size, [&ross](const char* record) { return ross.accepts(record); },
                        lineOf(NoteLists::searchLine()))
                 .lines;
         }},
        {"unpaid list", LineOrder::Sorted,
         [](const QString& file) {
             return collectLines(file, TRecRicevuta::Size, NoteLists::isUnpaid, lineOf(NoteLists::dueLine())).lines;
         }},
        {"overdue list", LineOrder::Sorted,
         [today](const QString& file) {
             return collectReadableLines(
                        file, TRecRicevuta::Size,
                        [today](const char* record) { return NoteLists::overdueSelection(record, today); },
                        lineOf(NoteLists::dueLine()))
                 .lines;
         }},
    };
    const double plainProcessor = bestProcessorTimeOf(5, [&] {
        TArchivio::ReadAll(path, TRecRicevuta::Size, [&](qint64, const char* record) { checksum += record[1]; });
    });
    for (NoteList& list : lists) {
        // The lines are let go outside the timing: a list frees them only when it closes.
        SummaryLines shown(list.order);
        list.ms = bestProcessorTimeOf(
            5, [&] { shown.assign(list.collect(path)); },
            [&] {
                list.lines = shown.size();
                shown.clear();
            });
    }

    std::printf("notes:                                 %d (%.1f MiB)\n", notes,
                double(notes) * TRecRicevuta::Size / (1 << 20));
    std::printf("plain read (ReadAll):                  %8.1f ms\n", plain);
    std::printf("income summary, whole year:            %8.1f ms  (%lld lines)  ratio %.2f (at most 3)\n", summary,
                static_cast<long long>(listed), summary / plain);
    std::printf("income summary, one customer:          %8.1f ms  (%lld lines)  ratio %.2f (at most 3)\n", filtered,
                static_cast<long long>(oneCustomer), filtered / plain);
    std::printf("twelve month sums:                     %8.1f ms  (%.2f in the year)  ratio %.2f (at most 1.5)\n",
                months, year, months / plain);
    std::printf("plain read, processor time:            %8.1f ms\n", plainProcessor);
    for (const NoteList& list : lists) {
        std::printf("%-38s %8.1f ms  (%lld lines)  ratio %.2f (at most 3)\n", (std::string(list.name) + ":").c_str(),
                    list.ms, static_cast<long long>(list.lines), list.ms / plainProcessor);
    }
    return checksum == -1 ? 2 : 0;
}
