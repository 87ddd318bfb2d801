/*
 * Computes the look-up key of every line once, in ranges from platform::forEachRange, and stores
 * the hash beside each key. Each range fills its own chunk, holding its keys back to back plus the
 * offset where each ends. operator[] locates a line's chunk by index division.
 */
#include "SortKeys.h"

#include "RangeCollator.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <functional>

namespace lists {

std::string_view SortKeys::keyOf(const platform::Collator& collator, std::string_view line,
                                 std::string& scratch) {
    // Most lines take the fast path, written into room that is not filled first.
    if (scratch.size() < line.size())
        scratch.resize(line.size());
    // A non-null end means the fast form fit in line.size() bytes; otherwise the full look-up key
    // is built instead.
    if (const char* end = collator.writeSimpleEqualityForm(line, scratch.data()))
        return std::string_view(scratch.data(), static_cast<size_t>(end - scratch.data()));
    scratch.clear();
    collator.appendLookupKey(line, scratch);
    return scratch;
}

uint64_t SortKeys::hashOf(std::string_view key) {
    return std::hash<std::string_view>()(key);
}

SortKeys::SortKeys(Lines lines, const platform::Collator& collator, platform::Progress* progress)
    : size_(lines.size()) {
    // Sized before the ranges start, so each range writes only its own slots and the vector never
    // reallocates.
    hashes_.resize(lines.size());
    const size_t ranges = platform::rangeCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + ranges - 1) / ranges);
    chunks_.resize(ranges);
    platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        const RangeCollator own(collator, range);
        const platform::Collator& c = own.get();
        Chunk& chunk = chunks_[range];
        chunk.ends.reserve(last - first);
        size_t lineBytes = 0;
        for (size_t i = first; i < last; ++i)
            lineBytes += lines[i].size();
        chunk.bytes.room(lineBytes + (last - first) + 64);
        std::string scratch;
        for (size_t i = first; i < last; ++i) {
            const std::string_view key = keyOf(c, lines[i], scratch);
            chunk.bytes.add(key.data(), key.size());
            chunk.ends.push_back(chunk.bytes.size());
            hashes_[i] = hashOf(key);
            // Reports progress in steps of 4096 lines.
            if (i % 4096 == 4095)
                platform::advance(progress, 4096);
        }
    });
}

} // namespace lists
