#pragma once
// The comparison tool: which lines of two lists one of four actions keeps.

#include "LineList.h"

#include <optional>

namespace platform {
class Collator;
}

namespace lists {

enum class CompareAction {
    OnlyInFirst = 0,  // lines of list 1 not in list 2
    OnlyInSecond = 1, // lines of list 2 not in list 1
    InBoth = 2,       // lines of list 1 also in list 2
    InOnlyOne = 3,    // lines of list 1 not in list 2, then lines of list 2 not in list 1
};

// The result lines of the action with this index, in the walked list's order and
// letter case, duplicates kept; nothing for an index that names no action.
// A line is in a list when the collator finds an equal line there.
std::optional<LineList> compareLists(int actionIndex, const LineList& list1, const LineList& list2,
                                     const platform::Collator& collator);

} // namespace lists
