#pragma once
// Collation keys of many lines, computed once and on every core: the
// expensive part of every look-up and sort, done in parallel ranges. Keys for
// look-ups come with their hash, so that look-ups need not hash again; a sort
// needs none.

#include "ListText.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collator;
class Progress;
}

namespace lists {

class SortKeys {
  public:
    enum class Kind {
        Lookup,        // the collator's look-up keys, fit only for telling lines equal;
                       // they compare with those of any other list
        Order,         // keys that order as the sort keys, for sorting one list: the
                       // collator's order keys when every line has one, else sort keys
        ReversedOrder, // the same for the lines read from right to left
    };

    // Advances progress by a unit a line; throws platform::Cancelled from there.
    SortKeys(Lines lines, const platform::Collator& collator, Kind kind,
             platform::Progress* progress = nullptr);

    size_t size() const { return size_; }
    std::string_view operator[](size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        const size_t k = i % chunkSize_;
        const size_t begin = k == 0 ? 0 : c.ends[k - 1];
        return std::string_view(c.bytes.get() + begin, c.ends[k] - begin);
    }
    // Only for the kinds used in look-ups.
    uint64_t hash(size_t i) const { return hashes_[i]; }

  private:
    struct Chunk {
        // The keys of the chunk, one after the other, in room that is not
        // zero-filled before the keys are written into it.
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
        size_t capacity = 0;
        std::vector<size_t> ends; // where each key ends in bytes

        // Room for n more bytes after size.
        char* room(size_t n);
    };
    size_t size_ = 0;
    size_t chunkSize_ = 1;
    std::vector<Chunk> chunks_;
    std::vector<uint64_t> hashes_;
};

} // namespace lists
