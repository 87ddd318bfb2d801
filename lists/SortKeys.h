#pragma once
// Look-up keys of many lines, computed once and on every core: the expensive
// part of every look-up, done in parallel ranges. Each key comes with its
// hash, so that look-ups need not hash again. Keys are fit only for telling
// lines equal; they compare with those of any other list.

#include "KeyBytes.h"
#include "ListText.h"

#include <cstddef>
#include <cstdint>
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
    // Advances progress by a unit a line; throws platform::Cancelled from there.
    SortKeys(Lines lines, const platform::Collator& collator,
             platform::Progress* progress = nullptr);

    // The key of one line, written in scratch, for a line looked up once: its
    // key need not be kept.
    static std::string_view keyOf(const platform::Collator& collator, std::string_view line,
                                  std::string& scratch);
    static uint64_t hashOf(std::string_view key);

    size_t size() const { return size_; }
    std::string_view operator[](size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        const size_t k = i % chunkSize_;
        const size_t begin = k == 0 ? 0 : c.ends[k - 1];
        return std::string_view(c.bytes.data() + begin, c.ends[k] - begin);
    }
    uint64_t hash(size_t i) const { return hashes_[i]; }

  private:
    struct Chunk {
        KeyBytes bytes;           // the chunk's keys, one after the other
        std::vector<size_t> ends; // where each key ends in bytes
    };
    size_t size_ = 0;
    size_t chunkSize_ = 1;
    std::vector<Chunk> chunks_;
    std::vector<uint64_t> hashes_;
};

} // namespace lists
