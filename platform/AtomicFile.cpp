// Atomic replacement of a file: the bytes go to a temporary file in the target's
// folder, which takes the target's place whole once they are on disk.

#include "Failure.h"
#include "Files.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <string>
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

std::string randomSuffix() {
    static thread_local std::mt19937 random{std::random_device{}()};
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix = ".";
    std::uniform_int_distribution<size_t> pick(0, sizeof letters - 2);
    for (int i = 0; i < 6; ++i)
        suffix += letters[pick(random)];
    return suffix;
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
        throw Failure::cannotCreate(t.shown);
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
        t.path = temporaryName(t.folder, t.name, ".XXXXXX");
        t.fd = ::mkstemp(t.path.data());
        if (t.fd < 0)
            throw Failure::cannotCreate(t.shown, errno);
    }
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
    if (::close(std::exchange(t.fd, -1)) != 0) {
        const int error = errno;
        ::unlink(t.path.c_str());
        throw Failure::streamWrite(t.shown, error);
    }
    if (::rename(t.path.c_str(), t.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(t.path.c_str());
        throw Failure::cannotCreate(t.shown, error);
    }
    // The rename itself reaches the disk only with the folder.
    const int folder = ::open(t.folder.empty() ? "." : t.folder.c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
        const int error = errno;
        ::close(folder);
        if (!synced)
            throw Failure::streamWrite(t.shown, error);
    }
}

} // namespace platform
