#pragma once
// An entry of a menu found as a user finds it: by the captions of the submenus
// that lead to it. Free of the test framework, so benchmarks use it too.

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace testing_support {

// The action reached through submenus by their captions, or nothing.
inline QAction* menuEntry(QMenu& menu, const QStringList& path) {
    QMenu* in = &menu;
    QAction* found = nullptr;
    for (const QString& caption : path) {
        if (!in)
            return nullptr;
        found = nullptr;
        for (QAction* action : in->actions())
            if (action->text() == caption)
                found = action;
        if (!found)
            return nullptr;
        in = found->menu();
    }
    return found;
}

} // namespace testing_support
