#include "Files.h"

#include "Failure.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// The file that a write to path really replaces: the target of a symbolic link.
std::string resolveTarget(const std::string& path) {
    std::string target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return target;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer - 1);
        if (n < 0)
            return target;
        std::string link(buffer, static_cast<size_t>(n));
        if (!link.empty() && link[0] != '/') {
            const auto slash = target.rfind('/');
            link =
                (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + link;
        }
        target = link;
    }
    return target;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::string readWholeFile(const std::string& path, const std::string& shownPath) {
    const std::string& shown = shownPath.empty() ? path : shownPath;
    // A pipe would block the open or the read, and a device may never end:
    // only a regular file is read. Looked at before opening, since opening a
    // device can have effects of its own; looked at again on the open file, in
    // case the name changed hands in between.
    auto refuse = [&shown](const struct stat& st) {
        if (S_ISDIR(st.st_mode))
            throw Failure::cannotOpen(shown);
        if (!S_ISREG(st.st_mode))
            throw Failure::notRegularFile(shown);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw Failure::cannotOpen(shown);
    refuse(st);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        throw Failure::cannotOpen(shown);
    refuse(st);
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Failure::cannotOpen(shown);
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& shownPath) {
    const std::string& shown = shownPath.empty() ? path : shownPath;
    const std::string target = resolveTarget(path);
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Only a regular file is replaced: renaming over a device or a pipe would
    // destroy it instead of writing to it.
    if (path.empty() ||
        (exists && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)))
        throw Failure::cannotCreate(shown);

    const auto slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temporary = folder + "." + name + ".XXXXXX";
    FileDescriptor fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        throw Failure::cannotCreate(shown);

    mode_t mode;
    if (exists) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ::fchmod(fd.get(), mode);
    if (!written || ::close(fd.release()) != 0) {
        ::unlink(temporary.c_str());
        throw Failure::streamWrite();
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        throw Failure::cannotCreate(shown);
    }
}

} // namespace platform
