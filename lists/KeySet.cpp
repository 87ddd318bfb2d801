#include "KeySet.h"

#include <functional>

namespace lists {

KeySet::KeySet(const SortKeys& keys) : keys_(keys) {
    size_t capacity = 16;
    while (capacity < keys.size() * 2)
        capacity *= 2;
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    const std::hash<std::string_view> hash;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string_view key = keys[i];
        size_t slot = hash(key) & mask_;
        while (slots_[slot] != 0) {
            if (keys_[slots_[slot] - 1] == key)
                break; // a duplicate adds nothing
            slot = (slot + 1) & mask_;
        }
        if (slots_[slot] == 0)
            slots_[slot] = static_cast<uint32_t>(i + 1);
    }
}

bool KeySet::contains(std::string_view key) const {
    size_t slot = std::hash<std::string_view>()(key) & mask_;
    while (slots_[slot] != 0) {
        if (keys_[slots_[slot] - 1] == key)
            return true;
        slot = (slot + 1) & mask_;
    }
    return false;
}

} // namespace lists
