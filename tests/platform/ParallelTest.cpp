#include "platform/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The address space in use now, in bytes.
size_t addressSpaceInUse() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// Under a memory limit no thread can be started: every range still runs, on
// the calling thread, instead of the error ending the work.
TEST(Parallel, RunsEveryRangeWhenNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's own memory does not fit under the limit";
#endif
    const size_t n = platform::itemsPerThread * 8;
    if (platform::rangeCount(n) < 2)
        GTEST_SKIP() << "one core: no thread is started anyway";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A thread's stack alone is several megabytes: no room left for one.
        const rlimit limit{addressSpaceInUse() + (size_t{1} << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        std::atomic<size_t> done{0};
        try {
            platform::forEachRange(n,
                                   [&](size_t, size_t begin, size_t end) { done += end - begin; });
        } catch (...) {
            _exit(2);
        }
        _exit(done == n ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the failed start escaped; 1: ranges were lost";
}

// Each make(k) fills the buffer k % ahead; each use(k) must find k's value
// there, in order, whether the makes run aside or here. A slow use now and then
// lets the maker run as far ahead as it may: a maker that ran further would
// overwrite a buffer before its use.
TEST(MakeAheadOfUse, EveryUseSeesItsOwnMakeInOrder) {
    for (const bool aside : {true, false}) {
        constexpr size_t count = 500, ahead = 3;
        std::vector<size_t> buffers(ahead, SIZE_MAX), used;
        std::atomic<bool> madeElsewhere{false};
        const auto here = std::this_thread::get_id();
        platform::makeAheadOfUse(
            count, ahead, aside,
            [&](size_t k) {
                if (std::this_thread::get_id() != here)
                    madeElsewhere = true;
                buffers[k % ahead] = k;
            },
            [&](size_t k) {
                if (k % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                EXPECT_EQ(buffers[k % ahead], k) << (aside ? "aside" : "here");
                used.push_back(k);
            });
        ASSERT_EQ(used.size(), count);
        for (size_t k = 0; k < count; ++k)
            ASSERT_EQ(used[k], k);
        if (!aside || std::thread::hardware_concurrency() > 1) {
            EXPECT_EQ(madeElsewhere.load(), aside);
        }
    }
}

// An error on either side reaches the caller, and the other side stops soon
// after: no use after a failed make, no make far beyond a failed use.
TEST(MakeAheadOfUse, AnErrorOnEitherSideStopsBothAndIsRethrown) {
    constexpr size_t count = 1000, ahead = 4, failAt = 10;
    for (const bool aside : {true, false}) {
        std::atomic<size_t> makes{0}, uses{0};
        EXPECT_THROW(platform::makeAheadOfUse(
                         count, ahead, aside,
                         [&](size_t k) {
                             if (k == failAt)
                                 throw std::runtime_error("make");
                             ++makes;
                         },
                         [&](size_t) { ++uses; }),
                     std::runtime_error);
        EXPECT_EQ(uses.load(), failAt);
        EXPECT_EQ(makes.load(), failAt);

        makes = uses = 0;
        EXPECT_THROW(platform::makeAheadOfUse(
                         count, ahead, aside, [&](size_t) { ++makes; },
                         [&](size_t k) {
                             if (k == failAt)
                                 throw std::logic_error("use");
                             ++uses;
                         }),
                     std::logic_error);
        EXPECT_EQ(uses.load(), failAt);
        EXPECT_LE(makes.load(), failAt + ahead);
        EXPECT_GE(makes.load(), failAt + 1);
    }
}

} // namespace
