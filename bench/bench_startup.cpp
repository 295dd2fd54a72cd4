// Start-up to the login window: Brisella against the barest Qt Widgets program that shows one line edit, each
// run as a whole process that ends at its first painted window (BRISELLA_QUIT_WHEN_SHOWN), in pairs that take
// turns going first. Prints every pair, the median of each program and the ratio of the medians with the range
// of the pairs' ratios.
// Usage: bench_startup [pairs, 9 by default]; the windowing system is the environment's (offscreen without one).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Wall-clock milliseconds from starting `program` to its end; negative when it failed.
double runToFirstWindow(const QString& program, const QProcessEnvironment& environment, const QString& folder)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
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
    const QString brisella = QStringLiteral(BRISELLA_PROGRAM);
    const QString bare = QStringLiteral(BARE_PROGRAM);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRISELLA_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QTemporaryDir folder;

    // One run of each first, untimed, so both start from warm disk caches.
    runToFirstWindow(brisella, environment, folder.path());
    runToFirstWindow(bare, environment, folder.path());

    std::vector<double> brisellaTimes, bareTimes, ratios;
    std::printf("pair  brisella ms  bare ms  ratio\n");
    for (int pair = 0; pair < pairs; ++pair) {
        double ours = 0, theirs = 0;
        if (pair % 2 == 0) {
            ours = runToFirstWindow(brisella, environment, folder.path());
            theirs = runToFirstWindow(bare, environment, folder.path());
        } else {
            theirs = runToFirstWindow(bare, environment, folder.path());
            ours = runToFirstWindow(brisella, environment, folder.path());
        }
        if (ours < 0 || theirs < 0) {
            std::fprintf(stderr, "a program did not start and end cleanly\n");
            return 1;
        }
        brisellaTimes.push_back(ours);
        bareTimes.push_back(theirs);
        ratios.push_back(ours / theirs);
        std::printf("%4d  %11.1f  %7.1f  %5.2f\n", pair + 1, ours, theirs, ours / theirs);
    }
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("median: brisella %.1f ms, bare %.1f ms, ratio %.2f (pairs %.2f-%.2f), target 1.30\n",
                median(brisellaTimes), median(bareTimes), median(brisellaTimes) / median(bareTimes), *lowest, *highest);
    return 0;
}
