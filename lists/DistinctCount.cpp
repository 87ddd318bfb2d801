/*
 * Merges counters bucket by bucket, keeping the larger rank, and estimates with the HyperLogLog
 * harmonic mean, falling back to counting empty buckets when few values were seen.
 */
#include "DistinctCount.h"

#include <algorithm>
#include <cmath>

namespace lists {

void DistinctCount::merge(const DistinctCount& other) {
    for (size_t i = 0; i < ranks_.size(); ++i)
        ranks_[i] = std::max(ranks_[i], other.ranks_[i]);
}

size_t DistinctCount::estimate() const {
    const double m = static_cast<double>(ranks_.size());
    double sum = 0;
    size_t empty = 0;
    for (const uint8_t rank : ranks_) {
        sum += std::ldexp(1.0, -rank);
        empty += rank == 0;
    }
    // With one value seen, 4095 of 4096 buckets stay empty and the fallback gives
    // 4096·ln(4096/4095) ≈ 1.
    double e = 0.7213 / (1 + 1.079 / m) * m * m / sum;
    // Few values: counting the empty buckets is the better guess.
    if (e <= 2.5 * m && empty > 0)
        e = m * std::log(m / static_cast<double>(empty));
    return static_cast<size_t>(e + 0.5);
}

} // namespace lists
