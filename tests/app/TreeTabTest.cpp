// The tab "Crear árbol de directorios" in the window: its controls as built, the
// root-directory pickers, the preview, the creation and the session file.

#include "app/Unit1.h"
#include "platform/FileSystem.h"
#include "platform/QtText.h"
#include "support/AreaText.h"
#include "support/ControlTable.h"
#include "support/FormControls.h"
#include "support/InitialSession.h"
#include "support/ScriptedDialogs.h"
#include "support/TabOrder.h"
#include "support/TempDir.h"
#include "widgets/HeldFieldText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;

namespace {

// List items keep their full path as bytes in Qt::UserRole, apart from the text they display, so
// paths are compared on that data.
std::string pathOf(const QListWidgetItem* item) {
    return item->data(Qt::UserRole).toByteArray().toStdString();
}

// A start-up directory of its own for every test; the current directory, which
// the pickers change, is put back afterwards.
class TreeTab : public testing::Test {
  protected:
    TempDir temp;
    // Canonical, so the path matches the ones the directory list shows even when the temporary
    // directory is reached through a symbolic link.
    std::string start = fs::canonical(temp.path()).string();
    ScriptedDialogs dialogs;
    // Captured when the fixture is built, before any picker changes the process's current
    // directory, so TearDown can put it back.
    std::string previousDirectory = platform::currentDirectory();

    void TearDown() override { platform::setCurrentDirectory(previousDirectory); }
    // Always read from the start-up directory, whatever directory the pickers have opened since.
    std::string session() const { return TempDir::read(start + "/Tarnelv1.INI"); }

