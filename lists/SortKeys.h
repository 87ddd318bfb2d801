#pragma once
// Collation sort keys of many lines, computed once and on every core: the
// expensive part of every look-up and sort, done in parallel ranges. Keys for
// look-ups (SortKey, Equality) come with their hash, so that look-ups need not
// hash again; a sort needs none.

#include "ListText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collator;
}

namespace lists {

class SortKeys {
  public:
    enum class Kind {
        SortKey,       // collation sort keys, which compare with those of any other list
        Order,         // keys that order as the sort keys, for sorting one list: the
                       // collator's order keys when every line has one, else sort keys
        ReversedOrder, // the same for the lines read from right to left
        Equality,      // the collator's equality forms: fit only for telling lines equal
    };

    // With Kind::Equality, when a line has no equality form the keys are
    // incomplete (see complete()) and must not be used.
    SortKeys(Lines lines, const platform::Collator& collator, Kind kind);

    bool complete() const { return complete_; }

    size_t size() const { return size_; }
    std::string_view operator[](size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        const size_t k = i % chunkSize_;
        const size_t begin = k == 0 ? 0 : c.ends[k - 1];
        return std::string_view(c.bytes).substr(begin, c.ends[k] - begin);
    }
    // Only for the kinds used in look-ups.
    uint64_t hash(size_t i) const { return hashes_[i]; }

  private:
    struct Chunk {
        std::string bytes;        // the keys of the chunk, one after the other
        std::vector<size_t> ends; // where each key ends in bytes
    };
    size_t size_ = 0;
    size_t chunkSize_ = 1;
    std::vector<Chunk> chunks_;
    std::vector<uint64_t> hashes_;
    bool complete_ = true;
};

} // namespace lists
