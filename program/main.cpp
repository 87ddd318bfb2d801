// Tarnel: a command runs here, with nothing of the window loaded; without one,
// the window program takes this process's place.

#include "WindowLauncher.h"
#include "cli/Run.h"

#include <csignal>

int main(int argc, char* argv[]) {
    // Past the file-size limit a write should fail and be reported, not end
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> code = cli::run(argc, argv))
        return *code;
    return program::startWindow(argv);
}
