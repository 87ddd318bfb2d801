/*
 * Tests that platform::Failure gives two texts for each failure: what(), for a window, and
 * commandLineMessage(), where the path is quoted so a shell reads it back on one line. Each test
 * walks a table of rows.
 */
#include "platform/Failure.h"

#include <gtest/gtest.h>

namespace {

// Paths in command-line messages as a shell reads them back, always on one line.
TEST(Failure, QuotesAPathAsAShellTakesItBack) {
    // Each row pairs a path with its expected quoting: single quotes by default, double quotes for
    // "it's", and $'...' pieces for control characters and invalid bytes, so "\ttab" becomes $'\t'
    // followed by 'tab'.
    const std::pair<std::string, std::string> rows[] = {
        {"list.txt", "'list.txt'"}, {"a b", "'a b'"},         {"", "''"},
        {"árbol", "'árbol'"},       {"it's", "\"it's\""},     {"it's $HOME", "'it'$'\\'''s $HOME'"},
        {"a\nb", "'a'$'\\n''b'"},   {"\ttab", "$'\\t''tab'"}, {"bad\xFF", "'bad'$'\\377'"},
        {"cr\r", "'cr'$'\\r'"},
    };
    // Streaming the path names the failing row in the report.
    for (const auto& [path, quoted] : rows)
        EXPECT_EQ(platform::quotedPath(path), quoted) << path;
}

// Both messages end with the system's reason; the command line's quotes the path.
TEST(Failure, BothMessagesEndWithTheSystemsReason) {
    // A failure made without an errno loses the reason, as "cannot create 'x'" shows, and
    // streamWrite with an empty path loses the path, giving "write error: Broken pipe".
    const struct {
        platform::Failure failure;
        const char* window;
        const char* commandLine;
    } rows[] = {
        {platform::Failure::cannotCreate("x", EACCES), "Cannot create file x: Permission denied",
         "cannot create 'x': Permission denied"},
        {platform::Failure::cannotCreate("x"), "Cannot create file x", "cannot create 'x'"},
        {platform::Failure::cannotOpen("a\nb", ENOENT),
         "Cannot open file a\nb: No such file or directory",
         "cannot open 'a'$'\\n''b': No such file or directory"},
        {platform::Failure::streamWrite("out", ENOSPC),
         "Stream write error: No space left on device",
         "cannot write 'out': No space left on device"},
        {platform::Failure::streamWrite({}, EPIPE), "Stream write error: Broken pipe",
         "write error: Broken pipe"},
        {platform::Failure::notAText("f"),
         "Cannot open file f: it holds NUL bytes and is not a text file",
         "cannot open 'f': it holds NUL bytes and is not a text file"},
        {platform::Failure::outOfMemory(), "Out of memory", "out of memory"},
    };
    for (const auto& row : rows) {
        // what() returns a C string, so STREQ compares its characters rather than pointers.
        EXPECT_STREQ(row.failure.what(), row.window);
        EXPECT_EQ(row.failure.commandLineMessage(), row.commandLine);
    }
}

} // namespace
