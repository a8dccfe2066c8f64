#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// The median wall time of `runs` runs of `work`, in milliseconds; `before`, when given, runs
// untimed ahead of each run (undoing what the previous run did).
inline double MedianMs(int runs, const std::function<void()> &work,
                       const std::function<void()> &before = {})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (before)
            before();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
