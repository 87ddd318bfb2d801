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

LineCensus censusOf(Lines lines, platform::Progress* progress) {
    // Lines equal only in letter case count apart: this counts lines as
    // bytes, which may be more than there are distinct keys.
    const KeySet::HashFunction hash = KeySet::defaultHash;
    std::vector<DistinctCount> counts(platform::rangeCount(lines.size()));
    std::vector<size_t> bytes(counts.size());
    platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            counts[range].add(hash(lines[i]));
            bytes[range] += lines[i].size();
            if (i % keyProgressStep == keyProgressStep - 1)
                platform::advance(progress, keyProgressStep);
        }
    });
    for (size_t r = 1; r < counts.size(); ++r)
        counts[0].merge(counts[r]);
    return {counts[0].estimate(), std::accumulate(bytes.begin(), bytes.end(), size_t{0})};
}

KeySet keySetOf(Lines lines, const platform::Collator& collator, std::vector<uint32_t>* ids,
                platform::Progress* progress, const LineCensus* census) {
    KeySet set;
    // The census sizes the table, so that it is made once at its size: growing
    // would hash every key again and scatter it over a larger table.
    const LineCensus taken = census ? *census : censusOf(lines, progress);
    // A little over the guess, which may be a few per cent short. A key is
    // mostly no longer than its line: the keys' bytes are made in place.
    const size_t guess = taken.distinct;
    if (!lines.empty())
        set.reserve(std::min(lines.size(), guess + guess / 16), taken.bytes);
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
