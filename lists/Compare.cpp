#include "Compare.h"

#include "KeySet.h"
#include "Parallel.h"
#include "SortKeys.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace lists {
namespace {

// Appends the lines of walked whose presence in the other list equals
// keepFound, in the walked list's order; the ranges are walked in parallel.
void pass(const LineList& walked, const SortKeys& walkedKeys, const KeySet& other, bool keepFound,
          std::vector<std::string>& result) {
    std::vector<std::vector<std::string>> parts(rangeCount(walkedKeys.size()));
    forEachRange(walkedKeys.size(), [&](size_t range, size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            if (other.contains(walkedKeys[i], walkedKeys.hash(i)) == keepFound)
                parts[range].push_back(walked.lines()[i]);
    });
    for (auto& part : parts)
        std::move(part.begin(), part.end(), std::back_inserter(result));
}

// The lines the action keeps, from the two lists and their keys.
LineList select(CompareAction action, const LineList& list1, const SortKeys& keys1,
                const LineList& list2, const SortKeys& keys2) {
    std::vector<std::string> result;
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
    return LineList::fromAddedLines(std::move(result));
}

} // namespace

std::optional<LineList> compareLists(int actionIndex, const LineList& list1, const LineList& list2,
                                     const platform::Collator& collator) {
    if (actionIndex < 0 || actionIndex > 3)
        return std::nullopt;
    const auto action = static_cast<CompareAction>(actionIndex);

    // Equality forms cost a fraction of sort keys; they serve when every line
    // of both lists has one, since a form and a key cannot be compared.
    std::optional<SortKeys> keys1(std::in_place, list1.lines(), collator, SortKeys::Kind::Equality);
    std::optional<SortKeys> keys2;
    if (keys1->complete())
        keys2.emplace(list2.lines(), collator, SortKeys::Kind::Equality);
    if (!keys1->complete() || !keys2->complete()) {
        keys1.emplace(list1.lines(), collator);
        keys2.emplace(list2.lines(), collator);
    }
    return select(action, list1, *keys1, list2, *keys2);
}

} // namespace lists
