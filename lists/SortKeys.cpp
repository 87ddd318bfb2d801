#include "SortKeys.h"

#include "Parallel.h"
#include "platform/Collator.h"

#include <functional>
#include <optional>

namespace lists {

SortKeys::SortKeys(const std::vector<std::string>& lines, const platform::Collator& collator)
    : hashes_(lines.size()) {
    const size_t ranges = rangeCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + ranges - 1) / ranges);
    chunks_.resize(ranges);
    forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        // ICU collators are not shared across threads: the others use a copy.
        std::optional<platform::Collator> own;
        if (range > 0)
            own.emplace(collator);
        const platform::Collator& coll = own ? *own : collator;
        Chunk& chunk = chunks_[range];
        chunk.ends.reserve(last - first);
        chunk.bytes.reserve((last - first) * 24);
        const std::hash<std::string_view> hash;
        for (size_t i = first; i < last; ++i) {
            const size_t begin = chunk.bytes.size();
            coll.appendSortKey(lines[i], chunk.bytes);
            chunk.ends.push_back(chunk.bytes.size());
            hashes_[i] = hash(std::string_view(chunk.bytes).substr(begin));
        }
    });
}

} // namespace lists
