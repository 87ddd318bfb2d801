#pragma once
// Splits a loop over many lines into one contiguous range per core.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

// Below this many items a second thread costs more than it saves.
constexpr size_t itemsPerThread = 20000;

// How many ranges forEachRange cuts n items into.
inline size_t rangeCount(size_t n) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp<size_t>(n / itemsPerThread, 1, cores);
}

// Runs work(range, begin, end) for each range of [0, n), the first on this
// thread, and those no thread could be started for as well. An error in any range is rethrown here once all have ended, so it
// reaches the caller instead of ending the program.
template <class Work> void forEachRange(size_t n, Work&& work) {
    const size_t ranges = rangeCount(n);
    const size_t size = (n + ranges - 1) / ranges;
    std::vector<std::exception_ptr> errors(ranges);
    auto run = [&](size_t r) {
        try {
            work(r, std::min(n, r * size), std::min(n, (r + 1) * size));
        } catch (...) {
            errors[r] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(ranges);
    size_t started = 1;
    try {
        for (; started < ranges; ++started)
            workers.emplace_back(run, started);
    } catch (const std::system_error&) {
        // No thread to be had (a memory or process limit): the ranges not
        // started run here, slower but whole.
    }
    run(0);
    for (size_t r = started; r < ranges; ++r)
        run(r);
    for (auto& w : workers)
        w.join();
    for (const auto& error : errors)
        if (error)
            std::rethrow_exception(error);
}

} // namespace platform
