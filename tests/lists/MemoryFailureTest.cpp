/*
 * Tests namingMemory and groupedCount. namingMemory runs a task and turns std::bad_alloc into a
 * platform::Failure naming the task, the number of lines in the given texts and their size in MB;
 * any other exception passes through unchanged. groupedCount writes a count in groups of three
 * digits with a chosen separator.
 */
#include "lists/MemoryFailure.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryFailure, NamesTheTaskTheLinesAndTheirSize) {
    const std::string big(3u << 20, 'x');
    struct Row {
        const char* task;
        std::initializer_list<std::string_view> texts;
        const char* message;
    };
    const std::string lines = "a\nb\nc"; // the last line has no break
    // In the compare row, big has no break and counts as one line, which with the 3 lines of the
    // second text gives 4. 3u << 20 bytes shows as 3 MB. A size under 1 MB shows as less than 1
    // MB, except for no bytes at all, which shows 0 MB, and a count of one takes the singular
    // "line".
    const Row rows[] = {
        {"sort", {lines}, "Not enough memory to sort 3 lines (less than 1 MB)"},
        {"sort", {"a\n"}, "Not enough memory to sort 1 line (less than 1 MB)"},
        {"compare", {big, lines}, "Not enough memory to compare 4 lines (3 MB)"},
        {"show", {""}, "Not enough memory to show 0 lines (0 MB)"},
    };
    for (const Row& row : rows) {
        try {
            lists::namingMemory(row.task, row.texts, [] { throw std::bad_alloc(); });
            // Reached only if namingMemory returned without throwing.
            ADD_FAILURE() << "no failure for " << row.message;
        } catch (const platform::Failure& failure) {
            EXPECT_STREQ(failure.what(), row.message);
        }
    }
    EXPECT_EQ(lists::groupedCount(10000000), "10,000,000");
    EXPECT_EQ(lists::groupedCount(999), "999");
    EXPECT_EQ(lists::groupedCount(1000), "1,000");
    // The separator is a parameter, so "." gives 1.234.567, and a count under 1,000 has no
    // separator at all.
    EXPECT_EQ(lists::groupedCount(1234567, '.'), "1.234.567");
    EXPECT_EQ(lists::groupedCount(100, '.'), "100");
    // Other failures pass as they are.
    EXPECT_THROW(lists::namingMemory("sort", {lines}, [] { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

} // namespace
