/*
 * Creates Qt controls at fixed pixel places. Each helper builds its widget under the given parent,
 * then names it and sets its place and size through place. Labels are the exception: they take
 * their size from their caption.
 */
#include "FormBuilder.h"

namespace app::form {

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->move(x, y);
    // The label is sized after its caption is set, so its width fits the caption.
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height) {
    return place(new QPushButton(caption, parent), name, x, y, width, height);
}

widgets::ListArea* listArea(QWidget* parent, const char* name, int x, int y, int width,
                            int height) {
    return place(new widgets::ListArea(parent), name, x, y, width, height);
}

QPlainTextEdit* fixedText(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const QStringList& lines) {
    auto* memo = place(new QPlainTextEdit(parent), name, x, y, width, height);
    memo->setTabChangesFocus(true);
    // Adding a final break after the join makes every line end with a break: {"a", "b"} becomes
    // "a\nb\n".
    memo->setPlainText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    return memo;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                int height) {
    return place(new QLineEdit(text, parent), name, x, y, width, height);
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height) {
    return place(new QGroupBox(caption, parent), name, x, y, width, height);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height) {
    return place(new QCheckBox(caption, parent), name, x, y, width, height);
}

// Each widget is chained to the one before it: {a, b, c} gives setTabOrder(a, b) then
// setTabOrder(b, c). A list of zero or one widgets changes nothing.
void tabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace app::form
