#pragma once
// The one error type of the program: a platform operation that could not be
// done. It carries the user-facing message; the default error display shows it.

#include <stdexcept>
#include <string>

namespace platform {

class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}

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
};

} // namespace platform
