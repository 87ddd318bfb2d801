/*
 * Checks addAffixes, which takes the lines split from a list area's text and returns each one as
 * prefix, line and suffix followed by LF. The parameterised rows cover empty input, blank and
 * spaced lines, duplicates, a missing final break and bytes that are not UTF-8. A separate test
 * joins a 5000-byte line whole.
 */
#include "lists/Affix.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

namespace {

struct AffixCase {
    const char* name;
    std::string prefix;
    std::string suffix;
    std::string inputText; // as a list area holds it
    Lines expected;
};
// Rows show by name in test output.
void PrintTo(const AffixCase& c, std::ostream* os) {
    *os << c.name;
}

class AddAffixes : public testing::TestWithParam<AffixCase> {};

TEST_P(AddAffixes, JoinsPrefixLineAndSuffixForEveryLine) {
    const auto& c = GetParam();
    const std::string result =
        lists::addAffixes(c.prefix, c.suffix, lists::splitLines(c.inputText).lines);
    // Each expected line gets an LF after it, so an empty list expects an empty string, not a
    // single break.
    std::string expected;
    for (const auto& line : c.expected)
        expected += line + "\n";
    EXPECT_EQ(result, expected) << "each line is followed by LF";
}

// The rows show that lines are neither trimmed, deduplicated nor checked as UTF-8, and that text
// after the last break counts as a line only when it is non-empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddAffixes,
    testing::Values(
        AffixCase{"emptyInput", "A-", "-Z", "", {}},
        AffixCase{"emptyAffixesCopyTheLines", "", "", "b\n\na \n", {"b", "", "a "}},
        AffixCase{"blankLineGetsBoth", "A-", "-Z", "casa\n\n", {"A-casa-Z", "A--Z"}},
        AffixCase{"spacesKeptEverywhere", " [", "] ", "casa \n \n", {" [casa ] ", " [ ] "}},
        AffixCase{"duplicatesInInputOrder", "<", ">", "b\na\nb\n", {"<b>", "<a>", "<b>"}},
        AffixCase{"lastLineWithoutBreak", "<", ">", "a\nb", {"<a>", "<b>"}},
        AffixCase{"emptyTextAfterTheLastBreakIsNoLine", "<", ">", "a\n", {"<a>"}},
        AffixCase{"onlyPrefix", "pre", "", "x\ny", {"prex", "prey"}},
        AffixCase{"onlySuffix", "", ".txt", "x\ny", {"x.txt", "y.txt"}},
        AffixCase{"bytesPassThrough", "ñ", "\xff", "canción\n\xc3", {"ñcanción\xff", "ñ\xc3\xff"}}),
    testing_support::rowName);

TEST(AddAffixesLong, LongLinesTakePartWhole) {
    const std::string line(5000, 'x');
    const std::string_view input[] = {line};
    // One 5000-byte line comes back with its affixes and a single LF, uncut.
    EXPECT_EQ(lists::addAffixes("A-", "-Z", input), "A-" + line + "-Z\n");
}

} // namespace
