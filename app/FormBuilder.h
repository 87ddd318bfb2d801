#pragma once
// Small helpers that build the form's controls the way the form describes them:
// a name, a parent, a place and size in pixels, a caption or initial content.

#include "widgets/ListArea.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>

namespace app::form {

// Names w and places it at x, y with size width × height inside parent.
template <class Widget>
Widget* place(Widget* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}

// A label that takes the size of its caption.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height);
// A text area holding a list: no word wrap, no scroll bars, Tab moves the focus.
widgets::ListArea* listArea(QWidget* parent, const char* name, int x, int y, int width, int height);
// A text the program fills and the user may edit: Tab moves the focus, every
// line ends with a break.
QPlainTextEdit* fixedText(QWidget* parent, const char* name, int x, int y, int width, int height,
                          const QStringList& lines);
QLineEdit* edit(QWidget* parent, const char* name, const QString& text, int x, int y, int width,
                int height);
QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height);
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption, int x, int y,
                    int width, int height);

// Sets the keyboard order of sibling controls to the order given.
void tabOrder(std::initializer_list<QWidget*> widgets);

} // namespace app::form
