/*
 * Tests the session file Tarnelv1.INI: sessionLines lays a template out as seven field lines, the
 * level-2 names, a separator line and the level-3 names, and applySessionLines and sessionTexts
 * read such lines back. readSessionFile and writeSessionFile move those lines to and from a
 * directory in the file's own encoding. Loads are checked against a table of byte inputs, saves
 * against exact bytes, and round trips go through a temporary directory. The inherit boxes are
 * never saved or loaded, and failures must name the file as Tarnelv1.INI.
 */
#include "tree/SessionFile.h"
#include "lists/ListFile.h"
#include "support/Failures.h"
#include "support/InitialSession.h"
#include "support/RowName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using lists::LineList;
using testing_support::failureOf;
using testing_support::TempDir;
using tree::initialTemplate;

namespace {

// The line that ends the level-2 names; only a line equal to it in full, and only the first such
// line, does so.
const std::string separator = "*-*-*-*-*-*-*-*-*-*-*";

TEST(SessionSave, InitialTemplateGivesThe126ByteExample) {
    const std::string& expected = testing_support::initialSessionBytes;
    ASSERT_EQ(expected.size(), 126u);
    EXPECT_EQ(tree::sessionLines(initialTemplate()).Text(), expected);

    TempDir dir;
    tree::writeSessionFile(dir.path(), tree::sessionLines(initialTemplate()));
    EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI")), expected);
}

TEST(SessionSave, WritesEveryLineUnchangedAndLeavesTheBoxesOut) {
    auto t = initialTemplate();
    t.inherit2 = t.inherit3 = true;
    t.baseName = " base ";
    t.prefix1.clear();
    // Padded, blank and separator lines and a 5000-byte line go in as level-2 names to show the
    // writer keeps each one; the empty level 3 leaves the separator as the last line.
    t.level2 =
        LineList::fromText("  a\t\r\n\r\n   \r\n" + separator + "\r\n" + std::string(5000, 'x'));
    t.level3 = LineList();
    EXPECT_EQ(tree::sessionLines(t).Text(),
              " base \r\n\r\npost1\r\npre2\r\npost2\r\npre3\r\npost3\r\n"
              "  a\t\r\n\r\n   \r\n" +
                  separator + "\r\n" + std::string(5000, 'x') + "\r\n" + separator + "\r\n")
        << "nothing trimmed, skipped or cut";
}

TEST(SessionSave, LineBreakInAFieldBecomesASpaceSoLaterLinesKeepTheirPlace) {
    auto t = initialTemplate();
    t.baseName = "a\nb\r\nc";
    t.suffix3 = "\rz";
    const LineList lines = tree::sessionLines(t);
    // Each CR and each LF becomes its own space, so the CRLF in the base name gives two spaces and
    // the file still holds exactly one line per field.
    EXPECT_EQ(lines.Strings(0), "a b  c");
    EXPECT_EQ(lines.Strings(6), " z");
    EXPECT_EQ(lines.Strings(7), "item1");
}

// What a load leaves in the template: seven fields and the two lists.
struct Loaded {
    std::vector<std::string> fields;
    std::vector<std::string> level2;
    std::vector<std::string> level3;
};

// Gathers the seven fields in file order, baseName first and suffix3 last, so a whole load can be
// compared in one step.
Loaded loaded(const tree::TreeTemplate& t) {
    return {{t.baseName, t.prefix1, t.suffix1, t.prefix2, t.suffix2, t.prefix3, t.suffix3},
            t.level2.lines(),
            t.level3.lines()};
}

// What a refused load must leave untouched.
const Loaded initial = loaded(initialTemplate());

struct LoadCase {
    const char* name;
    std::string bytes;
    // Whether applySessionLines is expected to accept the lines.
    bool applied;
    Loaded expected;
};
// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SessionLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(SessionLoad, FollowsTheLoadRules) {
    const auto& c = GetParam();
    auto t = initialTemplate();
    // Set before loading so the last check shows that a load leaves the box alone.
    t.inherit2 = true;
    const bool applied = tree::applySessionLines(
        LineList::fromSplitText(lists::splitLines(lists::parseListBytes(c.bytes, "x").text)), t);
    EXPECT_EQ(applied, c.applied);
    const Loaded got = loaded(t);
    EXPECT_EQ(got.fields, c.expected.fields);
    EXPECT_EQ(got.level2, c.expected.level2);
    EXPECT_EQ(got.level3, c.expected.level3);
    EXPECT_TRUE(t.inherit2) << "the boxes are not part of the session";