    // Linear search on the stored path; returns nullptr when the path is not listed, which the
    // tests check before using the item.
    static QListWidgetItem* itemFor(QListWidget& list, const std::string& path) {
        for (int i = 0; i < list.count(); ++i)
            if (pathOf(list.item(i)) == path)
                return list.item(i);
        return nullptr;
    }
};

TEST_F(TreeTab, ControlsAreBuiltAsTheFormDescribesThem) {
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    using testing_support::at;
    const testing_support::ControlRow rows[] = {
        {"GroupBox1", "TabSheet3", "QGroupBox", "Directorio raiz", {8, 8, 217, 217}},
        {"DriveComboBox1", "GroupBox1", "QComboBox", {}, {8, 24, 201, 19}},
        {"DirectoryListBox1", "GroupBox1", "QListWidget", {}, {8, 48, 201, 161}},
        {"BitBtn8", "TabSheet3", "QPushButton", "Crear directorios", {688, 448, 129, 41}},
        {"Memo10", "TabSheet3", "widgets::ListArea", "", {16, 272, 185, 89}},
        {"GroupBox3", "TabSheet3", "QGroupBox", "Estructura del árbol ", {232, 0, 593, 377}},
        {"Label6", "GroupBox3", "QLabel", "Directorio base", at(8, 16)},
        {"Label7", "GroupBox3", "QLabel", "Subdirectorios", at(136, 16)},
        {"Label13", "GroupBox3", "QLabel", "Subsubdirectorios", at(373, 16)},
        {"Edit1", "GroupBox3", "QLineEdit", "base", {8, 32, 121, 21}},
        {"Memo8",
         "GroupBox3",
         "widgets::ListArea",
         "item1\nitem2\nitem3\nitem4\n",
         {136, 32, 225, 241}},
        {"Memo5",
         "GroupBox3",
         "widgets::ListArea",
         "subitem1\nsubitem2\nsubitem3\n",
         {368, 32, 201, 241}},
        {"Label14", "GroupBox3", "QLabel",
         "Texto a agregar texto antes y despues de cada nombre de directorio (ver vista previa)",
         at(8, 280)},
        {"Edit2", "GroupBox3", "QLineEdit", "pre1", {8, 300, 121, 21}},
        {"Edit3", "GroupBox3", "QLineEdit", "post1", {8, 324, 121, 21}},
        {"CheckBox3", "GroupBox3", "QCheckBox", "heredar", {8, 352, 97, 17}},
        {"Edit6", "GroupBox3", "QLineEdit", "pre2", {136, 300, 121, 21}},
        {"Edit7", "GroupBox3", "QLineEdit", "post2", {136, 324, 121, 21}},
        {"CheckBox4", "GroupBox3", "QCheckBox", "heredar", {136, 352, 97, 17}},
        {"Edit8", "GroupBox3", "QLineEdit", "pre3", {368, 292, 121, 21}},
        {"Edit9", "GroupBox3", "QLineEdit", "post3", {368, 316, 121, 21}},
        {"TreeView1", "TabSheet3", "QTreeWidget", {}, {384, 392, 281, 97}},
        {"BitBtn12", "TabSheet3", "QPushButton", "Actualizar vista previa", {232, 392, 137, 57}},
    };
    for (const auto& row : rows)
        testing_support::expectControl(window, row);
    // The tree tab is the page shown when the window opens.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet3);
    EXPECT_TRUE(form.Memo10->isHidden());
    EXPECT_FALSE(form.CheckBox3->isChecked());
    EXPECT_FALSE(form.CheckBox4->isChecked());
    EXPECT_EQ(testing_support::areaLines(form.Memo8),
              (std::vector<std::string>{"item1", "item2", "item3", "item4"}));
    // The preview starts empty; nodes appear only when BitBtn12 is clicked.
    EXPECT_EQ(form.TreeView1->indentation(), 19);
    EXPECT_EQ(form.TreeView1->topLevelItemCount(), 0);
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(TreeTab, TabOrderFollowsTheFormWithinEachParent) {
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    // The expected focus order is the form's, not the on-screen one: in GroupBox3, Edit6 and Edit7
    // come before CheckBox3, Edit2 and Edit3.
    const std::vector<QWidget*> expected = {form.DriveComboBox1, form.DirectoryListBox1,
                                            form.BitBtn8,        form.Memo10,
                                            form.Edit1,          form.Memo8,
                                            form.Memo5,          form.Edit6,
                                            form.Edit7,          form.CheckBox3,
                                            form.Edit2,          form.Edit3,
                                            form.CheckBox4,      form.Edit8,
                                            form.Edit9,          form.TreeView1,
                                            form.BitBtn12};
    EXPECT_EQ(testing_support::tabSequence(expected), expected);
}

TEST_F(TreeTab, PickersStartOnTheStartUpDirectoryAndItsVolume) {
    // Made before the window is built, so the listing read at construction already contains it.
    fs::create_directory(start + "/sub");
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    EXPECT_EQ(form.rootDirectory(), start);
    ASSERT_NE(form.DirectoryListBox1->currentItem(), nullptr);
    EXPECT_EQ(pathOf(form.DirectoryListBox1->currentItem()), start);
    EXPECT_NE(itemFor(*form.DirectoryListBox1, "/"), nullptr) << "the ancestors are listed";
    EXPECT_NE(itemFor(*form.DirectoryListBox1, start + "/sub"), nullptr)
        << "and the subdirectories";
    // The drive picker shows the root path of the volume that holds the start-up directory.
    EXPECT_EQ(form.DriveComboBox1->currentText(),
              QStorageInfo(QString::fromStdString(start)).rootPath());
}

TEST_F(TreeTab, DoubleClickOrEnterOpensADirectoryAndMakesItCurrentASingleClickOnlyHighlights) {
    fs::create_directory(start + "/sub");
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    // Shown so that the list has real item rectangles and the mouse events reach its viewport.
    window.show();
    QListWidget& list = *form.DirectoryListBox1;
    QListWidgetItem* sub = itemFor(list, start + "/sub");
    ASSERT_NE(sub, nullptr);
    list.scrollToItem(sub);
    const QPoint at = list.visualItemRect(sub).center();

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(list.currentItem(), sub);
    EXPECT_EQ(form.rootDirectory(), start);
    // A single click only moves the highlight: the root and the process's current directory stay
    // on start.
    EXPECT_NE(platform::currentDirectory(), start + "/sub");

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.rootDirectory(), start + "/sub");
    EXPECT_EQ(platform::currentDirectory(), start + "/sub");
    EXPECT_EQ(pathOf(list.currentItem()), start + "/sub");

    const std::string parent = fs::path(start).parent_path().string();
    // The parent is listed as an ancestor of start, so Return on it moves up one level and changes
    // both the root and the current directory.
    list.setCurrentItem(itemFor(list, parent));
    QTest::keyClick(&list, Qt::Key_Return);
    EXPECT_EQ(form.rootDirectory(), parent);
    EXPECT_EQ(platform::currentDirectory(), parent);
}

TEST_F(TreeTab, PreviewOfTheInitialTemplateHasSeventeenExpandedNodes) {
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    form.BitBtn12->click();
    // A second click must replace the tree, not append to it, hence the check for one top-level
    // item.
    form.BitBtn12->click(); // rebuilt, not doubled
    QTreeWidget& view = *form.TreeView1;
    ASSERT_EQ(view.topLevelItemCount(), 1);
    QTreeWidgetItem* top = view.topLevelItem(0);
    EXPECT_EQ(top->text(0), "pre1basepost1");
    EXPECT_TRUE(top->isExpanded());
    ASSERT_EQ(top->childCount(), 4);
    int nodes = 1;
    for (int i = 0; i < 4; ++i) {
        QTreeWidgetItem* item = top->child(i);
        EXPECT_EQ(item->text(0), QStringLiteral("pre2item%1post2").arg(i + 1));
        EXPECT_TRUE(item->isExpanded());
        ASSERT_EQ(item->childCount(), 3);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(item->child(j)->text(0), QStringLiteral("pre3subitem%1post3").arg(j + 1));
        nodes += 1 + item->childCount();
    }
    // One base node, four level-2 nodes and three children under each: 1 + 4 × (1 + 3) = 17.
    EXPECT_EQ(nodes, 17);

    form.CheckBox3->setChecked(true);
    form.CheckBox4->setChecked(true);
    form.BitBtn12->click();
    ASSERT_EQ(view.topLevelItemCount(), 1);
    // With both heredar boxes checked, each level wraps its name in its own text and then in the
    // outer levels' text, so subitem1 becomes pre1pre2pre3subitem1post3post2post1.
    EXPECT_EQ(view.topLevelItem(0)->child(0)->child(0)->text(0),
              "pre1pre2pre3subitem1post3post2post1");
}

TEST_F(TreeTab, CreateDirectoriesMakesTheTreeUnderTheOpenDirectory) {
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    form.BitBtn8->click();
    // All 12 leaf paths are checked; their parents must exist for them to be directories, so the
    // whole 17-directory tree is covered.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            EXPECT_TRUE(fs::is_directory(start + "/pre1basepost1/pre2item" + std::to_string(i) +
                                         "post2/pre3subitem" + std::to_string(j) + "post3"));
    EXPECT_TRUE(dialogs.confirmations.empty());
    EXPECT_TRUE(dialogs.messages.empty());

    // What it made is said under the root's box, until the next creation.
    auto* said = window.findChild<QLabel*>(QStringLiteral("createdLabel"));
    ASSERT_NE(said, nullptr);
    const QString path = QString::fromStdString(start);
    EXPECT_TRUE(said->text().startsWith(QStringLiteral("Se crearon 17 directorios en ")))
        << said->text().toStdString();
    // A long root path may be shortened in the label, so the full path is accepted either at the
    // end of the text or in the tooltip.
    EXPECT_TRUE(said->text().endsWith(path) || said->toolTip() == path)
        << "the root, whole or in the tooltip";
    EXPECT_FALSE(said->geometry().intersects(form.GroupBox1->geometry()));
    form.BitBtn8->click();
    // On the second click every directory already exists, so nothing is made and the label says so
    // instead of giving a count of zero.
    EXPECT_EQ(said->text(), QStringLiteral("Ya existían todos"));
}

