/*
 * Tests the splitting, joining and counting of lines. splitLines cuts text into views of lines at
 * a separator and reports whether the text ended with one, and joinLines writes each line followed
 * by LF. countLines and LineCounter count lines without building them, and both are checked
 * against splitLines on random byte strings. A Progress pointer may be passed to splitting and
 * joining and must not change their results.
 */
#include "lists/ListText.h"
#include "lists/ListFile.h"
#include "platform/Progress.h"
#include "support/Lines.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::strings;

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    bool finalBreak;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitLines : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, CutsAtLfAndTheEmptyPieceAfterAFinalBreakIsNoLine) {
    const auto& c = GetParam();
    const lists::SplitText split = lists::splitLines(c.text);
    EXPECT_EQ(strings(split.lines), c.lines);
    EXPECT_EQ(split.finalBreak, c.finalBreak);
    // Only a text with a final break comes back whole, because joinLines puts an LF after every
    // line: "a" would come back as "a\n".
    if (c.finalBreak) {
        EXPECT_EQ(lists::joinLines(split.lines), c.text) << "joining gives the text back";
    }
    // The same lines when a progress is looked at on the way.
    platform::Progress progress;
    // The separator is passed explicitly because it comes before the progress argument.
    const lists::SplitText looked = lists::splitLines(c.text, '\n', &progress);
    EXPECT_EQ(strings(looked.lines), c.lines);
    EXPECT_EQ(looked.finalBreak, c.finalBreak);
    EXPECT_EQ(lists::joinLines(looked.lines, &progress), lists::joinLines(looked.lines));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitLines,
    testing::Values(SplitCase{"empty", "", {}, false},
                    SplitCase{"oneLineNoBreak", "a", {"a"}, false},
                    SplitCase{"oneLineWithBreak", "a\n", {"a"}, true},
                    SplitCase{"trailingEmptyLine", "a\n\n", {"a", ""}, true},
                    SplitCase{"onlyABreak", "\n", {""}, true},
                    SplitCase{"twoLinesNoFinalBreak", "a\nb", {"a", "b"}, false},
                    SplitCase{"carriageReturnIsText", "a\r\nb\r", {"a\r", "b\r"}, false},
                    SplitCase{
                        "spacesAndBytesKept", " a \n\t\n\xFF\n", {" a ", "\t", "\xFF"}, true}),
    testing_support::rowName);

TEST(JoinLines, EveryLineIsFollowedByLf) {
    // The length 2 keeps the NUL that starts the third line, which must pass through joinLines
    // like any other byte.
    const std::string_view lines[] = {"x", "", std::string_view("\0y", 2)};
    EXPECT_EQ(lists::joinLines(lines), std::string("x\n\n\0y\n", 6));
    EXPECT_EQ(lists::joinLines({}), "");
}

} // namespace

namespace {

// The quick count against the lines the tools read, breaks of every kind
// falling anywhere in a word.
TEST(CountLines, CountsTheLinesTheToolsRead) {
    // A fixed seed makes every random round repeat exactly from one run to the next.
    std::mt19937 random(5);
    const std::string alphabet = "ab\r\n\xC3\xA1 ";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 40, ' ');
        for (char& c : bytes)
            c = alphabet[random() % alphabet.size()];
        const lists::ListDocument file =
            lists::parseListBytes(bytes, "f", platform::Encoding::Utf8);
        // On raw bytes, countLines must count CR, LF and CR LF as breaks, the way parsing as UTF-8
        // turns them into lines. On parsed text, only LF is left to count.
        ASSERT_EQ(lists::countLines(bytes), lists::splitLines(file.text).lines.size())
            << testing::PrintToString(bytes);
        ASSERT_EQ(lists::countLines(file.text), lists::splitLines(file.text).lines.size());
    }
    EXPECT_EQ(lists::countLines(""), 0u);
    // The CR LF pair ends one line and is not counted twice.
    EXPECT_EQ(lists::countLines("\r\n"), 1u);
}

// Long texts (many steps of sixteen bytes, lanes summed more than once) cut
// into pieces anywhere, a CR LF split between two of them too: the lines the
// tools read, LF-ended or NUL-ended.
TEST(LineCounter, CountsPiecesAsTheToolsReadTheWhole) {
    std::mt19937 random(11);
    // With the NUL separator, CR and LF are text and the expected count comes from splitting the
    // raw bytes at NUL. With LF, it comes from the parsed text, so CR LF and a lone CR count as
    // well.
    for (const char separator : {'\n', '\0'}) {
        const std::string alphabet = separator == '\n' ? "ab\r\n" : std::string("ab\r\n\0", 5);
        for (int round = 0; round < 200; ++round) {
            std::string bytes(random() % 9000, ' ');
            for (char& c : bytes)
                c = alphabet[random() % alphabet.size()];
            const size_t want =
                separator == '\0'
                    ? lists::splitLines(bytes, '\0').lines.size()
                    : lists::splitLines(
                          lists::parseListBytes(bytes, "f", platform::Encoding::Utf8).text)
                          .lines.size();
            lists::LineCounter whole(separator);
            whole.feed(bytes);
            ASSERT_EQ(whole.lines(), want) << round;
            lists::LineCounter pieces(separator);
            for (size_t at = 0; at < bytes.size();) {
                // A size of zero feeds an empty piece, and the loop draws again, so empty feeds
                // must leave the count unchanged.
                const size_t size = std::min<size_t>(bytes.size() - at, random() % 40);
                pieces.feed(std::string_view(bytes).substr(at, size));
                at += size;
            }
            ASSERT_EQ(pieces.lines(), want) << round;
        }
    }
}

} // namespace
