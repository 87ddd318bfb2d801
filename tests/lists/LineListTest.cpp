/*
 * Tests lists::LineList, a list of lines held as CR LF text. fromText splits a text into lines,
 * lines, Count and Strings read them, Text gives the text back, and Add appends a line. A table of
 * texts checks the split and the exact round trip, and single tests check reads out of range, long
 * lines and where Add puts breaks.
 */
#include "lists/LineList.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using lists::LineList;

namespace {

struct TextCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    // gtest prints a parameter through PrintTo, so only the row name shows in failure output and
    // not the whole text.
    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class LineListText : public testing::TestWithParam<TextCase> {};

// Count is compared as an int against the size of the expected lines, and Text must return the
// input unchanged.
TEST_P(LineListText, SplitsAtCrLfAndDropsTheEmptyPieceAfterAFinalBreak) {
    const auto& c = GetParam();
    const LineList list = LineList::fromText(c.text);
    EXPECT_EQ(list.lines(), c.lines);
    EXPECT_EQ(list.Count(), static_cast<int>(c.lines.size()));
    EXPECT_EQ(list.Text(), c.text) << "the text must come back byte for byte";
}

// "a\r\n\r\n" gives {"a", ""} because the final break ends the empty line and the piece after it
// is no line. "\r\n" alone is one empty line, and "" is no line at all.
INSTANTIATE_TEST_SUITE_P(Cases, LineListText,
                         testing::Values(TextCase{"empty", "", {}},
                                         TextCase{"oneLineNoBreak", "a", {"a"}},
                                         TextCase{"oneLineWithBreak", "a\r\n", {"a"}},
                                         TextCase{"trailingEmptyLine", "a\r\n\r\n", {"a", ""}},
                                         TextCase{"onlyABreak", "\r\n", {""}},
                                         TextCase{"twoLinesNoFinalBreak", "a\r\nb", {"a", "b"}},
                                         TextCase{"spacesKept", " a \r\n\t\r\n", {" a ", "\t"}}),
                         testing_support::rowName);

TEST(LineList, StringsOutsideTheListIsEmpty) {
    const LineList list = LineList::fromText("a\r\nb\r\n");
    EXPECT_EQ(list.Strings(1), "b");
    // Index 2 is one past the last line. Like 100 and -1, it gives "" rather than a failure, and
    // no phantom empty line is made after the final break.
    EXPECT_EQ(list.Strings(2), "");
    EXPECT_EQ(list.Strings(100), "");
    EXPECT_EQ(list.Strings(-1), "");
}

TEST(LineList, LongLinesAreNotCut) {
    const std::string line(5000, 'x');
    const LineList list = LineList::fromText(line + "\r\n");
    EXPECT_EQ(list.Strings(0).size(), 5000u);
}

TEST(LineList, AddFollowsTheTextAreaRule) {
    LineList list;
    // Add returns the index of the line it made, so the first line gets 0 and the next gets 1.
    EXPECT_EQ(list.Add("x"), 0);
    EXPECT_EQ(list.Add("y"), 1);
    EXPECT_EQ(list.Text(), "x\r\ny\r\n");

    // On a list ending with a break, Add writes the line and then a break, so one empty line gives
    // "\r\n" and counts as one line.
    list.Clear();
    list.Add("");
    EXPECT_EQ(list.Text(), "\r\n");
    EXPECT_EQ(list.Count(), 1);

    // When the last line has no break, Add puts the break before the new line and none after it:
    // "a" plus "z" gives "a\r\nz", not "a\r\nz\r\n".
    LineList typed = LineList::fromText("a"); // last line not ended, as after typing
    typed.Add("z");
    EXPECT_EQ(typed.Text(), "a\r\nz");
    EXPECT_EQ(typed.Count(), 2);
}

} // namespace
