#include "Files.h"

#include "Failure.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Up to size bytes from fd into buffer; 0 at the end. Throws "Cannot open file
// <shown>" when reading fails.
size_t readSome(int fd, char* buffer, size_t size, const std::string& shown) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Failure::cannotOpen(shown);
        return static_cast<size_t>(n);
    }
}

// Every byte from fd up to its end. The first expectedSize bytes are read
// straight into the text, with no block buffer between; what comes after them
// (a file that grew, a pipe) in blocks.
std::string readAll(int fd, size_t expectedSize, const std::string& shown) {
    std::string bytes;
    if (expectedSize > 0) {
        bytes.resize(expectedSize);
        size_t filled = 0;
        while (filled < expectedSize) {
            const size_t n = readSome(fd, bytes.data() + filled, expectedSize - filled, shown);
            if (n == 0)
                break;
            filled += n;
        }
        bytes.resize(filled);
        if (filled < expectedSize)
            return bytes;
    }
    readInBlocks(fd, shown, [&](std::string_view block) { bytes.append(block); });
    return bytes;
}

} // namespace

FileReader::FileReader(const std::string& path, const std::string& shownPath)
    : shown_(shownPath.empty() ? path : shownPath) {
    // A pipe would block the open or the read, and a device may never end:
    // only a regular file is read. Looked at before opening, since opening a
    // device can have effects of its own; looked at again on the open file, in
    // case the name changed hands in between.
    auto refuse = [this](const struct stat& st) {
        if (S_ISDIR(st.st_mode))
            throw Failure::cannotOpen(shown_);
        if (!S_ISREG(st.st_mode))
            throw Failure::notRegularFile(shown_);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw Failure::cannotOpen(shown_);
    refuse(st);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        throw Failure::cannotOpen(shown_);
    refuse(st);
    size_ = static_cast<size_t>(st.st_size);
    fd_ = fd.release();
}

FileReader::~FileReader() {
    ::close(fd_);
}

std::string_view FileReader::next() {
    if (!buffer_)
        buffer_ = std::make_unique_for_overwrite<char[]>(readBlockSize);
    return std::string_view(buffer_.get(), readSome(fd_, buffer_.get(), readBlockSize, shown_));
}

std::string FileReader::rest() {
    return readAll(fd_, size_, shown_);
}

std::string readWholeFile(const std::string& path, const std::string& shownPath) {
    FileReader reader(path, shownPath);
    return reader.rest();
}

std::string readAllFrom(int fd, const std::string& shownPath) {
    // A regular file's size spares the text its growing copies.
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    return readAll(fd, regular ? static_cast<size_t>(st.st_size) : 0, shownPath);
}

void readInBlocks(int fd, const std::string& shownPath,
                  const std::function<void(std::string_view)>& take) {
    std::vector<char> buffer(readBlockSize);
    while (const size_t n = readSome(fd, buffer.data(), buffer.size(), shownPath))
        take(std::string_view(buffer.data(), n));
}

void writeAllTo(int fd, std::string_view bytes) {
    if (!writeAll(fd, bytes))
        throw Failure::streamWrite();
}

void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& shownPath) {
    AtomicFile file(path, shownPath);
    file.write(bytes);
    file.commit();
}

struct AtomicFile::Temporary {
    std::string shown;  // the target as the user named it
    std::string target; // the file replaced: a link's target
    std::string path;   // the temporary file beside it
    int fd = -1;        // open until commit()
    mode_t mode = 0;
};

AtomicFile::AtomicFile(const std::string& path, const std::string& shownPath)
    : temporary_(std::make_unique<Temporary>()) {
    Temporary& t = *temporary_;
    t.shown = shownPath.empty() ? path : shownPath;
    t.target = resolveTarget(path);
    struct stat existing {};
    const bool exists = ::stat(t.target.c_str(), &existing) == 0;
    // Only a regular file is replaced: renaming over a device or a pipe would
    // destroy it instead of writing to it.
    if (path.empty() ||
        (exists && (!S_ISREG(existing.st_mode) || ::access(t.target.c_str(), W_OK) != 0)))
        throw Failure::cannotCreate(t.shown);

    const auto slash = t.target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : t.target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? t.target : t.target.substr(slash + 1);
    t.path = folder + "." + name + ".XXXXXX";
    t.fd = ::mkstemp(t.path.data());
    if (t.fd < 0)
        throw Failure::cannotCreate(t.shown);

    if (exists) {
        t.mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        t.mode = 0666 & ~mask;
    }
}

AtomicFile::~AtomicFile() {
    if (temporary_->fd >= 0) {
        ::close(temporary_->fd);
        ::unlink(temporary_->path.c_str());
    }
}

void AtomicFile::write(std::string_view bytes) {
    writeAllTo(temporary_->fd, bytes);
}

void AtomicFile::commit() {
    Temporary& t = *temporary_;
    const bool flushed = ::fsync(t.fd) == 0;
    ::fchmod(t.fd, t.mode);
    const int fd = std::exchange(t.fd, -1);
    if (!flushed || ::close(fd) != 0) {
        ::unlink(t.path.c_str());
        throw Failure::streamWrite();
    }
    if (::rename(t.path.c_str(), t.target.c_str()) != 0) {
        ::unlink(t.path.c_str());
        throw Failure::cannotCreate(t.shown);
    }
}

} // namespace platform
