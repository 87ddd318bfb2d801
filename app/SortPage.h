#pragma once
// The tab "Ordena lista": one list, a sort order, the sorted lines.

#include "ListPane.h"
#include "PageContext.h"
#include "lists/Sort.h"

#include <QWidget>

class QPushButton;
namespace widgets {
class RadioGroup;
}

namespace app {

// The order an item of the "Accion" group names: item 0 the plain sort, any
// other value (item 1, or none selected) the sort by reversed text.
lists::SortOrder sortOrderOf(int itemIndex);

class SortPage : public QWidget {
    Q_OBJECT
  public:
    SortPage(const PageContext& context, QWidget* parent = nullptr);

  private:
    void sort(); // "Ordenar"

    const PageContext& context_;
    ListPane source_;
    ListPane result_;
    widgets::RadioGroup* orderGroup_;
    QPushButton* sortButton_;
};

} // namespace app
