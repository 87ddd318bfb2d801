#include "SortKeys.h"

#include "platform/Collator.h"
#include "platform/Parallel.h"

#include <atomic>
#include <functional>
#include <optional>

namespace lists {

SortKeys::SortKeys(Lines lines, const platform::Collator& collator, Kind kind)
    : hashes_(lines.size()) {
    std::atomic<bool> incomplete = false;
    const size_t ranges = platform::rangeCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + ranges - 1) / ranges);
    chunks_.resize(ranges);
    platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        // ICU collators are not shared across threads: the others use a copy.
        std::optional<platform::Collator> own;
        if (range > 0)
            own.emplace(collator);
        const platform::Collator& coll = own ? *own : collator;
        Chunk& chunk = chunks_[range];
        chunk.ends.reserve(last - first);
        chunk.bytes.reserve((last - first) * 48);
        const std::hash<std::string_view> hash;
        for (size_t i = first; i < last; ++i) {
            const size_t begin = chunk.bytes.size();
            if (kind == Kind::Order) {
                coll.appendSortKey(lines[i], chunk.bytes);
            } else if (kind == Kind::ReversedOrder) {
                coll.appendReversedSortKey(lines[i], chunk.bytes);
            } else if (!coll.appendEqualityForm(lines[i], chunk.bytes)) {
                incomplete = true;
                return;
            } else if (i % 4096 == 0 && incomplete) {
                return; // another range has given up already
            }
            chunk.ends.push_back(chunk.bytes.size());
            hashes_[i] = hash(std::string_view(chunk.bytes).substr(begin));
        }
    });
    complete_ = !incomplete;
}

} // namespace lists
