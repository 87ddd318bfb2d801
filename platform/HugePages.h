#pragma once
// Large buffers that are read in a scattered order (a text whose lines are
// written out sorted, the keys a sort compares) miss the processor's address
// translation on nearly every access in 4 KiB pages; in 2 MiB pages they
// mostly do not. Filling a large fresh buffer also costs a fault for every
// page: 512 times fewer in 2 MiB pages.

#include <cstddef>

namespace platform {

// Asks for huge pages on the whole 2 MiB pages inside [memory, memory + bytes),
// when that is a buffer of a few megabytes or more, not yet written. Advice
// only: where the system refuses it or has none, nothing changes.
void adviseHugePages(const void* memory, size_t bytes);

// Reserves room for n elements in an empty vector or string, on huge pages when
// it is large.
template <typename Container> void reserveOnHugePages(Container& container, size_t n) {
    container.reserve(n);
    adviseHugePages(container.data(), container.capacity() * sizeof(*container.data()));
}

} // namespace platform
