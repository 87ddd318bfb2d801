#pragma once
// About how many distinct values a stream of hashes holds, in four kilobytes:
// enough to size a hash table before it is filled (HyperLogLog, within a few
// per cent).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace lists {

class DistinctCount {
  public:
    void add(uint64_t hash) {
        const size_t bucket = hash >> (64 - bucketBits);
        const uint64_t rest = hash << bucketBits | uint64_t{1} << (bucketBits - 1);
        const auto rank = static_cast<uint8_t>(std::countl_zero(rest) + 1);
        if (rank > ranks_[bucket])
            ranks_[bucket] = rank;
    }
    // Counts what another counter saw too.
    void merge(const DistinctCount& other);
    size_t estimate() const;

  private:
    static constexpr unsigned bucketBits = 12;
    std::array<uint8_t, size_t{1} << bucketBits> ranks_{};
};

} // namespace lists
