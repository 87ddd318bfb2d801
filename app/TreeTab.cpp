// The tab "Crear árbol de directorios" and the session file that keeps its template.

#include "FormBuilder.h"
#include "Unit1.h"
#include "lists/ListText.h"
#include "platform/DirectoryPicker.h"
#include "platform/FileSystem.h"
#include "platform/TextArea.h"
#include "platform/TextCodec.h"
#include "platform/TreeView.h"
#include "tree/Creation.h"
#include "tree/Preview.h"
#include "tree/SessionFile.h"

#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <limits>

using namespace app::form;

// Lays out TabSheet3 with literal starting texts in every edit and list, hides Memo10, then makes
// the DirectoryPicker over DriveComboBox1 and DirectoryListBox1 and connects the two buttons.
void TForm1::buildTreeTab() {
    QWidget* tab = TabSheet3;
    GroupBox1 = groupBox(tab, "GroupBox1", QStringLiteral("Directorio raiz"), 8, 8, 217, 217);
    DriveComboBox1 = place(new QComboBox(GroupBox1), "DriveComboBox1", 8, 24, 201, 19);
    DirectoryListBox1 = place(new QListWidget(GroupBox1), "DirectoryListBox1", 8, 48, 201, 161);
    BitBtn8 = button(tab, "BitBtn8", QStringLiteral("Crear directorios"), 688, 448, 129, 41);
    Memo10 = listMemo(tab, "Memo10", 16, 272, 185, 89);
    // Memo10 stays hidden, yet the tab order below still lists it.
    Memo10->hide();

    GroupBox3 =
        groupBox(tab, "GroupBox3", QStringLiteral("Estructura del árbol "), 232, 0, 593, 377);
    QWidget* box = GroupBox3;
    Label6 = label(box, "Label6", QStringLiteral("Directorio base"), 8, 16);
    Label7 = label(box, "Label7", QStringLiteral("Subdirectorios"), 136, 16);
    Label13 = label(box, "Label13", QStringLiteral("Subsubdirectorios"), 373, 16);
    Edit1 = edit(box, "Edit1", QStringLiteral("base"), 8, 32, 121, 21);
    Memo8 = listMemo(box, "Memo8", 136, 32, 225, 241,
                     {QStringLiteral("item1"), QStringLiteral("item2"), QStringLiteral("item3"),
                      QStringLiteral("item4")});
    Memo5 = listMemo(
        box, "Memo5", 368, 32, 201, 241,
        {QStringLiteral("subitem1"), QStringLiteral("subitem2"), QStringLiteral("subitem3")});
    Label14 =
        label(box, "Label14",
              QStringLiteral("Texto a agregar texto antes y despues de cada nombre de directorio "
                             "(ver vista previa)"),
              8, 280);
    Edit2 = edit(box, "Edit2", QStringLiteral("pre1"), 8, 300, 121, 21);
    Edit3 = edit(box, "Edit3", QStringLiteral("post1"), 8, 324, 121, 21);
    CheckBox3 = checkBox(box, "CheckBox3", QStringLiteral("heredar"), 8, 352, 97, 17);
    Edit6 = edit(box, "Edit6", QStringLiteral("pre2"), 136, 300, 121, 21);
    Edit7 = edit(box, "Edit7", QStringLiteral("post2"), 136, 324, 121, 21);
    CheckBox4 = checkBox(box, "CheckBox4", QStringLiteral("heredar"), 136, 352, 97, 17);
    Edit8 = edit(box, "Edit8", QStringLiteral("pre3"), 368, 292, 121, 21);
    Edit9 = edit(box, "Edit9", QStringLiteral("post3"), 368, 316, 121, 21);
    // The session file may hold fields of any length; the edit's default limit
    // would cut them on the way in.
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit6, Edit7, Edit8, Edit9})
        field->setMaxLength(std::numeric_limits<int>::max());

    TreeView1 = place(new QTreeWidget(tab), "TreeView1", 384, 392, 281, 97);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setIndentation(19);
    // Editing of a preview item, where the item allows it, starts only by clicking it once it is
    // selected or by the edit key, not by a double click.
    TreeView1->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    BitBtn12 =
        button(tab, "BitBtn12", QStringLiteral("Actualizar vista previa"), 232, 392, 137, 57);

    // The tab sheet's order (GroupBox1, BitBtn8, Memo10, GroupBox3, TreeView1,
    // BitBtn12) with each group box's controls in their own order.
    tabOrder({DriveComboBox1, DirectoryListBox1, BitBtn8, Memo10, Edit1, Memo8, Memo5, Edit6, Edit7,
              CheckBox3, Edit2, Edit3, CheckBox4, Edit8, Edit9, TreeView1, BitBtn12});

    // Made only after both widgets exist, since it takes them; it starts in startDirectory_.
    directoryPicker_ =
        new platform::DirectoryPicker(*DriveComboBox1, *DirectoryListBox1, startDirectory_);

    connect(BitBtn8, &QPushButton::clicked, this, &TForm1::BitBtn8Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TForm1::BitBtn12Click);
}

