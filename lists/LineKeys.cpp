#include "LineKeys.h"

#include "DistinctCount.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"

#include <array>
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

namespace {

// The keys of a run of lines, made on one thread while the set takes those of
// the run before on another.
struct KeyRun {
    static constexpr size_t lines = 4096;

    void make(Lines all, size_t from, size_t to, const platform::Collator& collator,
              KeySet::HashFunction hash) {
        first = from;
        bytes.clear();
        ends.clear();
        hashes.clear();
        for (size_t i = from; i < to; ++i) {
            const std::string_view key = lookupKeyOf(collator, all[i], scratch);
            bytes.append(key);
            ends.push_back(bytes.size());
            hashes.push_back(hash(key));
        }
    }
    size_t size() const { return ends.size(); }
    std::string_view key(size_t j) const {
        const size_t start = j > 0 ? ends[j - 1] : 0;
        return std::string_view(bytes.data() + start, ends[j] - start);
    }

    size_t first = 0;
    std::string bytes; // the keys one after another
    std::vector<size_t> ends;
    std::vector<uint64_t> hashes;
    std::string scratch;
};

} // namespace

KeySet keySetOf(Lines lines, const platform::Collator& collator, std::vector<uint32_t>* ids,
                platform::Progress* progress, const LineCensus* census) {
    const KeySet::HashFunction hash = KeySet::defaultHash;
    KeySet set(hash);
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
    // Adding keys in order keeps the ids in the order of first lines, so only
    // the making of keys, the larger part, goes to a second core: a run of
    // lines at a time, a few runs ahead.
    constexpr size_t runsAhead = 3;
    std::array<KeyRun, runsAhead> runs;
    const size_t runCount = (lines.size() + KeyRun::lines - 1) / KeyRun::lines;
    platform::makeAheadOfUse(
        runCount, runsAhead, platform::rangeCount(lines.size()) > 1,
        [&](size_t k) {
            runs[k % runsAhead].make(lines, k * KeyRun::lines,
                                     std::min(lines.size(), (k + 1) * KeyRun::lines), collator,
                                     hash);
        },
        [&](size_t k) {
            const KeyRun& run = runs[k % runsAhead];
            const size_t n = run.size();
            for (size_t j = 0; j < std::min(n, keyLookAhead); ++j)
                set.prefetch(run.hashes[j]);
            for (size_t j = 0; j < n; ++j) {
                if (j + keyLookAhead < n)
                    set.prefetch(run.hashes[j + keyLookAhead]);
                if (j + keyLookAhead / 2 < n)
                    set.prefetchEntry(run.hashes[j + keyLookAhead / 2]);
                const uint32_t id = set.insert(run.key(j), run.hashes[j]);
                if (ids)
                    (*ids)[run.first + j] = id;
            }
            platform::advance(progress, n);
        });
    return set;
}

} // namespace lists
