// Every pass a command makes over a whole list looks at its progress now and
// then: a cancel at any of those looks ends the work, and with a progress the
// work gives what it gives without one.
#include "lists/CompareOptions.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "lists/ListTools.h"
#include "platform/Collator.h"
#include "platform/Progress.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using platform::linesPerLook;
using testing_support::TempDir;

namespace {

// A progress that counts its looks and asks to stop at one of them (none: 0).
struct Looks {
    explicit Looks(size_t cancelAt = 0) {
        progress.setPace([this, cancelAt] {
            if (++count == cancelAt)
                progress.cancel();
        });
    }
    platform::Progress progress;
    std::atomic<size_t> count{0};
};

// Enough lines for a few pieces in every pass: some blank, some with spaces
// at their ends, some equal to others.
const std::string& listText() {
    static const std::string text = [] {
        std::string t;
        for (size_t i = 0; i < 3 * linesPerLook + 1000; ++i) {
            if (i % 5 == 0)
                t += "  l\xC3\xADnea " + std::to_string(i % 7000) + " \n";
            else if (i % 5 == 1)
                t += "\t\n";
            else
                t += "L\xC3\x8DNEA " + std::to_string(i) + "\n";
        }
        return t;
    }();
    return text;
}

struct Lists {
    const platform::Collator collator{"es_ES"};
    const std::string& text = listText();
    const std::vector<std::string_view> lines = lists::splitLines(text).lines;
    // Every third line of the first list, some of them trimmed.
    const std::string otherText = [this] {
        std::string t;
        for (size_t i = 0; i < lines.size(); i += 3)
            t += std::string(i % 2 ? lists::trimmed(lines[i]) : lines[i]) + "\n";
        return t;
    }();
    const std::vector<std::string_view> other = lists::splitLines(otherText).lines;
};

const Lists& lists() {
    static const Lists l;
    return l;
}

std::string joined(const std::vector<std::string_view>& lines) {
    return lists::joinLines(lines);
}

std::function<std::string(platform::Progress*)> tool(lists::ListTool which) {
    return [which](platform::Progress* p) {
        return joined(lists::applyListTool(which, lists().lines, lists().collator, p));
    };
}

struct PassRow {
    const char* name;
    // Whole passes over the lines that it makes at the least, each looking
    // once a piece.
    size_t passes;
    // Its result, as text.
    std::function<std::string(platform::Progress*)> run;
    friend void PrintTo(const PassRow& row, std::ostream* os) { *os << row.name; }
};

const PassRow passes[] = {
    {"splitLines", 1,
     [](platform::Progress* p) { return joined(lists::splitLines(lists().text, '\n', p).lines); }},
    {"joinLines", 2, [](platform::Progress* p) { return lists::joinLines(lists().lines, p); }},
    {"linesWithin", 1,
     [](platform::Progress* p) {
         return std::to_string(lists::linesWithin(lists().lines, lists().text, p)) + " " +
                std::to_string(lists::linesWithin(lists().lines, lists().otherText, p));
     }},
    {"removeBlankLines", 3, tool(lists::ListTool::RemoveBlankLines)},
    {"trimSpaces", 1, tool(lists::ListTool::TrimSpaces)},
    {"reverseOrder", 1, tool(lists::ListTool::ReverseOrder)},
    {"removeDuplicates", 3, tool(lists::ListTool::RemoveDuplicates)},
    {"keepRepeated", 4, tool(lists::ListTool::KeepRepeated)},
    {"keepUnique", 4, tool(lists::ListTool::KeepUnique)},
    // The result built from both lists' marks: counted, then copied.
    {"compareInOnlyOne", 2,
     [](platform::Progress* p) {
         return joined(lists::compareLists(lists::CompareAction::InOnlyOne, lists().lines,
                                           lists().other, lists().collator, p));
     }},
    // Both lists prepared, the found lines made whole again.
    {"compareTrimmedWithoutBlanks", 2,
     [](platform::Progress* p) {
         return joined(lists::compareLists(lists::CompareAction::InBoth, lists().lines,
                                           lists().other, lists().collator, {true, true}, p));
     }},
    {"unionTrimmed", 2,
     [](platform::Progress* p) {
         return joined(
             lists::unionOfLists(lists().lines, lists().other, lists().collator, {true, false}, p));
     }},
};

class WholeListPass : public testing::TestWithParam<PassRow> {};

TEST_P(WholeListPass, LooksAtTheProgressEveryPieceAndStopsAtAnyLook) {
    const std::string plain = GetParam().run(nullptr);
    Looks counted;
    EXPECT_TRUE(GetParam().run(&counted.progress) == plain) << "a progress changes no result";
    const size_t looks = counted.count;
    EXPECT_GE(looks, GetParam().passes * (lists().lines.size() / linesPerLook));

    // Every look, or a spread of them where there are many, the last one too.
    std::vector<size_t> stops;
    for (size_t at = 1; at < looks; at += std::max<size_t>(1, looks / 24))
        stops.push_back(at);
    stops.push_back(looks);
    for (const size_t at : stops) {
        Looks cancelling(at);
        EXPECT_THROW(GetParam().run(&cancelling.progress), platform::Cancelled) << "look " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, WholeListPass, testing::ValuesIn(passes),
                         [](const auto& info) { return std::string(info.param.name); });

// A save with a progress writes in pieces; a cancel at any look before the
// file is whole leaves the previous file and no temporary one.
TEST(CancelledSave, LeavesThePreviousFileAndNoTemporary) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    std::string text;
    while (text.size() < (size_t{10} << 20))
        text += "l\xC3\xADnea " + std::to_string(text.size()) + "\n";
    const lists::ListFormat formats[] = {
        {}, {platform::Encoding::Windows1252, false, lists::LineBreak::CrLf}};
    for (const lists::ListFormat& format : formats) {
        TempDir::write(path, "old\n");
        Looks counted;
        lists::writeListFile(path, text, format, &counted.progress);
        const std::string saved = TempDir::read(path);
        EXPECT_TRUE(saved == lists::listFileBytes(text, format)) << "a progress changes no byte";
        EXPECT_DOUBLE_EQ(counted.progress.fraction(), 1.0);
        ASSERT_GE(counted.count, 3u) << "at least one look a piece of the file";

        for (size_t at = 1; at <= counted.count; ++at) {
            TempDir::write(path, "old\n");
            Looks cancelling(at);
            EXPECT_THROW(lists::writeListFile(path, text, format, &cancelling.progress),
                         platform::Cancelled);
            EXPECT_EQ(TempDir::read(path), "old\n") << "look " << at;
            size_t files = 0;
            for ([[maybe_unused]] const auto& entry :
                 std::filesystem::directory_iterator(dir.path()))
                ++files;
            EXPECT_EQ(files, 1u) << "a temporary file was left at look " << at;
        }
    }
}

} // namespace
