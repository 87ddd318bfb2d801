#pragma once
// The comparison tool: which lines of two lists an action keeps: one of the
// window's four, or the union of both lists.

#include "ListText.h"

#include <string_view>
#include <vector>

namespace platform {
class Collator;
class Progress;
} // namespace platform

namespace lists {

enum class CompareAction {
    OnlyInFirst,  // lines of list 1 not in list 2
    OnlyInSecond, // lines of list 2 not in list 1
    InBoth,       // lines of list 1 also in list 2
    InOnlyOne,    // lines of list 1 not in list 2, then lines of list 2 not in list 1
    Union,        // lines of list 1, then lines of list 2, the first of each set of equal lines
};

// The lines the action keeps, as views into the two lists, in the walked list's
// order and letter case, duplicates kept (the union keeps the first of equal
// lines). A line is in a list when the collator finds an equal line there.
// Progress, when given, counts the lines' keys and look-ups; a cancel throws
// platform::Cancelled.
std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           platform::Progress* progress = nullptr);

} // namespace lists
