#include "lists/ListFile.h"
#include "support/Failures.h"
#include "support/RowName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using testing_support::failureOf;
using testing_support::TempDir;

namespace {

using lists::LineBreak;

struct LoadCase {
    const char* name;
    std::string bytes;
    std::string text;      // as a list area holds it
    LineBreak lineBreak;   // the file's first break
    std::string savedBack; // what saving the loaded text writes
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class ListFileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(ListFileLoad, EndsLinesAtAnyBreakAndSavesWithTheFirstBreak) {
    const auto& c = GetParam();
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    TempDir::write(in, c.bytes);
    const lists::ListFileText file = lists::readListFile(in);
    EXPECT_EQ(file.text, c.text);
    EXPECT_EQ(file.lineBreak, c.lineBreak);
    lists::writeListFile(out, file.text, file.lineBreak);
    EXPECT_EQ(TempDir::read(out), c.savedBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFileLoad,
    testing::Values(
        LoadCase{"empty", "", "", LineBreak::Lf, ""},
        LoadCase{"crlf", "a\r\nb\r\n", "a\nb\n", LineBreak::CrLf, "a\r\nb\r\n"},
        LoadCase{"crlfNoFinalBreak", "a\r\nb", "a\nb", LineBreak::CrLf, "a\r\nb"},
        LoadCase{"lfComesBackByteForByte", "a\nb\n", "a\nb\n", LineBreak::Lf, "a\nb\n"},
        LoadCase{"noBreakIsLf", "a", "a", LineBreak::Lf, "a"},
        LoadCase{"loneCrIsLf", "a\rb", "a\nb", LineBreak::Lf, "a\nb"},
        LoadCase{"lfThenCrIsTwoBreaks", "a\n\rb", "a\n\nb", LineBreak::Lf, "a\n\nb"},
        LoadCase{"crCrLfIsTwoBreaksFirstALoneCr", "a\r\r\nb", "a\n\nb", LineBreak::Lf, "a\n\nb"},
        LoadCase{"mixedBreaksTakeTheFirst", "a\r\nb\nc\rd", "a\nb\nc\nd", LineBreak::CrLf,
                 "a\r\nb\r\nc\r\nd"},
        LoadCase{"trailingEmptyLine", "a\r\n\r\n", "a\n\n", LineBreak::CrLf, "a\r\n\r\n"},
        LoadCase{"onlyABreak", "\r\n", "\n", LineBreak::CrLf, "\r\n"},
        LoadCase{"utf8MarkKept", "\xEF\xBB\xBFuno\r\n", "\xEF\xBB\xBFuno\n", LineBreak::CrLf,
                 "\xEF\xBB\xBFuno\r\n"},
        LoadCase{"invalidUtf8Kept", "caf\xE9\r\n\xFF\xFE\x80\r\n", "caf\xE9\n\xFF\xFE\x80\n",
                 LineBreak::CrLf, "caf\xE9\r\n\xFF\xFE\x80\r\n"}),
    testing_support::rowName);

TEST(ListFile, ALongLineIsReadAndWrittenWhole) {
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    const std::string line(10 << 20, 'x');
    TempDir::write(in, line + "\r\n" + line);
    const lists::ListFileText file = lists::readListFile(in);
    EXPECT_TRUE(file.text == line + "\n" + line);
    lists::writeListFile(out, file.text, file.lineBreak);
    EXPECT_TRUE(TempDir::read(out) == line + "\r\n" + line);
}

TEST(ListFile, ANulByteIsRefusedWithTheFileNamed) {
    TempDir dir;
    const std::string binary = dir.file("data.bin"), utf16 = dir.file("utf16.txt");
    TempDir::write(binary, std::string("a\r\nb\0c\r\nd", 9));
    TempDir::write(utf16, std::string("\xFF\xFEh\0o\0l\0a\0", 10));
    EXPECT_EQ(failureOf([&] { lists::readListFile(binary); }),
              "Cannot open file " + binary + ": it holds NUL bytes and is not a text file");
    EXPECT_EQ(failureOf([&] { lists::readListFile(utf16); }),
              "Cannot open file " + utf16 +
                  ": it is UTF-16 text; save it as UTF-8 and open it again");
}

TEST(ListFile, AMissingFileOrADirectoryCannotBeOpened) {
    TempDir dir;
    for (const std::string& path : {dir.file("missing.txt"), dir.path()})
        EXPECT_EQ(failureOf([&] { lists::readListFile(path); }), "Cannot open file " + path);
}

TEST(ListFile, SavingAnEmptyListWritesZeroBytes) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    TempDir::write(path, "previous");
    lists::writeListFile(path, "", LineBreak::CrLf);
    EXPECT_EQ(TempDir::read(path), "");
}

} // namespace

namespace {

// The decoder must give the same text and break whatever the read sizes are.
TEST(ListFileDecoder, PiecesOfAnySizeGiveTheTextOfTheWholeFile) {
    const std::string files[] = {"",
                                 "a\r\nb\r\n",
                                 "a\rb\r",
                                 "a\r\r\nb",
                                 "\r\n",
                                 "\r",
                                 "a\nb\r\nc",
                                 "x\r\n\r\n",
                                 "uno\r",
                                 "\xFF\xFE"
                                 "ab\r\n"};
    for (const std::string& bytes : files) {
        const lists::ListFileText whole = lists::parseListBytes(bytes, "x");
        for (size_t size = 1; size <= std::max<size_t>(bytes.size(), 1); ++size) {
            lists::ListFileDecoder decoder("x");
            std::string text;
            for (size_t at = 0; at < bytes.size(); at += size)
                text.append(decoder.decode(std::string_view(bytes).substr(at, size)));
            EXPECT_EQ(text, whole.text)
                << testing::PrintToString(bytes) << " in pieces of " << size;
            EXPECT_EQ(decoder.lineBreak(), whole.lineBreak)
                << testing::PrintToString(bytes) << " in pieces of " << size;
        }
    }
}

TEST(ListFileDecoder, ANulInALaterPieceIsRefusedWithTheFileNamed) {
    lists::ListFileDecoder utf16("u.txt");
    utf16.decode("\xFF");
    EXPECT_EQ(testing_support::failureOf([&] { utf16.decode(std::string("\xFEh\0", 3)); }),
              "Cannot open file u.txt: it is UTF-16 text; save it as UTF-8 and open it again");
    lists::ListFileDecoder binary("b.bin");
    binary.decode("text\r\n");
    EXPECT_EQ(testing_support::failureOf([&] { binary.decode(std::string("\0", 1)); }),
              "Cannot open file b.bin: it holds NUL bytes and is not a text file");
}

} // namespace
