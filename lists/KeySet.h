#pragma once
// Membership of look-up keys in constant time: the hashed form of "IndexOf >= 0".
// The set holds each distinct key once, so a list of a million lines made of a
// hundred thousand words keeps a table that stays in the processor's cache.

#include "KeyBytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace lists {

class KeySet {
  public:
    using HashFunction = uint64_t (*)(std::string_view key);
    static uint64_t defaultHash(std::string_view key);

    // hash: how keys are hashed; tests pass a poor one to make keys collide.
    explicit KeySet(HashFunction hash = defaultHash) : hash_(hash) {}

    uint64_t hash(std::string_view key) const { return hash_(key); }
    // Room for this many distinct keys before the table grows, and for this
    // many bytes of them: growing hashes every key again, so a good guess
    // saves that. Room for bytes is not touched until keys fill it.
    void reserve(size_t keys, size_t keyBytes = 0);
    // The id of key, added when the set did not hold it: ids count from 0 in
    // the order keys were first added. hash must be hash(key).
    uint32_t insert(std::string_view key, uint64_t hash);
    // The id + 1 of the set's key equal to key, or 0 when there is none.
    uint32_t find(std::string_view key, uint64_t hash) const;
    // Brings the slot a hash starts at into the cache, ahead of a look-up.
    void prefetch(uint64_t hash) const {
        if (slots_)
            __builtin_prefetch(&slots_[hash & mask_]);
    }
    // Then, once the slot is in, brings in the entry its key most likely is.
    void prefetchEntry(uint64_t hash) const {
        if (!slots_)
            return;
        const uint64_t slot = slots_[hash & mask_];
        if (slot != 0 && slot >> placeBits == tagOf(hash))
            __builtin_prefetch(bytes_.data() + (slot & placeMask));
    }
    // How many distinct keys the set holds.
    size_t size() const { return count_; }

  private:
    // A slot: the hash's top bits, where most misses end, over the place of
    // its key's entry in bytes_; 0 is an empty slot. An entry is the id (4
    // bytes), the length (1 byte, or 0xFF and 8 bytes) and the key, so a hit
    // reads the slot and one run of bytes.
    static constexpr unsigned placeBits = 40;
    static constexpr uint64_t placeMask = (uint64_t{1} << placeBits) - 1;
    static uint64_t tagOf(uint64_t hash) { return hash >> placeBits; }

    static constexpr unsigned char longLength = 0xFF;
    static constexpr size_t idBytes = 4;
    std::string_view keyAt(size_t place, uint32_t& id) const {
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
    size_t addEntry(std::string_view key);
    void rebuild(size_t capacity);

    struct FreeSlots {
        void operator()(uint64_t* slots) const { std::free(slots); }
    };
    HashFunction hash_;
    // Read at random: a large table asks for huge pages, and it comes zeroed
    // from the system, page by page as it is first touched, not in one fill.
    std::unique_ptr<uint64_t[], FreeSlots> slots_;
    size_t mask_ = 0;
    size_t count_ = 0;
    KeyBytes bytes_; // the entries, in the order keys were added
};

} // namespace lists
