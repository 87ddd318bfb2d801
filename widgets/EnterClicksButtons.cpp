#include "EnterClicksButtons.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace widgets {
namespace {

// One filter serves every button of the window; the window owns it.
class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key clicks once, as Space does.
        if (!key->isAutoRepeat())
            static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

} // namespace

void enterClicksButtons(QWidget& root) {
    auto* filter = new EnterClicks(&root);
    for (QPushButton* button : root.findChildren<QPushButton*>())
        button->installEventFilter(filter);
}

} // namespace widgets
