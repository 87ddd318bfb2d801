#include "PageKeys.h"

#include "ListPane.h"
#include "widgets/ListArea.h"

#include <QPushButton>
#include <QShortcut>

namespace app {
namespace {

// The list whose area has the focus, or fallback.
ListPane& focusedOr(const std::vector<ListPane*>& lists, ListPane& fallback) {
    for (ListPane* pane : lists)
        if (pane->area()->hasFocus())
            return *pane;
    return fallback;
}

// A key of the page; pages that are not shown take no key.
void addKey(QWidget& page, QKeySequence key, const std::function<void()>& action) {
    auto* shortcut = new QShortcut(key, &page);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &page, action);
}

} // namespace

void addPageKeys(QWidget& page, const std::vector<ListPane*>& lists, QPushButton& command,
                 const QString& commandHint) {
    ListPane& first = *lists.front();
    ListPane& result = *lists.back();
    // The list just filled takes the focus, so that its keys (Ctrl+Z) reach it.
    addKey(page, QKeySequence(Qt::CTRL | Qt::Key_O), [lists, &first] {
        ListPane& pane = focusedOr(lists, first);
        if (pane.open())
            pane.area()->setFocus(Qt::ShortcutFocusReason);
    });
    addKey(page, QKeySequence(Qt::CTRL | Qt::Key_S),
           [lists, &result] { focusedOr(lists, result).save(); });
    // Enter on the keypad as well as Return.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter})
        addKey(page, QKeySequence(Qt::CTRL | enter), [&command] { command.click(); });

    for (ListPane* pane : lists) {
        QPushButton* button = pane->button();
        if (pane == &result)
            button->setToolTip(QStringLiteral("Guarda el resultado en un archivo (Ctrl+S)"));
        else if (pane == &first)
            button->setToolTip(QStringLiteral("Abre un archivo en esta lista (Ctrl+O)"));
        else
            button->setToolTip(
                QStringLiteral("Abre un archivo en esta lista (Ctrl+O con el cursor en ella)"));
    }
    command.setToolTip(commandHint + QStringLiteral(" (Ctrl+Intro)"));
}

} // namespace app
