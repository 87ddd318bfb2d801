/*
 * Checks how createTree turns the initial template into directories under a root, by running it
 * against a real temporary directory with scripted confirm answers and a file system that records
 * each directory it makes. Scene bundles the root, the scripted dialogs, the recording file system
 * and a template. Each test arranges the disk, scripts the answers and runs, then compares the
 * questions, the messages, the order of creation and what is on disk. The expected walk makes the
 * base first, then each level-2 directory followed by its level-3 directories, and asks before
 * going on into one that already exists. A fake file system covers the walk at "/", where a test
 * may write nothing.
 */
#include "tree/Creation.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <cerrno>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using lists::LineList;
using tree::initialTemplate;

namespace {

// Wording for an existing base directory; every deeper existing directory gets lowerQuestion's
// wording instead, and the tests compare both texts byte for byte with what createTree shows.
std::string level1Question(const std::string& path) {
    return "El directorio " + path + " ya existe, desea continuar creando los subdirectorios?";
}
std::string lowerQuestion(const std::string& path) {
    return "El directorio " + path +
           " ya existe, desea continuar creando los demas subdirectorios?";
}
// The message, with the system's reason where the creation failed.
std::string notCreated(const std::string& path, const std::string& reason = {}) {
    // With an empty reason the message stands bare, as when the user declines an existing base;
    // otherwise the system's reason follows a colon, e.g. "...pre1basepost1: File exists".
    return "No se pudo crear el directorio " + path + (reason.empty() ? "" : ": " + reason);
}

// The real file system, with a record of the directories created, in order.
class RecordingFileSystem : public platform::FileSystem {
  public:
    // Holds only the creations that succeeded, in call order, so a test can check the depth-first
    // order and that a refused or failing step made nothing.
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

// The names the initial template gives: each level's prefix, name and suffix joined, so "base"
// between "pre1" and "post1" becomes "pre1basepost1".
const char* const base = "pre1basepost1";
const char* const items[] = {"pre2item1post2", "pre2item2post2", "pre2item3post2",
                             "pre2item4post2"};
const char* const subitems[] = {"pre3subitem1post3", "pre3subitem2post3", "pre3subitem3post3"};

// Paths relative to the root, numbered from 1: item(2) is "pre1basepost1/pre2item2post2", and
// subitem(2, 3) appends "/pre3subitem3post3" to that.
std::string item(int i) {
    return std::string(base) + "/" + items[i - 1];
}
std::string subitem(int i, int j) {
    return item(i) + "/" + subitems[j - 1];
}

// A temporary root, the scripted boxes, the watched file system and a template.
struct Scene {
    // temp must stay declared before root, since members are built in declaration order and root
    // reads temp's path.
    testing_support::TempDir temp;
    // Tests may point root elsewhere, at a missing folder or at one beneath the temporary
    // directory, before calling run.
    std::string root = temp.path();
    testing_support::ScriptedDialogs dialogs;
    RecordingFileSystem fileSystem;
    tree::TreeTemplate t = initialTemplate();

    void run() { tree::createTree(root, t, fileSystem, dialogs); }
    // Replaces the whole queue of confirm answers; once it runs out, ScriptedDialogs answers No.
    void answer(std::initializer_list<bool> answers) { dialogs.confirmAnswers.assign(answers); }
    std::string at(const std::string& relative) const { return root + "/" + relative; }
    // create_directories also makes every missing parent, so make(item(2)) leaves the base
    // existing too, which is why such tests expect a level-1 question first.
    void make(const std::string& relative) const { fs::create_directories(at(relative)); }

