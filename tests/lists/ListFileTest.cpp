/*
 * Tests reading and writing list files. readListFile turns the bytes of a file into text with LF
 * breaks and a ListFormat holding the encoding, whether a byte order mark was there and the first
 * line break. writeListFile writes text back in that format. parseListBytes does the same for
 * bytes in memory, and ListFileDecoder does it for pieces fed one after another; the decoder test
 * checks that the two agree. Failures are caught as their messages by failureOf and must name the
 * file.
 */
#include "lists/ListFile.h"
#include "support/Failures.h"
#include "support/RowName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using testing_support::failureOf;
using testing_support::TempDir;

namespace {

using lists::LineBreak;
using lists::ListFormat;
using platform::Encoding;

struct LoadCase {
    const char* name;
    std::string bytes;
    std::string text;      // as a list area holds it
    ListFormat format;     // the file's encoding, mark and first break
    std::string savedBack; // what saving the loaded text writes
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class ListFileLoad : public testing::TestWithParam<LoadCase> {};

// Each row goes from file to text and back to a file, so savedBack shows the first break written
// after every line and the mark written again.
TEST_P(ListFileLoad, EndsLinesAtAnyBreakAndSavesWithTheFirstBreak) {
    const auto& c = GetParam();
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    TempDir::write(in, c.bytes);
    const lists::ListDocument file = lists::readListFile(in);
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(file.format, c.format);
    lists::writeListFile(out, file.text, file.format);
    EXPECT_EQ(TempDir::read(out), c.savedBack);
}

// In mixedBreaksTakeTheFirst, "a\r\nb\nc\rd" reads as four lines, and its first break is CR LF, so
// saving writes CR LF after a, b and c. A lone CR ends a line. "\r\r\n" is a lone CR followed by
// CR LF, so its first break gives Lf. A file with no break at all also gets Lf.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListFileLoad,
    testing::Values(
        LoadCase{"empty", "", "", ListFormat{Encoding::Utf8, false, LineBreak::Lf}, ""},
        LoadCase{"crlf", "a\r\nb\r\n", "a\nb\n", ListFormat{Encoding::Utf8, false, LineBreak::CrLf},
                 "a\r\nb\r\n"},
        LoadCase{"crlfNoFinalBreak", "a\r\nb", "a\nb",
                 ListFormat{Encoding::Utf8, false, LineBreak::CrLf}, "a\r\nb"},
        LoadCase{"lfComesBackByteForByte", "a\nb\n", "a\nb\n",
                 ListFormat{Encoding::Utf8, false, LineBreak::Lf}, "a\nb\n"},
        LoadCase{"noBreakIsLf", "a", "a", ListFormat{Encoding::Utf8, false, LineBreak::Lf}, "a"},
        LoadCase{"loneCrIsLf", "a\rb", "a\nb", ListFormat{Encoding::Utf8, false, LineBreak::Lf},
                 "a\nb"},
        LoadCase{"lfThenCrIsTwoBreaks", "a\n\rb", "a\n\nb",
                 ListFormat{Encoding::Utf8, false, LineBreak::Lf}, "a\n\nb"},
        LoadCase{"crCrLfIsTwoBreaksFirstALoneCr", "a\r\r\nb", "a\n\nb",
                 ListFormat{Encoding::Utf8, false, LineBreak::Lf}, "a\n\nb"},
        LoadCase{"mixedBreaksTakeTheFirst", "a\r\nb\nc\rd", "a\nb\nc\nd",
                 ListFormat{Encoding::Utf8, false, LineBreak::CrLf}, "a\r\nb\r\nc\r\nd"},
        LoadCase{"trailingEmptyLine", "a\r\n\r\n", "a\n\n",
                 ListFormat{Encoding::Utf8, false, LineBreak::CrLf}, "a\r\n\r\n"},
        LoadCase{"onlyABreak", "\r\n", "\n", ListFormat{Encoding::Utf8, false, LineBreak::CrLf},
                 "\r\n"},
        LoadCase{"utf8MarkIsTheFilesNotTheFirstLines", "\xEF\xBB\xBFuno\r\n", "uno\n",
                 ListFormat{Encoding::Utf8, true, LineBreak::CrLf}, "\xEF\xBB\xBFuno\r\n"},
        LoadCase{"strayBytesOfMostlyUtf8Kept", "ni\xC3\xB1o\r\n\xFF\r\n", "ni\xC3\xB1o\n\xFF\n",
                 ListFormat{Encoding::Utf8, false, LineBreak::CrLf}, "ni\xC3\xB1o\r\n\xFF\r\n"}),
    testing_support::rowName);

TEST(ListFile, ALongLineIsReadAndWrittenWhole) {
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    // 10 << 20 gives 10 MiB of 'x' on each side of the break. EXPECT_TRUE is used so that a
    // failure does not print strings this large.
    const std::string line(10 << 20, 'x');
    TempDir::write(in, line + "\r\n" + line);
    const lists::ListDocument file = lists::readListFile(in);
    EXPECT_TRUE(file.text == line + "\n" + line);
    lists::writeListFile(out, file.text, file.format);
    EXPECT_TRUE(TempDir::read(out) == line + "\r\n" + line);
}

TEST(ListFile, ANulByteOrCharacterIsRefusedWithTheFileNamed) {
    TempDir dir;
    const std::string binary = dir.file("data.bin"), utf16 = dir.file("utf16.txt");
    // The length is given because the literal holds a NUL, and a string built from a char pointer
    // alone would stop at it.
    TempDir::write(binary, std::string("a\r\nb\0c\r\nd", 9));
    TempDir::write(utf16, std::string("\xFF\xFEh\0\0\0l\0a\0", 10)); // U+0000 in UTF-16
    // A NUL byte in a single-byte file and a U+0000 character in UTF-16 give the same refusal.
    for (const std::string& path : {binary, utf16})
        EXPECT_EQ(failureOf([&] { lists::readListFile(path); }),
                  "Cannot open file " + path + ": it holds NUL bytes and is not a text file");
}

TEST(ListFile, AMissingFileOrADirectoryCannotBeOpened) {
    TempDir dir;
    // After the path, the message carries the system's text for the error: one text for a missing
    // file and another for a directory.
    EXPECT_EQ(failureOf([&] { lists::readListFile(dir.file("missing.txt")); }),
              "Cannot open file " + dir.file("missing.txt") + ": No such file or directory");
    EXPECT_EQ(failureOf([&] { lists::readListFile(dir.path()); }),
              "Cannot open file " + dir.path() + ": Is a directory");
}

TEST(ListFile, SavingAnEmptyListWritesZeroBytes) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    // The file is filled first, so the check shows that saving an empty list truncates it rather
    // than leaving it alone.
    TempDir::write(path, "previous");
    lists::writeListFile(path, "", ListFormat{Encoding::Utf8, false, LineBreak::CrLf});
    EXPECT_EQ(TempDir::read(path), "");
}

} // namespace

