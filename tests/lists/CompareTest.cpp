/*
 * Tests compareLists' four actions, with lines matched by a Spanish collator. Case is ignored,
 * while accents, trailing spaces, punctuation, prefixes and blank lines count. Duplicates stay,
 * and results keep the walked list's order and spelling; for InOnlyOne that is the first list's
 * lines, then the second's. A property test holds the hashed look-up to a plain scan that calls
 * Collator::equal for every pair, over one word pool where every line has an equality form and one
 * where only some do. A 60000-line test checks the result at a size meant to split the keys across
 * threads.
 */
#include "lists/Compare.h"
#include "lists/ListText.h"
#include "platform/Collator.h"
#include "support/Lines.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using lists::CompareAction;
using testing_support::strings;
using testing_support::views;

namespace {

// One collator, built on first use and kept for the rest of the run, serves every test here.
const platform::Collator& spanish() {
    static const platform::Collator collator("es_ES");
    return collator;
}

// This order fixes what an action index means throughout the file: 0 OnlyInFirst, 1 OnlyInSecond,
// 2 InBoth, 3 InOnlyOne. It matches the action0 to action3 fields and scanned's branches.
constexpr CompareAction actions[] = {CompareAction::OnlyInFirst, CompareAction::OnlyInSecond,
                                     CompareAction::InBoth, CompareAction::InOnlyOne};

// The lists are passed as views of the caller's strings, and the result is turned back into
// strings before the views go away.
std::vector<std::string> compared(int action, const std::vector<std::string>& list1,
                                  const std::vector<std::string>& list2) {
    return strings(lists::compareLists(actions[action], views(list1), views(list2), spanish()));
}

struct CompareCase {
    const char* name;
    std::vector<std::string> list1, list2;
    std::vector<std::string> action0, action1, action2, action3;
    friend void PrintTo(const CompareCase& c, std::ostream* os) { *os << c.name; }
};

class CompareActions : public testing::TestWithParam<CompareCase> {};

TEST_P(CompareActions, KeepTheWalkedListsLinesInItsOrder) {
    const auto& c = GetParam();
    const std::vector<std::string>* expected[] = {&c.action0, &c.action1, &c.action2, &c.action3};
    // Each row lists all four expected results, so one row checks every action on the same pair of
    // lists.
    for (int action = 0; action < 4; ++action) {
        EXPECT_EQ(compared(action, c.list1, c.list2), *expected[action]) << "action " << action;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareActions,
    testing::Values(
        CompareCase{"bothEmpty", {}, {}, {}, {}, {}, {}},
        CompareCase{"firstEmpty", {}, {"x", "", "x"}, {}, {"x", "", "x"}, {}, {"x", "", "x"}},
        CompareCase{"secondEmpty", {"x", "y"}, {}, {"x", "y"}, {}, {}, {"x", "y"}},
        CompareCase{"duplicatesInTheWalkedListStay",
                    {"a", "a", "b"},
                    {"b"},
                    {"a", "a"},
                    {},
                    {"b"},
                    {"a", "a"}},
        CompareCase{"duplicatesFoundStay", {"b", "b"}, {"b"}, {}, {}, {"b", "b"}, {}},
        CompareCase{"caseIgnoredWalkedCaseKept", {"Casa"}, {"casa"}, {}, {}, {"Casa"}, {}},
        CompareCase{
            "accentsCount", {"árbol"}, {"arbol"}, {"árbol"}, {"arbol"}, {}, {"árbol", "arbol"}},
        CompareCase{
            "trailingSpaceCounts", {"abc "}, {"abc"}, {"abc "}, {"abc"}, {}, {"abc ", "abc"}},
        CompareCase{"prefixIsNotFound", {"abc"}, {"abcd"}, {"abc"}, {"abcd"}, {}, {"abc", "abcd"}},
        CompareCase{"blankLineIsALine", {"a", "", "b"}, {"a", "b"}, {""}, {}, {"a", "b"}, {""}},
        CompareCase{"blankLineFound", {"a", "", "b"}, {"a", "", "b"}, {}, {}, {"a", "", "b"}, {}},
        CompareCase{"orderOfFirstThenSecond",
                    {"z", "m", "a"},
                    {"q", "m", "b"},
                    {"z", "a"},
                    {"q", "b"},
                    {"m"},
                    {"z", "a", "q", "b"}}),
    testing_support::rowName);

TEST(Compare, TheFinalBreakAddsNoLineAndResultLinesEachEndWithABreak) {
    // "x\ny" gives two lines and "x\n" gives one, since the final break adds no line. So no line
    // is only in the second list.
    const auto list1 = lists::splitLines("x\ny"), list2 = lists::splitLines("x\n");
    const auto result =
        lists::compareLists(CompareAction::OnlyInSecond, list1.lines, list2.lines, spanish());
    EXPECT_TRUE(result.empty());
    // Against an empty list, InOnlyOne returns the whole first list, and joinLines ends every line
    // with a break. The result is "x\ny\n" although the input had no final break.
    EXPECT_EQ(lists::joinLines(lists::compareLists(CompareAction::InOnlyOne, list1.lines,
                                                   lists::splitLines("").lines, spanish())),
              "x\ny\n");
}

// Thai's rules would make spaces and punctuation weigh nothing; they count, as
// in every locale, and the answer must not depend on whether some other line of
// the lists is simple Latin text.
TEST(Compare, PunctuationAndSpacesCountUnderThaiWhateverTheOtherLines) {
    // "e-mail" matches "E-MAIL" and "nueva york" matches "Nueva York" by case alone. "O'Brien"
    // against "obrien" differs by an apostrophe, "1.5" against "15" by a point, and "nueva york"
    // against "nuevayork" by a space.
    const platform::Collator thai("th_TH");
    const std::vector<std::string> list1 = {"e-mail", "O'Brien", "nueva york", "1.5"};
    const std::vector<std::string> list2 = {"EMAIL", "obrien", "Nueva York",
                                            "15",    "E-MAIL", "nuevayork"};
    // The second pass adds one line in another script to the second list, and the expected result
    // stays the same.
    for (const std::string extra : {"", "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA"}) {
        std::vector<std::string> other = list2;
        if (!extra.empty())
            other.push_back(extra);
        EXPECT_EQ(
            strings(lists::compareLists(CompareAction::InBoth, views(list1), views(other), thai)),
            (std::vector<std::string>{"e-mail", "nueva york"}))
            << (extra.empty() ? "Latin lines only" : "a Thai line too");
    }
}

// A line beyond the cheap keys costs only itself a sort key: the other lines
// keep their forms, and lines of the two kinds still find each other.
TEST(Compare, LinesWithAndWithoutFormsFindEachOther) {
    // Walked from either side, InBoth keeps three of the five lines, in the walked list's order
    // and spelling. The two lines of mixed with no match are exactly what OnlyInFirst returns.
    const std::vector<std::string> mixed = {"casa", "\xE6\x97\xA5 x",
                                            "stra\xC3\x9F"
                                            "e",
                                            "cafe\xCC\x81", "\xE2\x80\x9Cx\xE2\x80\x9D"};
    const std::vector<std::string> simple = {"CASA", "perro", "STRASSE", "Café",
                                             "\xE2\x80\x9CX\xE2\x80\x9D"};
    EXPECT_EQ(
        strings(lists::compareLists(CompareAction::InBoth, views(mixed), views(simple), spanish())),
        (std::vector<std::string>{"casa", "cafe\xCC\x81", "\xE2\x80\x9Cx\xE2\x80\x9D"}));
    EXPECT_EQ(
        strings(lists::compareLists(CompareAction::InBoth, views(simple), views(mixed), spanish())),
        (std::vector<std::string>{"CASA", "Café", "\xE2\x80\x9CX\xE2\x80\x9D"}));
    EXPECT_EQ(strings(lists::compareLists(CompareAction::OnlyInFirst, views(mixed), views(simple),
                                          spanish())),
              (std::vector<std::string>{"\xE6\x97\xA5 x", "stra\xC3\x9F"
                                                          "e"}));
}

// The hashed look-up must answer exactly as a scan for an equal line does.
using Strings = std::vector<std::string>;
// The reference answer is a quadratic scan that asks the collator about every pair, with no
// hashing and no keys.
Strings scanned(int action, const Strings& l1, const Strings& l2) {
    Strings out;
    // keepFound true keeps lines that have an equal in the other list (InBoth); false keeps those
    // that have none.
    auto pass = [&](const Strings& walked, const Strings& other, bool keepFound) {
        for (const std::string& line : walked) {
            const bool found = std::any_of(other.begin(), other.end(), [&](const std::string& o) {
                return spanish().equal(line, o);
            });
            if (found == keepFound)
                out.push_back(line);
        }
    };
    // Action 3 runs two passes, the first list and then the second, which gives InOnlyOne's order.
    if (action == 0 || action == 3)
        pass(l1, l2, false);
    if (action == 1)
        pass(l2, l1, false);
    if (action == 2)
        pass(l1, l2, true);
    if (action == 3)
        pass(l2, l1, false);
    return out;
}

struct WordPool {
    const char* name;
    bool allHaveForms; // whether every line has an equality form
    std::vector<std::string> words;
    friend void PrintTo(const WordPool& p, std::ostream* os) { *os << p.name; }
};

class CompareProperty : public testing::TestWithParam<WordPool> {};

TEST_P(CompareProperty, HashedLookUpEqualsTheScanOnRandomLists) {
    const auto& words = GetParam().words;
    // appendEqualityForm's result is added as a count of the words that have a form. The assert
    // makes sure each pool really drives the path its flag names.
    size_t withForm = 0;
    for (const auto& word : words) {
        std::string form;
        withForm += spanish().appendEqualityForm(word, form);
    }
    ASSERT_EQ(withForm == words.size(), GetParam().allHaveForms);
    // A fixed seed makes the 200 rounds repeatable. The pick range needs a non-empty pool, and
    // lists of 0 to 40 lines drawn with repeats bring duplicates and empty lists.
    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1), length(0, 40);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> a(length(random)), b(length(random));
        for (auto& line : a)
            line = words[pick(random)];
        for (auto& line : b)
            line = words[pick(random)];
        for (int action = 0; action < 4; ++action)
            ASSERT_EQ(compared(action, a, b), scanned(action, a, b))
                << "round " << round << ", action " << action;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Pools, CompareProperty,
    testing::Values(
        // Every line has an equality form: the cheap path decides.
        WordPool{"latinLetters", true,
                 {"casa", "Casa", "CASA", "árbol", "arbol", "ÁRBOL", "niño", "nino", "NIÑO", "", " ",
                  "casa ", "ñu", "Ñu", "pingüino", "PINGÜINO", "pinguino", "1ª planta", "1A PLANTA",
                  "1a planta", "\xC2\xA0" "casa", " casa", "x\ty", "\xC3\xB8re", "\xC3\x98RE", "ore",
                  "\xC4\x91\xC3\xB3", "\xC4\x90\xC3\x93", "do"}},
        // Lines without a form take sort keys beside the forms of the others.
        WordPool{"anyText", false,
                 {"casa", "Casa", "CASA", "árbol", "arbol", "ÁRBOL", "niño", "nino", "", " ", "casa ",
                  "a\xE1", "a\xC3\xA1", "cafe\xCC\x81", "café", "ñu", "Ñu", "pingüino", "pinguino",
                  "x\ty", "ß", "ss", "\xEF\xAC\x81n", "FIN", "a\x01" "b", "AB", "\xE6\x97\xA5",
                  "\xE2\x82\xAC 5", "\xE2\x80\x94", "-", "\xE2\x80\x9C" "a" "\xE2\x80\x9D", "\"a\""}}),
    testing_support::rowName);
// clang-format on

TEST(CompareProperty, LargeListsUseEveryCoreAndStillAgree) {
    // Enough lines to split the keys across threads.
    std::vector<std::string> a, b;
    // a holds the numbers 0 to 59999, with every third line in upper case. b holds only the even
    // numbers, 0 to 119998, all in lower case.
    for (int i = 0; i < 60000; ++i) {
        a.push_back((i % 3 ? "línea " : "LÍNEA ") + std::to_string(i));
        b.push_back("línea " + std::to_string(i * 2));
    }
    // InBoth keeps the lines of a with an even number, whatever their case: 30000 of them. Since
    // result[i] must be a[2i], the order of a survives the split work.
    const auto result = compared(2, a, b);
    ASSERT_EQ(result.size(), 30000u);
    for (size_t i = 0; i < result.size(); ++i)
        ASSERT_EQ(result[i], a[i * 2]);
}

} // namespace
