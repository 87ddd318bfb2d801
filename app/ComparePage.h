#pragma once
// The tab "Compara listas": two lists, an action, the lines it keeps.

#include "ListPane.h"
#include "PageContext.h"
#include "lists/CompareOptions.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class QCheckBox;
class QPushButton;
namespace widgets {
class RadioGroup;
}

namespace app {

// The action an item of the "Accion" group names; none when no item is selected.
std::optional<lists::CompareAction> compareActionOf(int itemIndex);

class ComparePage : public QWidget {
    Q_OBJECT
  public:
    ComparePage(const PageContext& context, QWidget* parent = nullptr);

    // Opens the files into "Lista 1" and "Lista 2", as their "Abrir" would.
    void openLists(const std::vector<std::string>& paths);

  private:
    void extract(); // "Extraer"
    void unite();   // "Unir las dos listas sin duplicados"
    lists::CompareOptions options() const;
    // Runs a comparison with the collator the options ask for and shows its lines.
    // Runs compare off the event loop (it gets the progress to advance) and
    // shows its lines, unless the user cancelled.
    void showCompared(
        const std::function<std::vector<std::string_view>(
            lists::Lines, lists::Lines, const platform::Collator&, platform::Progress*)>& compare);

    const PageContext& context_;
    ListPane list1_;
    ListPane list2_;
    ListPane result_;
    widgets::RadioGroup* actionGroup_;
    QPushButton* extractButton_;
    // Choices beside the form's, off by default and remembered for the user.
    QCheckBox* trimSpaces_;
    QCheckBox* ignoreBlankLines_;
    QCheckBox* caseSensitive_;
    QPushButton* uniteButton_;
};

} // namespace app
