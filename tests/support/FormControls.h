#pragma once
// The window's controls under their form names, found by objectName, so that
// the window tests speak the form's language while the pages keep their
// controls to themselves.

#include "app/TreePage.h"
#include "widgets/ListArea.h"
#include "widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <stdexcept>
#include <string>

namespace testing_support {

// The widget kind of the text areas that hold lists.
using ListAreaWidget = widgets::ListArea;

// The descendant of root called name; throws when there is none, so a test
// names the control it misses.
template <class Widget> Widget* control(const QWidget& root, const char* name) {
    auto* found = root.findChild<Widget*>(QString::fromLatin1(name));
    if (!found && root.objectName() == QLatin1String(name))
        found = qobject_cast<Widget*>(const_cast<QWidget*>(&root));
    if (!found)
        throw std::logic_error(std::string("no control named ") + name);
    return found;
}

struct FormControls {
    explicit FormControls(QWidget& form) : window(form) {}

    QWidget& window;
#define TARNEL_CONTROL(Type, name) Type* name = control<Type>(window, #name)
    TARNEL_CONTROL(QScrollArea, clientArea);
    TARNEL_CONTROL(QTabWidget, PageControl1);
    TARNEL_CONTROL(QWidget, TabSheet1);
    TARNEL_CONTROL(QWidget, TabSheet2);
    TARNEL_CONTROL(QWidget, TabSheet4);
    TARNEL_CONTROL(QWidget, TabSheet3);
    TARNEL_CONTROL(QWidget, TabSheet5);

    // Information panel and change log
    TARNEL_CONTROL(QLabel, Label10);
    TARNEL_CONTROL(QPlainTextEdit, Memo13);
    TARNEL_CONTROL(QLabel, Image5);
    TARNEL_CONTROL(QLabel, Image11);
    TARNEL_CONTROL(QLabel, Image12);
    TARNEL_CONTROL(QLabel, Image1);
    TARNEL_CONTROL(QPlainTextEdit, Memo4);

    // "Compara listas"
    TARNEL_CONTROL(QLabel, Label1);
    TARNEL_CONTROL(QLabel, Label2);
    TARNEL_CONTROL(QLabel, Label3);
    TARNEL_CONTROL(ListAreaWidget, Memo1);
    TARNEL_CONTROL(ListAreaWidget, Memo2);
    TARNEL_CONTROL(ListAreaWidget, Memo3);
    TARNEL_CONTROL(widgets::RadioGroup, RadioGroup1);
    TARNEL_CONTROL(QPushButton, BitBtn1);
    TARNEL_CONTROL(QPushButton, BitBtn3);
    TARNEL_CONTROL(QPushButton, BitBtn4);
    TARNEL_CONTROL(QPushButton, BitBtn5);

    // "Ordena lista"
    TARNEL_CONTROL(QLabel, Label4);
    TARNEL_CONTROL(QLabel, Label5);
    TARNEL_CONTROL(ListAreaWidget, Memo6);
    TARNEL_CONTROL(ListAreaWidget, Memo7);
    TARNEL_CONTROL(widgets::RadioGroup, RadioGroup2);
    TARNEL_CONTROL(QPushButton, BitBtn2);
    TARNEL_CONTROL(QPushButton, BitBtn6);
    TARNEL_CONTROL(QPushButton, BitBtn7);

    // "agregar texto antes y despues"
    TARNEL_CONTROL(QGroupBox, GroupBox2);
    TARNEL_CONTROL(QLabel, Label8);
    TARNEL_CONTROL(QLineEdit, Edit4);
    TARNEL_CONTROL(QLabel, Label9);
    TARNEL_CONTROL(QLineEdit, Edit5);
    TARNEL_CONTROL(QPushButton, BitBtn9);
    TARNEL_CONTROL(QLabel, Label11);
    TARNEL_CONTROL(QLabel, Label12);
    TARNEL_CONTROL(ListAreaWidget, Memo11);
    TARNEL_CONTROL(ListAreaWidget, Memo12);
    TARNEL_CONTROL(QPushButton, BitBtn10);
    TARNEL_CONTROL(QPushButton, BitBtn11);

    // "Crear árbol de directorios"
    TARNEL_CONTROL(QGroupBox, GroupBox1);
    TARNEL_CONTROL(QComboBox, DriveComboBox1);
    TARNEL_CONTROL(QListWidget, DirectoryListBox1);
    TARNEL_CONTROL(QPushButton, BitBtn8);
    TARNEL_CONTROL(ListAreaWidget, Memo10);
    TARNEL_CONTROL(QGroupBox, GroupBox3);
    TARNEL_CONTROL(QLabel, Label6);
    TARNEL_CONTROL(QLabel, Label7);
    TARNEL_CONTROL(QLabel, Label13);
    TARNEL_CONTROL(QLineEdit, Edit1);
    TARNEL_CONTROL(ListAreaWidget, Memo8);
    TARNEL_CONTROL(ListAreaWidget, Memo5);
    TARNEL_CONTROL(QLabel, Label14);
    TARNEL_CONTROL(QLineEdit, Edit2);
    TARNEL_CONTROL(QLineEdit, Edit3);
    TARNEL_CONTROL(QCheckBox, CheckBox3);
    TARNEL_CONTROL(QLineEdit, Edit6);
    TARNEL_CONTROL(QLineEdit, Edit7);
    TARNEL_CONTROL(QCheckBox, CheckBox4);
    TARNEL_CONTROL(QLineEdit, Edit8);
    TARNEL_CONTROL(QLineEdit, Edit9);
    TARNEL_CONTROL(QTreeWidget, TreeView1);
    TARNEL_CONTROL(QPushButton, BitBtn12);
#undef TARNEL_CONTROL

    // The open directory of the root-directory pickers.
    std::string rootDirectory() const {
        return control<app::TreePage>(window, "TabSheet3")->rootDirectory();
    }
};

} // namespace testing_support
