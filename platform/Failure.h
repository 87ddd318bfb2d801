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
    // The same, found by the encoding's detection: the file may still be
    // UTF-16, read when the command line is told so.
    static Failure notATextNorUtf16(const std::string& path) {
        return Failure("Cannot open file " + path + ": it holds NUL bytes and is not a text file",
                       "cannot open", path,
                       "it holds NUL bytes and is not a text file (if it is UTF-16, read it with "
                       "--encoding utf-16le or --encoding utf-16be)");
    }
    // Text that a file's encoding cannot hold: nothing is written. The line is
    // the text's, or that of the list file path when one is given; character
    // as platform::describeCharacter names it.
    static Failure unencodable(size_t line, const std::string& character,
                               const std::string& encoding, const std::string& path = {});
    static Failure outOfMemory() { return Failure("Out of memory", "out of memory"); }
    // A file larger than the memory that is left.
    static Failure notEnoughMemory(const std::string& path) {
        return Failure("Cannot open file " + path + ": not enough memory", "cannot open", path,
                       "not enough memory");
    }
    // A task that ran out of memory, with the size of what it worked on:
    // "Not enough memory to sort 10,000,000 lines (350 MB)".
    static Failure notEnoughMemory(const std::string& task, const std::string& what,
                                   const std::string& size) {
        const std::string message = "not enough memory to " + task + " " + what + " (" + size + ")";
        return Failure("N" + message.substr(1), message);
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
