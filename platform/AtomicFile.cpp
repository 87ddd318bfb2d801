// Atomic replacement of a file: the bytes go to a temporary file in the target's
// folder, which takes the target's place whole once they are on disk.

#include "Failure.h"
#include "Files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

std::atomic<bool> unnamedAllowed{true};

// The file that a write to path really replaces: the target of a symbolic link.
// Throws "Cannot create file <shown>" for a loop of links, as opening would.
std::string resolveTarget(const std::string& path, const std::string& shown) {
    std::string target = path;
    for (int hops = 0; hops <= 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        std::vector<char> buffer(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        const ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            throw Failure::cannotCreate(shown, errno);
        std::string link(buffer.data(), static_cast<size_t>(n));
        if (!link.empty() && link[0] != '/') {
            const auto slash = target.rfind('/');
            link =
                (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
        }
        target = link;
    }
    throw Failure::cannotCreate(shown, ELOOP);
}

// A hidden name beside the target that still fits the file system's 255 bytes
// however long the target's name is.
std::string temporaryName(const std::string& folder, const std::string& name,
                          const std::string& suffix) {
    constexpr size_t nameMax = 255;
    const size_t room = nameMax - 1 - suffix.size();
    return folder + "." + name.substr(0, room) + suffix;
}

// Every temporary file of a save ends in this mark and six letters or digits:
// ".list.txt.tarnel-Ab12Cd". The mark tells a leftover of ours from a user's
// own ".list.txt.backup".
constexpr std::string_view temporaryMark = ".tarnel-";
constexpr size_t randomLength = 6;
constexpr std::string_view letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string randomSuffix() {
    static thread_local std::mt19937 random{std::random_device{}()};
    std::string suffix(temporaryMark);
    std::uniform_int_distribution<size_t> pick(0, letters.size() - 1);
    for (size_t i = 0; i < randomLength; ++i)
        suffix += letters[pick(random)];
    return suffix;
}

// A save killed before its rename leaves its temporary file. Every save holds
// a lock on its own until the rename is done, so one that another save can
// lock is a leftover: removed, as a later save of the same target finds them.
// Only a file just made and still empty may not be locked yet: those are left.
void removeLeftovers(const std::string& folder, const std::string& name) {
    const std::string stem = temporaryName("", name, std::string(temporaryMark) + "XXXXXX");
    const std::string prefix = stem.substr(0, stem.size() - randomLength);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    const uid_t self = ::geteuid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view candidate = entry->d_name;
        if (candidate.size() != stem.size() || !candidate.starts_with(prefix) ||
            candidate.substr(prefix.size()).find_first_not_of(letters) != std::string_view::npos)
            continue;
        const std::string path = folder + std::string(candidate);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        struct stat now {};
        const bool young =
            ::fstat(fd, &st) == 0 && st.st_size == 0 && ::time(nullptr) - st.st_mtime < 60;
        if (S_ISREG(st.st_mode) && (self == 0 || st.st_uid == self) && !young &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &now) == 0 &&
            now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// The owner, group and extended attributes (ACLs among them) of the file
// replaced go to its replacement, as far as the system lets this process give
// them: a file saved by another user stays that user's.
void copyIdentity(const std::string& from, int to, const struct stat& existing) {
    if (::fchown(to, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(to, static_cast<uid_t>(-1), existing.st_gid);
    const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
    if (size <= 0)
        return;
    std::vector<char> names(static_cast<size_t>(size));
    const ssize_t listed = ::listxattr(from.c_str(), names.data(), names.size());
    for (ssize_t i = 0; i < listed;) {
        const char* name = names.data() + i;
        i += static_cast<ssize_t>(std::char_traits<char>::length(name)) + 1;
        const ssize_t length = ::getxattr(from.c_str(), name, nullptr, 0);
        if (length < 0)
            continue;
        std::vector<char> value(static_cast<size_t>(length));
        const ssize_t got = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (got >= 0)
            (void)::fsetxattr(to, name, value.data(), static_cast<size_t>(got), 0);
    }
}

} // namespace

void allowUnnamedTemporaries(bool allowed) {
    unnamedAllowed = allowed;
}

struct AtomicFile::Temporary {
    std::string shown;  // the target as the user named it
    std::string target; // the file replaced: a link's target
    std::string folder; // the target's folder, "" or ending in '/'
    std::string name;   // the target's name in it
    std::string path;   // the temporary file's name; empty while it has none
    int fd = -1;        // open until commit()
    bool exists = false;
    struct stat existing {};
};

AtomicFile::AtomicFile(const std::string& path, const std::string& shownPath)
    : temporary_(std::make_unique<Temporary>()) {
    Temporary& t = *temporary_;
    t.shown = shownPath.empty() ? path : shownPath;
    if (path.empty())
        throw Failure::cannotCreate(t.shown, ENOENT);
    t.target = resolveTarget(path, t.shown);
    t.exists = ::stat(t.target.c_str(), &t.existing) == 0;
    // Only a regular file is replaced: renaming over a device or a pipe would
    // destroy it instead of writing to it.
    if (t.exists && S_ISDIR(t.existing.st_mode))
        throw Failure::cannotCreate(t.shown, EISDIR);
    if (t.exists && !S_ISREG(t.existing.st_mode))
        throw Failure::cannotReplace(t.shown);
    if (t.exists && ::access(t.target.c_str(), W_OK) != 0)
        throw Failure::cannotCreate(t.shown, errno);

    const auto slash = t.target.rfind('/');
    t.folder = slash == std::string::npos ? std::string() : t.target.substr(0, slash + 1);
    t.name = slash == std::string::npos ? t.target : t.target.substr(slash + 1);
    // An unnamed file is linked into the folder only once it is whole, so a
    // save killed half-way leaves nothing behind. Linking it needs /proc.
    if (unnamedAllowed && ::access("/proc/self/fd", X_OK) == 0)
        t.fd = ::open(t.folder.empty() ? "." : t.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                      0600);
    if (t.fd < 0) {
        t.path = temporaryName(t.folder, t.name, std::string(temporaryMark) + "XXXXXX");
        t.fd = ::mkstemp(t.path.data());
        if (t.fd < 0)
            throw Failure::cannotCreate(t.shown, errno);
    }
    // Held until the rename: another save sees the file is in use. A file
    // system without locks saves all the same.
    (void)::flock(t.fd, LOCK_EX | LOCK_NB);
}

size_t AtomicFile::otherNames() const {
    const Temporary& t = *temporary_;
    return t.exists && t.existing.st_nlink > 1 ? static_cast<size_t>(t.existing.st_nlink - 1) : 0;
}

AtomicFile::~AtomicFile() {
    if (temporary_->fd >= 0) {
        ::close(temporary_->fd);
        if (!temporary_->path.empty())
            ::unlink(temporary_->path.c_str());
    }
}

void AtomicFile::write(std::string_view bytes) {
    writeAllTo(temporary_->fd, bytes, temporary_->shown);
}

void AtomicFile::commit() {
    Temporary& t = *temporary_;
    mode_t mode;
    if (t.exists) {
        copyIdentity(t.target, t.fd, t.existing);
        mode = t.existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const int fd = t.fd;
    auto fail = [&](const Failure& failure) {
        ::close(std::exchange(t.fd, -1));
        if (!t.path.empty())
            ::unlink(t.path.c_str());
        throw failure;
    };
    // An owner changed above clears set-id bits: the mode comes after it.
    if (::fchmod(fd, mode) != 0)
        fail(Failure::cannotCreate(t.shown, errno));
    if (::fsync(fd) != 0)
        fail(Failure::streamWrite(t.shown, errno));
    if (t.path.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        for (int attempt = 0; t.path.empty(); ++attempt) {
            const std::string name = temporaryName(t.folder, t.name, randomSuffix());
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                t.path = name;
            else if (errno != EEXIST || attempt == 100)
                fail(Failure::cannotCreate(t.shown, errno));
        }
    }
    // The lock lives on in a copy of the descriptor until the rename: closing
    // the file itself still reports a late write error.
    const int lock = ::dup(fd);
    const auto unlock = [lock] {
        if (lock >= 0)
            ::close(lock);
    };
    if (::close(std::exchange(t.fd, -1)) != 0) {
        const int error = errno;
        ::unlink(t.path.c_str());
        unlock();
        throw Failure::streamWrite(t.shown, error);
    }
    if (::rename(t.path.c_str(), t.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(t.path.c_str());
        unlock();
        throw Failure::cannotCreate(t.shown, error);
    }
    unlock();
    removeLeftovers(t.folder, t.name);
    // The rename itself reaches the disk only with the folder.
    const int folder =
        ::open(t.folder.empty() ? "." : t.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
        const int error = errno;
        ::close(folder);
        if (!synced)
            throw Failure::streamWrite(t.shown, error);
    }
}

} // namespace platform
