#include "Output.h"

#include <unistd.h>

namespace cli {

Output::Output(const std::optional<std::string>& path) {
    if (path)
        file_.emplace(*path);
    buffer_.reserve(blockSize + blockSize / 4);
}

void Output::put(std::string_view bytes) {
    if (file_)
        file_->write(bytes);
    else
        platform::writeAllTo(STDOUT_FILENO, bytes);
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
