#pragma once
// The one error type of the program: an operation that could not be done. It
// carries the window's message (what()) and the command line's, which adds the
// system's reason and quotes the path. Each message has one factory, which
// takes a path as the user should see it and, where the system said why, errno.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class Failure : public std::runtime_error {
  public:
    static Failure cannotOpen(const std::string& path, int error = 0) {
        return Failure("Cannot open file " + path, "cannot open", path, reasonOf(error));
    }
    static Failure notRegularFile(const std::string& path) {
        return Failure("Cannot open file " + path + ": it is not a regular file", "cannot open",
                       path, "it is not a regular file");
    }
    static Failure cannotCreate(const std::string& path, int error = 0) {
        return Failure("Cannot create file " + path, "cannot create", path, reasonOf(error));
    }
    // The file system took fewer bytes than given; path names the file written,
    // empty for standard output.
    static Failure streamWrite(const std::string& path = {}, int error = 0);
    // A file holding NUL bytes, which no line can carry.
    static Failure notAText(const std::string& path) {
        return Failure("Cannot open file " + path + ": it holds NUL bytes and is not a text file",
                       "cannot open", path, "it holds NUL bytes and is not a text file");
    }
    // Text that a file's encoding cannot hold: nothing is written.
    static Failure unencodable(size_t line, const std::string& encoding) {
        const std::string what = std::to_string(line) + " holds a character that " + encoding +
                                 " cannot hold; nothing was written";
        return Failure("Line " + what, "line " + what);
    }
    static Failure outOfMemory() { return Failure("Out of memory", "out of memory"); }
    // A file larger than the memory that is left.
    static Failure notEnoughMemory(const std::string& path) {
        return Failure("Cannot open file " + path + ": not enough memory", "cannot open", path,
                       "not enough memory");
    }
    static Failure noCollator() { return Failure("No collator available", "no collator available"); }

    // The message as the command line prints it after "tarnel: ", on one line:
    // "cannot create 'out.txt': Permission denied".
    const std::string& commandLineMessage() const { return commandLine_; }

  private:
    Failure(const std::string& message, std::string commandLine)
        : std::runtime_error(message), commandLine_(std::move(commandLine)) {}
    Failure(const std::string& message, std::string_view what, const std::string& path,
            const std::string& reason);
    static std::string reasonOf(int error);

    std::string commandLine_;
};

// A path quoted as a shell would take it back, on one line: 'a b', "it's",
// 'a'$'\n''b' for a line break inside.
std::string quotedPath(std::string_view path);

} // namespace platform
