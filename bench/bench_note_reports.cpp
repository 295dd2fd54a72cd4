// Times the note reports over a generated archive against a plain block read of the same file in the same
// process: the note search with no criterion and with one, the unpaid and the overdue list (read, select,
// keep the rows, order them, sum the totals), the income summary of the whole year and of one customer, and
// the twelve month sums of the statistics. Each list fills exactly as its screen does (fillList,
// IncomeSummary::fillRows); every run gives each list its ratio to that run's plain read, in the thread's
// processor time, and the benchmark prints the median ratio and the range of at least five runs.
//
// By default the archive holds 100,000 notes (about 224 MB). With BRISELLA_BENCH_MILLION=1 in the
// environment it holds a shop chain's year of 1,000,000 notes (about 2.2 GB), and only the note lists are
// timed. The archive is written in a temporary folder and removed at the end.
//
//   bench_note_reports [notes] [runs]

#include "benchsupport.h"
#include "core/lists/criteria.h"
#include "core/lists/listfilling.h"
#include "core/notes/incomesummary.h"
#include "core/notes/monthlyincome.h"
#include "core/notes/notelists.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "generatednotes.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

ListSource noteList(const QString& path, const LineLayout& layout, LineOrder order, RecordSelection select)
{
    return {.archivePath = path,
            .record = &TRecRicevuta::Layout(),
            .layout = &layout,
            .order = order,
            .select = std::move(select)};
}

ListSource dueList(const QString& path, RecordSelection select)
{
    ListSource source = noteList(path, NoteLists::dueLine(), LineOrder::Sorted, std::move(select));
    source.amount = IncomeSummary::storedTotal;
    return source;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool million = qEnvironmentVariableIntValue("BRISELLA_BENCH_MILLION") == 1;
    const int notes = argc > 1 ? std::max(1, atoi(argv[1])) : million ? 1000000 : 100000;
    const int runs = argc > 2 ? std::max(5, atoi(argv[2])) : million ? 5 : 9;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("2015.ric"));
    if (!folder.isValid() || !writeGeneratedArchive(path, notes, generatedNote)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }
    std::printf("notes: %d (%.1f MiB), %d runs\n", notes, double(notes) * TRecRicevuta::Size / (1 << 20), runs);

    // The search screen's matching with its ten criteria, all empty or one given.
    const auto searchWith = [](const QString& customer) {
        QList<CriteriaSearch::Criterion> criteria;
        for (const int field : NoteLists::criteriaFields())
            criteria.append({field == TRecRicevuta::CliRigo01 ? customer : QString(), field});
        return CriteriaSearch(TRecRicevuta::Layout(), criteria);
    };
    const CriteriaSearch everyNote = searchWith(QString());
    const CriteriaSearch ross = searchWith(QStringLiteral("ross"));
    const auto matching = [](const CriteriaSearch& search) {
        return
            [&search](const char* record) { return search.accepts(record) ? Selection::Listed : Selection::Skipped; };
    };
    const QDate today(2015, 7, 1);
    const double listLimit = million ? 2.0 : 1.5;

    const auto filled = [](const ListSource& source) { return fillList(source).rows.size(); };
    std::vector<TimedList> lists = {
        {"search, no criterion", listLimit,
         [&] { return filled(noteList(path, NoteLists::searchLine(), LineOrder::File, matching(everyNote))); }},
        {"search, customer \"ross\"", listLimit,
         [&] { return filled(noteList(path, NoteLists::searchLine(), LineOrder::File, matching(ross))); }},
        {"unpaid list", listLimit, [&] { return filled(dueList(path, selectionOf(NoteLists::isUnpaid))); }},
        {"overdue list", listLimit,
         [&] {
             return filled(
                 dueList(path, [today](const char* record) { return NoteLists::overdueSelection(record, today); }));
         }},
        {"income summary, whole year", listLimit,
         [&] { return IncomeSummary::fillRows(path, QString(), QDate(2015, 1, 1), QDate(2015, 12, 31)).rows.size(); }},
        {"income summary, one customer", listLimit,
         [&] {
             return IncomeSummary::fillRows(path, QStringLiteral("rossi"), QDate(2015, 3, 1), QDate(2015, 9, 30))
                 .rows.size();
         }},
    };
    if (!million) {
        lists.push_back({"twelve month sums", 1.2, [&] {
                             const MonthlyIncome::Sums sums = MonthlyIncome::read(path, QStringLiteral("2015"));
                             return qsizetype(std::count_if(sums.months.begin(), sums.months.end(),
                                                            [](double month) { return month > 0; }));
                         }});
    }
    qint64 checksum = 0;
    const bool within = compareWithPlainRead(
        runs,
        [&] {
            TArchivio::ReadAll(path, TRecRicevuta::Size, [&](qint64, const char* record) { checksum += record[1]; });
        },
        lists);
    return checksum == -1 ? 2 : within ? 0 : 3;
}
