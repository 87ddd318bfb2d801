#pragma once
// A file dialog of the main window: it remembers the last file chosen in it and
// proposes it the next time. Cancelling leaves the remembered path as it was.

#include "Dialogs.h"

#include <string>

namespace platform {

class FileDialog {
  public:
    FileDialog(Dialogs& dialogs, FileDialogKind kind) : dialogs_(dialogs), kind_(kind) {}

    // Shows the dialog; true when a file was chosen, which FileName then holds.
    bool Execute() {
        auto chosen = dialogs_.chooseFile(kind_, FileName);
        if (!chosen)
            return false;
        FileName = *chosen;
        return true;
    }

    std::string FileName;

  private:
    Dialogs& dialogs_;
    FileDialogKind kind_;
};

} // namespace platform
