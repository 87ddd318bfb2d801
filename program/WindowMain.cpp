// Tarnel's window program: the window, built (and the session read) before it
// shows. `tarnel` starts it when it is given no command; a command given to
// this program runs as `tarnel` runs it. Above both the window and the command
// line, which know nothing of each other.

#include "app/Startup.h"
#include "app/Unit1.h"
#include "cli/Arguments.h"
#include "cli/Run.h"

#include <QTimer>

#include <csignal>
#include <memory>

int main(int argc, char* argv[]) {
    // Past the file-size limit a write should fail and be reported, not end the
    // program with every unsaved list.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> code = cli::run(argc, argv))
        return *code;
    // File names alone open the window with them in the compare page's lists,
    // once it shows: a file that cannot be opened is said over the window, as
    // "Abrir" says it.
    const std::vector<std::string> files = cli::parseArguments(argc, argv).windowFiles;
    return app::runApplication(argc, argv, [&files] {
        auto window = std::make_unique<TForm1>();
        if (!files.empty())
            QTimer::singleShot(0, window.get(),
                               [form = window.get(), files] { form->openLists(files); });
        return window;
    });
}
