#include "platform/Files.h"
#include "support/Failures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using testing_support::failureOf;
using testing_support::TempDir;

namespace {

TEST(Files, ReadRefusesWhatIsNotAReadableFile) {
    TempDir dir;
    const std::string missing = dir.file("missing.txt");
    EXPECT_EQ(failureOf([&] { platform::readWholeFile(missing); }),
              "Cannot open file " + missing + ": No such file or directory");
    EXPECT_EQ(failureOf([&] { platform::readWholeFile(dir.path()); }),
              "Cannot open file " + dir.path() + ": Is a directory");
}

// A pipe without a writer would block the read forever and a device like
// /dev/zero never ends: whatever is not a regular file is refused at once.
TEST(Files, ReadRefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDir dir;
    const std::string pipe = dir.file("pipe"), link = dir.file("link");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("pipe", link);
    for (const std::string& path : {pipe, link, std::string("/dev/zero"), std::string("/dev/null")})
        EXPECT_EQ(failureOf([&] { platform::readWholeFile(path); }),
                  "Cannot open file " + path + ": it is not a regular file");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(Files, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "old contents");
    chmod(path.c_str(), 0640);
    platform::writeFileAtomically(path, std::string("a\r\n\0b", 5));
    EXPECT_EQ(TempDir::read(path), std::string("a\r\n\0b", 5));
    struct stat st {};
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(Files, WriteThroughALinkReplacesTheLinkedFile) {
    TempDir dir;
    const std::string target = dir.file("target.txt"), link = dir.file("link.txt");
    TempDir::write(target, "old");
    std::filesystem::create_symlink("target.txt", link);
    platform::writeFileAtomically(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(TempDir::read(target), "new");
}

TEST(Files, AFailedWriteKeepsThePreviousFileWhole) {
    TempDir dir;
    const std::string existing = dir.file("keep.txt");
    TempDir::write(existing, "previous");
    std::filesystem::create_directory(dir.file("folder"));
    mkfifo(dir.file("pipe").c_str(), 0600);
    const std::pair<std::string, const char*> cases[] = {
        {dir.file("folder"), "Is a directory"}, // a directory in the way
        {dir.file("no/such/folder/file.txt"), "No such file or directory"}, // a missing parent
        {dir.file(std::string(300, 'n')), "File name too long"},
        {dir.file("keep.txt/inside"), "Not a directory"}, // a file where a folder should be
        {dir.file("pipe"), "it is not a regular file"},   // never replaced
    };
    for (const auto& [path, reason] : cases)
        EXPECT_EQ(failureOf([&] { platform::writeFileAtomically(path, "data"); }),
                  "Cannot create file " + path + ": " + reason);
    EXPECT_EQ(TempDir::read(existing), "previous");
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe")));
}

TEST(Files, AShortWriteIsAStreamWriteErrorAndKeepsThePreviousFile) {
    // A file-size limit makes the file system take fewer bytes than given, as a
    // full disk does, even for root.
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "previous");
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string message =
        failureOf([&] { platform::writeFileAtomically(path, std::string(1000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(message, "Stream write error: File too large");
    EXPECT_EQ(TempDir::read(path), "previous");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "the temporary file is removed";
}

TEST(Files, AnAtomicFileWrittenInPiecesReplacesTheTargetOnlyOnCommit) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "previous");
    auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()), {});
    };
    {
        platform::AtomicFile file(path);
        file.write("uno\n");
        file.write("dos\n");
        EXPECT_EQ(TempDir::read(path), "previous") << "nothing shows before commit";
        // Dropped without commit, as when a later read fails.
    }
    EXPECT_EQ(TempDir::read(path), "previous");
    EXPECT_EQ(entries(), 1) << "the temporary file is removed";
    {
        platform::AtomicFile file(path);
        file.write("uno\n");
        file.write("dos\n");
        file.commit();
    }
    EXPECT_EQ(TempDir::read(path), "uno\ndos\n");
    EXPECT_EQ(entries(), 1);
}

TEST(Files, ReadsADescriptorToItsEndInBlocks) {
    TempDir dir;
    const std::string path = dir.file("big.txt");
    std::string bytes(platform::readBlockSize * 2 + 17, 'x');
    bytes[platform::readBlockSize] = 'y';
    TempDir::write(path, bytes);
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<size_t> sizes;
    std::string joined;
    platform::readInBlocks(fd, path, [&](std::string_view block) {
        sizes.push_back(block.size());
        joined.append(block);
    });
    ::lseek(fd, 0, SEEK_SET);
    EXPECT_EQ(platform::readAllFrom(fd, path), bytes);
    ::close(fd);
    EXPECT_EQ(joined, bytes);
    EXPECT_EQ(sizes.size(), 3u);

    const int directory = ::open(dir.path().c_str(), O_RDONLY);
    EXPECT_EQ(failureOf([&] { platform::readAllFrom(directory, "(folder)"); }),
              "Cannot open file (folder): Is a directory");
    ::close(directory);
}

// What the command line says of a failed save: the file, quoted, and the reason.
TEST(Files, AFailedSaveSaysWhyOnTheCommandLine) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder"));
    const std::pair<std::string, std::string> rows[] = {
        {"folder", "Is a directory"},
        {"no/such/folder/file.txt", "No such file or directory"},
        {std::string(300, 'n'), "File name too long"},
    };
    for (const auto& [name, reason] : rows) {
        std::string said;
        try {
            platform::writeFileAtomically(dir.file(name), "data", name);
        } catch (const platform::Failure& failure) {
            said = failure.commandLineMessage();
        }
        EXPECT_EQ(said, "cannot create '" + name + "': " + reason);
    }
}

