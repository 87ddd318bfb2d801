#include "Compare.h"

#include "KeySet.h"
#include "SortKeys.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <algorithm>

namespace lists {
namespace {

// Marks the lines of walked whose presence in the other list equals keepFound;
// the ranges are walked in parallel. A byte a line: the result is then built
// in exactly the room it needs, with no growing vectors of views.
std::vector<char> marks(const SortKeys& walkedKeys, const KeySet& other, bool keepFound,
                        platform::Progress* progress) {
    std::vector<char> keep(walkedKeys.size());
    platform::forEachRange(walkedKeys.size(), [&](size_t, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            keep[i] = other.contains(walkedKeys[i], walkedKeys.hash(i)) == keepFound;
            if (i % 16384 == 16383)
                platform::advance(progress, 16384);
        }
    });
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

// The lines the action keeps, from the two lists and their keys.
std::vector<std::string_view> select(CompareAction action, Lines list1, const SortKeys& keys1,
                                     Lines list2, const SortKeys& keys2,
                                     platform::Progress* progress) {
    std::vector<char> keep1, keep2;
    switch (action) {
    case CompareAction::OnlyInFirst:
        keep1 = marks(keys1, KeySet(keys2, progress), false, progress);
        break;
    case CompareAction::OnlyInSecond:
        keep2 = marks(keys2, KeySet(keys1, progress), false, progress);
        break;
    case CompareAction::InBoth:
        keep1 = marks(keys1, KeySet(keys2, progress), true, progress);
        break;
    case CompareAction::InOnlyOne:
        keep1 = marks(keys1, KeySet(keys2, progress), false, progress);
        keep2 = marks(keys2, KeySet(keys1, progress), false, progress);
        break;
    }
    return marked(list1, keep1, list2, keep2);
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           platform::Progress* progress) {
    // Keys for both lists, then a set of one and the look-ups of the other: a
    // unit a line each, twice for the action that walks both lists.
    const size_t walked = action == CompareAction::InOnlyOne ? 2 : 1;
    if (progress)
        progress->addTotal((list1.size() + list2.size()) * (1 + walked));
    // Look-up keys are equality forms for most lines, a fraction of the cost of
    // sort keys, and any two of them compare.
    const SortKeys keys1(list1, collator, SortKeys::Kind::Lookup, progress);
    const SortKeys keys2(list2, collator, SortKeys::Kind::Lookup, progress);
    return select(action, list1, keys1, list2, keys2, progress);
}

} // namespace lists
