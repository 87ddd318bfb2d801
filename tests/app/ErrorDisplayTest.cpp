/*
 * Checks how failures become shown messages: withFinalPeriod adds a period only when the message's
 * last byte is above '.', and runHandler runs a handler, shows a failure that escapes it once, and
 * returns whether the handler ended well.
 */
#include "app/ErrorDisplay.h"
#include "platform/Failure.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// '.' is byte 46 and only the last byte decides, so a digit or letter gets a period, ')' and '-'
// do not, and an empty message stays empty.
TEST(ErrorDisplay, AddsAFinalPeriodOnlyAfterABytAbovePeriod) {
    const std::pair<std::string, std::string> rows[] = {
        {"Cannot open file /tmp/a", "Cannot open file /tmp/a."},
        {"Ends with a period.", "Ends with a period."},
        {"Version 2", "Version 2."},
        {"In parentheses (x)", "In parentheses (x)"}, // ')' is byte 41, below '.'
        {"Dash -", "Dash -"},                         // '-' is byte 45
        {"Slash /", "Slash /."},                      // '/' is byte 47
        {"", ""},
        {"Árbol á", "Árbol á."}, // a multibyte last byte is above '.'
    };
    for (const auto& [message, shown] : rows)
        EXPECT_EQ(app::withFinalPeriod(message), shown) << message;
}

TEST(ErrorDisplay, ShowsAnEscapingErrorOnceAndReportsIt) {
    testing_support::ScriptedDialogs dialogs;
    bool after = false;
    // The throw ends the handler; runHandler catches it, shows its text with a period and returns
    // false.
    EXPECT_FALSE(app::runHandler(dialogs, [&] {
        throw platform::Failure::cannotCreate("Tarnelv1.INI");
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{"Cannot create file Tarnelv1.INI."});

    EXPECT_TRUE(app::runHandler(dialogs, [] {}));
    EXPECT_EQ(dialogs.errors.size(), 1u) << "a handler that ends well shows nothing";
}

} // namespace
