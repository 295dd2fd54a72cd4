// Times the day's safety copy of a program folder holding 100,000 notes, 100,000 customers and 100,000
// price-list items (about 900 MB): the first copy against a plain `cp` of the same files on the same
// disk, then an unchanged day (every file linked to the first copy once that copy is read back and found
// to still hold its recorded content hash). Each is run three times: the median and the range are
// printed. The generated data is removed at the end.
//
//   bench_backup [records] [folder]   (folder: where to generate, by default the current one)

#include "core/backup/dailycopy.h"
#include "core/store/records.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Writes `count` records of `size` bytes of varied text in 8 MB blocks and dates the file a week back.
bool generate(const QString& path, int size, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator random(size);
    const int perBlock = std::max(1, (8 << 20) / size);
    QByteArray block(qsizetype(perBlock) * size, Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = char('A' + random.bounded(58));
    for (int written = 0; written < count;) {
        const int records = std::min(perBlock, count - written);
        block[0] = char(written); // no two blocks alike
        if (file.write(block.constData(), qsizetype(records) * size) != qsizetype(records) * size)
            return false;
        written += records;
    }
    return file.setFileTime(QDateTime::currentDateTime().addDays(-7), QFileDevice::FileModificationTime);
}

double seconds(QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// The processor time this process has used, in seconds: on a busy machine it shows what the copy itself
// costs, apart from the time spent waiting for the processor.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Timings
{
    double median = 0;
    double fastest = 0;
    double slowest = 0;
    double processor = 0; // median processor time of this process
};

// `rounds` runs of `run`, which gets a fresh target each time.
template <typename Run> Timings timed(int rounds, Run run)
{
    std::vector<double> taken;
    std::vector<double> processor;
    for (int round = 0; round < rounds; ++round) {
        const double before = processorSeconds();
        taken.push_back(run(round));
        processor.push_back(processorSeconds() - before);
    }
    std::sort(taken.begin(), taken.end());
    std::sort(processor.begin(), processor.end());
    return {taken[taken.size() / 2], taken.front(), taken.back(), processor[processor.size() / 2]};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    QTemporaryDir work((argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath()) + "/bench_backup-XXXXXX");
    if (!work.isValid())
        return 1;
    const QString program = work.filePath("Brisella") + '/';
    QDir().mkpath(program);
    const QStringList files = {"2026.ric", "Contatti.pro", "Magazzino.pro"};
    if (!generate(program + files[0], TRecRicevuta::Size, records) ||
        !generate(program + files[1], TRecCliente::Size, records) ||
        !generate(program + files[2], TRecServizio::Size, records)) {
        std::fprintf(stderr, "cannot write the archives in %s\n", qPrintable(program));
        return 1;
    }
    qint64 bytes = 0;
    for (const QString& name : files)
        bytes += QFileInfo(program + name).size();
    std::printf("%d notes, %d customers, %d price-list items: %.0f MB\n", records, records, records, bytes / 1e6);

    const Timings plain = timed(3, [&](int round) {
        const QString target = work.filePath(QStringLiteral("cp%1").arg(round));
        QDir().mkpath(target);
        QStringList arguments;
        for (const QString& name : files)
            arguments << program + name;
        QElapsedTimer timer;
        timer.start();
        QProcess::execute("cp", arguments << target);
        const double taken = seconds(timer);
        QDir(target).removeRecursively();
        return taken;
    });

    const QDate first(2026, 12, 12);
    const Timings copy = timed(3, [&](int round) {
        const QDate day = first.addDays(-10 * (round + 1)); // a fresh folder, nothing to link to before it
        QDir(program + DailyCopy::kCopiesFolder).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        const DailyCopy::Result result = DailyCopy::make({program, {}, day, nullptr});
        const double taken = seconds(timer);
        if (result.outcome != DailyCopy::Result::Outcome::Made)
            std::fprintf(stderr, "the copy failed\n");
        return taken;
    });

    DailyCopy::make({program, {}, first, nullptr});
    const Timings unchanged = timed(3, [&](int round) {
        QElapsedTimer timer;
        timer.start();
        const DailyCopy::Result result = DailyCopy::make({program, {}, first.addDays(round + 1), nullptr});
        const double taken = seconds(timer);
        if (result.linkedFiles != files.size() || result.copiedFiles != 0)
            std::fprintf(stderr, "the unchanged day copied %d files\n", result.copiedFiles);
        return taken;
    });

    std::printf("cp of the three archives:      median %8.3f s  (range %.3f - %.3f)\n", plain.median, plain.fastest,
                plain.slowest);
    std::printf("day's safety copy:             median %8.3f s  (range %.3f - %.3f; %.2f x cp; processor %.3f s)\n",
                copy.median, copy.fastest, copy.slowest, copy.median / plain.median, copy.processor);
    std::printf("unchanged day (all linked):    median %8.3f s  (range %.3f - %.3f; processor %.3f s)\n",
                unchanged.median, unchanged.fastest, unchanged.slowest, unchanged.processor);
    return 0;
}
