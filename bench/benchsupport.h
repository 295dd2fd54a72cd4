#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <ctime>
#include <functional>

// What the benchmarks share: a generated archive written in one go, and the best time of a few runs.

// Writes `count` records made by `record(random, number)` (number from 1), in large blocks: appending through
// the record engine would sync every record.
inline bool writeGeneratedArchive(const QString& path, int count,
                                  const std::function<QByteArray(QRandomGenerator& random, int number)>& record)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QRandomGenerator random(20150310);
    QByteArray block;
    for (int i = 1; i <= count; ++i) {
        block += record(random, i);
        if (block.size() > (8 << 20) || i == count) {
            if (file.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    return true;
}

// The best of a few runs, in milliseconds.
inline double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// A random pick from a fixed list of texts.
template <typename T, size_t N> const char* pick(QRandomGenerator& random, T (&items)[N])
{
    return items[random.bounded(int(N))];
}

// The best of a few runs, in milliseconds of the thread's processor time (user space and kernel, reading
// included): other work on a busy machine does not blur it as it blurs the wall clock. `afterwards`, outside
// the timing, lets go of what a run made (a list frees its lines only when it closes).
inline double bestProcessorTimeOf(int runs, const std::function<void()>& work,
                                  const std::function<void()>& afterwards = {})
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double start = now();
        work();
        best = std::min(best, now() - start);
        if (afterwards)
            afterwards();
    }
    return best;
}