    // Every directory under root, relative to it; links are not followed.
    std::set<std::string> onDisk() const {
        // Symbolic links are left out even when they lead to a directory, so a link made by a test
        // never counts as a directory the run created.
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_directory() && !entry.is_symlink())
                found.insert(entry.path().lexically_relative(root).string());
        return found;
    }
    // The base directory and, for the given level-2 names (1 to 4), the
    // directory with the given level-3 names (1 to 3).
    static std::set<std::string>
    expectedTree(std::initializer_list<std::pair<int, std::vector<int>>> parts) {
        // expectedTree({}) is just the base; expectedTree({{1, {1, 2}}}) adds item 1 and its first
        // two subitems, four names in all.
        std::set<std::string> expected{base};
        for (const auto& [i, js] : parts) {
            expected.insert(item(i));
            for (int j : js)
                expected.insert(subitem(i, j));
        }
        return expected;
    }
};

// Joins the fixture and the scene so that TEST_F bodies call run, at and make directly.
class CreationWalk : public testing::Test, public Scene {};

// One base, four level-2 and twelve level-3 directories: 1 + 4 + 4 × 3 = 17, each created right
// before its own children.
TEST_F(CreationWalk, NothingOnDiskCreatesSeventeenDirectoriesDepthFirstWithoutABox) {
    run();
    std::vector<std::string> expected{at(base)};
    for (int i = 1; i <= 4; ++i) {
        expected.push_back(at(item(i)));
        for (int j = 1; j <= 3; ++j)
            expected.push_back(at(subitem(i, j)));
    }
    EXPECT_EQ(fileSystem.created, expected);
    EXPECT_EQ(onDisk().size(), 17u);
    EXPECT_TRUE(dialogs.confirmations.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The second run finds all 17 in place; seventeen Yes answers let it go on through each, and only
// the base is asked with the level-1 wording.
TEST_F(CreationWalk, SecondRunAsksAboutEveryDirectoryInTheSameOrderAndCreatesNothing) {
    run();
    fileSystem.created.clear();
    dialogs.confirmAnswers.assign(17, true);
    run();
    std::vector<std::string> expected{level1Question(at(base))};
    for (int i = 1; i <= 4; ++i) {
        expected.push_back(lowerQuestion(at(item(i))));
        for (int j = 1; j <= 3; ++j)
            expected.push_back(lowerQuestion(at(subitem(i, j))));
    }
    EXPECT_EQ(dialogs.confirmations, expected);
    EXPECT_TRUE(fileSystem.created.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Declining the existing base shows the bare message and walks no further, so nothing appears
// beneath it.
TEST_F(CreationWalk, ExistingBaseAnsweredNoShowsTheMessageAndDoesNothingElse) {
    make(base);
    answer({false});
    run();
    EXPECT_EQ(dialogs.confirmations, std::vector<std::string>{level1Question(at(base))});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{notCreated(at(base))});
    EXPECT_EQ(onDisk(), expectedTree({}));
}

// A name, a level name or an affix holding "..", or a name that leads out
// through a symbolic link under the root, would climb out of the chosen
// folder: the run names it and creates nothing, not even what comes before it.
TEST(CreationWalkTable, ANameThatLeavesTheRootCreatesNothing) {
    // change edits the template so that one name leaves the root; named is the name the message
    // must report, with whatever affixes the change left, e.g. "../escape" plus "post1".
    struct Row {
        const char* name;
        void (*change)(tree::TreeTemplate&);
        const char* named;
        const char* link = nullptr; // made under the root, leading to a folder beside it
    };
    const Row rows[] = {
        {"base name", [](tree::TreeTemplate& t) { t.prefix1 = "", t.baseName = "../escape"; },
         "../escapepost1"},
        {"level-1 prefix", [](tree::TreeTemplate& t) { t.prefix1 = "../"; }, "../basepost1"},
        {"level-2 name",
         [](tree::TreeTemplate& t) {
             t.prefix2 = "";
             t.level2 = LineList::fromAddedLines({"ok", "../../outside/x"});
         },
         "../../outside/xpost2"},
        {"level-3 suffix", [](tree::TreeTemplate& t) { t.suffix3 = "/.."; }, "pre3subitem1/.."},
        {"bare dots",
         [](tree::TreeTemplate& t) {
             // With the level-3 affixes cleared, the blanks around " .. " are dropped before the
             // check, so the reported name is a bare "..".
             t.prefix3 = t.suffix3 = "";
             t.level3 = LineList::fromAddedLines({" .. "});
         },
         ".."},
        {"base name through a link",
         [](tree::TreeTemplate& t) { t.prefix1 = t.suffix1 = "", t.baseName = "lnk"; }, "lnk",
         "lnk"},
        {"level-2 name through a link", [](tree::TreeTemplate&) {}, "pre2item2post2",
         "pre1basepost1/pre2item2post2"},
    };
    for (const Row& row : rows) {
        Scene scene;
        // In link rows the root moves into "root", so that "outside" sits beside it and a link
        // from under the root can reach it.
        const std::string outside = scene.temp.path() + "/outside";
        if (row.link) {
            scene.root = scene.temp.path() + "/root";
            fs::create_directories(outside);
            // The link's parent folders are made first; for the level-2 row that makes the base
            // exist, so the link sits where item 2 would be made.
            fs::create_directories(fs::path(scene.at(row.link)).parent_path());
            fs::create_directory_symlink(outside, scene.at(row.link));
        }
        row.change(scene.t);
        scene.run();
        // The check runs before anything is made: even item 1, which comes before the linked item
        // 2, must be missing from the record.
        EXPECT_TRUE(scene.fileSystem.created.empty()) << row.name;
        if (row.link) {
            // Nothing may have been made inside the link's target either.
            EXPECT_TRUE(fs::is_empty(outside)) << row.name << ": made through the link";
        }
        EXPECT_EQ(
            scene.dialogs.messages,
            std::vector<std::string>{"El nombre " + std::string(row.named) +
                                     " sale del directorio raiz: no se creo ningun directorio"})
            << row.name;
    }
    // Dots that climb nothing are ordinary names: "a..b", "..." and "x/y..z" all pass the check.
    Scene dots;
    dots.t.baseName = "a..b";
    dots.t.level2 = LineList::fromAddedLines({"...", "x/y..z"});
    dots.t.level3 = LineList();
    dots.run();
    // Dots that climb nothing make names as any; "x/y..z" has no parent
    // "pre2x", so the tree is left half made and says so.
    EXPECT_EQ(
        dots.dialogs.messages,
        std::vector<std::string>{"No se pudo crear el directorio " + dots.root +
                                 "/pre1a..bpost1/pre2x/y..zpost2: No such file or directory"});
    // Only the base "pre1a..bpost1" and "pre2...post2" are made; the level-3 list is empty, so no
    // level-2 directory gets anything below it.
    EXPECT_EQ(dots.fileSystem.created.size(), 2u);
}

TEST(CreationWalkTable, BaseThatCannotBeCreatedShowsTheMessageAndLeavesTheDiskAsItWas) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> arrange;
        std::string path; // relative to the temporary directory
        const char* reason;
    };
    // "fileInTheWay" and "danglingLink" both end in "File exists": a link whose target is missing
    // is no existing directory, so no question comes, yet its name is taken. The 300-character
    // name is too long for the file system.
    const Case cases[] = {
        {"fileInTheWay", [](Scene& w) { testing_support::TempDir::write(w.at(base), "keep"); },
         base, "File exists"},
        {"rootRemoved", [](Scene& w) { w.root = w.at("gone"); }, std::string("gone/") + base,
         "No such file or directory"},
        {"nameWithASlashAndNoParent", [](Scene& w) { w.t.baseName = "a/b"; }, "pre1a/bpost1",
         "No such file or directory"},
        {"overLongName", [](Scene& w) { w.t.baseName = std::string(300, 'x'); },
         "pre1" + std::string(300, 'x') + "post1", "File name too long"},
        {"danglingLink",
         [](Scene& w) { fs::create_directory_symlink(w.at("nowhere"), w.at(base)); }, base,
         "File exists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene w;
        // The root is saved before arrange may move it, and put back before onDisk, so that the
        // listing walks the real temporary directory instead of a "gone" folder that does not
        // exist.
        const std::string tempRoot = w.root;
        c.arrange(w);
        w.run();
        const std::string path = tempRoot + "/" + c.path;
        EXPECT_TRUE(w.dialogs.confirmations.empty());
        EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{notCreated(path, c.reason)});
        w.root = tempRoot;
        // The file and the dangling link are not directories, so a disk left as it was lists
        // nothing.
        EXPECT_TRUE(w.onDisk().empty());
    }
}

// The base's name is taken by a plain file; the run must neither replace nor alter it.
TEST_F(CreationWalk, FileInTheWayOfTheBaseIsLeftWhole) {
    testing_support::TempDir::write(at(base), "keep");
    run();
    EXPECT_EQ(testing_support::TempDir::read(at(base)), "keep");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{notCreated(at(base), "File exists")});
}

// Base and item 2 exist; Yes to the base lets item 1 and its three subitems be made, then No to
// item 2 ends the whole run without a message, so items 3 and 4 never appear.
TEST_F(CreationWalk, ExistingLevel2DirectoryAnsweredNoEndsTheRunSilently) {
    make(item(2));
    answer({true, false});
    run();
    EXPECT_EQ(dialogs.confirmations,
              (std::vector<std::string>{level1Question(at(base)), lowerQuestion(at(item(2)))}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(onDisk(), expectedTree({{1, {1, 2, 3}}, {2, {}}}));
}

// Only the level-3 list stops: No to subitem 2 under item 1 skips subitem 3 there, and items 2 to
// 4 are still made in full.
TEST_F(CreationWalk, ExistingLevel3DirectoryAnsweredCancelGoesOnWithTheNextLevel2Name) {
    make(subitem(1, 2));
    answer({true, true, false});
    run();
    EXPECT_EQ(dialogs.confirmations,
              (std::vector<std::string>{level1Question(at(base)), lowerQuestion(at(item(1))),
                                        lowerQuestion(at(subitem(1, 2)))}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(onDisk(),
              expectedTree({{1, {1, 2}}, {2, {1, 2, 3}}, {3, {1, 2, 3}}, {4, {1, 2, 3}}}));
}

// Each case puts a failing name in the level-3 list; every level-2 directory gets the subitems
// before it, and the failure, met again under each, is shown once, naming the one under item 1.
TEST(CreationWalkTable, FailingLevel3NameEndsOnlyItsLevel2DirectorysListAndIsSaidOnceAtTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::string> level3;
        std::vector<int> made;   // of subitem1..3 under every level-2 directory
        std::string firstFailed; // under the first level-2 directory
        const char* reason;
    };
    const Case cases[] = {
        {"slashFirst",
         {"x/y", "subitem1", "subitem2"},
         {},
         "pre3x/ypost3",
         "No such file or directory"},
        {"slashInTheMiddle",
         {"subitem1", "x/y", "subitem3"},
         {1},
         "pre3x/ypost3",
         "No such file or directory"},
        {"overLongInTheMiddle",
         {"subitem1", "subitem2", std::string(300, 'z'), "subitem3"},
         {1, 2},
         "pre3" + std::string(300, 'z') + "post3",
         "File name too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene w;
        w.t.level3 = LineList::fromAddedLines(c.level3);
        w.run();
        EXPECT_TRUE(w.dialogs.confirmations.empty());
        EXPECT_EQ(w.dialogs.messages, std::vector<std::string>{notCreated(
                                          w.at(item(1) + "/" + c.firstFailed), c.reason)});
        EXPECT_EQ(w.onDisk(),
                  Scene::expectedTree({{1, c.made}, {2, c.made}, {3, c.made}, {4, c.made}}));
    }
}

// "x/y" fails for want of "pre2x"; the whole run stops there, leaving items 1 and 2 complete and
// item 4 unmade.
TEST_F(CreationWalk, FailingLevel2NameEndsTheRunAndIsSaid) {
    t.level2 = LineList::fromAddedLines({"item1", "item2", "x/y", "item4"});
    run();
    EXPECT_TRUE(dialogs.confirmations.empty());
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{notCreated(at(std::string(base) + "/pre2x/ypost2"),
                                                  "No such file or directory")});
    EXPECT_EQ(onDisk(), expectedTree({{1, {1, 2, 3}}, {2, {1, 2, 3}}}));
}

// The failure under item 1 skips subitem 3 there; the later No at item 2 ends the run, yet the
// earlier failure is still shown.
TEST_F(CreationWalk, AFailureBeforeARefusalIsStillSaidAtTheEnd) {
    // subitem2 cannot be made under item1; item2 exists and the user stops there.
    make(item(2));
    t.level3 = LineList::fromAddedLines({"subitem1", "x/y", "subitem3"});
    answer({true, false});
    run();
    EXPECT_EQ(dialogs.confirmations,
              (std::vector<std::string>{level1Question(at(base)), lowerQuestion(at(item(2)))}));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{notCreated(at(item(1) + "/pre3x/ypost3"),
                                                                    "No such file or directory")});
    EXPECT_EQ(onDisk(), expectedTree({{1, {1}}, {2, {}}}));
}

// Blanks are trimmed, so " item1" names item 1 again; the base, made on the first pass, draws no
// question, but item 1 and each of its subitems do on the second.
TEST_F(CreationWalk, SameLevel2NameTwiceAsksAboutItAndEachOfItsLevel3Directories) {
    t.level2 = LineList::fromAddedLines({"item1", " item1"});
    answer({true, true, true, true});
    run();
    EXPECT_EQ(dialogs.confirmations, (std::vector<std::string>{lowerQuestion(at(item(1))),
                                                               lowerQuestion(at(subitem(1, 1))),
                                                               lowerQuestion(at(subitem(1, 2))),
                                                               lowerQuestion(at(subitem(1, 3)))}));
    EXPECT_EQ(onDisk(), expectedTree({{1, {1, 2, 3}}}));
}

// An empty list and a list of blank lines both give no level-2 names.
TEST(CreationWalkTable, BlankOrEmptyLevel2ListMakesOnlyTheBase) {
    for (const LineList& level2 : {LineList(), LineList::fromText("\r\n \t\r\n")}) {
        Scene w;
        w.t.level2 = level2;
        w.run();
        EXPECT_EQ(w.onDisk(), Scene::expectedTree({}));
        EXPECT_TRUE(w.dialogs.confirmations.empty());
    }
}

// With base name and affixes empty, the level-1 path is the root plus "/", which exists, so the
// question names it; children then join with another "/", giving "//" in their paths.
TEST_F(CreationWalk, EmptyLevel1NameAsksAboutTheRootAndGoesOnWithDoubleSlashes) {
    t.baseName.clear();
    t.prefix1.clear();
    t.suffix1.clear();
    t.level3 = LineList();
    dialogs.confirmAnswers.assign(1, true);
    run();
    EXPECT_EQ(dialogs.confirmations, std::vector<std::string>{level1Question(root + "/")});
    ASSERT_EQ(fileSystem.created.size(), 4u);
    EXPECT_EQ(fileSystem.created[0], root + "//pre2item1post2");
    EXPECT_TRUE(fs::is_directory(at("pre2item4post2")));
}

// A link to a directory counts as existing, so the level-1 question comes; after Yes the level-2
// directories are made inside the link's target and the link stays in place.
TEST_F(CreationWalk, LinkToADirectoryCountsAsAnExistingDirectory) {
    make("elsewhere");
    fs::create_directory_symlink(at("elsewhere"), at(base));
    t.level3 = LineList();
    answer({true});
    run();
    EXPECT_EQ(dialogs.confirmations, std::vector<std::string>{level1Question(at(base))});
    EXPECT_TRUE(fs::is_directory(at("elsewhere/pre2item4post2")));
    EXPECT_TRUE(fs::is_symlink(at(base)));
}

// A file system that only answers and records: the walk at the root of the
// real one, where a test must not write.
class FakeFileSystem : public platform::FileSystem {
  public:
    // existing answers directoryExists; with creationSucceeds false every creation fails and sets
    // errno to EACCES, so a message would carry that reason.
    std::set<std::string> existing;
    bool creationSucceeds = true;
    std::vector<std::string> created;
    bool directoryExists(const std::string& path) override { return existing.count(path) > 0; }
    bool createDirectory(const std::string& path) override {
        if (creationSucceeds)
            created.push_back(path);
        else
            errno = EACCES;
        return creationSucceeds;
    }
};

// Joining "/" with the base gives "//pre1basepost1", a doubled slash. With the base present and no
// answer scripted, the question gets No and the bare message follows; dialogs is reused, but the
// first run added nothing to it since nothing existed.
TEST(CreationAtTheRoot, PathsHoldTwoSlashesAfterTheRoot) {
    auto t = initialTemplate();
    t.level2 = LineList::fromAddedLines({"item1"});
    t.level3 = LineList::fromAddedLines({"subitem1"});
    testing_support::ScriptedDialogs dialogs;
    FakeFileSystem fileSystem;
    tree::createTree("/", t, fileSystem, dialogs);
    EXPECT_EQ(fileSystem.created,
              (std::vector<std::string>{"//pre1basepost1", "//pre1basepost1/pre2item1post2",
                                        "//pre1basepost1/pre2item1post2/pre3subitem1post3"}));

    FakeFileSystem refusing;
    refusing.existing = {"//pre1basepost1"};
    tree::createTree("/", t, refusing, dialogs);
    EXPECT_EQ(dialogs.confirmations, std::vector<std::string>{level1Question("//pre1basepost1")});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{notCreated("//pre1basepost1")});
}

} // namespace
