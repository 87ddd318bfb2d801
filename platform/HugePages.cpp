#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void adviseHugePages(const void* memory, size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t hugePage = uintptr_t{2} << 20;
    // Below this, a buffer seldom holds a whole huge page. From there on its
    // first fill takes a fault per 2 MiB instead of one per 4 KiB.
    constexpr size_t worthIt = size_t{4} << 20;
    if (bytes < worthIt)
        return;
    const auto start = reinterpret_cast<uintptr_t>(memory);
    const uintptr_t first = (start + hugePage - 1) & ~(hugePage - 1);
    const uintptr_t end = (start + bytes) & ~(hugePage - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

} // namespace platform
