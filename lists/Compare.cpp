#include "Compare.h"

#include "KeySet.h"
#include "RangeCollator.h"
#include "SortKeys.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace lists {
namespace {

// One list's look-up keys, kept, and the set of them.
struct KeptList {
    KeptList(Lines lines, const platform::Collator& collator, platform::Progress* progress)
        : keys(lines, collator, progress), set(keys, progress) {}
    SortKeys keys;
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
        std::string scratch;
        for (size_t i = first; i < last; ++i) {
            const std::string_view key = SortKeys::keyOf(own.get(), walked[i], scratch);
            const uint32_t at = other.set.find(key, SortKeys::hashOf(key));
            keep[i] = (at != 0) == keepFound;
            if (at != 0 && found)
                std::atomic_ref<char>((*found)[at - 1]).store(1, std::memory_order_relaxed);
            if (i % 16384 == 16383)
                platform::advance(progress, 16384);
        }
    });
    return keep;
}

// Marks the lines of a kept list that no walked line equalled.
std::vector<char> unfound(const KeptList& list, const std::vector<char>& found,
                          platform::Progress* progress) {
    std::vector<char> keep(list.keys.size());
    platform::forEachRange(keep.size(), [&](size_t, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            keep[i] = !found[list.set.find(list.keys[i], list.keys.hash(i)) - 1];
            if (i % 16384 == 16383)
                platform::advance(progress, 16384);
        }
    });
    return keep;
}

// How many lines keep marks.
size_t markedCount(const std::vector<char>& keep, platform::Progress* progress) {
    size_t count = 0;
    platform::inPieces(keep.size(), progress, [&](size_t first, size_t last) {
        count += static_cast<size_t>(std::count(keep.begin() + first, keep.begin() + last, 1));
    });
    return count;
}

// The marked lines of list1, then those of list2, in their lists' order.
std::vector<std::string_view> marked(Lines list1, const std::vector<char>& keep1, Lines list2,
                                     const std::vector<char>& keep2,
                                     platform::Progress* progress) {
    std::vector<std::string_view> result;
    result.reserve(markedCount(keep1, progress) + markedCount(keep2, progress));
    for (const auto& [list, keep] : {std::pair{list1, &keep1}, std::pair{list2, &keep2}})
        platform::inPieces(keep->size(), progress, [&](size_t first, size_t last) {
            for (size_t i = first; i < last; ++i)
                if ((*keep)[i])
                    result.push_back(list[i]);
        });
    return result;
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           platform::Progress* progress) {
    // Only one list's keys are kept, with a set of them: a unit a line for the
    // keys and one for the set; the other list's lines are looked up as they
    // come, a unit a line. Lines of list 2 not in list 1 are then found by
    // looking list 2 up in its own set, a unit a line again.
    const bool walksFirst = action != CompareAction::OnlyInSecond;
    const Lines kept = walksFirst ? list2 : list1;
    const Lines walked = walksFirst ? list1 : list2;
    if (progress)
        progress->addTotal(kept.size() * (action == CompareAction::InOnlyOne ? 3 : 2) +
                           walked.size());
    // Look-up keys are equality forms for most lines, a fraction of the cost of
    // sort keys, and any two of them compare.
    std::vector<char> keep1, keep2;
    {
        // The keys go before the result takes its room.
        const KeptList other(kept, collator, progress);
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
            std::vector<char> found(list2.size());
            keep1 = marks(list1, other, false, collator, progress, &found);
            keep2 = unfound(other, found, progress);
            break;
        }
        }
    }
    return marked(list1, keep1, list2, keep2, progress);
}

} // namespace lists
