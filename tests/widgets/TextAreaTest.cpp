/*
 * Checks that widgets::writeText followed by widgets::readText on a QPlainTextEdit returns exactly
 * the bytes written. The cases cover empty text, final breaks, an empty last line, a no-break
 * space, invalid bytes and separator characters inside a line. A second test reads text set
 * directly with setPlainText and expects the same characters with LF breaks.
 */
#include "widgets/TextArea.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

struct AreaCase {
    const char* name;
    std::string text;
    friend void PrintTo(const AreaCase& c, std::ostream* os) { *os << c.name; }
};

class TextAreaTrip : public testing::TestWithParam<AreaCase> {};

TEST_P(TextAreaTrip, TextComesBackFromTheWidgetByteForByte) {
    QPlainTextEdit edit;
    widgets::writeText(edit, GetParam().text);
    EXPECT_EQ(widgets::readText(edit), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAreaTrip,
    testing::Values(AreaCase{"empty", ""}, AreaCase{"oneLine", "a"},
                    AreaCase{"oneLineWithBreak", "a\n"}, AreaCase{"oneEmptyLine", "\n"},
                    AreaCase{"emptyLastLine", "a\n\n"},
                    AreaCase{"noBreakSpaceKept", "a\xC2\xA0"
                                                 "b\n"},
                    AreaCase{"invalidBytesKept", "caf\xE9\n\xFF\xFE\n\xEF\xBB\xBFx\n"},
                    AreaCase{"separatorsInsideALineKept", "a\xE2\x80\xA9"
                                                          "b\nc\xE2\x80\xA8"
                                                          "d\n\t x "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextArea, TypedTextIsReadAsTheUserLeftIt) {
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("uno\ndos\n\ntres"));
    EXPECT_EQ(widgets::readText(edit), "uno\ndos\n\ntres");
}

} // namespace
