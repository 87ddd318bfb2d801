// Tarnel: start-up. A command runs without a window; otherwise the window is
// built (and the session read) before it shows.

#include "Startup.h"
#include "Unit1.h"
#include "cli/Run.h"

#include <memory>

int main(int argc, char* argv[]) {
    if (const std::optional<int> code = cli::run(argc, argv))
        return *code;
    return app::runApplication(argc, argv, [] { return std::make_unique<TForm1>(); });
}
