#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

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

// The thread's processor time of one run of `work`, in milliseconds.
inline double processorTimeOf(const std::function<void()>& work)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// One list timed against the plain read: its name, the ratio it must stay within, and a run that fills it
// and returns its number of lines.
struct TimedList
{
    std::string name;
    double limit;
    std::function<qsizetype()> fill;
    std::vector<double> ratios = {};
    std::vector<double> ms = {};
    qsizetype lines = 0;
};

inline double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the plain read and then every list, `runs` times over, each run giving every list its ratio to that
// run's plain read (processor time of this thread, so other work on a busy machine does not blur it).
// Prints each list's median ratio, the range of its ratios and its times; false when a median is over its
// limit.
inline bool compareWithPlainRead(int runs, const std::function<void()>& plainRead, std::vector<TimedList>& lists)
{
    std::vector<double> plain;
    for (int run = 0; run < runs; ++run) {
        const double read = processorTimeOf(plainRead);
        plain.push_back(read);
        for (TimedList& list : lists) {
            const double ms = processorTimeOf([&] { list.lines = list.fill(); });
            list.ms.push_back(ms);
            list.ratios.push_back(ms / read);
        }
    }
    std::printf("plain read (ReadAll), processor time: median %.1f ms, range %.1f-%.1f ms, %d runs\n", medianOf(plain),
                *std::min_element(plain.begin(), plain.end()), *std::max_element(plain.begin(), plain.end()), runs);
    bool within = true;
    for (const TimedList& list : lists) {
        const double median = medianOf(list.ratios);
        within = within && median <= list.limit;
        std::printf("%-34s ratio median %.2f (range %.2f-%.2f, at most %.1f) %s  %.1f ms median, %lld lines\n",
                    (list.name + ":").c_str(), median, *std::min_element(list.ratios.begin(), list.ratios.end()),
                    *std::max_element(list.ratios.begin(), list.ratios.end()), list.limit,
                    median <= list.limit ? "ok  " : "OVER", medianOf(list.ms), static_cast<long long>(list.lines));
        std::printf("  ratios:");
        for (double ratio : list.ratios)
            std::printf(" %.2f", ratio);
        std::printf("\n");
    }
    return within;
}
