#include "platform/TextArea.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

using lists::LineList;

namespace {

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

TEST(TextArea, TypedTextIsReadAsTheUserLeftIt) {
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("uno\ndos\n\ntres"));
    const LineList lines = platform::readLines(edit);
    EXPECT_EQ(lines.lines(), (std::vector<std::string>{"uno", "dos", "", "tres"}));
    EXPECT_FALSE(lines.finalBreak());
}

} // namespace
