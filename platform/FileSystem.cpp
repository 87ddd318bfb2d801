/*
 * Wraps the POSIX calls the directory tree and session need; each one first refuses a path holding
 * a NUL byte through usable. The existence tests stat with links followed. moveFile renames
 * without ever replacing a file, and subdirectoryNames lists a directory, asking stat only when
 * the entry's type alone does not tell.
 */
#include "FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool usable(const std::string& path) {
    return path.find('\0') == std::string::npos;
}

bool statFollowing(const std::string& path, struct stat& st) {
    return usable(path) && ::stat(path.c_str(), &st) == 0;
}

} // namespace

bool directoryExists(const std::string& path) {
    struct stat st {};
    return statFollowing(path, st) && S_ISDIR(st.st_mode);
}

bool fileExists(const std::string& path) {
    // A pipe or a device of that name is no file to read a session from: it may
    // never end.
    struct stat st {};
    return statFollowing(path, st) && S_ISREG(st.st_mode);
}

bool createDirectory(const std::string& path) {
    if (!usable(path)) {
        // Callers read errno when this gives false, so a NUL path must set it as well.
        errno = EINVAL;
        return false;
    }
    return ::mkdir(path.c_str(), 0777) == 0;
}

int moveFile(const std::string& path, const std::string& newName) {
    if (!usable(path) || !usable(newName))
        return ENOENT;
    // With RENAME_NOREPLACE the call fails with EEXIST when newName is taken, and that reason is
    // returned unchanged.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, newName.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // EINVAL or ENOSYS mean the file system or the kernel lacks this kind of rename; any other
    // error is final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing: a second name, then
    // the first one goes.
    if (::link(path.c_str(), newName.c_str()) != 0)
        return errno;
    return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

std::string currentDirectory() {
    // getcwd with a null buffer and size 0 allocates a buffer as large as needed, which the
    // unique_ptr frees.
    std::unique_ptr<char, decltype(&std::free)> buffer(::getcwd(nullptr, 0), &std::free);
    return buffer ? std::string(buffer.get()) : std::string();
}

bool setCurrentDirectory(const std::string& path) {
    return usable(path) && ::chdir(path.c_str()) == 0;
}

std::vector<std::string> subdirectoryNames(const std::string& path) {
    std::vector<std::string> names;
    if (!usable(path))
        return names;
    struct Closer {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    std::unique_ptr<DIR, Closer> dir(::opendir(path.c_str()));
    if (!dir)
        return names;
    // "/" stays "/", so "/" + "usr" becomes "/usr", not "//usr".
    const std::string prefix = path.ends_with('/') ? path : path + "/";
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // For a link or an unknown type, stat decides with links followed, so a link to a
        // directory is listed and a dangling link is not.
        if (entry->d_type == DT_DIR || ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) &&
                                        directoryExists(prefix + name)))
            names.push_back(name);
    }
    return names;
}

} // namespace platform
