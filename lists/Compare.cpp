#include "Compare.h"

#include "KeySet.h"
#include "SortKeys.h"
#include "platform/Parallel.h"

#include <optional>

namespace lists {
namespace {

// Appends the lines of walked whose presence in the other list equals
// keepFound, in the walked list's order; the ranges are walked in parallel.
void pass(Lines walked, const SortKeys& walkedKeys, const KeySet& other, bool keepFound,
          std::vector<std::string_view>& result) {
    std::vector<std::vector<std::string_view>> parts(platform::rangeCount(walkedKeys.size()));
    platform::forEachRange(walkedKeys.size(), [&](size_t range, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            if (other.contains(walkedKeys[i], walkedKeys.hash(i)) == keepFound)
                parts[range].push_back(walked[i]);
    });
    for (const auto& part : parts)
        result.insert(result.end(), part.begin(), part.end());
}

// The lines the action keeps, from the two lists and their keys.
std::vector<std::string_view> select(CompareAction action, Lines list1, const SortKeys& keys1,
                                     Lines list2, const SortKeys& keys2) {
    std::vector<std::string_view> result;
    switch (action) {
    case CompareAction::OnlyInFirst:
        pass(list1, keys1, KeySet(keys2), false, result);
        break;
    case CompareAction::OnlyInSecond:
        pass(list2, keys2, KeySet(keys1), false, result);
        break;
    case CompareAction::InBoth:
        pass(list1, keys1, KeySet(keys2), true, result);
        break;
    case CompareAction::InOnlyOne:
        pass(list1, keys1, KeySet(keys2), false, result);
        pass(list2, keys2, KeySet(keys1), false, result);
        break;
    }
    return result;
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
        keys1.emplace(list1, collator);
        keys2.emplace(list2, collator);
    }
    return select(action, list1, *keys1, list2, *keys2);
}

} // namespace lists
