// Start-up to the login window: Brisella against the barest Qt Widgets program that shows one line edit, each
// run as a whole process that ends at its first painted window (BRISELLA_QUIT_WHEN_SHOWN), in pairs that take
// turns going first. Brisella runs from a program folder as a shop has it: the built program folder's files
// (the same executable, the password file, the guide) copied into a temporary folder together with the shop's
// settings file. Prints every pair, the median of each program and the ratio of the medians with the range of
// the pairs' ratios.
// Usage: bench_startup [pairs, 9 by default]; the windowing system is the environment's (offscreen without one).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One run: wall-clock milliseconds from starting the program to its end, and the processor time it used
// (user and system), which the other work on a busy machine disturbs far less.
struct Run
{
    double wall = -1; // negative when the program failed
    double processor = 0;
};

double childrenProcessorMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

Run runToFirstWindow(const QString& program, const QProcessEnvironment& environment, const QString& folder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    const double processorBefore = childrenProcessorMs();
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return {timer.nsecsElapsed() / 1e6, childrenProcessorMs() - processorBefore};
}

// The settings of a shop that has written notes: its header lines and its numbering start.
const char kShopSettings[] = "[Numerazione Note]\r\nInizio=1\r\n"
                             "[Dati Lavanderia]\r\nRigo 1=Lavanderia Bolle di Sapone\r\nRigo 2=Via Roma 12\r\n"
                             "Rigo 3=20121 Milano (MI)\r\nRigo 4=Tel. 02 1234567\r\nRigo 5=P. IVA 01234567890\r\n";

// Copies the built program folder's files into `folder`, adds the shop's settings, and gives the copied
// program's path (empty when a copy failed).
QString installInto(const QString& folder, const QString& program)
{
    const QDir built = QFileInfo(program).dir();
    for (const QString& name : built.entryList(QDir::Files)) {
        if (!QFile::copy(built.filePath(name), folder + u'/' + name))
            return {};
    }
    QFile settings(folder + QStringLiteral("/Lavanderia.ini"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kShopSettings) < 0)
        return {};
    return folder + u'/' + QFileInfo(program).fileName();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
    const QString bare = QStringLiteral(BARE_PROGRAM);
    QTemporaryDir folder;
    const QString brisella = installInto(folder.path(), QStringLiteral(BRISELLA_PROGRAM));
    if (brisella.isEmpty()) {
        std::fprintf(stderr, "could not copy the program folder into %s\n", qPrintable(folder.path()));
        return 1;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRISELLA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // One run of each first, untimed, so both start from warm disk caches.
    runToFirstWindow(brisella, environment, folder.path());
    runToFirstWindow(bare, environment, folder.path());

    std::vector<double> brisellaWall, bareWall, wallRatios, brisellaProcessor, bareProcessor, processorRatios;
    std::printf("pair  brisella ms  bare ms  ratio   processor ms: brisella  bare  ratio\n");
    for (int pair = 0; pair < pairs; ++pair) {
        Run ours, theirs;
        if (pair % 2 == 0) {
            ours = runToFirstWindow(brisella, environment, folder.path());
            theirs = runToFirstWindow(bare, environment, folder.path());
        } else {
            theirs = runToFirstWindow(bare, environment, folder.path());
            ours = runToFirstWindow(brisella, environment, folder.path());
        }
        if (ours.wall < 0 || theirs.wall < 0) {
            std::fprintf(stderr, "a program did not start and end cleanly\n");
            return 1;
        }
        brisellaWall.push_back(ours.wall);
        bareWall.push_back(theirs.wall);
        wallRatios.push_back(ours.wall / theirs.wall);
        brisellaProcessor.push_back(ours.processor);
        bareProcessor.push_back(theirs.processor);
        processorRatios.push_back(ours.processor / theirs.processor);
        std::printf("%4d  %11.1f  %7.1f  %5.2f  %23.1f  %4.1f  %5.2f\n", pair + 1, ours.wall, theirs.wall,
                    ours.wall / theirs.wall, ours.processor, theirs.processor, ours.processor / theirs.processor);
    }
    const auto summary = [](const char* what, const std::vector<double>& ours, const std::vector<double>& theirs,
                            const std::vector<double>& ratios) {
        const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
        std::printf("median %s: brisella %.1f ms, bare %.1f ms, ratio %.2f (pairs %.2f-%.2f), target 1.30\n", what,
                    median(ours), median(theirs), median(ours) / median(theirs), *lowest, *highest);
    };
    summary("wall", brisellaWall, bareWall, wallRatios);
    summary("processor", brisellaProcessor, bareProcessor, processorRatios);
    return 0;
}
