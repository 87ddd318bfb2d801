#pragma once
// Every modal box and outside action that a command may need, behind one seam:
// the program uses the Qt boxes, tests script the answers.
// All texts are bytes as the logic keeps them.

#include <optional>
#include <string>

namespace platform {

enum class FileDialogKind { Open, Save };

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // Shows a file dialog proposing proposedPath (may be empty); the chosen full
    // path, or nothing when the user cancels. The open dialog accepts only an
    // existing file; the save dialog asks before an existing file is replaced.
    virtual std::optional<std::string> chooseFile(FileDialogKind kind,
                                                  const std::string& proposedPath) = 0;
    // The "Confirm" box with Yes, No and Cancel; true only for Yes.
    virtual bool confirm(const std::string& message) = 0;
    // A question box titled with the application title, with Yes and No; true
    // only for Yes.
    virtual bool ask(const std::string& question) = 0;
    // A plain message box titled with the application title.
    virtual void showMessage(const std::string& text) = 0;
    // The error box of the default error display; text is shown as given.
    virtual void showError(const std::string& text) = 0;
    // Hands a web address to the desktop; does not wait and reports nothing.
    virtual void openUrl(const std::string& url) = 0;
};

} // namespace platform
