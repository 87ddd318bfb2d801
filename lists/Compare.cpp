#include "Compare.h"

#include "CompareOptions.h"
#include "LineKeys.h"
#include "RangeCollator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <algorithm>
#include <atomic>

namespace lists {
namespace {

// One list's distinct keys, and for each of its lines the id of its key when
// asked for. Two units of progress a line.
struct KeptList {
    KeptList(Lines lines, const platform::Collator& collator, bool withIds,
             platform::Progress* progress)
        : set(keySetOf(lines, collator, withIds ? &ids : nullptr, progress)) {}
    std::vector<uint32_t> ids;
    KeySet set;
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
        forEachKey(
            walked, first, last, own.get(), other.set, progress,
            [&](size_t i, std::string_view key, uint64_t hash) {
                const uint32_t at = other.set.find(key, hash);
                keep[i] = (at != 0) == keepFound;
                if (at != 0 && found)
                    std::atomic_ref<char>((*found)[at - 1]).store(1, std::memory_order_relaxed);
            });
    });
    return keep;
}

// Marks the lines of a kept list whose key no walked line equalled.
std::vector<char> unfound(const KeptList& list, const std::vector<char>& found,
                          platform::Progress* progress) {
    std::vector<char> keep(list.ids.size());
    platform::inPieces(keep.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            keep[i] = !found[list.ids[i]];
    });
    return keep;
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           platform::Progress* progress) {
    if (action == CompareAction::Union)
        return unionOfLists(list1, list2, collator, {}, progress);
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
            keep2 = unfound(other, found, progress);
            break;
        }
        case CompareAction::Union: // above
            break;
        }
    }
    return keptLines({{list1, keep1}, {list2, keep2}}, progress);
}

} // namespace lists
