#pragma once
// The few file-system calls the directory tree and the session file need, on
// paths kept as bytes. A path that holds a NUL byte names nothing: the system
// would read it only up to that byte, which is another path.

#include <string>
#include <vector>

namespace platform {

// True when path names a directory; symbolic links are followed, so a link to a
// directory counts and a file or a dangling link does not.
bool directoryExists(const std::string& path);
// True when path names a regular file, symbolic links followed.
bool fileExists(const std::string& path);
// Creates the one directory path; its parent must exist. False on any failure,
// errno saying why.
bool createDirectory(const std::string& path);
// Moves the file at path to newName in one step, never over a file of that
// name; 0, or the system's reason (EEXIST when the name is taken).
int moveFile(const std::string& path, const std::string& newName);
// The process's current directory as a full path; empty when it cannot be read.
std::string currentDirectory();
// Makes path the process's current directory; false on failure.
bool setCurrentDirectory(const std::string& path);
// The names of the directories inside path (links to directories included),
// without "." and "..", in no particular order; empty when it cannot be read.
std::vector<std::string> subdirectoryNames(const std::string& path);

// The existence test and the creation of one directory, as a seam: the directory
// creation runs on the real file system or on one a test watches.
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    virtual bool directoryExists(const std::string& path) = 0;
    virtual bool createDirectory(const std::string& path) = 0;
};

// The real file system.
class SystemFileSystem final : public FileSystem {
  public:
    bool directoryExists(const std::string& path) override {
        return platform::directoryExists(path);
    }
    bool createDirectory(const std::string& path) override {
        return platform::createDirectory(path);
    }
};

} // namespace platform
