#include "KeySet.h"

#include "platform/Progress.h"

namespace lists {

KeySet::KeySet(const SortKeys& keys, platform::Progress* progress) : keys_(keys) {
    size_t capacity = 16;
    while (capacity < keys.size() * 2)
        capacity *= 2;
    // Filled piece by piece: at ten million keys the slots take a quarter of a
    // gigabyte.
    slots_.reserve(capacity);
    platform::inPieces(capacity, progress,
                       [&](size_t, size_t last) { slots_.resize(last, Slot{0, 0}); });
    mask_ = capacity - 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        const uint64_t hash = keys.hash(i);
        const auto tag = static_cast<uint32_t>(hash >> 32);
        size_t slot = hash & mask_;
        bool duplicate = false;
        while (slots_[slot].index != 0 && !duplicate) {
            duplicate = slots_[slot].tag == tag && keys_[slots_[slot].index - 1] == keys[i];
            slot = (slot + 1) & mask_;
        }
        if (!duplicate)
            slots_[slot] = Slot{static_cast<uint32_t>(i + 1), tag};
        if (i % 16384 == 16383)
            platform::advance(progress, 16384);
    }
}

uint32_t KeySet::find(std::string_view key, uint64_t hash) const {
    const auto tag = static_cast<uint32_t>(hash >> 32);
    for (size_t slot = hash & mask_; slots_[slot].index != 0; slot = (slot + 1) & mask_)
        if (slots_[slot].tag == tag && keys_[slots_[slot].index - 1] == key)
            return slots_[slot].index;
    return 0;
}

} // namespace lists
