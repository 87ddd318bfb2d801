/*
 * Checks how buildPreview turns a tree template into a PreviewNode tree: one top node for the base
 * name, a child for each non-blank level-2 name and, under each of those, one node per non-blank
 * level-3 name. Each node's text is its name wrapped in the affixes its level ends up with, and
 * whole trees are compared through PreviewNode equality.
 */
#include "tree/Preview.h"

#include <gtest/gtest.h>

using lists::LineList;
using tree::initialTemplate;
using tree::PreviewNode;

namespace {

// Builds a node with no children, the shape every level-3 node takes.
PreviewNode leaf(std::string text) {
    return {std::move(text), {}};
}

TEST(Preview, InitialTemplateGivesSeventeenNodes) {
    const std::vector<PreviewNode> level3 = {leaf("pre3subitem1post3"), leaf("pre3subitem2post3"),
                                             leaf("pre3subitem3post3")};
    // One top node, four level-2 nodes and 4 × 3 level-3 nodes make the seventeen; with both boxes
    // off, each level wears only its own affixes.
    const PreviewNode expected{"pre1basepost1",
                               {{"pre2item1post2", level3},
                                {"pre2item2post2", level3},
                                {"pre2item3post2", level3},
                                {"pre2item4post2", level3}}};
    EXPECT_EQ(tree::buildPreview(initialTemplate()), expected);
}

TEST(Preview, BothBoxesCheckedNestAllAffixes) {
    auto t = initialTemplate();
    t.inherit2 = t.inherit3 = true;
    const PreviewNode top = tree::buildPreview(t);
    ASSERT_EQ(top.children.size(), 4u);
    EXPECT_EQ(top.children[3].text, "pre1pre2item4post2post1");
    ASSERT_EQ(top.children[3].children.size(), 3u);
    EXPECT_EQ(top.children[3].children[2].text, "pre1pre2pre3subitem3post3post2post1");
}

TEST(Preview, BlankLevel2NamesAreSkippedWithTheirSubtree) {
    auto t = initialTemplate();
    // Blank and whitespace-only lines are dropped, "  item5\t" is trimmed to item5, and the second
    // item1 is kept, leaving three children that all share the same two level-3 nodes.
    t.level2 = LineList::fromText("item1\r\n\r\n  \t\r\n  item5\t\r\nitem1\r\n");
    t.level3 = LineList::fromText("a\r\n \r\nb");
    const std::vector<PreviewNode> level3 = {leaf("pre3apost3"), leaf("pre3bpost3")};
    const PreviewNode expected{
        "pre1basepost1",
        {{"pre2item1post2", level3}, {"pre2item5post2", level3}, {"pre2item1post2", level3}}};
    EXPECT_EQ(tree::buildPreview(t), expected) << "repeated names appear as often as they occur";
}

TEST(Preview, TopNodeIsAlwaysThere) {
    struct Case {
        const char* name;
        LineList level2;
        LineList level3;
        std::vector<std::string> level2Texts;
    };
    // The top node comes from the base name alone, so it keeps its text even with no usable
    // level-2 names or no level-3 names; level-3 nodes only hang under level-2 ones, so "a" never
    // shows in the first two rows.
    const Case cases[] = {
        {"emptyLevel2List", LineList(), LineList::fromText("a\r\n"), {}},
        {"onlyBlankLevel2Names",
         LineList::fromText("\r\n \r\n\t\r\n"),
         LineList::fromText("a\r\n"),
         {}},
        {"emptyLevel3List",
         LineList::fromText("x\r\ny\r\n"),
         LineList(),
         {"pre2xpost2", "pre2ypost2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto t = initialTemplate();
        t.level2 = c.level2;
        t.level3 = c.level3;
        const PreviewNode top = tree::buildPreview(t);
        EXPECT_EQ(top.text, "pre1basepost1");
        std::vector<std::string> texts;
        for (const auto& child : top.children) {
            texts.push_back(child.text);
            EXPECT_TRUE(child.children.empty());
        }
        EXPECT_EQ(texts, c.level2Texts);
    }
}

TEST(Preview, EmptyBaseNameAndLevel1AffixesGiveAnEmptyTopNodeThatStillCarriesItsChildren) {
    auto t = initialTemplate();
    t.baseName.clear();
    t.prefix1.clear();
    t.suffix1.clear();
    const PreviewNode top = tree::buildPreview(t);
    EXPECT_EQ(top.text, "");
    EXPECT_EQ(top.children.size(), 4u);
}

} // namespace
