#pragma once
// The order in which Tab visits a set of widgets, read from the focus chain.

#include "widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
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

// The controls that real Tab presses visit when the user starts on `first` of
// `page` and presses Tab count - 1 times; a radio item is named as its group
// with the item's index, e.g. "RadioGroup1[1]".
inline std::vector<std::string> tabVisits(QWidget& window, QTabWidget* pages, QWidget* page,
                                          QWidget* first, int count) {
    pages->setCurrentWidget(page);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return {"window not active"};
    first->setFocus();
    std::vector<std::string> visits;
    for (int i = 0; i < count; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return visits;
        if (auto* group = qobject_cast<widgets::RadioGroup*>(focused->parentWidget())) {
            int index = 0;
            while (group->item(index) && static_cast<QWidget*>(group->item(index)) != focused)
                ++index;
            visits.push_back(group->objectName().toStdString() + "[" + std::to_string(index) + "]");
        } else if (auto* tabs = qobject_cast<QTabWidget*>(focused->parentWidget());
                   tabs && focused == tabs->tabBar()) {
            visits.push_back(tabs->objectName().toStdString()); // the page control's tabs
        } else {
            visits.push_back(focused->objectName().toStdString());
        }
        if (i + 1 < count)
            QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visits;
}

} // namespace testing_support
