#include "Compare.h"

#include "DistinctCount.h"
#include "KeySet.h"
#include "RangeCollator.h"
#include "SortKeys.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace lists {
namespace {

// Lines between two looks at the progress.
constexpr size_t progressStep = 16384;
// Lines whose keys are made and whose slots are fetched before the first of
// them is looked up, so that their cache misses overlap.
constexpr size_t group = 16;

// Runs use(i, key, hash) for the lines [first, last) of lines in order, each
// line's key made by collator and hashed as set hashes.
template <class Use>
void forEachKey(Lines lines, size_t first, size_t last, const platform::Collator& collator,
                const KeySet& set, platform::Progress* progress, Use&& use) {
    std::array<std::string, group> scratch;
    std::array<std::string_view, group> keys;
    std::array<uint64_t, group> hashes;
    size_t sinceAdvance = 0;
    for (size_t begin = first; begin < last; begin += group) {
        const size_t n = std::min(group, last - begin);
        for (size_t k = 0; k < n; ++k) {
            keys[k] = SortKeys::keyOf(collator, lines[begin + k], scratch[k]);
            hashes[k] = set.hash(keys[k]);
            set.prefetch(hashes[k]);
        }
        for (size_t k = 0; k < n; ++k)
            set.prefetchEntry(hashes[k]);
        for (size_t k = 0; k < n; ++k)
            use(begin + k, keys[k], hashes[k]);
        sinceAdvance += n;
        if (sinceAdvance >= progressStep) {
            platform::advance(progress, sinceAdvance);
            sinceAdvance = 0;
        }
    }
}

// One list's distinct keys, and for each of its lines the id of its key when
// asked for. Two units of progress a line.
struct KeptList {
    KeptList(Lines lines, const platform::Collator& collator, bool withIds,
             platform::Progress* progress) {
        // A first pass on every core counts the distinct lines, so that the
        // table is made once at its size: growing would hash every key again
        // and scatter it over a larger table. Lines equal only in letter case
        // count apart, so the table may be larger than it need be, but no key
        // is made twice.
        std::vector<DistinctCount> counts(platform::rangeCount(lines.size()));
        platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
            for (size_t i = first; i < last; ++i) {
                counts[range].add(set.hash(lines[i]));
                if (i % progressStep == progressStep - 1)
                    platform::advance(progress, progressStep);
            }
        });
        for (size_t r = 1; r < counts.size(); ++r)
            counts[0].merge(counts[r]);
        // A little over the guess, which may be a few per cent short.
        if (!lines.empty())
            set.reserve(std::min(lines.size(), counts[0].estimate() + counts[0].estimate() / 16));
        if (withIds)
            ids.resize(lines.size());
        forEachKey(lines, 0, lines.size(), collator, set, progress,
                   [&](size_t i, std::string_view key, uint64_t hash) {
                       const uint32_t id = set.insert(key, hash);
                       if (withIds)
                           ids[i] = id;
                   });
    }
    KeySet set;
    std::vector<uint32_t> ids;
};

// Marks the lines of walked whose presence in the other list equals keepFound;
// the ranges are walked in parallel. The walked lines' keys are made as they
// are looked up and not kept. A byte a line: the result is then built in
// exactly the room it needs, with no growing vectors of views. found, when
// given, gets a mark for every key of the other list that a walked line equals.
std::vector<char> marks(Lines walked, const KeptList& other, bool keepFound,
                        const platform::Collator& collator, platform::Progress* progress,
                        std::vector<char>* found = nullptr) {
    std::vector<char> keep(walked.size());
    platform::forEachRange(walked.size(), [&](size_t range, size_t first, size_t last) {
        const RangeCollator own(collator, range);
        forEachKey(walked, first, last, own.get(), other.set, progress,
                   [&](size_t i, std::string_view key, uint64_t hash) {
                       const uint32_t at = other.set.find(key, hash);
                       keep[i] = (at != 0) == keepFound;
                       if (at != 0 && found)
                           std::atomic_ref<char>((*found)[at - 1])
                               .store(1, std::memory_order_relaxed);
                   });
    });
    return keep;
}

// Marks the lines of a kept list whose key no walked line equalled.
std::vector<char> unfound(const KeptList& list, const std::vector<char>& found) {
    std::vector<char> keep(list.ids.size());
    for (size_t i = 0; i < keep.size(); ++i)
        keep[i] = !found[list.ids[i]];
    return keep;
}

// The marked lines of list1, then those of list2, in their lists' order.
std::vector<std::string_view> marked(Lines list1, const std::vector<char>& keep1, Lines list2,
                                     const std::vector<char>& keep2) {
    std::vector<std::string_view> result;
    result.reserve(static_cast<size_t>(std::count(keep1.begin(), keep1.end(), 1) +
                                       std::count(keep2.begin(), keep2.end(), 1)));
    for (size_t i = 0; i < keep1.size(); ++i)
        if (keep1[i])
            result.push_back(list1[i]);
    for (size_t i = 0; i < keep2.size(); ++i)
        if (keep2[i])
            result.push_back(list2[i]);
    return result;
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           platform::Progress* progress) {
    // Only one list's distinct keys are kept, in a set: two units a line to
    // count and add them; the other list's lines are looked up as they come, a
    // unit a line. Lines of list 2 not in list 1 are then those whose key no
    // line of list 1 found.
    const bool walksFirst = action != CompareAction::OnlyInSecond;
    const Lines kept = walksFirst ? list2 : list1;
    const Lines walked = walksFirst ? list1 : list2;
    const bool inOnlyOne = action == CompareAction::InOnlyOne;
    if (progress)
        progress->addTotal(kept.size() * 2 + walked.size());
    // Look-up keys are equality forms for most lines, a fraction of the cost of
    // sort keys, and any two of them compare.
    std::vector<char> keep1, keep2;
    {
        // The keys go before the result takes its room.
        const KeptList other(kept, collator, inOnlyOne, progress);
        switch (action) {
        case CompareAction::OnlyInFirst:
            keep1 = marks(list1, other, false, collator, progress);
            break;
        case CompareAction::OnlyInSecond:
            keep2 = marks(list2, other, false, collator, progress);
            break;
        case CompareAction::InBoth:
            keep1 = marks(list1, other, true, collator, progress);
            break;
        case CompareAction::InOnlyOne: {
            std::vector<char> found(other.set.size());
            keep1 = marks(list1, other, false, collator, progress, &found);
            keep2 = unfound(other, found);
            break;
        }
        }
    }
    return marked(list1, keep1, list2, keep2);
}

} // namespace lists
