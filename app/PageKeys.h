#pragma once
// The keyboard of a list page: Ctrl+O opens a file into the list that has the
// focus (the page's first list when none has), Ctrl+S saves the list that has
// the focus (the page's result when none has), Ctrl+Enter runs the page's
// command. The buttons' tooltips name the keys; no caption changes.

#include <QString>
#include <vector>

class QPushButton;
class QWidget;

namespace app {

class ListPane;

// lists: the page's lists in form order, the first list first and the result
// last. commandHint: what the command button does, for its tooltip.
void addPageKeys(QWidget& page, const std::vector<ListPane*>& lists, QPushButton& command,
                 const QString& commandHint);

} // namespace app
