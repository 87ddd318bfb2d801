#include "KeySet.h"

#include "platform/HugePages.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <new>

namespace lists {
namespace {

uint64_t load64(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint64_t load32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The two halves of the full product folded: every input bit reaches every
// output bit.
__extension__ typedef unsigned __int128 Product;
uint64_t fold(uint64_t a, uint64_t b) {
    const Product product = static_cast<Product>(a) * b;
    return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

constexpr uint64_t k0 = 0xa0761d6478bd642fu, k1 = 0xe7037ed1a0b428dbu, k2 = 0x8ebc6af09c88c6e3u;

// Whether a key equals n bytes at stored, without a call for the short keys
// that most are.
bool equalKey(std::string_view key, const char* stored, size_t n) {
    if (key.size() != n)
        return false;
    const char* p = key.data();
    if (n >= 8 && n <= 16)
        return load64(p) == load64(stored) && load64(p + n - 8) == load64(stored + n - 8);
    if (n >= 4 && n < 8)
        return load32(p) == load32(stored) && load32(p + n - 4) == load32(stored + n - 4);
    return std::memcmp(p, stored, n) == 0;
}

} // namespace

uint64_t KeySet::defaultHash(std::string_view key) {
    // Keys are mostly a word or a short line: a few loads and two products,
    // where a general byte hash loops byte by byte over the tail.
    const char* p = key.data();
    size_t n = key.size();
    uint64_t seed = k0 ^ n;
    while (n > 16) {
        seed = fold(load64(p) ^ k1, load64(p + 8) ^ seed);
        p += 16;
        n -= 16;
    }
    uint64_t a = 0, b = 0;
    if (n >= 8) {
        a = load64(p);
        b = load64(p + n - 8);
    } else if (n >= 4) {
        a = load32(p) << 32 | load32(p + n - 4);
    } else if (n > 0) {
        a = uint64_t{static_cast<unsigned char>(p[0])} << 16 |
            uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
            static_cast<unsigned char>(p[n - 1]);
    }
    return fold(k1 ^ key.size(), fold(a ^ k1, b ^ seed ^ k2));
}

void KeySet::reserve(size_t keys, size_t keyBytes) {
    if (keyBytes > 0)
        bytes_.room(1 + keys * (idBytes + 1) + keyBytes);
    // Three quarters full at most: a miss then ends within a cache line or
    // two, and a large table takes less room in the cache.
    const size_t wanted = std::bit_ceil(std::max<size_t>(16, keys / 3 * 4 + 4));
    if (!slots_ || wanted > mask_ + 1)
        rebuild(wanted);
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
    auto* slots = static_cast<uint64_t*>(std::calloc(capacity, sizeof(uint64_t)));
    if (!slots)
        throw std::bad_alloc();
    platform::adviseHugePages(slots, capacity * sizeof(uint64_t));
    slots_.reset(slots);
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
    if (!slots_ || (count_ + 1) * 4 > (mask_ + 1) * 3)
        reserve(std::max(count_ + 1, slots_ ? mask_ + 1 : 0));
    const uint64_t tag = tagOf(hash);
    size_t slot = hash & mask_;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] >> placeBits == tag) {
            uint32_t id;
            if (const std::string_view stored = keyAt(slots_[slot] & placeMask, id);
                equalKey(key, stored.data(), stored.size()))
                return id;
        }
    }
    slots_[slot] = tag << placeBits | addEntry(key);
    return static_cast<uint32_t>(count_++);
}

uint32_t KeySet::find(std::string_view key, uint64_t hash) const {
    if (!slots_)
        return 0;
    const uint64_t tag = tagOf(hash);
    for (size_t slot = hash & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
        if (slots_[slot] >> placeBits == tag) {
            uint32_t id;
            if (const std::string_view stored = keyAt(slots_[slot] & placeMask, id);
                equalKey(key, stored.data(), stored.size()))
                return id + 1;
        }
    }
    return 0;
}

} // namespace lists
