/*
 * Adds a "Codificación" submenu to a list area's context menu. It holds one checkable entry per
 * encoding, plus a second entry with a byte-order mark for encodings that have one; choosing an
 * entry calls saveIn. A "Volver a abrir como..." submenu lists each encoding once and calls
 * reopenAs; it is disabled unless canReopen is set.
 */
#include "EncodingMenu.h"

#include "platform/QtText.h"

#include <QActionGroup>
#include <QMenu>

namespace app {

void addEncodingMenu(QMenu& menu, const EncodingChoices& choices) {
    menu.addSeparator();
    QMenu* encodings = menu.addMenu(QStringLiteral("Codificación"));
    encodings->setObjectName(QStringLiteral("encodingMenu"));
    // The action group makes the save entries exclusive, so only one is checked at a time. The
    // submenu is its parent.
    auto* group = new QActionGroup(encodings);
    for (const platform::Encoding encoding : platform::allEncodings()) {
        // Unicode files may carry a byte-order mark; the legacy pages have none.
        const bool marks = !platform::byteOrderMark(encoding).empty();
        // An encoding with a byte-order mark gets two entries, without and with the mark; one with
        // no mark gets only the first.
        for (const bool mark : {false, true}) {
            if (mark && !marks)
                continue;
            const platform::TextEncoding choice{encoding, mark};
            QAction* action =
                encodings->addAction(platform::toQString(lists::describeEncoding(choice)),
                                     [saveIn = choices.saveIn, choice] { saveIn(choice); });
            action->setCheckable(true);
            // Only the entry equal to the current format is checked.
            action->setChecked(platform::TextEncoding(choices.current) == choice);
            group->addAction(action);
        }
    }
    encodings->addSeparator();
    QMenu* reopen = encodings->addMenu(QStringLiteral("Volver a abrir como..."));
    reopen->setObjectName(QStringLiteral("reopenMenu"));
    reopen->setEnabled(choices.canReopen);
    for (const platform::Encoding encoding : platform::allEncodings())
        reopen->addAction(platform::toQString(platform::encodingName(encoding)),
                          [reopenAs = choices.reopenAs, encoding] { reopenAs(encoding); });
}

} // namespace app
