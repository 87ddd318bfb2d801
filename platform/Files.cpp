#include "Files.h"

#include "Failure.h"
#include "HugePages.h"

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

// 0 when every byte was written, else the system's reason.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Up to size bytes from fd into buffer; 0 at the end. Throws "Cannot open file
// <shown>" when reading fails.
size_t readSome(int fd, char* buffer, size_t size, const std::string& shown) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Failure::cannotOpen(shown, errno);
        return static_cast<size_t>(n);
    }
}

// Every byte from fd up to its end. The first expectedSize bytes are read
// straight into the text, with no block buffer between; what comes after them
// (a file that grew, a pipe) in blocks.
std::string readAll(int fd, size_t expectedSize, const std::string& shown) {
    std::string bytes;
    if (expectedSize > 0) {
        // A sort writes the lines out from all over the text.
        reserveOnHugePages(bytes, expectedSize);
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
            throw Failure::cannotOpen(shown_, EISDIR);
        if (!S_ISREG(st.st_mode))
            throw Failure::notRegularFile(shown_);
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw Failure::cannotOpen(shown_, errno);
    refuse(st);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0)
        throw Failure::cannotOpen(shown_, errno);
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
    readInBlocksWhile(fd, shownPath, [&take](std::string_view block) {
        take(block);
        return true;
    });
}

bool readInBlocksWhile(int fd, const std::string& shownPath,
                       const std::function<bool(std::string_view)>& take, size_t blockSize) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(blockSize);
    while (const size_t n = readSome(fd, buffer.get(), blockSize, shownPath))
        if (!take(std::string_view(buffer.get(), n)))
            return false;
    return true;
}

void writeAllTo(int fd, std::string_view bytes, const std::string& shownPath) {
    if (const int error = writeAll(fd, bytes))
        throw Failure::streamWrite(shownPath, error);
}

void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& shownPath) {
    AtomicFile file(path, shownPath);
    file.write(bytes);
    file.commit();
}

} // namespace platform
