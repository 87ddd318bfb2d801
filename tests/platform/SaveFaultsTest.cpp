// Faults a real file system hardly ever gives on demand: a mode that cannot be
// restored and a folder that cannot be synced. This program puts its own
// fchmod and fsync in front of the C library's, failing them when a case asks.

#include "platform/Failure.h"
#include "platform/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int fchmodError = 0;     // errno for the next fchmod; 0 lets it through
int folderSyncError = 0; // errno for an fsync of a directory; 0 lets it through
std::string watchedFile; // read at each fsync of a directory
std::string seenAtFolderSync;
int folderSyncs = 0;

template <class F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fchmod(int fd, mode_t mode) {
    if (fchmodError != 0) {
        errno = fchmodError;
        return -1;
    }
    static const auto next = real<int (*)(int, mode_t)>("fchmod");
    return next(fd, mode);
}

extern "C" int fsync(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ++folderSyncs;
        if (!watchedFile.empty())
            seenAtFolderSync = testing_support::TempDir::read(watchedFile);
        if (folderSyncError != 0) {
            errno = folderSyncError;
            return -1;
        }
    }
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}

namespace {

using testing_support::TempDir;

class SaveFaults : public testing::TestWithParam<bool> {
  protected:
    void SetUp() override { platform::allowUnnamedTemporaries(GetParam()); }
    void TearDown() override {
        platform::allowUnnamedTemporaries(true);
        fchmodError = folderSyncError = folderSyncs = 0;
        watchedFile.clear();
        seenAtFolderSync.clear();
    }
    static long entries(const TempDir& dir) {
        return std::distance(std::filesystem::directory_iterator(dir.path()), {});
    }
    static std::string commandLineFailureOf(const std::string& path, const std::string& bytes) {
        try {
            platform::writeFileAtomically(path, bytes);
        } catch (const platform::Failure& failure) {
            return failure.commandLineMessage();
        }
        return "no failure";
    }
};

// A mode that cannot be given back must not leave a file that others may read
// or that lost its execute bit: nothing is replaced and the save says why.
TEST_P(SaveFaults, AModeThatCannotBeRestoredFailsTheSaveAndKeepsTheFile) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "previous");
    fchmodError = EPERM;
    EXPECT_EQ(commandLineFailureOf(path, "new"),
              "cannot create " + platform::quotedPath(path) + ": Operation not permitted");
    EXPECT_EQ(TempDir::read(path), "previous");
    EXPECT_EQ(entries(dir), 1) << "no temporary file is left";
}

// The rename reaches the disk only with its folder: the folder is synced once,
// after the new bytes have taken the name.
TEST_P(SaveFaults, TheFolderIsSyncedAfterTheRename) {
    TempDir dir;
    const std::string path = dir.file("list.txt");
    TempDir::write(path, "previous");
    watchedFile = path;
    platform::writeFileAtomically(path, "new");
    EXPECT_EQ(folderSyncs, 1);
    EXPECT_EQ(seenAtFolderSync, "new");
}

// A folder that cannot be synced is a failed save, not a success; a file system
// that does not sync folders at all (EINVAL) is not.
TEST_P(SaveFaults, AFolderThatCannotBeSyncedIsReported) {
    struct Case {
        int error;
        std::string expected;
    };
    const Case cases[] = {
        {EIO, "cannot write 'list.txt': Input/output error"},
        {EINVAL, "no failure"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("list.txt");
        folderSyncError = c.error;
        std::string message;
        try {
            platform::writeFileAtomically(path, "new", "list.txt");
            message = "no failure";
        } catch (const platform::Failure& failure) {
            message = failure.commandLineMessage();
        }
        EXPECT_EQ(message, c.expected) << c.error;
        EXPECT_EQ(entries(dir), 1) << c.error;
    }
}

INSTANTIATE_TEST_SUITE_P(Temporaries, SaveFaults, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Unnamed") : std::string("Named");
                         });

} // namespace
