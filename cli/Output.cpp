#include "Output.h"

#include "platform/Failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

Output::Output(const std::optional<std::string>& path) : fd_(STDOUT_FILENO) {
    struct stat st {};
    if (path && ::stat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        // Renaming over a device or a pipe would destroy it: it is written to.
        fd_ = ::open(path->c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            throw platform::Failure::cannotCreate(*path, errno);
        ownsFd_ = true;
        shown_ = *path;
    } else if (path) {
        file_.emplace(*path);
    }
    buffer_.reserve(blockSize + blockSize / 4);
}

Output::~Output() {
    if (ownsFd_)
        ::close(fd_);
}

void Output::put(std::string_view bytes) {
    if (file_)
        file_->write(bytes);
    else
        platform::writeAllTo(fd_, bytes, shown_);
}

void Output::flush() {
    put(buffer_);
    buffer_.clear();
}

void Output::commit() {
    flush();
    if (file_)
        file_->commit();
}

} // namespace cli
