#include "LineKeys.h"

#include "DistinctCount.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"

#include <numeric>

namespace lists {

std::string_view lookupKeyOf(const platform::Collator& collator, std::string_view line,
                             std::string& scratch) {
    // Most lines take the fast path, written into room that is not filled first.
    if (scratch.size() < line.size())
        scratch.resize(line.size());
    if (const char* end = collator.writeSimpleEqualityForm(line, scratch.data()))
        return std::string_view(scratch.data(), static_cast<size_t>(end - scratch.data()));
    scratch.clear();
    collator.appendLookupKey(line, scratch);
    return scratch;
}

KeySet keySetOf(Lines lines, const platform::Collator& collator, std::vector<uint32_t>* ids,
                platform::Progress* progress) {
    KeySet set;
    // A first pass on every core counts the distinct lines, so that the table
    // is made once at its size: growing would hash every key again and scatter
    // it over a larger table. Lines equal only in letter case count apart, so
    // the table may be larger than it need be, but no key is made twice.
    std::vector<DistinctCount> counts(platform::rangeCount(lines.size()));
    std::vector<size_t> bytes(counts.size());
    platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            counts[range].add(set.hash(lines[i]));
            bytes[range] += lines[i].size();
            if (i % keyProgressStep == keyProgressStep - 1)
                platform::advance(progress, keyProgressStep);
        }
    });
    for (size_t r = 1; r < counts.size(); ++r)
        counts[0].merge(counts[r]);
    // A little over the guess, which may be a few per cent short. A key is
    // mostly no longer than its line: the keys' bytes are made in place.
    const size_t guess = counts[0].estimate();
    if (!lines.empty())
        set.reserve(std::min(lines.size(), guess + guess / 16),
                    std::accumulate(bytes.begin(), bytes.end(), size_t{0}));
    if (ids)
        ids->resize(lines.size());
    forEachKey(lines, 0, lines.size(), collator, set, progress,
               [&](size_t i, std::string_view key, uint64_t hash) {
                   const uint32_t id = set.insert(key, hash);
                   if (ids)
                       (*ids)[i] = id;
               });
    return set;
}

} // namespace lists
