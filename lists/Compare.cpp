#include "Compare.h"

#include "KeySet.h"
#include "SortKeys.h"


namespace lists {
namespace {

// Appends the lines of walked whose presence in the other list equals keepFound.
void pass(const LineList& walked, const SortKeys& walkedKeys, const KeySet& other, bool keepFound,
          std::vector<std::string>& result) {
    for (size_t i = 0; i < walkedKeys.size(); ++i)
        if (other.contains(walkedKeys[i]) == keepFound)
            result.push_back(walked.lines()[i]);
}

} // namespace

std::optional<LineList> compareLists(int actionIndex, const LineList& list1, const LineList& list2,
                                     const platform::Collator& collator) {
    if (actionIndex < 0 || actionIndex > 3)
        return std::nullopt;
    const auto action = static_cast<CompareAction>(actionIndex);

    const SortKeys keys1(list1.lines(), collator);
    const SortKeys keys2(list2.lines(), collator);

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

} // namespace lists