std::string TForm1::rootDirectory() const {
    return directoryPicker_->directory();
}

// Reads each edit into the template field it belongs to and splits each memo's whole text into a
// list of lines; Memo8 gives level2 and Memo5 gives level3.
tree::TreeTemplate TForm1::readTreeTemplate() const {
    using platform::fromQString;
    tree::TreeTemplate t;
    t.baseName = fromQString(Edit1->text());
    t.prefix1 = fromQString(Edit2->text());
    t.suffix1 = fromQString(Edit3->text());
    t.prefix2 = fromQString(Edit6->text());
    t.suffix2 = fromQString(Edit7->text());
    t.prefix3 = fromQString(Edit8->text());
    t.suffix3 = fromQString(Edit9->text());
    t.inherit2 = CheckBox3->isChecked();
    t.inherit3 = CheckBox4->isChecked();
    t.level2 = lists::LineList::fromSplitText(lists::splitLines(platform::readText(*Memo8)));
    t.level3 = lists::LineList::fromSplitText(lists::splitLines(platform::readText(*Memo5)));
    return t;
}

// Writes back only the seven edits and the two memos; CheckBox3 and CheckBox4 are left as they
// are.
void TForm1::showSessionTexts(const tree::TreeTemplate& t) {
    using platform::toQString;
    Edit1->setText(toQString(t.baseName));
    Edit2->setText(toQString(t.prefix1));
    Edit3->setText(toQString(t.suffix1));
    Edit6->setText(toQString(t.prefix2));
    Edit7->setText(toQString(t.suffix2));
    Edit8->setText(toQString(t.prefix3));
    Edit9->setText(toQString(t.suffix3));
    platform::writeText(*Memo8, lists::joinLines(t.level2.views()));
    platform::writeText(*Memo5, lists::joinLines(t.level3.views()));
}

// Builds the preview from what the widgets hold at the click and shows it in TreeView1, inside
// handle.
void TForm1::BitBtn12Click() {
    handle([this] { platform::showTree(*TreeView1, tree::buildPreview(readTreeTemplate())); });
}

// Creates the tree under the directory open in the pickers, on the system's file system;
// rootDirectory and the template are read at the moment of the click.
void TForm1::BitBtn8Click() {
    handle([this] {
        platform::SystemFileSystem fileSystem;
        tree::createTree(rootDirectory(), readTreeTemplate(), fileSystem, dialogs_);
    });
}

// The template starts from what the widgets hold, the literal defaults of buildTreeTab, and
// applySessionLines works on that copy; the widgets change only when lines come back and the call
// returns true, so otherwise the defaults stay shown.
void TForm1::FormCreate() {
    const auto lines = tree::readSessionFile(startDirectory_);
    tree::TreeTemplate t = readTreeTemplate();
    if (lines && tree::applySessionLines(*lines, t))
        showSessionTexts(t);
}

// Writes the template as the widgets hold it at close, on every close, to the session file in
// startDirectory_.
void TForm1::FormClose() {
    tree::writeSessionFile(startDirectory_, tree::sessionLines(readTreeTemplate()));
}
