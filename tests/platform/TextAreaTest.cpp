/*
 * Checks that a LineList written into a QPlainTextEdit by writeLines comes back equal from
 * readLines. The cases cover empty and one-line lists, final breaks, empty lines, bytes not valid
 * as UTF-8 and separators inside a line. A long random text is read back with either ending, and
 * plain typed text is split into lines.
 */
#include "platform/TextArea.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <random>

using lists::LineList;

namespace {

// One round-trip case. name is printed by PrintTo and becomes the test name through the generator
// at the end of the instantiation. list goes in and must come out equal.
struct AreaCase {
    const char* name;
    LineList list;
    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class TextAreaTrip : public testing::TestWithParam<AreaCase> {};

TEST_P(TextAreaTrip, LinesComeBackFromTheWidgetByteForByte) {
    QPlainTextEdit edit;
    platform::writeLines(edit, GetParam().list);
    EXPECT_EQ(platform::readLines(edit), GetParam().list);
}

// Line and paragraph separators and bytes that are not valid UTF-8 must stay inside their own
// line. They must not split it or be replaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextAreaTrip,
    testing::Values(AreaCase{"empty", LineList()}, AreaCase{"oneLine", LineList({"a"}, false)},
                    AreaCase{"oneLineWithBreak", LineList({"a"}, true)},
                    AreaCase{"oneEmptyLine", LineList({""}, true)},
                    AreaCase{"emptyLastLine", LineList({"a", ""}, true)},
                    AreaCase{"noBreakSpaceKept", LineList({"a\xC2\xA0"
                                                           "b"},
                                                          true)},
                    AreaCase{"invalidBytesKept",
                             LineList({"caf\xE9", "\xFF\xFE", "\xEF\xBB\xBFx"}, true)},
                    AreaCase{"separatorsInsideALineKept", LineList({"a\xE2\x80\xA9"
                                                                    "b",
                                                                    "c\xE2\x80\xA8"
                                                                    "d",
                                                                    "\t x "},
                                                                   false)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextArea, LargeTextsReadInParallelComeBackWhole) {
    // Enough text to be cut into ranges on every core, with empty lines and
    // lines of every length, so that cuts fall on and beside line breaks.
    std::mt19937 random(5);
    // The fixed seed 5 gives the same 50000 lines on every run. Lengths 0 to 30 make about one
    // line in 31 empty.
    std::uniform_int_distribution<int> length(0, 30);
    std::vector<std::string> lines;
    for (int i = 0; i < 50000; ++i)
        lines.push_back(
            std::string(static_cast<size_t>(length(random)), static_cast<char>('a' + i % 26)) +
            (i % 7 == 0 ? "\xC3\xB1\xE1" : ""));
    // The same lines with both endings: with finalBreak the text ends in a line break, and without
    // it the last line runs to the end.
    for (bool finalBreak : {true, false}) {
        QPlainTextEdit edit;
        const LineList list(lines, finalBreak);
        platform::writeLines(edit, list);
        EXPECT_EQ(platform::readLines(edit), list);
    }
    lines.back().clear(); // an empty last line before the final break
    QPlainTextEdit edit;
    platform::writeLines(edit, LineList(lines, true));
    EXPECT_EQ(platform::readLines(edit), LineList(lines, true));
}

TEST(TextArea, TypedTextIsReadAsTheUserLeftIt) {
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("uno\ndos\n\ntres"));
    const LineList lines = platform::readLines(edit);
    // The text has no trailing newline, so finalBreak is false. The empty third line is kept as ""
    // and does not end the list.
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"uno", "dos", "", "tres"}));
    EXPECT_FALSE(lines.finalBreak());
}

} // namespace
