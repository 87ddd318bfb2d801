#pragma once
// The command line: runs the command argv names, without a window.

#include <optional>

namespace cli {

// Runs the command of argv and gives the process's exit code: 0 done, 1 a
// failure ("tarnel: <message>" on standard error), 2 a command line that makes
// no sense (why, and the usage, on standard error). Nothing when argv names no
// command: then the window opens.
std::optional<int> run(int argc, const char* const argv[]);

} // namespace cli
