#pragma once
// Membership of sort keys in constant time: the hashed form of "IndexOf >= 0".

#include "SortKeys.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lists {

class KeySet {
public:
    // Holds views into keys, which must outlive the set.
    explicit KeySet(const SortKeys& keys);
    bool contains(std::string_view key) const;

private:
    const SortKeys& keys_;
    std::vector<uint32_t> slots_; // index + 1 into keys_, 0 for an empty slot
    size_t mask_ = 0;
};

} // namespace lists
