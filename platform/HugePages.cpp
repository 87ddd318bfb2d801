#include "HugePages.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void adviseHugePages(const void* memory, size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t hugePage = uintptr_t{2} << 20;
    // Below this, a buffer's pages fit the translation caches anyway.
    constexpr size_t worthIt = size_t{32} << 20;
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
