#pragma once
// Start-up of the window: whether it has a display to open on, the application
// with its icon, and the event loop whose code the process returns.

#include "platform/Dialogs.h"

#include <QIcon>
#include <QWidget>

#include <functional>
#include <memory>

namespace app {

// The one line printed when the window has nowhere to open.
inline constexpr const char* noDisplayMessage =
    "tarnel: cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run a command "
    "without the window (tarnel --help)";

// Whether the window may find somewhere to open: a display in the environment
// (DISPLAY, WAYLAND_DISPLAY) or a platform chosen explicitly (QT_QPA_PLATFORM).
// False means Qt would stop the program before any window.
bool displayNamed();

// The application icon, at every size it is drawn in.
QIcon applicationIcon();

// Sets the application icon, builds the window with build, shows it and runs
// the event loop until the window closes; gives the loop's exit code. When the
// window cannot be built, the error box shows why, standard error gets
// "tarnel: <message>", and the code is 1.
int runWindow(platform::Dialogs& dialogs, const std::function<std::unique_ptr<QWidget>()>& build);

// The whole start of the window: the checks above, the QApplication (a display
// that cannot be opened prints noDisplayMessage and gives 1 instead of
// stopping the program), the window of build and its event loop.
int runApplication(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& build);

} // namespace app
