#pragma once
// The window lives in a program of its own, so that a command starts without
// loading any of the window's libraries.

#include <string>

namespace program {

// The window program for the executable at self (a real path): beside it in
// the build tree, else where an installation puts it (libexec/tarnel).
std::string windowProgramPath(const std::string& self);

// Replaces this process by the window program, with the same arguments.
// Returns only when that fails, after one line on standard error saying why;
// gives the exit code 1.
int startWindow(char* argv[]);

} // namespace program
