/*
 * Helpers the window benchmarks share: a PaintWatch that sees every paint event in the
 * application, and free functions that drive the form as a user would, letting queued work and
 * paints finish before a step ends. Both context-menu helpers go through withContextMenu, which
 * opens the menu with a synthetic event and inspects it from a timer.
 */
#include "WindowSupport.h"
#include "tests/support/MenuEntry.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace bench {

// The filter is application-wide, so paints of any widget count, not only the form's; clock_ then
// times the span since the last paint, or since construction.
PaintWatch::PaintWatch() {
    qApp->installEventFilter(this);
    clock_.start();
}

PaintWatch::~PaintWatch() {
    qApp->removeEventFilter(this);
}

long long PaintWatch::paintsIn(const QString& name) const {
    const auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? 0 : namedPaints_[static_cast<size_t>(it - names_.begin())];
}

void PaintWatch::watchName(const QString& name) {
    names_.push_back(name);
    namedPaints_.push_back(0);
}

// Restarts the clock, so the stretch from the last paint up to this call counts as a gap too, and
// sinceLastPaintSeconds then counts from here.
double PaintWatch::longestGapSeconds() {
    longest_ = std::max(longest_, clock_.restart());
    return static_cast<double>(longest_) / 1000;
}

bool PaintWatch::eventFilter(QObject* object, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    // first_ is taken only on the first paint; after that the restart makes clock_ time the gap
    // since this paint.
    if (paints_++ == 0)
        first_ = clock_.elapsed();
    longest_ = std::max(longest_, clock_.restart());
    // A paint counts for a name when the painted object or any ancestor bears it; the break keeps
    // one paint from counting twice for a name that nested widgets share.
    for (size_t i = 0; i < names_.size(); ++i)
        for (QObject* o = object; o; o = o->parent())
            if (o->objectName() == names_[i]) {
                ++namedPaints_[i];
                break;
            }
    return false;
}

bool reportBoxes(const BenchDialogs& dialogs, const char* step) {
    if (dialogs.errors.empty() && dialogs.messages.empty())
        return false;
    // Errors win over messages, and only the first one is printed.
    const auto& shown = dialogs.errors.empty() ? dialogs.messages : dialogs.errors;
    std::fprintf(stderr, "%s showed: %s\n", step, shown.front().c_str());
    return true;
}

void showTab(QWidget& form, const char* tab) {
    control<QTabWidget>(form, "PageControl1").setCurrentWidget(&control<QWidget>(form, tab));
    settle();
}

Lap openThroughButton(QWidget& form, BenchDialogs& dialogs, const Input& input, Stopwatch& watch) {
    // The answer is queued before the click so the file dialog the button opens returns this path;
    // the first lap only restarts the stopwatch.
    dialogs.fileAnswers.push_back(input.path);
    watch.lap();
    control<QPushButton>(form, input.button).click();
    settle();
    return watch.lap();
}

std::string figureName(const QString& caption) {
    std::string name;
    // Form D splits an accented letter into base letter and combining mark; the mark is neither
    // letter nor space, so it drops, as do non-ASCII letters and punctuation, while spaces
    // collapse to one underscore with none leading: "Quitar líneas vacías" gives
    // quitar_lineas_vacias.
    for (const QChar c : caption.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            name += static_cast<char>(c.toLower().unicode());
        else if (c.isSpace() && !name.empty() && name.back() != '_')
            name += '_';
    }
    return name;
}

namespace {

// Opens the widget's context menu and hands it to look while it shows.
void withContextMenu(QWidget* widget, const std::function<void(QMenu&)>& look) {
    // Set before the event is sent, the zero-delay timer fires from the event loop that runs while
    // the menu shows; with no popup active then, look is not called.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            look(*menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
}

} // namespace

QStringList contextSubmenu(QWidget* widget, const QString& submenu) {
    QStringList captions;
    withContextMenu(widget, [&](QMenu& menu) {
        if (QAction* action = testing_support::menuEntry(menu, {submenu}); action && action->menu())
            for (QAction* item : action->menu()->actions())
                if (!item->isSeparator())
                    captions << item->text();
    });
    return captions;
}

bool pickFromContextMenu(QWidget* widget, const QStringList& path,
                         const std::function<void()>& at) {
    bool picked = false;
    withContextMenu(widget, [&](QMenu& menu) {
        QAction* action = testing_support::menuEntry(menu, path);
        if (!action || !action->isEnabled())
            return;
        picked = true;
        // Closing first keeps the menu's own close out of what at() starts timing.
        menu.close();
        at();
        action->trigger();
    });
    return picked;
}

} // namespace bench
