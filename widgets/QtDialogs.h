#pragma once
// The real dialogs: Qt's file dialogs and message boxes, the desktop's browser.
// A file dialog with no file to propose starts in the folder of the last file
// chosen, which is kept for the user across restarts.

#include "platform/Dialogs.h"

class QWidget;

namespace widgets {

class QtDialogs : public platform::Dialogs {
  public:
    // parent: the window the boxes are modal to; title: the application title.
    QtDialogs(QWidget* parent, std::string title) : parent_(parent), title_(std::move(title)) {}

    std::optional<std::string> chooseFile(platform::FileDialogKind kind,
                                          const std::string& proposedPath) override;
    bool confirm(const std::string& message) override;
    bool ask(const std::string& question) override;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    void openUrl(const std::string& url) override;

  private:
    QWidget* parent_;
    std::string title_;
};

} // namespace widgets
