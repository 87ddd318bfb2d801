#pragma once
// What the pages of the window share: the boxes, the two file dialogs (each
// remembers its last file across every tab), the collator, and the default
// error display that every command runs under.

#include "ErrorDisplay.h"
#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "widgets/BusyCursor.h"
#include "widgets/LongCommand.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

namespace app {

struct PageContext {
    platform::Dialogs& dialogs;
    platform::FileDialog& openDialog; // the form's OpenDialog1
    platform::FileDialog& saveDialog; // the form's SaveDialog1
    const platform::Collator& collator;
    QWidget* window = nullptr; // where long commands show their progress
    // Runs at every progress step of a long command: tests slow commands with it.
    std::function<void()> pace;

    // Runs a command under the default error display; false when it failed.
    bool run(const std::function<void()>& command) const { return runHandler(dialogs, command); }
    // The same for a command that asks nothing: the wait cursor shows while it
    // works, from its first step to the filling of its result.
    bool runBusy(const std::function<void()>& command) const {
        return run([&] {
            const widgets::BusyCursor busy;
            command();
        });
    }
    // Runs a command's work off the event loop with its progress (see
    // widgets::LongCommand), inside a command; false when the user cancelled.
    // started: when the command began, before what it did on the event loop
    // (a first read of a large area moves its text), so that the progress box
    // still shows within a second of the click.
    bool runLong(const QString& label, const std::function<void(platform::Progress&)>& work,
                 QElapsedTimer started = {}) const {
        return longCommand(label, started).run(work);
    }
    // The same for a command whose work has a phase after it (the large fill
    // of its result): the two share the command's one box.
    widgets::LongCommand longCommand(const QString& label, QElapsedTimer started = {}) const {
        return widgets::LongCommand(window, label, started, pace);
    }
};

} // namespace app
