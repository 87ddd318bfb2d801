#pragma once
// The tree template as the tab starts with it, for the tree tests.

#include "tree/TreeTemplate.h"

namespace testing_support {

inline tree::TreeTemplate initialTemplate() {
    tree::TreeTemplate t;
    t.baseName = "base";
    t.prefix1 = "pre1";
    t.suffix1 = "post1";
    t.prefix2 = "pre2";
    t.suffix2 = "post2";
    t.prefix3 = "pre3";
    t.suffix3 = "post3";
    t.level2 = lists::LineList::fromAddedLines({"item1", "item2", "item3", "item4"});
    t.level3 = lists::LineList::fromAddedLines({"subitem1", "subitem2", "subitem3"});
    return t;
}

} // namespace testing_support
