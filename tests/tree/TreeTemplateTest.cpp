/*
 * Tests the naming rules of a tree template. effectiveAffixes works out each level's prefix and
 * suffix from its own affixes and the two inherit boxes, and levelName wraps a name in them.
 * cleanName trims a list line or rejects it, and directoryPath joins a parent path and a level
 * name. Parameterized tables cover all four box settings and the trimming cases, with rowName
 * naming each row.
 */
#include "tree/TreeTemplate.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using tree::Affixes;
using tree::initialTemplate;

namespace {

struct BoxesCase {
    const char* name;
    bool inherit2;
    bool inherit3;
    Affixes level2;
    Affixes level3;
    std::string level2Name; // of item1
    std::string level3Name; // of subitem1
};
void PrintTo(const BoxesCase& c, std::ostream* os) {
    *os << c.name;
}

class EffectiveAffixesByBoxes : public testing::TestWithParam<BoxesCase> {};

TEST_P(EffectiveAffixesByBoxes, NestTheUpperLevelsOutsideTheLowerOnes) {
    const auto& c = GetParam();
    auto t = initialTemplate();
    t.inherit2 = c.inherit2;
    t.inherit3 = c.inherit3;
    const auto a = tree::effectiveAffixes(t);
    // Level 1 has no level above it, so its affixes never depend on the boxes.
    EXPECT_EQ(a.level1, (Affixes{"pre1", "post1"}));
    EXPECT_EQ(a.level2, c.level2);
    EXPECT_EQ(a.level3, c.level3);
    EXPECT_EQ(tree::levelName(a.level1, t.baseName), "pre1basepost1");
    EXPECT_EQ(tree::levelName(a.level2, "item1"), c.level2Name);
    EXPECT_EQ(tree::levelName(a.level3, "subitem1"), c.level3Name);
}

// inherit2 wraps level 2 in level 1's affixes, and inherit3 wraps level 3 in level 2's effective
// ones. So with only inherit3 set, level 3 gets pre2pre3 without pre1, and with both set it gets
// all three. The outer prefix always comes first and the outer suffix last.
INSTANTIATE_TEST_SUITE_P(FourCombinations, EffectiveAffixesByBoxes,
                         testing::Values(BoxesCase{"noneChecked",
                                                   false,
                                                   false,
                                                   {"pre2", "post2"},
                                                   {"pre3", "post3"},
                                                   "pre2item1post2",
                                                   "pre3subitem1post3"},
                                         BoxesCase{"onlyCheckBox3",
                                                   true,
                                                   false,
                                                   {"pre1pre2", "post2post1"},
                                                   {"pre3", "post3"},
                                                   "pre1pre2item1post2post1",
                                                   "pre3subitem1post3"},
                                         BoxesCase{"onlyCheckBox4",
                                                   false,
                                                   true,
                                                   {"pre2", "post2"},
                                                   {"pre2pre3", "post3post2"},
                                                   "pre2item1post2",
                                                   "pre2pre3subitem1post3post2"},
                                         BoxesCase{"bothChecked",
                                                   true,
                                                   true,
                                                   {"pre1pre2", "post2post1"},
                                                   {"pre1pre2pre3", "post3post2post1"},
                                                   "pre1pre2item1post2post1",
                                                   "pre1pre2pre3subitem1post3post2post1"}),
                         testing_support::rowName);

// A default-built template has empty affixes, so even with both boxes on, every name comes out
// unchanged.
TEST(EffectiveAffixes, EmptyAffixesLeaveTheNamesAlone) {
    tree::TreeTemplate t;
    t.baseName = "base";
    t.inherit2 = t.inherit3 = true;
    const auto a = tree::effectiveAffixes(t);
    EXPECT_EQ(tree::levelName(a.level1, "base"), "base");
    EXPECT_EQ(tree::levelName(a.level2, "item1"), "item1");
    EXPECT_EQ(tree::levelName(a.level3, "subitem1"), "subitem1");
}

TEST(EffectiveAffixes, AreNeverTrimmed) {
    auto t = initialTemplate();
    t.prefix2 = "pre2 ";
    t.suffix2 = "\tpost2";
    const auto a = tree::effectiveAffixes(t);
    EXPECT_EQ(tree::levelName(a.level2, "item1"), "pre2 item1\tpost2");
}

struct CleanCase {
    const char* name;
    std::string line;
    std::optional<std::string> cleaned;
};
void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

class NameCleaning : public testing::TestWithParam<CleanCase> {};

// Bytes 0 to 32 are trimmed from both ends only. 0x7f, bytes above 0x7f and inner spaces stay, and
// a line with nothing left gives nullopt rather than an empty name.
TEST_P(NameCleaning, TrimsBytesUpTo32AtBothEndsOnly) {
    EXPECT_EQ(tree::cleanName(GetParam().line), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NameCleaning,
    testing::Values(CleanCase{"plain", "item1", "item1"},
                    CleanCase{"leadingSpacesTrailingTab", "  item5\t", "item5"},
                    CleanCase{"controlBytes", "\x01\x1f item\x7f \x0b", "item\x7f"},
                    CleanCase{"innerSpacesKept", " a  b ", "a  b"},
                    CleanCase{"caseAndSlashesKept", "A/b\\C", "A/b\\C"},
                    CleanCase{"noBreakSpaceKept", "\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"},
                    CleanCase{"highBytesKept", " \xa0\xff ", "\xa0\xff"},
                    CleanCase{"empty", "", std::nullopt},
                    CleanCase{"spacesAndTabs", " \t \t", std::nullopt},
                    CleanCase{"onlyControlBytes", std::string("\x00\x1f\x20", 3), std::nullopt},
                    CleanCase{"onlyNoBreakSpace", "\xc2\xa0", "\xc2\xa0"}),
    testing_support::rowName);

// "/" is always added between parent and name, even after the root or before an empty name, and a
// slash inside the name is left as it is.
TEST(DirectoryPath, AlwaysAddsTheSeparator) {
    EXPECT_EQ(tree::directoryPath("/datos", "pre1basepost1"), "/datos/pre1basepost1");
    EXPECT_EQ(tree::directoryPath("/", "pre1basepost1"), "//pre1basepost1")
        << "root of the file system";
    EXPECT_EQ(tree::directoryPath("/datos", ""), "/datos/") << "empty level name";
    EXPECT_EQ(tree::directoryPath(tree::directoryPath("/datos", ""), "pre2item1post2"),
              "/datos//pre2item1post2");
    EXPECT_EQ(tree::directoryPath("/datos/pre1basepost1", "pre2a/bpost2"),
              "/datos/pre1basepost1/pre2a/bpost2")
        << "a name holding the separator is not split";
}

TEST(LevelName, BaseNameIsTakenUnchanged) {
    const auto a = tree::effectiveAffixes(initialTemplate());
    // levelName does no trimming, so the base name keeps its spaces; empty affixes around an empty
    // name give an empty name.
    EXPECT_EQ(tree::levelName(a.level1, " base "), "pre1 base post1");
    EXPECT_EQ(tree::levelName({"", ""}, ""), "");
}

} // namespace