TEST_F(TreeTab, TheNameListsStartWithNothingToUndo) {
    TempDir::write(start + "/Tarnelv1.INI", testing_support::initialSessionBytes);
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    for (widgets::ListArea* names : {form.Memo8, form.Memo5}) {
        const std::string loaded = testing_support::areaText(names);
        EXPECT_FALSE(names->canUndo());
        // Text loaded from the session file is not an undo step: undo() must leave it as it was.
        names->undo();
        EXPECT_EQ(testing_support::areaText(names), loaded);
    }
}

TEST_F(TreeTab, AHalfMadeTreeIsSaidAtTheEnd) {
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    // A level-3 name whose parent is missing: every level-2 directory is made,
    // none of its level-3 ones from that name on.
    form.Memo5->setText("Ventas/2025\nsubitem2\n");
    form.BitBtn8->click();
    // item4's directory exists although the failure is under item1, so the whole second level is
    // made before any third-level directory is attempted.
    EXPECT_TRUE(fs::is_directory(start + "/pre1basepost1/pre2item4post2"));
    EXPECT_FALSE(fs::exists(start + "/pre1basepost1/pre2item1post2/pre3subitem2post3"));
    // The failure is reported once, as a message and not as an error, with the full path that
    // could not be made.
    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"No se pudo crear el directorio " + start +
                                       "/pre1basepost1/pre2item1post2/pre3Ventas/2025post3: "
                                       "No such file or directory"});
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(TreeTab, SessionFileIsLoadedAtStartAndWrittenBackByteForByteOnClose) {
    // Non-ASCII text, bytes that are not valid UTF-8, a blank field and a 40000-byte field are
    // mixed so the round trip must keep every byte, not just readable text.
    const std::string bytes =
        " b\xc2\xa0"
        "a\xc3\xb1o \r\n\r\npost1\r\n\xff\xfe\r\np\xE2\x80\xA9o\xEF\xB7\x90st2\r\n" +
        std::string(40000, 'p') + "\r\npost3\r\n" +
        "x\r\n\r\n  \r\n*-*-*-*-*-*-*-*-*-*-*\r\nz\r\n*-*-*-*-*-*-*-*-*-*-*\r\n";
    TempDir::write(start + "/Tarnelv1.INI", bytes);
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    EXPECT_TRUE(dialogs.errors.empty());
    // Edit1, Edit2 and Edit3 take the first three lines, Edit7 the fifth and Edit8 the sixth.
    EXPECT_EQ(form.Edit1->text(), QStringLiteral(" b\u00a0a\u00f1o "));
    EXPECT_EQ(form.Edit2->text(), "");
    EXPECT_EQ(form.Edit7->text(), QStringView(u"p\u2029o\uFDD0st2").toString())
        << "a paragraph separator and a noncharacter are the characters they are";
    EXPECT_EQ(form.Edit8->text().size(), 40000) << "a long field is not cut";
    // Only the first separator line ends the first list; the second list takes the rest, including
    // a line that looks like a separator.
    EXPECT_EQ(testing_support::areaLines(form.Memo8), (std::vector<std::string>{"x", "", "  "}));
    EXPECT_EQ(testing_support::areaLines(form.Memo5),
              (std::vector<std::string>{"z", "*-*-*-*-*-*-*-*-*-*-*"}));
    EXPECT_FALSE(form.CheckBox3->isChecked());

    window.show();
    EXPECT_TRUE(window.close());
    const std::string written = session();
    // Compared with EXPECT_TRUE so that a mismatch prints the two sizes, not two 40000-byte
    // strings.
    EXPECT_TRUE(written == bytes) << written.size() << " bytes written, " << bytes.size()
                                  << " read";
}

