#include "platform/Parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
            platform::forEachRange(n, [&](size_t, size_t begin, size_t end) { done += end - begin; });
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

} // namespace
