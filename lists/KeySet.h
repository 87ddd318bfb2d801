#pragma once
// Membership of look-up keys in constant time: the hashed form of "IndexOf >= 0".

#include "SortKeys.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lists {

class KeySet {
  public:
    // Holds views into keys, which must outlive the set.
    // Advances progress by a unit a key.
    explicit KeySet(const SortKeys& keys, platform::Progress* progress = nullptr);
    // The index + 1 of the first of the set's keys equal to key, or 0 when none is.
    uint32_t find(std::string_view key, uint64_t hash) const;

  private:
    struct Slot {
        uint32_t index; // index + 1 into keys_, 0 for an empty slot
        uint32_t tag;   // the high half of the key's hash: most misses end here
    };
    const SortKeys& keys_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

} // namespace lists
