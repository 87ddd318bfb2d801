#include "Output.h"

#include "platform/Failure.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace cli {
namespace {

// The descriptor a name of one of this process's own open descriptors stands
// for: /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a symbolic
// link to one of them. -1 for any other name. Such a name, followed, leads to
// the file the descriptor has open: a regular file there would be replaced
// whole, losing what the shell wrote before and after, and a socket would not
// open at all.
int ownDescriptor(const std::string& path) {
    // The folder of this process's descriptors, or of one of its threads'.
    const std::string self = "/proc/" + std::to_string(::getpid());
    const auto ownFolder = [&self](std::string_view real) {
        return real == self + "/fd" ||
               (real.starts_with(self + "/task/") && real.ends_with("/fd") &&
                real.find('/', self.size() + 6) == real.size() - 3);
    };
    std::string name = path;
    for (int hops = 0; hops <= 40; ++hops) {
        const auto slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : name.substr(0, slash);
        const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
        char real[PATH_MAX];
        if (!last.empty() && ::realpath(folder.c_str(), real) && ownFolder(real) &&
            last.find_first_not_of("0123456789") == std::string::npos && last.size() < 10)
            return std::stoi(last);
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return -1;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(name.c_str(), link, sizeof link - 1);
        if (n <= 0)
            return -1;
        std::string target(link, static_cast<size_t>(n));
        if (target[0] != '/')
            target =
                (slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) + target;
        name = target;
    }
    return -1;
}

} // namespace

Output::Output(const std::optional<std::string>& path, std::function<void()> beforeStream)
    : fd_(STDOUT_FILENO), beforeStream_(std::move(beforeStream)) {
    struct stat st {};
    const int descriptor = path ? ownDescriptor(*path) : -1;
    const int flags = descriptor >= 0 ? ::fcntl(descriptor, F_GETFL) : -1;
    if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY) {
        // Written where the descriptor is, as the shell left it: appending,
        // or after what was written to it before. One open for reading only
        // is opened again by its name, as any other name is.
        fd_ = descriptor;
        shown_ = *path;
    } else if (path && ::stat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode) &&
               !S_ISDIR(st.st_mode)) {
        // Renaming over a device or a pipe would destroy it: it is written to.
        fd_ = ::open(path->c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            throw platform::Failure::cannotCreate(*path, errno);
        ownsFd_ = true;
        shown_ = *path;
    } else if (path) {
        file_.emplace(*path);
        shownFile_ = *path;
    }
    buffer_.reserve(blockSize + blockSize / 4);
}

Output::~Output() {
    if (ownsFd_)
        ::close(fd_);
}

void Output::put(std::string_view bytes) {
    if (file_) {
        file_->write(bytes);
        return;
    }
    if (beforeStream_)
        std::exchange(beforeStream_, nullptr)();
    platform::writeAllTo(fd_, bytes, shown_);
}

void Output::flush() {
    put(buffer_);
    buffer_.clear();
}

void Output::commit() {
    flush();
    if (!file_)
        return;
    file_->commit();
    // The file is replaced whole, not rewritten: its other names still lead
    // to the previous content, which the user may not expect.
    if (const size_t others = file_->otherNames()) {
        if (beforeStream_) // the warning goes where the progress bar is
            std::exchange(beforeStream_, nullptr)();
        const std::string warning =
            "tarnel: warning: " + platform::quotedPath(shownFile_) + " is a new file; its " +
            (others == 1 ? std::string("other hard link keeps")
                         : std::to_string(others) + " other hard links keep") +
            " the previous content\n";
        (void)::write(STDERR_FILENO, warning.data(), warning.size());
    }
}

} // namespace cli
