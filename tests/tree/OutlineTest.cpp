// Trees of any depth: the outline read into names, the walk's order and stop
// rule (against the window's creation over the same template), and the names
// that would lead out of the root.

#include "tree/Outline.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "tree/Creation.h"
#include "tree/TreeWalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using tree::PreviewNode;

namespace {

// Builds a PreviewNode from its name and children, so that expected trees read as nested calls.
PreviewNode node(std::string text, std::vector<PreviewNode> children = {}) {
    return {std::move(text), std::move(children)};
}

// The indent unit is whatever the text uses, a tab or a run of 2, 3 or 4 spaces, and every depth
// from 1 to 6 must parse to the same tree.
TEST(Outline, ReadsEveryDepthFromOneToSixIndentedByTabsOrByAnyNumberOfSpaces) {
    for (const std::string unit : {"\t", "  ", "    ", "   "}) {
        for (int depth = 1; depth <= 6; ++depth) {
            // A chain n1 > n2 > ... down to the depth, a jump back to the top,
            // and a child there; blank lines and end spaces count for nothing.
            std::string text;
            std::vector<PreviewNode> chain;
            for (int k = 0; k < depth; ++k) {
                for (int u = 0; u < k; ++u)
                    text += unit;
                // The trailing space and the empty line after each name must vanish from the
                // result.
                text += "n" + std::to_string(k + 1) + " \n\n";
            }
            // unit + "  " is a line of blanks only and is skipped; for a tab unit it also mixes
            // tabs and spaces, yet no error may come of it.
            text += "top2\n" + unit + "  \n" + unit + "x";
            PreviewNode deepest = node("n" + std::to_string(depth));
            // Wraps the deepest node in its ancestors from the bottom up, so depth 3 yields n1 {
            // n2 { n3 } }.
            for (int k = depth - 1; k >= 1; --k)
                deepest = node("n" + std::to_string(k), {deepest});
            const std::vector<PreviewNode> expected{deepest, node("top2", {node("x")})};

            const tree::Outline outline = tree::parseOutline(text);
            // gtest builds the streamed message only when the check fails, so error->reason is
            // read only when error is set.
            EXPECT_FALSE(outline.error) << outline.error->reason;
            EXPECT_EQ(outline.top, expected) << "depth " << depth << ", indent of " << unit.size()
                                             << " " << (unit[0] == '\t' ? "tab" : "spaces");
        }
    }
}

// Inner double spaces, accented letters and a lone "." stay as written, and a line of spaces and a
// tab counts as blank.
TEST(Outline, KeepsNamesAsTheyAreWrittenAndSkipsBlankLines) {
    const tree::Outline outline =
        tree::parseOutline("Año 2025\n  Mar  Abr\n  ÁRBOL\n\n    \t\nCasa.d\n  .\n");
    EXPECT_FALSE(outline.error);
    EXPECT_EQ(outline.top,
              (std::vector<PreviewNode>{node("Año 2025", {node("Mar  Abr"), node("ÁRBOL")}),
                                        node("Casa.d", {node(".")})}));
    // Empty text and blank-only text give no names and no error.
    EXPECT_TRUE(tree::parseOutline("").top.empty());
    EXPECT_TRUE(tree::parseOutline("\n \n\t\n").top.empty());
}

TEST(Outline, RefusesABadIndentOrANameThatIsNoDirectoryNamingItsLine) {
    const struct {
        const char* text;
        size_t line;
        const char* reason;
    } rows[] = {
        {"a\n\t\tb\n", 2, "it is indented more than one level below the name before it"},
        {"a\n\tb\n\n\n\t\t\t\tc\n", 5,
         "it is indented more than one level below the name before it"},
        {"a\n  b\n      c\n", 3, "it is indented more than one level below the name before it"},
        {"\ta\n", 1, "the first name is indented"},
        {"\n\n  a\n", 3, "the first name is indented"},
        {"a\n  b\n   c\n", 3,
         "it is indented by 3 spaces, not a multiple of 2 (the spaces of one level)"},
        {"a\n    b\n  c\n", 3,
         "it is indented by 2 spaces, not a multiple of 4 (the spaces of one level)"},
        {"a\n\t b\n", 2, "its indent mixes tabs and spaces"},
        {"a\n\tb\n  c\n", 3, "it is indented with spaces, the lines before with tabs"},
        {"a\n  b\n\tc\n", 3, "it is indented with tabs, the lines before with spaces"},
        {"a\n\tb/c\n", 2, "the name 'b/c' holds a slash"},
        {"/etc\n", 1, "the name '/etc' holds a slash"},
        {"a\n\t..\n", 2, "the name .. would leave the directory above it"},
        {"a\n\t.. \t\n", 2, "the name .. would leave the directory above it"},
    };
    for (const auto& row : rows) {
        const tree::Outline outline = tree::parseOutline(row.text);
        ASSERT_TRUE(outline.error) << row.text;
        EXPECT_EQ(outline.error->line, row.line) << row.text;
        EXPECT_EQ(outline.error->reason, row.reason) << row.text;
        EXPECT_TRUE(outline.top.empty()) << row.text;
    }
}

// a { b { c, d }, e { f } }, g
const std::vector<PreviewNode> sample{
    node("a", {node("b", {node("c"), node("d")}), node("e", {node("f")})}), node("g")};

// The callback gets each path joined to the root, with its depth from 1; a false ends that node's
// children and the rest of its list, and the walk resumes with its parent's next name: refusing
// "R/a/b" skips c, d and e but reaches g, while refusing the top-level "R/a" ends everything.
TEST(TreeWalk, ANoEndsTheRestOfItsListAndTheWalkGoesOnWithItsParentsNextName) {
    const struct {
        const char* refused; // the one path ready says no to
        std::vector<std::pair<std::string, int>> walked;
    } rows[] = {
        {"",
         {{"R/a", 1},
          {"R/a/b", 2},
          {"R/a/b/c", 3},
          {"R/a/b/d", 3},
          {"R/a/e", 2},
          {"R/a/e/f", 3},
          {"R/g", 1}}},
        {"R/a/b/c",
         {{"R/a", 1}, {"R/a/b", 2}, {"R/a/b/c", 3}, {"R/a/e", 2}, {"R/a/e/f", 3}, {"R/g", 1}}},
        {"R/a/b", {{"R/a", 1}, {"R/a/b", 2}, {"R/g", 1}}},
        {"R/a/e",
         {{"R/a", 1}, {"R/a/b", 2}, {"R/a/b/c", 3}, {"R/a/b/d", 3}, {"R/a/e", 2}, {"R/g", 1}}},
        {"R/a", {{"R/a", 1}}},
    };
    for (const auto& row : rows) {
        std::vector<std::pair<std::string, int>> walked;
        tree::walkTree("R", sample, [&](const std::string& path, int depth) {
            walked.emplace_back(path, depth);
            return path != row.refused;
        });
        EXPECT_EQ(walked, row.walked) << row.refused;
    }
}

// The walk made ready by the command line's rule: a directory that exists is
// a no, as the window's "No" to its question; else it is made.
class RecordingFileSystem : public platform::FileSystem {
  public:
    // The same recorder as in the creation tests: only successful creations, in call order.
    std::vector<std::string> created;
    bool directoryExists(const std::string& path) override {
        return platform::directoryExists(path);
    }
    bool createDirectory(const std::string& path) override {
        const bool ok = platform::createDirectory(path);
        if (ok)
            created.push_back(path);
        return ok;
    }
};

// Cuts the root's length off each path, so runs under two different temporary directories compare;
// each path must begin with root.
std::vector<std::string> relative(const std::vector<std::string>& paths, const std::string& root) {
    std::vector<std::string> out;
    for (const std::string& path : paths)
        out.push_back(path.substr(root.size()));
    return out;
}

// Each row sets up two identical folders; createTree runs in one with every question answered No,
// walkTree runs over buildPreview(t) in the other, and the walk's creations and existing paths
// must match the window's creations and questions.
TEST(TreeWalk, OverATemplateMakesWhatTheWindowMakesWhenEveryAnswerIsNo) {
    using lists::LineList;
    const struct {
        const char* name;
        std::vector<std::string> existing; // relative to the root
        LineList level2;
        LineList level3;
        std::string baseName = "base";
        bool fileInTheWay = false; // of the base directory
    } rows[] = {
        {"nothing on disk", {}, {}, {}},
        {"the base exists", {"pre1basepost1/kept"}, {}, {}},
        {"a file is in the way of the base", {}, {}, {}, "base", true},
        {"a level-3 name under a missing folder",
         {},
         {},
         LineList::fromAddedLines({"subitem1", "Ventas/2025", "subitem3"})},
        {"a level-2 name under a missing folder and blank names",
         {},
         LineList::fromAddedLines({"  item1 ", "", " \t", "x/item2", "item3"}),
         {}},
        {"a level-2 name twice",
         {},
         LineList::fromAddedLines({"item1", "item2", "item1", "item4"}),
         {}},
        {"a level-3 name twice", {}, {}, LineList::fromAddedLines({"s1", "s2", "s1", "s3"})},
        {"a level-3 name too long",
         {},
         {},
         LineList::fromAddedLines({"s1", std::string(300, 'n'), "s3"})},
        {"an empty base name", {}, {}, {}, ""},
    };
    for (const auto& row : rows) {
        tree::TreeTemplate t = tree::initialTemplate();
        // A row's empty list keeps the initial template's list for that level.
        if (row.level2.Count())
            t.level2 = row.level2;
        if (row.level3.Count())
            t.level3 = row.level3;
        t.baseName = row.baseName;
        // An empty base name also drops the level-1 affixes, so the base is the root itself.
        if (row.baseName.empty())
            t.prefix1 = t.suffix1 = "";
        testing_support::TempDir windowDir, walkDir;
        // Both folders start from the same disk, so their results can be compared.
        for (const testing_support::TempDir* dir : {&windowDir, &walkDir}) {
            for (const std::string& path : row.existing)
                fs::create_directories(dir->path() + "/" + path);
            if (row.fileInTheWay)
                testing_support::TempDir::write(dir->path() + "/pre1basepost1", "");
        }
        testing_support::ScriptedDialogs dialogs; // no answer given: every box is a No
        RecordingFileSystem windowFiles;
        tree::createTree(windowDir.path(), t, windowFiles, dialogs);

        RecordingFileSystem walkFiles;
        std::vector<std::string> existing;
        // buildPreview(t) gives the template's single top node, the base; an existing directory is
        // a No, else createDirectory's result decides whether the walk goes on into it.
        tree::walkTree(walkDir.path(), {tree::buildPreview(t)}, [&](const std::string& path, int) {
            if (walkFiles.directoryExists(path)) {
                existing.push_back(path);
                return false;
            }
            return walkFiles.createDirectory(path);
        });
        EXPECT_EQ(relative(walkFiles.created, walkDir.path()),
                  relative(windowFiles.created, windowDir.path()))
            << row.name;
        // What the window asked about is what the walk found existing.
        const std::string asking = "El directorio " + windowDir.path();
        std::vector<std::string> asked;
        for (const std::string& question : dialogs.confirmations)
            asked.push_back(
                question.substr(asking.size(), question.find(" ya existe") - asking.size()));
        EXPECT_EQ(relative(existing, walkDir.path()), asked) << row.name;
    }
}

// firstEscape takes a root and the top names and reports where a name would lead out, which name
// did it and whether a link did. The links under the root lead out (out, inside/far), stay inside
// (in), lead nowhere (dangling), and rootlink gives a second way to the root.
TEST(TreeWalk, FindsANameThatLeadsOutOfTheRootBeforeAnythingIsMade) {
    testing_support::TempDir temp;
    const std::string root = temp.path() + "/root";
    fs::create_directories(root + "/inside/deeper");
    fs::create_directories(temp.path() + "/outside/n2");
    // A relative target is read from the link's own folder, so "../outside" reaches the folder
    // beside the root.
    fs::create_directory_symlink("../outside", root + "/out");
    fs::create_directory_symlink("inside/deeper", root + "/in");
    fs::create_directory_symlink(temp.path() + "/outside", root + "/inside/far");
    fs::create_directory_symlink("/nowhere/at/all", root + "/dangling");
    fs::create_directory_symlink("root", temp.path() + "/rootlink");

    const struct {
        std::string root;
        std::vector<PreviewNode> top;
        std::optional<std::string> escapingPath; // relative to the temporary folder
        const char* name = "";
        bool throughLink = true;
    } rows[] = {
        {root, {node("out", {node("n2")})}, "root/out", "out"},
        {root, {node("new", {node("x")}), node("inside", {node("far")})}, "root/inside/far", "far"},
        {root,
         {node("in", {node("a")}), node("dangling"), node("new", {node("out")})},
         std::nullopt},
        {temp.path() + "/rootlink", {node("in"), node("out")}, "rootlink/out", "out"},
        {temp.path() + "/rootlink", {node("inside")}, std::nullopt},
        {root, {node("a", {node("b/../../..")})}, "root/a/b/../../..", "b/../../..", false},
        {root, {node("..")}, "root/..", "..", false},
        {root, {node("a", {node("b/c")})}, std::nullopt},
        {root, {node("")}, std::nullopt}, // the root itself, as an empty base name gives
    };
    // Names that do not exist yet, like "new" and its child, are passed over, and the search goes
    // on to "inside/far".
    for (const auto& row : rows) {
        const auto escape = tree::firstEscape(row.root, row.top);
        // The message prints whichever side has a path.
        ASSERT_EQ(escape.has_value(), row.escapingPath.has_value())
            << (escape ? escape->path : *row.escapingPath);
        if (!escape)
            continue;
        // The path is the root as given joined with the names, not resolved: "rootlink/out" stays
        // under the link, and "b/../../.." is kept as written and found without a link.
        EXPECT_EQ(escape->path, temp.path() + "/" + *row.escapingPath);
        EXPECT_EQ(escape->name, row.name);
        EXPECT_EQ(escape->throughLink, row.throughLink) << escape->path;
    }
}

} // namespace
