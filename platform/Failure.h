#pragma once
// The one error type of the program: an operation that could not be done. It
// carries the user-facing message; the default error display shows it. Each
// message has one factory, which takes a path as the user should see it.

#include <stdexcept>
#include <string>

namespace platform {

class Failure : public std::runtime_error {
  public:
    static Failure cannotOpen(const std::string& path) {
        return Failure("Cannot open file " + path);
    }
    static Failure notRegularFile(const std::string& path) {
        return Failure("Cannot open file " + path + ": it is not a regular file");
    }
    static Failure cannotCreate(const std::string& path) {
        return Failure("Cannot create file " + path);
    }
    static Failure streamWrite() { return Failure("Stream write error"); }
    // A file holding NUL bytes, which no line can carry.
    static Failure notAText(const std::string& path) {
        return Failure("Cannot open file " + path + ": it holds NUL bytes and is not a text file");
    }
    // Text that a file's encoding cannot hold: nothing is written.
    static Failure unencodable(size_t line, const std::string& encoding) {
        return Failure("Line " + std::to_string(line) + " holds a character that " + encoding +
                       " cannot hold; nothing was written");
    }
    static Failure outOfMemory() { return Failure("Out of memory"); }
    // A file larger than the memory that is left.
    static Failure notEnoughMemory(const std::string& path) {
        return Failure("Cannot open file " + path + ": not enough memory");
    }
    static Failure noCollator() { return Failure("No collator available"); }

  private:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

} // namespace platform
