#include "lists/Affix.h"

#include <gtest/gtest.h>

using lists::LineList;
using Lines = std::vector<std::string>;

namespace {

struct AffixCase {
    const char* name;
    std::string prefix;
    std::string suffix;
    std::string inputText; // as a text area holds it, CR LF between lines
    Lines expected;
};
// Rows show by name in test output.
void PrintTo(const AffixCase& c, std::ostream* os) {
    *os << c.name;
}

class AddAffixes : public testing::TestWithParam<AffixCase> {};

TEST_P(AddAffixes, JoinsPrefixLineAndSuffixForEveryLine) {
    const auto& c = GetParam();
    const LineList result = lists::addAffixes(c.prefix, c.suffix, LineList::fromText(c.inputText));
    EXPECT_EQ(result.lines(), c.expected);
    EXPECT_EQ(result, LineList::fromAddedLines(c.expected)) << "each line is followed by CR LF";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddAffixes,
    testing::Values(
        AffixCase{"emptyInput", "A-", "-Z", "", {}},
        AffixCase{"emptyAffixesCopyTheLines", "", "", "b\r\n\r\na \r\n", {"b", "", "a "}},
        AffixCase{"blankLineGetsBoth", "A-", "-Z", "casa\r\n\r\n", {"A-casa-Z", "A--Z"}},
        AffixCase{"spacesKeptEverywhere", " [", "] ", "casa \r\n \r\n", {" [casa ] ", " [ ] "}},
        AffixCase{"duplicatesInInputOrder", "<", ">", "b\r\na\r\nb\r\n", {"<b>", "<a>", "<b>"}},
        AffixCase{"lastLineWithoutBreak", "<", ">", "a\r\nb", {"<a>", "<b>"}},
        AffixCase{"emptyTextAfterTheLastBreakIsNoLine", "<", ">", "a\r\n", {"<a>"}},
        AffixCase{"onlyPrefix", "pre", "", "x\r\ny", {"prex", "prey"}},
        AffixCase{"onlySuffix", "", ".txt", "x\r\ny", {"x.txt", "y.txt"}},
        AffixCase{
            "bytesPassThrough", "ñ", "\xff", "canción\r\n\xc3", {"ñcanción\xff", "ñ\xc3\xff"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddAffixesLong, LongLinesTakePartWhole) {
    const std::string line(5000, 'x');
    const LineList result = lists::addAffixes("A-", "-Z", LineList({line}, false));
    ASSERT_EQ(result.Count(), 1);
    EXPECT_EQ(result.Strings(0), "A-" + line + "-Z");
}

} // namespace
