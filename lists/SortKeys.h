#pragma once
// Collation sort keys of many lines, computed once and on every core: the
// expensive part of every look-up and sort, done in parallel chunks.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collator;
}

namespace lists {

class SortKeys {
public:
    SortKeys(const std::vector<std::string>& lines, const platform::Collator& collator);

    size_t size() const { return size_; }
    std::string_view operator[](size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        const size_t k = i % chunkSize_;
        const size_t begin = k == 0 ? 0 : c.ends[k - 1];
        return std::string_view(c.bytes).substr(begin, c.ends[k] - begin);
    }

private:
    struct Chunk {
        std::string bytes;        // the keys of the chunk, one after the other
        std::vector<size_t> ends; // where each key ends in bytes
    };
    size_t size_ = 0;
    size_t chunkSize_ = 1;
    std::vector<Chunk> chunks_;
};


} // namespace lists
