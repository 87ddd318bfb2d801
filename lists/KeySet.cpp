#include "KeySet.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>

namespace lists {
namespace {

constexpr unsigned char longLength = 0xFF;
constexpr size_t idBytes = 4;

} // namespace

uint64_t KeySet::defaultHash(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

void KeySet::reserve(size_t keys) {
    // Half full at most: a miss then ends within a slot or two.
    const size_t wanted = std::bit_ceil(std::max<size_t>(16, keys * 2));
    if (wanted > slots_.size())
        rebuild(wanted);
}

std::string_view KeySet::keyAt(size_t place, uint32_t& id) const {
    const char* at = bytes_.data() + place;
    std::memcpy(&id, at, idBytes);
    size_t length = static_cast<unsigned char>(at[idBytes]);
    at += idBytes + 1;
    if (length == longLength) {
        uint64_t longer;
        std::memcpy(&longer, at, sizeof longer);
        length = static_cast<size_t>(longer);
        at += sizeof longer;
    }
    return std::string_view(at, length);
}

size_t KeySet::addEntry(std::string_view key) {
    if (bytes_.size() == 0)
        bytes_.add("", 1); // place 0 is the empty slot's
    const size_t place = bytes_.size();
    if (place > placeMask || count_ >= UINT32_MAX)
        throw std::bad_alloc();
    char* to = bytes_.room(idBytes + 1 + sizeof(uint64_t) + key.size());
    const auto id = static_cast<uint32_t>(count_);
    std::memcpy(to, &id, idBytes);
    to += idBytes;
    if (key.size() < longLength) {
        *to++ = static_cast<char>(key.size());
    } else {
        *to++ = static_cast<char>(longLength);
        const uint64_t length = key.size();
        std::memcpy(to, &length, sizeof length);
        to += sizeof length;
    }
    if (!key.empty())
        std::memcpy(to, key.data(), key.size());
    bytes_.keepUpTo(to + key.size());
    return place;
}

void KeySet::rebuild(size_t capacity) {
    // The entries hold no hash: each key is hashed again, in the order added.
    slots_.assign(capacity, 0);
    mask_ = capacity - 1;
    size_t place = 1;
    for (size_t i = 0; i < count_; ++i) {
        uint32_t id;
        const std::string_view key = keyAt(place, id);
        const uint64_t hash = hash_(key);
        size_t slot = hash & mask_;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask_;
        slots_[slot] = tagOf(hash) << placeBits | place;
        place = static_cast<size_t>(key.data() + key.size() - bytes_.data());
    }
}

uint32_t KeySet::insert(std::string_view key, uint64_t hash) {
    if ((count_ + 1) * 2 > slots_.size())
        reserve(std::max(count_ + 1, slots_.size()));
    const uint64_t tag = tagOf(hash);
    size_t slot = hash & mask_;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] >> placeBits == tag) {
            uint32_t id;
            if (keyAt(slots_[slot] & placeMask, id) == key)
                return id;
        }
    }
    slots_[slot] = tag << placeBits | addEntry(key);
    return static_cast<uint32_t>(count_++);
}

uint32_t KeySet::find(std::string_view key, uint64_t hash) const {
    if (slots_.empty())
        return 0;
    const uint64_t tag = tagOf(hash);
    for (size_t slot = hash & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] >> placeBits == tag) {
            uint32_t id;
            if (keyAt(slots_[slot] & placeMask, id) == key)
                return id + 1;
        }
    }
    return 0;
}

} // namespace lists
