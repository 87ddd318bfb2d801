#include "cli/Count.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "platform/Failure.h"
#include "support/RowName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;

// Text of about size bytes in short LF-ended lines, cut to exactly size, and
// then end: so that end starts at byte size, where a piece ends.
std::string endingAt(size_t size, const std::string& end, const std::string& line = "xy\n") {
    std::string bytes;
    while (bytes.size() < size)
        bytes += line;
    bytes.resize(size);
    return bytes + end;
}

std::string utf16le(std::string_view ascii) {
    std::string bytes;
    for (const char c : ascii)
        bytes += std::string{c, '\0'};
    return bytes;
}

struct CountCase {
    const char* name;
    std::string bytes;
    size_t lines;
    std::optional<platform::Encoding> encoding = std::nullopt;
    bool zeroTerminated = false;
    friend void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }
};

class Count : public testing::TestWithParam<CountCase> {};

// The lines count gives are those the tools read from the same file, whichever
// way count reads it: its bytes in 64 KiB pieces, or its text decoded in 1 MiB
// pieces.
TEST_P(Count, GivesTheLinesTheToolsRead) {
    const CountCase& row = GetParam();
    TempDir dir;
    TempDir::write(dir.file("list"), row.bytes);
    cli::Command command;
    command.tool = cli::Tool::Count;
    command.encoding = row.encoding;
    command.zeroTerminated = row.zeroTerminated;
    EXPECT_EQ(cli::linesIn(cli::Input(dir.file("list")), command), row.lines);
    const size_t read =
        row.zeroTerminated
            ? lists::splitLines(row.bytes, '\0').lines.size()
            : lists::splitLines(lists::parseListBytes(row.bytes, "list", row.encoding).text)
                  .lines.size();
    EXPECT_EQ(read, row.lines) << "the tools read otherwise";
}

constexpr size_t piece = size_t{64} << 10, decodedPiece = size_t{1} << 20;

INSTANTIATE_TEST_SUITE_P(
    Cases, Count,
    testing::Values(
        CountCase{"empty", "", 0}, CountCase{"lastLineWithoutBreak", "a\nb", 2},
        CountCase{"crLfCrAndLf", "a\r\nb\rc\n\n", 4}, CountCase{"utf8MarkAlone", "\xEF\xBB\xBF", 0},
        CountCase{"utf8MarkAndALine", "\xEF\xBB\xBF\xC3\xA1rbol\r\n", 1},
        CountCase{"windows1252", "\xE1rbol\r\n\xF1u", 2},
        CountCase{"utf16LeWithMark", "\xFF\xFE" + utf16le("a\r\nb\rc"), 3},
        CountCase{"utf16BeWithMark", std::string("\xFE\xFF\0a\0\n\0b", 8), 2},
        CountCase{"utf16LeWithoutMark", utf16le("uno\r\ndos\r\ntres"), 3},
        CountCase{"encodingNamed", utf16le("a\nb\n"), 2, platform::Encoding::Utf16Le},
        CountCase{"breakEndsAPiece", endingAt(piece - 1, "\nz"), (piece - 1) / 3 + 2},
        CountCase{"crLfAcrossPieces", endingAt(piece - 1, "\r\nz", "abc\n"), (piece - 1) / 4 + 2},
        CountCase{"crEndsAPiece", endingAt(piece - 1, "\rz", "ab\r"), (piece - 1) / 3 + 2},
        CountCase{"manyPieces", endingAt(5 * decodedPiece + 7, "end"),
                  (5 * decodedPiece + 7) / 3 + 1},
        CountCase{"utf16CrLfAcrossDecodedPieces",
                  "\xFF\xFE" + utf16le(endingAt(decodedPiece / 2 - 2, "\r\nz", "ab\r\n")),
                  (decodedPiece / 2 - 2) / 4 + 2},
        CountCase{"nulEnded", std::string("a\0\0b\nc", 6), 3, std::nullopt, true},
        CountCase{"nulEndsAPiece",
                  endingAt(piece - 1, std::string("\0z", 2), std::string("xy\0", 3)),
                  (piece - 1) / 3 + 2, std::nullopt, true}),
    testing_support::rowName);

// A NUL where no UTF-16 explains it, in the first piece or a later one: the
// file is refused as the tools refuse it.
TEST(Count, RefusesANulThatNoUtf16Explains) {
    for (const std::string& bytes :
         {std::string("a\0b\n", 4), endingAt(3 * piece, std::string("\0", 1))}) {
        TempDir dir;
        TempDir::write(dir.file("list"), bytes);
        cli::Command command;
        command.tool = cli::Tool::Count;
        std::string want;
        try {
            lists::parseListBytes(bytes, dir.file("list"));
        } catch (const platform::Failure& failure) {
            want = failure.commandLineMessage();
        }
        ASSERT_FALSE(want.empty());
        try {
            cli::linesIn(cli::Input(dir.file("list")), command);
            ADD_FAILURE() << "counted";
        } catch (const platform::Failure& failure) {
            EXPECT_EQ(failure.commandLineMessage(), want);
        }
    }
}

} // namespace