    // The texts the tab shows, taken from the text in place, follow the same rules.
    const auto texts = tree::sessionTexts(lists::parseListBytes(c.bytes, "x").text);
    ASSERT_EQ(texts.has_value(), c.applied);
    if (!texts)
        return;
    EXPECT_EQ(std::vector<std::string>(texts->fields.begin(), texts->fields.end()),
              c.expected.fields);
    EXPECT_EQ(texts->level2, lists::joinLines(t.level2.views()));
    EXPECT_EQ(texts->level3, lists::joinLines(t.level3.views()));
}

const std::string sevenFields = "B\r\np1\r\ns1\r\np2\r\ns2\r\np3\r\ns3\r\n";
const std::vector<std::string> seven = {"B", "p1", "s1", "p2", "s2", "p3", "s3"};

// Fewer than three lines are refused and leave the template as it was. From three lines on,
// missing fields load empty, lines after the seventh up to the first full separator are level-2
// names kept verbatim, and everything after it is level-3, later separators included. CRLF, a lone
// LF and a lone CR each end a line, a leading mark is dropped, and bytes that are not UTF-8 are
// read in the legacy page.
INSTANTIATE_TEST_SUITE_P(
    Table, SessionLoad,
    testing::Values(
        LoadCase{"emptyFile", "", false, initial}, LoadCase{"oneLine", "x\r\n", false, initial},
        LoadCase{"twoLinesNoFinalBreak", "x\r\ny", false, initial},
        LoadCase{"threeLines", "a\r\nb\r\nc\r\n", true, {{"a", "b", "c", "", "", "", ""}, {}, {}}},
        LoadCase{"sevenLines", sevenFields, true, {seven, {}, {}}},
        LoadCase{"eightLinesEndingWithTheSeparator",
                 sevenFields + separator + "\r\n",
                 true,
                 {seven, {}, {}}},
        LoadCase{"noSeparator", sevenFields + "x\r\ny\r\n", true, {seven, {"x", "y"}, {}}},
        LoadCase{"bothLists",
                 sevenFields + "x\r\n\r\n y \r\n" + separator + "\r\nz\r\n",
                 true,
                 {seven, {"x", "", " y "}, {"z"}}},
        LoadCase{"separatorAmongTheLevel2Names",
                 sevenFields + "x\r\n" + separator + "\r\ny\r\n" + separator + "\r\nz\r\n",
                 true,
                 {seven, {"x"}, {"y", separator, "z"}}},
        LoadCase{"separatorComparedInFull",
                 sevenFields + separator + " \r\n*-*-*-*-*-*-*-*-*-*-\r\n",
                 true,
                 {seven, {separator + " ", "*-*-*-*-*-*-*-*-*-*-"}, {}}},
        LoadCase{"loneLineFeeds",
                 "B\np1\ns1\np2\ns2\np3\ns3\nx\n" + separator + "\nz\n",
                 true,
                 {seven, {"x"}, {"z"}}},
        LoadCase{"loneCarriageReturns",
                 "B\rp1\rs1\rp2\rs2\rp3\rs3\rx\r" + separator + "\rz",
                 true,
                 {seven, {"x"}, {"z"}}},
        LoadCase{"byteOrderMarkIsTheFilesNotTheBaseNames",
                 "\xEF\xBB\xBF" + sevenFields,
                 true,
                 {{"B", "p1", "s1", "p2", "s2", "p3", "s3"}, {}, {}}},
        LoadCase{"legacyBytesReadAsLetters",
                 "\xff\x80\xfe\r\n\r\n\r\n",
                 true,
                 {{"\xC3\xBF\xE2\x82\xAC\xC3\xBE", "", "", "", "", "", ""}, {}, {}}}),
    testing_support::rowName);

TEST(SessionRoundTrip, GivesBackEveryFieldAndLine) {
    auto t = initialTemplate();
    // Padded, empty and 5000-byte fields check that nothing is trimmed or cut on the way out and
    // back.
    t.baseName = "  b a s e ";
    t.suffix2.clear();
    t.prefix3 = std::string(5000, 'p');
    t.level2 = LineList::fromText("\r\n  x \r\n\t\r\ny"); // no final break
    // A separator among the level-3 names must survive, since a load only splits at the first one.
    t.level3 = LineList::fromText("a\r\n" + separator + "\r\n\r\n");
    TempDir dir;
    tree::writeSessionFile(dir.path(), tree::sessionLines(t));
    const auto session = tree::readSessionFile(dir.path());
    ASSERT_TRUE(session);
    auto back = initialTemplate();
    ASSERT_TRUE(tree::applySessionLines(session->lines, back));
    EXPECT_EQ(loaded(back).fields, loaded(t).fields);
    EXPECT_EQ(back.level2.lines(), t.level2.lines());
    EXPECT_EQ(back.level3.lines(), t.level3.lines());
}

