// What the benchmarks measure with: wall time, percentiles, resident memory, and the one line
// each measure prints, the program's figures beside its floor's.
#pragma once

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

template <typename Work> double microseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The value below which the fraction p of the samples lie (0 < p <= 1).
inline double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::size_t(std::ceil(p * double(values.size()))) - 1];
}

inline long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

inline void check(bool holds, const char* problem) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), problem);
    std::exit(1);
}

// Delivers what the input left queued, such as the drop of a tile, then paints at once what
// it made dirty and hands the frame to the platform.
inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Samples of the program's way and of its floor, taken in pairs, the order alternating.
struct Measure {
    std::string name;
    std::vector<double> us = {}, floorUs = {};

    void add(bool floor, double sample) { (floor ? floorUs : us).push_back(sample); }
    double median() const { return percentile(us, 0.5); }
    double ratio() const { return median() / percentile(floorUs, 0.5); }

    void print() const {
        std::printf("bench=%s median_us=%.1f p99_us=%.1f floor_median_us=%.1f ratio=%.2f\n",
                    name.c_str(), median(), percentile(us, 0.99), percentile(floorUs, 0.5),
                    ratio());
    }
};

inline void printMemory(const char* name, long kb, long floorKb) {
    std::printf("bench=%s rss_kb=%ld floor_rss_kb=%ld diff_kb=%ld\n", name, kb, floorKb,
                kb - floorKb);
}

// One line naming the measures over a target, or saying that all are met.
class Targets {
public:
    void require(bool met, const std::string& what) {
        if (!met)
            missed_ += (missed_.empty() ? "" : "; ") + what;
    }
    void print(const char* bench) const {
        std::printf("targets %s: %s\n", bench,
                    missed_.empty() ? "met" : ("missed " + missed_).c_str());
    }

private:
    std::string missed_;
};

} // namespace bench
