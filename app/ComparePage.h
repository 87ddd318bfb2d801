#pragma once
// The tab "Compara listas": two lists, an action, the lines it keeps.

#include "ListPane.h"
#include "PageContext.h"
#include "lists/Compare.h"

#include <QWidget>
#include <optional>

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

  private:
    void extract(); // "Extraer"

    const PageContext& context_;
    ListPane list1_;
    ListPane list2_;
    ListPane result_;
    widgets::RadioGroup* actionGroup_;
    QPushButton* extractButton_;
};

} // namespace app