TEST(SessionRoundTrip, EmptyListsAreEightLinesAndComeBackEmpty) {
    auto t = initialTemplate();
    t.level2 = LineList();
    t.level3 = LineList();
    const LineList lines = tree::sessionLines(t);
    // Seven field lines plus the separator, with no list lines at all.
    EXPECT_EQ(lines.Count(), 8);
    auto back = initialTemplate();
    ASSERT_TRUE(tree::applySessionLines(lines, back));
    EXPECT_EQ(back.level2.Count(), 0);
    EXPECT_EQ(back.level3.Count(), 0);
}

TEST(SessionFile, NoFileOrADirectoryOfThatNameIsNoSession) {
    TempDir dir;
    // A missing file and a directory of that name both give an empty result, not a failure.
    EXPECT_FALSE(tree::readSessionFile(dir.path()));
    std::filesystem::create_directory(dir.file("Tarnelv1.INI"));
    EXPECT_FALSE(tree::readSessionFile(dir.path()));
}

TEST(SessionFile, FailuresNameTheFileAsTheUserKnowsIt) {
    TempDir dir;
    // The length 11 keeps the embedded NUL; a string built from the literal alone would stop at
    // it.
    TempDir::write(dir.file("Tarnelv1.INI"), std::string("base\r\n\0\r\nx\r\n", 11));
    EXPECT_EQ(failureOf([&] { tree::readSessionFile(dir.path()); }),
              "Cannot open file Tarnelv1.INI: it holds NUL bytes and is not a text file");

    std::filesystem::remove(dir.file("Tarnelv1.INI"));
    std::filesystem::create_directory(dir.file("Tarnelv1.INI"));
    EXPECT_EQ(failureOf([&] {
                  tree::writeSessionFile(dir.path(), tree::sessionLines(initialTemplate()));
              }),
              "Cannot create file Tarnelv1.INI: Is a directory");
    // The failed write leaves the directory in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Tarnelv1.INI")));

    // A target directory that does not exist also fails under the file's short name.
    EXPECT_EQ(failureOf([&] { tree::writeSessionFile(dir.file("missing"), LineList()); }),
              "Cannot create file Tarnelv1.INI: No such file or directory");
}

