// What the benchmarks measure with: wall time, percentiles, resident memory.
#pragma once

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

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

inline double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}
