#pragma once
// Where a command's result goes: standard output, or a file replaced whole or
// not at all, or a device or pipe named as the output (/dev/stdout, /dev/null),
// written where it is. Bytes are gathered and written in large blocks.

#include "platform/Files.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

class Output {
  public:
    // Standard output when path is empty. Throws platform::Failure when the
    // file cannot be created. beforeStream runs once, before the first byte
    // goes to a stream rather than to a file replaced whole (or before a
    // warning goes to standard error).
    explicit Output(const std::optional<std::string>& path,
                    std::function<void()> beforeStream = {});
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void write(std::string_view bytes) {
        if (buffer_.empty() && bytes.size() >= blockSize)
            return put(bytes); // a block of its own: no copy
        buffer_.append(bytes);
        if (buffer_.size() >= blockSize)
            flush();
    }
    // The result is complete: the rest is written, and the file takes the
    // place of the previous one. Throws platform::Failure.
    void commit();

  private:
    static constexpr size_t blockSize = size_t{1} << 20;
    void flush();
    void put(std::string_view bytes);

    std::optional<platform::AtomicFile> file_;
    int fd_; // where bytes go when there is no file_
    bool ownsFd_ = false;
    std::string shown_; // fd_ as a failure names it; empty for standard output
    std::function<void()> beforeStream_;
    std::string shownFile_; // the file of file_, as named
    std::string buffer_;
};

} // namespace cli