TEST(SessionFile, SaveReplacesTheWholeFileAndLeavesNothingBeside) {
    TempDir dir;
    TempDir::write(dir.file("Tarnelv1.INI"), std::string(1000, 'o'));
    tree::writeSessionFile(dir.path(), LineList::fromAddedLines({"x"}));
    EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI")), "x\r\n");
    // Exactly one entry shows the save leaves no temporary or spare file beside the session.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// A file kept aside leaves its name free, so that a file the session may not be
// written over (read-only, unreadable) is out of the new one's way; a name taken
// by an older copy is never written over.
TEST(SessionFile, KeepingAsideMovesTheFileToTheFirstFreeName) {
    TempDir dir;
    // With no session file there is nothing to move, and the result is empty.
    EXPECT_EQ(tree::keepSessionFileAside(dir.path()), "");
    TempDir::write(dir.file("Tarnelv1.INI.bak"), "older");
    TempDir::write(dir.file("Tarnelv1.INI"), "unread");
    // With every permission removed, the file can be neither read nor written over; .bak is taken,
    // so the next free name is .bak.2.
    std::filesystem::permissions(dir.file("Tarnelv1.INI"), std::filesystem::perms::none);
    EXPECT_EQ(tree::keepSessionFileAside(dir.path()), "Tarnelv1.INI.bak.2");
    EXPECT_FALSE(std::filesystem::exists(dir.file("Tarnelv1.INI")));
    EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI.bak")), "older");
    // Read permission is given back only so the test can check the moved contents.
    std::filesystem::permissions(dir.file("Tarnelv1.INI.bak.2"),
                                 std::filesystem::perms::owner_read);
    EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI.bak.2")), "unread");

    tree::writeSessionFile(dir.path(), LineList::fromAddedLines({"x"}));
    EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI")), "x\r\n");
    EXPECT_EQ(std::filesystem::status(dir.file("Tarnelv1.INI")).permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::owner_write)
        << "the new file takes no mode from the one kept aside";
}

// A session written on Windows holds its names in the ANSI page, or in UTF-16
// from an editor: the names read as letters and the file goes back as it came.
TEST(SessionFile, IsReadInItsEncodingAndWrittenBackInIt) {
    const std::string utf8Names = "Ra\xC3\xADz\r\n\r\n\r\n\r\n\r\n\r\n\r\nA\xC3\xB1o\r\n" +
                                  separator + "\r\nCami\xC3\xB3n\r\n";
    struct Row {
        const char* name;
        std::string bytes;
        platform::TextEncoding encoding;
    };
    std::string utf16;
    // Widens each byte to a UTF-16 LE unit by appending a zero byte; the range-for also visits the
    // literal's terminating NUL, which the check skips.
    for (const char c :
         "Ra\xEDz\r\n\r\n\r\n\r\n\r\n\r\n\r\nA\xF1o\r\n*-*-*-*-*-*-*-*-*-*-*\r\nCami\xF3n\r\n")
        if (c != '\0')
            utf16 += std::string{c, '\0'};
    // The UTF-8 row expects a default TextEncoding, the Windows-1252 row one without a mark, and
    // the UTF-16 row one with a mark, taken from its leading two bytes.
    const Row rows[] = {
        {"UTF-8", utf8Names, {}},
        {"Windows-1252",
         "Ra\xEDz\r\n\r\n\r\n\r\n\r\n\r\n\r\nA\xF1o\r\n" + separator + "\r\nCami\xF3n\r\n",
         {platform::Encoding::Windows1252, false}},
        {"UTF-16 LE with a mark", "\xFF\xFE" + utf16, {platform::Encoding::Utf16Le, true}},
    };
    for (const Row& row : rows) {
        TempDir dir;
        TempDir::write(dir.file("Tarnelv1.INI"), row.bytes);
        const auto session = tree::readSessionFile(dir.path());
        ASSERT_TRUE(session) << row.name;
        EXPECT_EQ(session->encoding, row.encoding) << row.name;
        auto t = initialTemplate();
        ASSERT_TRUE(tree::applySessionLines(session->lines, t)) << row.name;
        // Whatever the file's encoding, the loaded names are the same UTF-8 text.
        EXPECT_EQ(t.baseName, "Ra\xC3\xADz") << row.name;
        EXPECT_EQ(t.level2.lines(), std::vector<std::string>{"A\xC3\xB1o"}) << row.name;
        EXPECT_EQ(t.level3.lines(), std::vector<std::string>{"Cami\xC3\xB3n"}) << row.name;
        // Writing back with the encoding the read reported must reproduce the file's exact
        // original bytes.
        tree::writeSessionFile(dir.path(), tree::sessionLines(t), session->encoding);
        EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI")), row.bytes) << row.name;
    }
}

// UTF-8 holds every name; where stray bytes (from a file cut short) would make
// the next start take it for the legacy page, or a first U+FEFF for a mark, a
// mark keeps it UTF-8 and the name whole.
TEST(SessionFile, ANameTheLegacyPageCannotHoldIsWrittenInUtf8AndReadBackSo) {
    struct Row {
        std::string line;
        std::string bytes;
    };
    const Row rows[] = {
        {"a\xE2\x86\x92"
         "b",
         "a\xE2\x86\x92"
         "b\r\n"},
        // More runs with stray bytes than without: read as a legacy page, but for the mark.
        {"a\xE2\x86\x92"
         "b\xDA\xFF"
         "c\xFF",
         "\xEF\xBB\xBF"
         "a\xE2\x86\x92"
         "b\xDA\xFF"
         "c\xFF\r\n"},
        {"a\xE2\x86\x92"
         "b\xDA\xFF",
         "a\xE2\x86\x92"
         "b\xDA\xFF\r\n"},
        {"\xEF\xBB\xBF"
         "a\xE2\x86\x92",
         "\xEF\xBB\xBF\xEF\xBB\xBF"
         "a\xE2\x86\x92\r\n"},
    };
    for (const Row& row : rows) {
        TempDir dir;
        // Windows-1252 is asked for, yet every row expects UTF-8 bytes, since each line holds a
        // character that page cannot.
        tree::writeSessionFile(dir.path(), LineList::fromAddedLines({row.line}),
                               {platform::Encoding::Windows1252, false});
        EXPECT_EQ(TempDir::read(dir.file("Tarnelv1.INI")), row.bytes);
        const auto session = tree::readSessionFile(dir.path());
        ASSERT_TRUE(session);
        // Each line reads back unchanged, with any mark the writer added dropped again.
        EXPECT_EQ(session->lines.lines(), std::vector<std::string>{row.line});
    }
}

} // namespace
