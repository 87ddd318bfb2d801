/*
 * Finds the window program beside this executable or where an installation puts it, then replaces
 * this process with it; startWindow takes the executable's real path from /proc/self/exe, passes
 * it to windowProgramPath and calls execv.
 */
#include "WindowLauncher.h"

#include "platform/Failure.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace program {

std::string windowProgramPath(const std::string& self) {
    const std::filesystem::path folder = std::filesystem::path(self).parent_path();
    const std::filesystem::path beside = folder / TARNEL_WINDOW_NAME;
    std::error_code error;
    // An error while checking counts as absent, so the installed path is used.
    if (std::filesystem::exists(beside, error))
        return beside.string();
    return (folder / TARNEL_WINDOW_FROM_BINDIR).lexically_normal().string();
}

int startWindow(char* argv[]) {
    std::string path = "/proc/self/exe";
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink(path, error);
    if (!error) {
        path = windowProgramPath(self.string());
        ::execv(path.c_str(), argv);
        // execv returns only on failure; errno is taken at once, before later calls can change it.
        error.assign(errno, std::generic_category());
    }
    // If read_symlink failed, path still names /proc/self/exe and error holds that failure's
    // reason.
    const std::string line = "tarnel: cannot start the window: " + platform::quotedPath(path) +
                             ": " + std::strerror(error.value()) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    return 1;
}

} // namespace program
