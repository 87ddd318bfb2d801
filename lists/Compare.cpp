#include "Compare.h"

#include "KeySet.h"
#include "SortKeys.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <optional>

namespace lists {
namespace {

// Marks the lines of walked whose presence in the other list equals keepFound;
// the ranges are walked in parallel. A byte a line: the result is then built
// in exactly the room it needs, with no growing vectors of views.
std::vector<char> marks(const SortKeys& walkedKeys, const KeySet& other, bool keepFound) {
    std::vector<char> keep(walkedKeys.size());
    platform::forEachRange(walkedKeys.size(), [&](size_t, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            keep[i] = other.contains(walkedKeys[i], walkedKeys.hash(i)) == keepFound;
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
                                     Lines list2, const SortKeys& keys2) {
    std::vector<char> keep1, keep2;
    switch (action) {
    case CompareAction::OnlyInFirst:
        keep1 = marks(keys1, KeySet(keys2), false);
        break;
    case CompareAction::OnlyInSecond:
        keep2 = marks(keys2, KeySet(keys1), false);
        break;
    case CompareAction::InBoth:
        keep1 = marks(keys1, KeySet(keys2), true);
        break;
    case CompareAction::InOnlyOne:
        keep1 = marks(keys1, KeySet(keys2), false);
        keep2 = marks(keys2, KeySet(keys1), false);
        break;
    }
    return marked(list1, keep1, list2, keep2);
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator) {
    // Equality forms cost a fraction of sort keys; they serve when every line
    // of both lists has one, since a form and a key cannot be compared.
    std::optional<SortKeys> keys1(std::in_place, list1, collator, SortKeys::Kind::Equality);
    std::optional<SortKeys> keys2;
    if (keys1->complete())
        keys2.emplace(list2, collator, SortKeys::Kind::Equality);
    if (!keys1->complete() || !keys2->complete()) {
        keys1.emplace(list1, collator, SortKeys::Kind::SortKey);
        keys2.emplace(list2, collator, SortKeys::Kind::SortKey);
    }
    return select(action, list1, *keys1, list2, *keys2);
}

} // namespace lists
