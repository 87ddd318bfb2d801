#pragma once
// What the pages of the window share: the boxes, the two file dialogs (each
// remembers its last file across every tab), the collator, and the default
// error display that every command runs under.

#include "ErrorDisplay.h"
#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "widgets/BusyCursor.h"

#include <functional>

namespace app {

struct PageContext {
    platform::Dialogs& dialogs;
    platform::FileDialog& openDialog; // the form's OpenDialog1
    platform::FileDialog& saveDialog; // the form's SaveDialog1
    const platform::Collator& collator;

    // Runs a command under the default error display; false when it failed.
    bool run(const std::function<void()>& command) const { return runHandler(dialogs, command); }
    // The same for a command that asks nothing: the wait cursor shows while it works.
    bool runBusy(const std::function<void()>& command) const {
        return run([&] {
            const widgets::BusyCursor busy;
            command();
        });
    }
};

} // namespace app
