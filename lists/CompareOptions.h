#pragma once
// The comparison with the choices a user may add, all off by default (the
// plain comparison): spaces at a line's ends ignored, blank lines ignored, and
// the union of the two lists.

#include "Compare.h"

namespace lists {

struct CompareOptions {
    bool trimSpaces = false;       // "a " equals " a"; the lines keep their spaces
    bool ignoreBlankLines = false; // blank lines are in no list
};

// compareLists under the options.
std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           const CompareOptions& options,
                                           platform::Progress* progress = nullptr);

// The lines of list 1 and then of list 2, the first of each set of equal lines.
std::vector<std::string_view> unionOfLists(Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           const CompareOptions& options = {},
                                           platform::Progress* progress = nullptr);

} // namespace lists
