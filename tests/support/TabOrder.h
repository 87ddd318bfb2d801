#pragma once
// The order in which Tab visits a set of widgets, read from the focus chain.

#include <QWidget>
#include <algorithm>
#include <vector>

namespace testing_support {

// The widgets of `widgets` in the order the focus chain meets them, starting
// at the first one. Equal to `widgets` when the tab order is as listed.
inline std::vector<QWidget*> tabSequence(const std::vector<QWidget*>& widgets) {
    std::vector<QWidget*> seen;
    QWidget* w = widgets.front();
    for (int step = 0; step < 10000 && w && seen.size() < widgets.size(); ++step) {
        const bool wanted = std::find(widgets.begin(), widgets.end(), w) != widgets.end();
        if (wanted && std::find(seen.begin(), seen.end(), w) == seen.end())
            seen.push_back(w);
        w = w->nextInFocusChain();
    }
    return seen;
}

} // namespace testing_support