TEST_F(TreeTab, AFieldTooLongToLayOutIsShownCutAndWrittenBackWhole) {
    // Two-byte characters put the cut inside one; the field is far too long to
    // be any name, but it is the file's and comes back as it was.
    std::string longField = "x";
    // One ASCII byte followed by two-byte characters puts every character boundary at an odd
    // offset, so a cut at an even byte count falls inside a character.
    for (int i = 0; i < 40000; ++i)
        longField += "\xc3\xb1";
    const std::string bytes = longField + "\r\n\r\npost1\r\n\r\n\r\n\r\n\r\nx\r\n"
                                          "*-*-*-*-*-*-*-*-*-*-*\r\nz\r\n*-*-*-*-*-*-*-*-*-*-*\r\n";
    TempDir::write(start + "/Tarnelv1.INI", bytes);
    {
        TForm1 window(&dialogs, start);
        testing_support::FormControls form(window);
        const std::string shown = platform::fromQString(form.Edit1->text());
        EXPECT_LE(shown.size(), widgets::HeldFieldText::shownBytes);
        // shownBytes or one less: when the limit falls inside a two-byte character, the cut moves
        // back to the boundary before it.
        EXPECT_GE(shown.size(), widgets::HeldFieldText::shownBytes - 1);
        EXPECT_EQ(longField.compare(0, shown.size(), shown), 0)
            << "the start of the field, cut between characters";
        EXPECT_EQ(form.Edit2->text(), "");
        EXPECT_EQ(form.Edit3->text(), "post1");
        window.show();
        // The block ends here so this window is destroyed before the file is checked and a second
        // window opens it.
        EXPECT_TRUE(window.close());
    }
    EXPECT_TRUE(session() == bytes) << "the whole field is written back";

    // Once the user changes the field, it holds what it shows.
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    form.Edit1->setFocus();
    form.Edit1->end(false);
    // A single edit makes the field hold only what it shows, minus the deleted character.
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    const std::string shown = platform::fromQString(form.Edit1->text());
    window.show();
    EXPECT_TRUE(window.close());
    // The file then starts with the edited field, the line ending, Edit2's empty line and its line
    // ending.
    EXPECT_EQ(session().substr(0, shown.size() + 4), shown + "\r\n\r\n");
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(TreeTab, SessionStaysInTheStartUpDirectoryWhenAnotherDirectoryIsOpened) {
    fs::create_directory(start + "/sub");
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    window.show();
    form.DirectoryListBox1->setCurrentItem(itemFor(*form.DirectoryListBox1, start + "/sub"));
    // Return on the highlighted subdirectory opens it and makes it the process's current
    // directory.
    QTest::keyClick(form.DirectoryListBox1, Qt::Key_Return);
    ASSERT_EQ(platform::currentDirectory(), start + "/sub");
    EXPECT_TRUE(window.close());
    // Nothing was edited, so the saved file is the initial template, still in the start-up
    // directory.
    EXPECT_EQ(session(), testing_support::initialSessionBytes);
    EXPECT_FALSE(fs::exists(start + "/sub/Tarnelv1.INI"));
}

// The question text as UTF-8 bytes, compared with what the scripted dialogs record.
const std::string closeWithoutSession = "No se pudo guardar la plantilla del \xC3\xA1rbol. \xC2\xBF"
                                        "Cerrar sin guardarla?";

TEST_F(TreeTab, FailedSaveKeepsTheWindowOpenAndTheNextCloseTriesAgain) {
    // A directory at the session file's path makes every write fail until it is removed.
    fs::create_directory(start + "/Tarnelv1.INI"); // a directory in the way
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    window.show();
    // One scripted answer, No, to the question asked after the error.
    dialogs.questionAnswers = {false};
    // close() returns false because the save failed and the user chose to keep the window.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"Cannot create file Tarnelv1.INI: Is a directory."});
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{closeWithoutSession})
        << "after the error the user is asked, and No keeps the window";

    fs::remove(start + "/Tarnelv1.INI");
    // With the obstacle gone the next close saves the template and closes, asking no new question.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(session(), testing_support::initialSessionBytes);
    EXPECT_EQ(dialogs.questions.size(), 1u) << "a save that works asks nothing";
}

