#pragma once
// The main window: the page control with one page per tool, the information
// panel beside it, and the session file, read before the window first shows
// and written when it closes. Each page owns its controls and commands; the
// README maps the form's control names to them.

#include "PageContext.h"
#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/FileDialog.h"

#include <QFont>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QScrollArea;
class QTabWidget;

namespace app {
class AffixPage;
class ChangeLogPage;
class ComparePage;
class InfoPanel;
class SortPage;
class TreePage;
} // namespace app

namespace app {
// The window's font: a narrow 8-point sans serif, so that every caption fits its
// control. The program's list areas take it from the application font.
QFont windowFont();
} // namespace app

class TForm1 : public QWidget {
    Q_OBJECT
  public:
    // dialogs: the boxes the commands use; the Qt ones when none is given.
    // startDirectory: where the session file lives; the current directory when
    // none is given.
    explicit TForm1(platform::Dialogs* dialogs = nullptr, std::string startDirectory = {});
    ~TForm1() override;

    // Opens files into the compare page's lists, the first into "Lista 1"
    // and a second into "Lista 2", and shows that page.
    void openLists(const std::vector<std::string>& paths);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate(); // reads the session file into the tree page
    void FormClose();  // writes the tree page's template into the session file
    void buildWindow(const std::string& startDirectory);
    void placeCentred();

    // First, so that the dialogs exist before the controls that use them.
    std::unique_ptr<platform::Dialogs> ownDialogs_;
    platform::Dialogs& dialogs_;
    platform::FileDialog openDialog_; // OpenDialog1
    platform::FileDialog saveDialog_; // SaveDialog1
    platform::Collator collator_;
    app::PageContext context_;

    QScrollArea* clientArea_ = nullptr;           // scrolls the form when the window is smaller
    QTabWidget* pages_ = nullptr;                 // PageControl1
    app::ComparePage* comparePage_ = nullptr;     // TabSheet1
    app::SortPage* sortPage_ = nullptr;           // TabSheet2
    app::AffixPage* affixPage_ = nullptr;         // TabSheet4
    app::TreePage* treePage_ = nullptr;           // TabSheet3
    app::ChangeLogPage* changeLogPage_ = nullptr; // TabSheet5
    app::InfoPanel* infoPanel_ = nullptr;
    bool placed_ = false;
};
