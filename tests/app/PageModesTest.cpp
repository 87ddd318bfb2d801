// What an item of a page's "Accion" group means to the logic.

#include "app/ComparePage.h"
#include "app/SortPage.h"

#include <gtest/gtest.h>

namespace {

using lists::CompareAction;
using lists::SortOrder;

// Items 0 to 3 name the four actions in the group's order. -1 (no item selected) and 4 (past the
// last item) name none.
TEST(PageModes, EachCompareItemNamesItsActionAndNoItemNamesNone) {
    const std::pair<int, std::optional<CompareAction>> rows[] = {
        {-1, std::nullopt},
        {0, CompareAction::OnlyInFirst},
        {1, CompareAction::OnlyInSecond},
        {2, CompareAction::InBoth},
        {3, CompareAction::InOnlyOne},
        {4, std::nullopt},
    };
    for (const auto& [index, action] : rows)
        EXPECT_EQ(app::compareActionOf(index), action) << "item " << index;
}

// Only item 0 gives the plain text order. -1 and any other index, such as 2, fall back to the
// reversed order.
TEST(PageModes, OnlyTheFirstSortItemIsThePlainSort) {
    const std::pair<int, SortOrder> rows[] = {
        {0, SortOrder::Text},
        {1, SortOrder::ReversedText},
        {-1, SortOrder::ReversedText}, // no item selected
        {2, SortOrder::ReversedText},
    };
    for (const auto& [index, order] : rows)
        EXPECT_EQ(app::sortOrderOf(index), order) << "item " << index;
}

} // namespace
