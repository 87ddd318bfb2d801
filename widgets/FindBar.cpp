/*
 * The bar lies hidden over the foot of the list area and watches the area's keys and its own
 * field's keys through one event filter, which maps Ctrl+F, Ctrl+G, F3, Enter and Esc to actions.
 * open sets the mode, caption and validator, then places, shows and focuses the field. place keeps
 * the bar across the area's bottom, again on each resize while it is visible. findNext searches
 * inside a LongCommand from the selection and wraps once to the other end; goToLine clamps the
 * number and puts the line at the top.
 */
#include "FindBar.h"

#include "ListArea.h"
#include "LongCommand.h"
#include "platform/LocaleName.h"
#include "platform/QtText.h"
#include "platform/TextSearch.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace widgets {

FindBar::FindBar(ListArea* area)
    : QFrame(area), area_(area), caption_(new QLabel(this)), field_(new QLineEdit(this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("findBar"));
    field_->setObjectName(QStringLiteral("findField"));
    status_->setObjectName(QStringLiteral("findStatus"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true); // drawn over the list's last lines
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 2, 3, 2);
    layout->setSpacing(4);
    layout->addWidget(caption_);
    layout->addWidget(field_, 1);
    layout->addWidget(status_);
    caption_->setBuddy(field_);
    hide();
    // The area's resizes and keys and the field's keys all come through eventFilter.
    area->installEventFilter(this);
    field_->installEventFilter(this);
}

void FindBar::open(Mode mode) {
    mode_ = mode;
    caption_->setText(mode == Mode::Find ? QStringLiteral("Buscar:")
                                         : QStringLiteral("Ir a la línea:"));
    // Go-to-line takes only whole numbers from 1; the validator is owned by the field.
    field_->setValidator(mode == Mode::Find ? nullptr : new QIntValidator(1, INT_MAX, field_));
    // The find field keeps its last pattern, selected below so typing replaces it.
    if (mode == Mode::GoToLine)
        field_->clear();
    status_->clear();
    place();
    show();
    raise();
    field_->setFocus();
    field_->selectAll();
}

void FindBar::place() {
    const int height = sizeHint().height();
    setGeometry(0, area_->height() - height, area_->width(), height);
}

void FindBar::close() {
    hide();
    area_->setFocus();
}

bool FindBar::findNext(bool backward) {
    const std::string pattern = platform::fromQString(field_->text());
    // An empty pattern searches nothing and leaves the status as it is.
    if (pattern.empty())
        return false;
    const platform::TextSearch search(platform::localeFromEnvironment(), pattern);
    const std::string_view text = area_->text();
    const auto start = static_cast<size_t>(area_->SendScintilla(ListArea::SCI_GETSELECTIONSTART));
    const auto end = static_cast<size_t>(area_->SendScintilla(ListArea::SCI_GETSELECTIONEND));
    std::optional<platform::TextSearch::Match> match;
    bool wrapped = false;
    LongCommand command(window(), QStringLiteral("Buscando..."));
    // From the selection on; past the end, from the other end.
    if (!command.run([&](platform::Progress& progress) {
            match = backward ? search.previous(text, start, &progress)
                             : search.next(text, start == end ? start : start + 1, &progress);
            // One more pass over the whole text from the other end; wrapped picks the status
            // shown.
            if (!match) {
                wrapped = true;
                match = backward ? search.previous(text, text.size(), &progress)
                                 : search.next(text, 0, &progress);
            }
        }))
        return false;
    // Reached only when the command ran to its end.
    if (!match) {
        status_->setText(QStringLiteral("Sin coincidencias"));
        return false;
    }
    status_->setText(wrapped ? (backward ? QStringLiteral("Desde el final")
                                         : QStringLiteral("Desde el principio"))
                             : QString());
    area_->SendScintilla(ListArea::SCI_SETSEL, match->begin, static_cast<long>(match->end));
    // Scintilla's scroll range gives its second argument, the match's start, priority for staying
    // in view.
    area_->SendScintilla(ListArea::SCI_SCROLLRANGE, match->end, static_cast<long>(match->begin));
    return true;
}

void FindBar::goToLine(long n) {
    const long lines = area_->SendScintilla(ListArea::SCI_GETLINECOUNT);
    // A number past the end goes to the last line: 5000 of 120 lines gives index 119; the max
    // keeps the upper bound at least 1.
    const long line = std::clamp(n, 1l, std::max(lines, 1l)) - 1;
    area_->SendScintilla(ListArea::SCI_GOTOLINE, static_cast<unsigned long>(line));
    // The line at the top, as far as the text goes.
    area_->SendScintilla(ListArea::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(line));
}

void FindBar::act(bool backward) {
    if (mode_ == Mode::Find) {
        findNext(backward);
        return;
    }
    bool ok = false;
    const long n = field_->text().toLong(&ok);
    // An empty field or an out-of-range number does nothing.
    if (!ok)
        return;
    goToLine(n);
    close();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == area_ && isVisible())
        place();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const auto combination = key->keyCombination();
    // Modifiers must match exactly: Ctrl+Shift+F is no Find.
    const bool shift = combination.keyboardModifiers() == Qt::ShiftModifier;
    const bool plain = combination.keyboardModifiers() == Qt::NoModifier;
    const bool control = combination.keyboardModifiers() == Qt::ControlModifier;
    enum class Action { None, Find, GoToLine, Next, Previous, Close } action = Action::None;
    if (control && combination.key() == Qt::Key_F)
        action = Action::Find;
    else if (control && combination.key() == Qt::Key_G)
        action = Action::GoToLine;
    else if ((plain || shift) && combination.key() == Qt::Key_F3)
        action = shift ? Action::Previous : Action::Next;
    else if (watched == field_ && (plain || shift) &&
             (combination.key() == Qt::Key_Return || combination.key() == Qt::Key_Enter))
        action = shift ? Action::Previous : Action::Next;
    else if (watched == field_ && plain && combination.key() == Qt::Key_Escape)
        action = Action::Close;
    if (action == Action::None)
        return QFrame::eventFilter(watched, event);
    // Taken before a shortcut of the window or the area's own key binding.
    event->accept();
    // On a shortcut override the key is only claimed; the action runs on the key press that
    // follows.
    if (event->type() == QEvent::ShortcutOverride)
        return true;
    switch (action) {
    case Action::Find:
        open(Mode::Find);
        break;
    case Action::GoToLine:
        open(Mode::GoToLine);
        break;
    case Action::Next:
    case Action::Previous:
        // Enter in the go-to-line field goes to the line; F3, or Enter with nothing to search,
        // opens Find instead.
        if (mode_ == Mode::GoToLine && watched == field_) {
            act(false);
        } else if (field_->text().isEmpty() || mode_ != Mode::Find) {
            open(Mode::Find);
        } else {
            findNext(action == Action::Previous);
        }
        break;
    case Action::Close:
        close();
        break;
    case Action::None:
        break;
    }
    return true;
}

} // namespace widgets
