#pragma once
// A list area's context menu as a user uses it: opened, an entry picked by
// the captions that lead to it, or the menu read while it shows.

#include "support/MenuEntry.h"
#include "widgets/ListArea.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace testing_support {

// Opens the area's context menu and hands it to look while it shows; the menu
// is gone once this returns.
inline void withContextMenu(widgets::ListArea* area, const std::function<void(QMenu&)>& look) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        look(*menu);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            area->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(area, &event);
    EXPECT_TRUE(shown) << "no context menu";
}

// Picks the entry at path, as a user clicks it; false when there is none or
// it is disabled on the way.
inline bool pickFromContextMenu(widgets::ListArea* area, const QStringList& path) {
    QAction* picked = nullptr;
    withContextMenu(area, [&](QMenu& menu) {
        QAction* action = menuEntry(menu, path);
        const auto* holder = action ? qobject_cast<const QWidget*>(action->parent()) : nullptr;
        if (action && action->isEnabled() && (!holder || holder->isEnabled())) {
            picked = action;
            menu.close(); // as a click closes it, before the entry acts
            action->trigger();
        }
    });
    return picked != nullptr;
}

} // namespace testing_support