namespace {

// The decoder must give the same text and break whatever the read sizes are.
TEST(ListFileDecoder, PiecesOfAnySizeGiveTheTextOfTheWholeFile) {
    // The list mixes single-byte, UTF-8 with a mark and UTF-16 in both byte orders with breaks of
    // every kind, so a CR LF or a multi-byte character can fall across two pieces. The literal is
    // split after \xF1 because a hex escape takes every hex digit that follows, and "\xF1a" would
    // be a single escape.
    const std::string files[] = {"",
                                 "a\r\nb\r\n",
                                 "a\rb\r",
                                 "a\r\r\nb",
                                 "\r\n",
                                 "\r",
                                 "a\nb\r\nc",
                                 "x\r\n\r\n",
                                 "uno\r",
                                 "\xEF\xBB\xBF\xC3\xA1\r\n",
                                 "\xC1RBOL\r\nca\xF1"
                                 "a\r\n",
                                 std::string("\xFF\xFE\xC1\0\r\0\n\0=\xD8\x00\xDE\r\0", 14),
                                 std::string("\0a\0\r\0\n\xD8=\xDE\x03\0b\0c\0\n", 16),
                                 std::string("\xFE\xFF\xD8=", 4)};
    for (const std::string& bytes : files) {
        // The whole-file parse is the reference. detectEncoding, falling back to Windows1252,
        // gives the decoder its encoding up front, and "x" is the file name used in messages.
        const lists::ListDocument whole = lists::parseListBytes(bytes, "x");
        const platform::TextEncoding encoding =
            lists::detectEncoding(bytes, "x", Encoding::Windows1252);
        // Piece sizes run from 1 to the whole length. The empty file still runs once, so that
        // finish alone is checked.
        for (size_t size = 1; size <= std::max<size_t>(bytes.size(), 1); ++size) {
            lists::ListFileDecoder decoder("x", encoding);
            std::string text;
            for (size_t at = 0; at < bytes.size(); at += size)
                text.append(decoder.decode(std::string_view(bytes).substr(at, size)));
            // finish returns what the pieces left undecided. For the file "\r" in pieces of one,
            // the CR can only be settled here, because an LF could still have followed it.
            text.append(decoder.finish());
            EXPECT_EQ(text, whole.text)
                << testing::PrintToString(bytes) << " in pieces of " << size;
            // The format, and so the first break, must come out the same however the bytes were
            // cut.
            EXPECT_EQ(decoder.format(), whole.format)
                << testing::PrintToString(bytes) << " in pieces of " << size;
        }
    }
}

TEST(ListFileDecoder, ANulInALaterPieceIsRefusedWithTheFileNamed) {
    // The U+0000 starts in the first piece and ends in the second, so the refusal can only come
    // with the later decode call.
    lists::ListFileDecoder utf16("u.txt", {Encoding::Utf16Le, true});
    utf16.decode(std::string("\xFF\xFEh\0\0", 5));
    EXPECT_EQ(testing_support::failureOf([&] { utf16.decode(std::string("\0", 1)); }),
              "Cannot open file u.txt: it holds NUL bytes and is not a text file");
    // An empty braced TextEncoding is given, and the NUL byte is refused after an earlier piece
    // was accepted.
    lists::ListFileDecoder binary("b.bin", {});
    binary.decode("text\r\n");
    EXPECT_EQ(testing_support::failureOf([&] { binary.decode(std::string("\0", 1)); }),
              "Cannot open file b.bin: it holds NUL bytes and is not a text file");
}

} // namespace
