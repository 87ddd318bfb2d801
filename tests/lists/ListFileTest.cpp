#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using lists::LineList;
using testing_support::TempDir;

namespace {

struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    std::string savedBack; // what saving the loaded list writes
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class ListFileLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(ListFileLoad, ConvertsLineBreaksAndSavesWithCrLf) {
    const auto& c = GetParam();
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    TempDir::write(in, c.bytes);
    LineList list;
    list.LoadFromFile(in);
    EXPECT_EQ(list.lines(), c.lines);
    list.SaveToFile(out);
    EXPECT_EQ(TempDir::read(out), c.savedBack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListFileLoad,
    testing::Values(
        LoadCase{"empty", "", {}, ""}, LoadCase{"crlf", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        LoadCase{"noFinalBreak", "a\r\nb", {"a", "b"}, "a\r\nb"},
        LoadCase{"lf", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        LoadCase{"loneCr", "a\rb", {"a", "b"}, "a\r\nb"},
        LoadCase{"lfThenCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb"},
        LoadCase{"crCrLfIsTwoBreaks", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},
        LoadCase{"trailingEmptyLine", "a\r\n\r\n", {"a", ""}, "a\r\n\r\n"},
        LoadCase{"onlyABreak", "\r\n", {""}, "\r\n"},
        LoadCase{"utf8MarkKept", "\xEF\xBB\xBFuno\r\n", {"\xEF\xBB\xBFuno"}, "\xEF\xBB\xBFuno\r\n"},
        LoadCase{"invalidUtf8Kept",
                 "caf\xE9\r\n\xFF\xFE\x80\r\n",
                 {"caf\xE9", "\xFF\xFE\x80"},
                 "caf\xE9\r\n\xFF\xFE\x80\r\n"},
        LoadCase{"longLineWhole",
                 std::string(10 << 20, 'x'),
                 {std::string(10 << 20, 'x')},
                 std::string(10 << 20, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListFile, ANulByteIsRefusedWithTheFileNamed) {
    TempDir dir;
    const std::string binary = dir.file("data.bin"), utf16 = dir.file("utf16.txt");
    TempDir::write(binary, std::string("a\r\nb\0c\r\nd", 9));
    TempDir::write(utf16, std::string("\xFF\xFEh\0o\0l\0a\0", 10));
    for (const auto& [path, words] : {std::pair{binary, "NUL"}, std::pair{utf16, "UTF-16"}}) {
        LineList list = LineList::fromText("kept\r\n");
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const platform::Failure& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Cannot open file " + path, 0), 0u) << message;
            EXPECT_NE(message.find(words), std::string::npos) << message;
        }
        EXPECT_EQ(list.Text(), "kept\r\n") << "the list keeps its lines";
    }
}

TEST(ListFile, AMissingFileOrADirectoryCannotBeOpened) {
    TempDir dir;
    for (const std::string& path : {dir.file("missing.txt"), dir.path()}) {
        try {
            lists::readListFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const platform::Failure& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
        }
    }
}

TEST(ListFile, SavingAnEmptyListWritesZeroBytes) {
    TempDir dir;
    const std::string path = dir.file("out.txt");
    TempDir::write(path, "previous");
    LineList().SaveToFile(path);
    EXPECT_EQ(TempDir::read(path), "");
}

} // namespace
