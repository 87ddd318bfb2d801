#include "Output.h"

#include <unistd.h>

namespace cli {

Output::Output(const std::optional<std::string>& path) {
    if (path)
        file_.emplace(*path);
    buffer_.reserve(blockSize + blockSize / 4);
}

void Output::flush() {
    if (file_)
        file_->write(buffer_);
    else
        platform::writeAllTo(STDOUT_FILENO, buffer_);
    buffer_.clear();
}

void Output::commit() {
    flush();
    if (file_)
        file_->commit();
}

} // namespace cli