// Where the session file can never be written, Yes is the way out.
TEST_F(TreeTab, FailedSaveClosesTheWindowWhenTheUserAgreesToCloseWithoutIt) {
    fs::create_directory(start + "/Tarnelv1.INI");
    TForm1 window(&dialogs, start);
    window.show();
    dialogs.questionAnswers = {true};
    // Yes closes the window although nothing was saved, and the directory in the way is left as it
    // is.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"Cannot create file Tarnelv1.INI: Is a directory."})
        << "the error box comes first, as it was";
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{closeWithoutSession});
    EXPECT_TRUE(fs::is_directory(start + "/Tarnelv1.INI"));
}

TEST_F(TreeTab, UnreadableSessionIsReportedAndTheWindowOpensWithTheInitialTemplate) {
    // The explicit length keeps the NUL bytes, where constructing from the literal alone would
    // stop at the first of them.
    TempDir::write(start + "/Tarnelv1.INI", std::string("mine\r\n\0\0\r\nx\r\n", 12));
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    EXPECT_EQ(dialogs.errors,
              std::vector<std::string>{"Cannot open file Tarnelv1.INI: it holds NUL "
                                       "bytes and is not a text file."});
    EXPECT_EQ(form.Edit1->text(), "base");
    // On a read error every control keeps the initial template, such as its three level-3 names.
    EXPECT_EQ(static_cast<int>(testing_support::areaLines(form.Memo5).size()), 3);
}

// The window's template is no reason to lose a file it could not read: that
// file is kept beside the new one, and an older copy of it too.
TEST_F(TreeTab, UnreadableSessionIsKeptAsideBeforeTheTemplateIsWritten) {
    const std::string unreadable("mine\r\n\0\0\r\nx\r\n", 12);
    // An existing backup is left alone; the unreadable file goes to the next free name,
    // Tarnelv1.INI.bak.2.
    TempDir::write(start + "/Tarnelv1.INI.bak", "older copy");
    TempDir::write(start + "/Tarnelv1.INI", unreadable);
    {
        TForm1 window(&dialogs, start);
        window.show();
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(session(), testing_support::initialSessionBytes);
    EXPECT_EQ(TempDir::read(start + "/Tarnelv1.INI.bak"), "older copy");
    EXPECT_EQ(TempDir::read(start + "/Tarnelv1.INI.bak.2"), unreadable);

    // Read well at the next start, the file is simply written back.
    TForm1 again(&dialogs, start);
    again.show();
    EXPECT_TRUE(again.close());
    // The template written at the first close reads cleanly at the next start, so that close keeps
    // no further backup.
    EXPECT_FALSE(fs::exists(start + "/Tarnelv1.INI.bak.3"));
}

TEST_F(TreeTab, ShortSessionFileChangesNothing) {
    // A file with too few lines is ignored without an error, and the initial template stays in
    // every control.
    TempDir::write(start + "/Tarnelv1.INI", "one\r\ntwo\r\n");
    TForm1 window(&dialogs, start);
    testing_support::FormControls form(window);
    EXPECT_EQ(form.Edit1->text(), "base");
    EXPECT_EQ(static_cast<int>(testing_support::areaLines(form.Memo8).size()), 4);
    EXPECT_TRUE(dialogs.errors.empty());
}

} // namespace