// A loop of links is an error, as opening it is; the links stay as they were.
TEST(Files, ALoopOfLinksIsNotReplaced) {
    TempDir dir;
    std::filesystem::create_symlink("b", dir.file("a"));
    std::filesystem::create_symlink("a", dir.file("b"));
    EXPECT_EQ(failureOf([&] { platform::writeFileAtomically(dir.file("a"), "data", "a"); }),
              "Cannot create file a: Too many levels of symbolic links");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("a")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("b")));
}

// The temporary file's name fits the file system whatever the target's length,
// with unnamed temporary files and without them; neither leaves anything.
TEST(Files, TheLongestNamesCanBeSaved) {
    for (const bool unnamed : {true, false}) {
        platform::allowUnnamedTemporaries(unnamed);
        TempDir dir;
        for (const size_t length : {size_t{248}, size_t{255}}) {
            const std::string path = dir.file(std::string(length, 'n'));
            TempDir::write(path, "previous");
            platform::writeFileAtomically(path, "new");
            EXPECT_EQ(TempDir::read(path), "new") << length << (unnamed ? " unnamed" : " named");
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    }
    platform::allowUnnamedTemporaries(true);
}

// Until commit, an unnamed temporary file is nowhere in the folder: a save
// killed then leaves nothing. A named one shows.
TEST(Files, AnUnfinishedSaveHasNoNameInTheFolder) {
    TempDir dir;
    auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()), {});
    };
    {
        platform::AtomicFile file(dir.file("list.txt"));
        file.write("half");
        EXPECT_EQ(entries(), 0);
    }
    platform::allowUnnamedTemporaries(false);
    {
        platform::AtomicFile file(dir.file("list.txt"));
        file.write("half");
        EXPECT_EQ(entries(), 1) << "without them, the named temporary file";
    }
    platform::allowUnnamedTemporaries(true);
    EXPECT_EQ(entries(), 0);
}

// A save killed before its rename leaves its temporary file (named ones at
// any time, linked unnamed ones between the link and the rename). The next
// save of the same target removes those, and leaves what is no such leftover:
// a save still running, another target's, a user's own file, one just made.
TEST(Files, ASaveRemovesWhatKilledSavesOfItsTargetLeft) {
    TempDir dir;
    const std::string target = dir.file("list.txt");
    TempDir::write(target, "previous");
    auto names = [&] {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            found.insert(entry.path().filename().string());
        return found;
    };
    platform::allowUnnamedTemporaries(false);
    for (int kill = 0; kill < 2; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::AtomicFile file(target);
            file.write("half");
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    const std::set<std::string> killed = names();
    ASSERT_EQ(killed.size(), 3u) << "two killed saves, two files beside the target";
    TempDir::write(dir.file(".list.txt.tarnel-Gap123"), "whole"); // killed before the rename
    const std::set<std::string> kept = {"list.txt",
                                        ".list.txt.backup",
                                        ".list.txt.tarnel-",
                                        ".list.txt.tarnel-Ab12Cd5",
                                        ".other.txt.tarnel-Ab12Cd",
                                        ".list.txt.tarnel-Young1"};
    for (const std::string& name : kept)
        if (name != "list.txt" && name != ".list.txt.tarnel-Young1")
            TempDir::write(dir.file(name), "mine");
    TempDir::write(dir.file(".list.txt.tarnel-Young1"), ""); // made this instant, not yet locked
    const std::set<std::string> before = names();
    platform::AtomicFile running(target);
    running.write("still saving");
    std::set<std::string> withRunning = names();
    ASSERT_EQ(withRunning.size(), before.size() + 1);
    platform::allowUnnamedTemporaries(true);

    platform::writeFileAtomically(target, "new");
    EXPECT_EQ(TempDir::read(target), "new");
    std::set<std::string> want = kept;
    for (const std::string& name : withRunning)
        if (!before.contains(name))
            want.insert(name); // the running save's own
    EXPECT_EQ(names(), want);
    running.commit();
    EXPECT_EQ(TempDir::read(target), "still saving") << "the running save was left whole";
    EXPECT_EQ(names(), kept);
}

// A file replaced keeps who owns it and what is attached to it: another
// user's file saved by root stays that user's, its extended attributes stay.
TEST(Files, ASaveKeepsOwnerGroupAndExtendedAttributes) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "previous");
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    const bool attributes = ::setxattr(path.c_str(), "user.origin", "mine", 4, 0) == 0;
    if (!root && !attributes)
        GTEST_SKIP() << "neither root nor extended attributes here";
    struct stat before {};
    ::stat(path.c_str(), &before);
    platform::writeFileAtomically(path, "new");
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    if (attributes) {
        char value[16] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 4);
        EXPECT_EQ(std::string(value), "mine");
    }
}

} // namespace
