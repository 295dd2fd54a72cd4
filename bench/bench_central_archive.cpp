// Times the central archive against the program folder's files, on a private PostgreSQL server started on this
// machine for the run (tests/support/pgserver.sh, with the server's syncs on):
// - saving a note: a new note appended and an existing one rewritten, each as the editor does it (open, write,
//   close), median and slowest of 200 (the aim: within 20 ms);
// - the note search over 100,000 notes, with no criterion and with a customer criterion, on the server against
//   the same search on the archive file (the aim: at most 4 times): in wall-clock time, and in processor time
//   (this thread's, plus on the server the processor time of the server's processes meanwhile), which other
//   work on a busy machine does not blur.
//
//   bench_central_archive [notes]

#include "benchsupport.h"
#include "core/backup/servertransfer.h"
#include "core/lists/archivelines.h"
#include "core/lists/criteria.h"
#include "core/lists/summarylines.h"
#include "core/notes/notelists.h"
#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/pgconnection.h"
#include "core/store/programfolder.h"
#include "core/store/records.h"
#include "generatednotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Server
{
    QString folder;
    bool started = false;

    explicit Server(const QString& where) : folder(where)
    {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PGSERVER_FSYNC"), QStringLiteral("on"));
        // Shared buffers that hold the year's archive, as the files have the system's page cache: the server's
        // default (128 MB) reads most of a 260 MB table from the system anew on every search.
        if (!environment.contains(QStringLiteral("PGSERVER_SHARED_BUFFERS")))
            environment.insert(QStringLiteral("PGSERVER_SHARED_BUFFERS"), QStringLiteral("512MB"));
        script.setProcessEnvironment(environment);
        script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        script.start(QStringLiteral(PGSERVER_SCRIPT), {QStringLiteral("start"), folder});
        started = script.waitForFinished(120000) && script.exitCode() == 0;
    }
    ~Server() { QProcess::execute(QStringLiteral(PGSERVER_SCRIPT), {QStringLiteral("stop"), folder}); }
    QString connectionString() const
    {
        return QStringLiteral("host=%1 user=brisella_test dbname=postgres").arg(folder);
    }
    // Processor time used so far by the server's processes (the postmaster and its children), in milliseconds:
    // the scheduler's own count in nanoseconds, finer than the clock ticks of /proc/<pid>/stat.
    double processorMs() const
    {
        QFile pidFile(folder + QStringLiteral("/data/postmaster.pid"));
        if (!pidFile.open(QIODevice::ReadOnly))
            return 0;
        const QByteArray postmaster = pidFile.readLine().trimmed();
        double nanoseconds = 0;
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            // The fields after the command's closing parenthesis: state, ppid, ...
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 2 || (fields[1] != postmaster && pid.toLatin1() != postmaster))
                continue;
            QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
            if (schedstat.open(QIODevice::ReadOnly))
                nanoseconds += schedstat.readAll().split(' ').value(0).toDouble();
        }
        return nanoseconds / 1e6;
    }
};

double threadProcessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Timings
{
    double median = 0;
    double slowest = 0;
};

Timings timeEach(int runs, const std::function<void(int run)>& work)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work(run);
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

RecordLine lineOf(const LineLayout& layout)
{
    return [&layout](const char* record) { return layout.build(record); };
}

struct Search
{
    const char* name;
    RecordSelection select;
    ReadingHint hint;
};

struct SearchTimes
{
    double wall = 1e300;
    double processor = 1e300;
    double serverProcessor = 0; // the server's share of the best run's processor time
    qsizetype lines = 0;
};

// The note search as its screen fills it, the lines of the chosen notes in file order: the best of five runs.
SearchTimes searchTimes(const QString& path, const Search& search, const Server* server)
{
    SearchTimes times;
    for (int run = 0; run < 5; ++run) {
        const double serverBefore = server ? server->processorMs() : 0;
        const double processorBefore = threadProcessorMs();
        QElapsedTimer timer;
        timer.start();
        const RecordLine line = lineOf(NoteLists::searchLine());
        QStringList lines;
        readSelected(
            path, TRecRicevuta::Size, search.select, [&](qint64, const char* record) { lines.append(line(record)); },
            {}, search.hint);
        SummaryLines shown(LineOrder::File);
        shown.assign(lines);
        times.wall = std::min(times.wall, timer.nsecsElapsed() / 1e6);
        const double serverMs = server ? server->processorMs() - serverBefore : 0;
        const double processorMs = threadProcessorMs() - processorBefore + serverMs;
        if (processorMs < times.processor) {
            times.processor = processorMs;
            times.serverProcessor = serverMs;
        }
        times.lines = shown.size();
    }
    return times;
}

