#pragma once
// Large buffers that are read in a scattered order (a text whose lines are
// written out sorted, the keys a sort compares) miss the processor's address
// translation on nearly every access in 4 KiB pages; in 2 MiB pages they
// mostly do not.

#include <cstddef>

namespace platform {

// Asks for huge pages on the whole 2 MiB pages inside [memory, memory + bytes),
// when that is a large buffer not yet written. Advice only: where the system
// refuses it or has none, nothing changes.
void adviseHugePages(const void* memory, size_t bytes);

} // namespace platform
