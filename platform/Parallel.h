#pragma once
// Splits a loop over many lines into one contiguous range per core, or into
// two stages that run side by side.

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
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
// thread, and those no thread could be started for as well. An error in any range is rethrown here
// once all have ended, so it reaches the caller instead of ending the program.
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

// A thread running work when wanted and there is a second core for it, else
// none (also when no thread is to be had: a memory or process limit).
template <class Work> std::thread threadIfAny(bool wanted, Work&& work) {
    if (!wanted || std::thread::hardware_concurrency() < 2)
        return {};
    try {
        return std::thread(std::forward<Work>(work));
    } catch (const std::system_error&) {
        return {};
    }
}

// Runs first on another thread while second runs here, when aside is true and
// there is a second core; else first, then second. An error of first is
// rethrown here before one of second, once both have ended.
template <class First, class Second> void bothAtOnce(bool aside, First&& first, Second&& second) {
    std::exception_ptr firstError;
    std::thread thread = threadIfAny(aside, [&] {
        try {
            first();
        } catch (...) {
            firstError = std::current_exception();
        }
    });
    if (!thread.joinable()) {
        first();
        second();
        return;
    }
    std::exception_ptr secondError;
    try {
        second();
    } catch (...) {
        secondError = std::current_exception();
    }
    thread.join();
    if (firstError)
        std::rethrow_exception(firstError);
    if (secondError)
        std::rethrow_exception(secondError);
}

// Runs use(k) for k in [0, count), in order, here, each once make(k) has ended.
// When aside is true and there is a second core, every make(k) runs on another
// thread, at most ahead steps before its use: make(k) may reuse what
// make(k - ahead) filled. Else each make(k) runs here right before its use(k).
// An error on either side stops both, and is rethrown here once the other
// thread has ended.
template <class Make, class Use>
void makeAheadOfUse(size_t count, size_t ahead, bool aside, Make&& make, Use&& use) {
    std::mutex mutex;
    std::condition_variable changed;
    size_t made = 0, used = 0;
    bool stop = false;
    std::exception_ptr makeError;
    auto maker = [&] {
        try {
            for (size_t k = 0; k < count; ++k) {
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || k - used < ahead; });
                    if (stop)
                        return;
                }
                make(k);
                std::lock_guard lock(mutex);
                made = k + 1;
                changed.notify_all();
            }
        } catch (...) {
            std::lock_guard lock(mutex);
            makeError = std::current_exception();
            changed.notify_all();
        }
    };
    std::thread thread = threadIfAny(aside && count > 1 && ahead > 0, maker);
    const auto end = [&] {
        if (!thread.joinable())
            return;
        {
            std::lock_guard lock(mutex);
            stop = true;
            changed.notify_all();
        }
        thread.join();
    };
    try {
        for (size_t k = 0; k < count; ++k) {
            if (!thread.joinable()) {
                make(k);
            } else {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return made > k || makeError; });
                if (made <= k)
                    std::rethrow_exception(makeError);
            }
            use(k);
            if (thread.joinable()) {
                std::lock_guard lock(mutex);
                used = k + 1;
                changed.notify_all();
            }
        }
    } catch (...) {
        end();
        throw;
    }
    end();
}

} // namespace platform