void saveTimings(const char* place, const QString& path)
{
    const QByteArray note = [] {
        QRandomGenerator random(7);
        return generatedNote(random, 1);
    }();
    const Timings added = timeEach(200, [&](int) {
        TArchivio archive(path, TRecRicevuta::Size);
        archive.OpenOrCreate();
        archive.Append(note);
        archive.Close();
    });
    const Timings rewritten = timeEach(200, [&](int run) {
        TArchivio archive(path, TRecRicevuta::Size);
        archive.OpenOrCreate();
        archive.WriteAt(1 + run * 97 % 1000, note);
        archive.Close();
    });
    const auto aim = [](double ms) { return ms <= 20 ? "within 20 ms" : "OVER 20 ms"; };
    std::printf("%-7s new note saved:      median %6.2f ms (%s), slowest %6.2f ms (%s)\n", place, added.median,
                aim(added.median), added.slowest, aim(added.slowest));
    std::printf("%-7s note rewritten:      median %6.2f ms (%s), slowest %6.2f ms (%s)\n", place, rewritten.median,
                aim(rewritten.median), rewritten.slowest, aim(rewritten.slowest));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int notes = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    QTemporaryDir shop;
    ProgramFolder::setForTesting(shop.path());
    const QString path = ProgramFolder::file(QStringLiteral("2015.ric"));
    if (!shop.isValid() || !writeGeneratedArchive(path, notes, generatedNote)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(shop.path()));
        return 1;
    }
    Server server(QStringLiteral("/tmp/brisella-bench-%1").arg(QCoreApplication::applicationPid()));
    if (!server.started) {
        std::fprintf(stderr, "the private PostgreSQL server did not start\n");
        return 1;
    }

    const CriteriaSearch ross(TRecRicevuta::Layout(), {{QStringLiteral("ross"), TRecRicevuta::CliRigo01}});
    const Search searches[] = {
        {"note search, no criterion", nullptr, {}},
        {"note search, customer \"ross\"",
         [&ross](const char* record) { return ross.accepts(record) ? Selection::Listed : Selection::Skipped; },
         ross.readingHint()},
    };
    SearchTimes onFiles[2];
    for (int i = 0; i < 2; ++i)
        onFiles[i] = searchTimes(path, searches[i], nullptr);

    CentralArchive::setForTesting(server.connectionString());
    QElapsedTimer loading;
    loading.start();
    const ServerTransfer::Report loaded = ServerTransfer::upload(shop.path() + u'/', true);
    const double loadMs = loading.nsecsElapsed() / 1e6;
    if (!loaded.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(loaded.lines.join(u'\n')));
        return 1;
    }
    SearchTimes onServer[2];
    for (int i = 0; i < 2; ++i)
        onServer[i] = searchTimes(path, searches[i], &server);

    std::printf("notes:                                 %d (%.1f MiB)\n", notes,
                double(notes) * TRecRicevuta::Size / (1 << 20));
    std::printf("moved onto the server:                 %8.1f ms\n", loadMs);
    for (int i = 0; i < 2; ++i) {
        std::printf("%s (%lld lines)\n", searches[i].name, static_cast<long long>(onServer[i].lines));
        std::printf("  wall clock:     files %8.1f ms, server %8.1f ms  ratio %.2f (at most 4)\n", onFiles[i].wall,
                    onServer[i].wall, onServer[i].wall / onFiles[i].wall);
        std::printf("  processor time: files %8.1f ms, server %8.1f ms  ratio %.2f (at most 4)\n", onFiles[i].processor,
                    onServer[i].processor, onServer[i].processor / onFiles[i].processor);
        std::printf("                  (of which the server's processes %.1f ms)\n", onServer[i].serverProcessor);
        if (onServer[i].lines != onFiles[i].lines)
            std::printf("  (the files gave %lld lines)\n", static_cast<long long>(onFiles[i].lines));
    }
    saveTimings("server", path);
    CentralArchive::setForTesting(QString());
    saveTimings("files", path);
    return 0;
}
