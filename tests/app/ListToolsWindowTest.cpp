// The list tools in the window: each acts on its area in place as one undo
// step, the line counts follow every change, and the compare page's options
// are off unless the user turns them on.
#include "app/ListPane.h"
#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ContextMenu.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/ListArea.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using testing_support::areaText;
using testing_support::setAreaText;

namespace {

// The window is held in a unique_ptr so a test can destroy it and build a new one that reads the
// saved settings. The dialogs come first, so they outlive every window.
class ListToolsWindow : public testing::Test {
  protected:
    testing_support::ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window = std::make_unique<TForm1>(&dialogs);
    testing_support::FormControls form{*window};

    // Looks up a child of the window by object name; the result is null if there is none.
    template <class T> T* named(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    // Reads the count label that is named after its area with "Lines" appended, for example
    // "Memo1Lines" for Memo1.
    QString countOf(const char* area) {
        return named<QLabel>((std::string(area) + "Lines").c_str())->text();
    }
};

// Picks "Herramientas", then the entry, from the area's context menu. It fails the test, naming
// the entry, when the menu has no such entry.
void useTool(widgets::ListArea* area, const QString& entry) {
    ASSERT_TRUE(testing_support::pickFromContextMenu(area, {QStringLiteral("Herramientas"), entry}))
        << entry.toStdString();
}

TEST_F(ListToolsWindow, EachToolChangesItsAreaInPlaceAndOneUndoBringsTheListBack) {
    const std::string list = "b\n\nA\n  a \nB\nimg10\nimg2\n";
    // The rows show how the tools treat lines. "B" counts as a copy of "b", but "  a " and "A" are
    // different lines, so case is ignored and spaces are not. Natural order puts img2 before
    // img10, and plain order puts them the other way. Sorting by length keeps lines of equal
    // length in their input order: "b", "A", "B" ascending, and "  a " before "img2" descending.
    const std::pair<const char*, std::string> rows[] = {
        {"Quitar duplicados", "b\n\nA\n  a \nimg10\nimg2\n"},
        {"Quitar líneas vacías", "b\nA\n  a \nB\nimg10\nimg2\n"},
        {"Quitar espacios al principio y al final", "b\n\nA\na\nB\nimg10\nimg2\n"},
        {"Mantener solo las repetidas", "b\n"},
        {"Mantener solo las únicas", "\nA\n  a \nimg10\nimg2\n"},
        {"Invertir el orden", "img2\nimg10\nB\n  a \nA\n\nb\n"},
        {"Ordenar de forma natural", "\n  a \nA\nb\nB\nimg2\nimg10\n"},
        {"Ordenar de forma natural, de mayor a menor", "img10\nimg2\nb\nB\nA\n  a \n\n"},
        {"Ordenar de mayor a menor", "img2\nimg10\nb\nB\nA\n  a \n\n"},
        {"Ordenar por longitud", "\nb\nA\nB\n  a \nimg2\nimg10\n"},
        {"Ordenar por longitud, de mayor a menor", "img10\n  a \nimg2\nb\nA\nB\n\n"},
    };
    // Each row starts from the same list and undoes with undo(), so one undo must bring back the
    // whole list after every tool.
    for (const auto& [tool, want] : rows) {
        setAreaText(form.Memo1, list);
        useTool(form.Memo1, QString::fromUtf8(tool));
        EXPECT_EQ(areaText(form.Memo1), want) << tool;
        form.Memo1->undo();
        EXPECT_EQ(areaText(form.Memo1), list) << tool << ": undo";
    }
    // No tool may show an error dialog.
    EXPECT_TRUE(dialogs.errors.empty());
}

// A tool that drops lines says how many under its list, until the next
// command; one that only orders them says nothing.
TEST_F(ListToolsWindow, ToolsThatDropLinesSayHowManyUntilTheNextCommand) {
    const std::string list = "b\n\nA\n  a \nB\nimg10\nimg2\n";
    // 1235 copies of one line, so removing duplicates drops 1234 of them, and the count must use
    // the thousands separator and the plural.
    const std::string many = [] {
        std::string text;
        for (int i = 0; i < 1235; ++i)
            text += "x\n";
        return text;
    }();
    struct Row {
        const std::string& list;
        const char* tool;
        const char* count;
    };
    // Together the rows check the singular "línea", the kind of line that was dropped, the wording
    // when nothing was dropped, and a plain count for a tool that only changes the order.
    const Row rows[] = {
        {list, "Quitar duplicados", "6 líneas (se quitó 1 línea repetida)"},
        {many, "Quitar duplicados", "1 línea (se quitaron 1.234 líneas repetidas)"},
        {list, "Quitar líneas vacías", "6 líneas (se quitó 1 línea vacía)"},
        {list, "Mantener solo las repetidas", "1 línea (se quitaron 6 líneas)"},
        {list, "Mantener solo las únicas", "5 líneas (se quitaron 2 líneas)"},
        {"x\ny\n", "Quitar duplicados", "2 líneas (no se quitó ninguna línea)"},
        {"x\ny\n", "Invertir el orden", "2 líneas"},
    };
    for (const Row& row : rows) {
        setAreaText(form.Memo1, row.list);
        useTool(form.Memo1, QString::fromUtf8(row.tool));
        EXPECT_EQ(form.Memo1->accessibleDescription().toStdString(), row.count) << row.tool;
    }
    // The word of one tool goes with the next, even where the list keeps its size.
    setAreaText(form.Memo1, "x\ny\n");
    // This leaves "2 líneas (no se quitó ninguna línea)". The reversal after it must replace that
    // text with the plain count, even though the number stays the same.
    useTool(form.Memo1, QStringLiteral("Quitar duplicados"));
    useTool(form.Memo1, QStringLiteral("Invertir el orden"));
    EXPECT_EQ(form.Memo1->accessibleDescription(), QStringLiteral("2 líneas"));
    EXPECT_TRUE(dialogs.errors.empty());
}

// A count with what it is made of stays in its room left of the button, at
// any length: wrapped, or as the count alone with the whole in its tooltip.
TEST_F(ListToolsWindow, ACountFitsLeftOfItsButtonAtAnyLength) {
    // The window is shown so the label and the button have real geometry and font metrics.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    form.PageControl1->setCurrentIndex(0);
    auto* count = named<QLabel>("Memo3Lines");
    // The first two pairs give long counts that may need wrapping or the tooltip. The last pair is
    // short, and the check after the loop depends on it coming last.
    const std::pair<int, int> sizes[] = {{1992, 712}, {98765, 43210}, {3, 2}};
    for (const auto& [first, second] : sizes) {
        std::string list1, list2;
        for (int i = 0; i < first; ++i)
            list1 += "primera " + std::to_string(i) + "\n";
        for (int i = 0; i < second; ++i)
            list2 += "segunda " + std::to_string(i) + "\n";
        setAreaText(form.Memo1, list1);
        setAreaText(form.Memo2, list2);
        // The unite button puts the lines of both lists into Memo3.
        named<QPushButton>("uniteButton")->click();
        const QString total =
            app::spanishNumber(static_cast<size_t>(first + second)) + QStringLiteral(" líneas");
        const QString whole = total + QStringLiteral(" (") + app::spanishNumber(first) +
                              QStringLiteral(" de la lista 1, ") + app::spanishNumber(second) +
                              QStringLiteral(" de la lista 2)");
        SCOPED_TRACE(whole.toStdString());
        EXPECT_EQ(form.Memo3->accessibleDescription(), whole);
        EXPECT_FALSE(count->geometry().intersects(form.BitBtn5->geometry()));
        const QRect room = count->contentsRect();
        // The label's width and a very tall height let boundingRect return the height the
        // word-wrapped text needs. Both its sizes must then fit inside the label's contents
        // rectangle.
        const QRect needed = count->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                               Qt::TextWordWrap, count->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        // Either the label holds the whole count, or it holds only the total and the tooltip holds
        // the whole.
        EXPECT_TRUE(count->text() == whole || (count->text() == total && count->toolTip() == whole))
            << count->text().toStdString();
    }
    // After the loop the short {3, 2} pair is in place, and its count must be shown whole in the
    // label.
    EXPECT_TRUE(count->text().endsWith(QStringLiteral("de la lista 2)")))
        << "a short count is whole";
}

TEST_F(ListToolsWindow, CountsFollowOpenToolsResultsAndTyping) {
    EXPECT_EQ(countOf("Memo1"), QStringLiteral("0 líneas"));
    testing_support::TempDir dir;
    std::string big;
    // The values i % 1000 give 1000 distinct lines. l0 to l233 appear twice, so removing
    // duplicates leaves 1000 lines and drops 234 repeats.
    for (int i = 0; i < 1234; ++i)
        big += "l" + std::to_string(i % 1000) + "\n";
    testing_support::TempDir::write(dir.file("in.txt"), big);
    dialogs.fileAnswers = {dir.file("in.txt")};
    form.BitBtn3->click();
    EXPECT_EQ(countOf("Memo1"), QStringLiteral("1.234 líneas"));
    useTool(form.Memo1, QStringLiteral("Quitar duplicados"));
    EXPECT_EQ(countOf("Memo1"), QStringLiteral("1.000 líneas (se quitaron 234 líneas repetidas)"));
    // Item 0 keeps the lines that are only in the first list. Memo2 is empty here, so all 1000
    // lines remain and the count has no breakdown.
    form.RadioGroup1->setItemIndex(0);
    form.BitBtn1->click();
    EXPECT_EQ(countOf("Memo3"), QStringLiteral("1.000 líneas"));
    setAreaText(form.Memo2, "l1\nnuevo\notro\n");
    // Only "l1" is in both lists. That leaves 999 lines from list 1 plus "nuevo" and "otro" from
    // list 2, for 1001 in all.
    form.RadioGroup1->setItemIndex(3); // in only one: lines of both lists
    form.BitBtn1->click();
    EXPECT_EQ(countOf("Memo3"),
              QStringLiteral("1.001 líneas (999 de la lista 1, 2 de la lista 2)"));
    // Memo2 is emptied so that the typed "uno" becomes its only line.
    setAreaText(form.Memo2, "");

    // Typing and painting need a shown, exposed window with the first page current.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    form.PageControl1->setCurrentIndex(0);
    form.Memo2->setFocus();
    QTest::keyClicks(form.Memo2, QStringLiteral("uno"));
    form.Memo2->viewport()->repaint(); // Scintilla tells of changes as it paints them
    QApplication::processEvents();
    EXPECT_EQ(countOf("Memo2"), QStringLiteral("1 línea"));
    EXPECT_EQ(form.Memo2->accessibleDescription(), QStringLiteral("1 línea"));

    // A large paste from another program, which goes into a new text at once.
    QString offered;
    // 150000 CRLF-ended lines followed by "última" with no break make 150001 lines.
    for (int i = 0; i < 150000; ++i)
        offered += QStringLiteral("línea %1\r\n").arg(i);
    offered += QStringLiteral("última");
    // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not deleted
    // here.
    auto* data = new QMimeData;
    data->setText(offered);
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(form.Memo2, Qt::Key_V, Qt::ControlModifier);
    form.Memo2->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(countOf("Memo2"), QStringLiteral("150.001 líneas"));
    // Undoing the paste must bring the count back to the single typed line.
    form.Memo2->undo();
    form.Memo2->viewport()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(countOf("Memo2"), QStringLiteral("1 línea"));
}

TEST_F(ListToolsWindow, CompareOptionsAreOffByDefaultAndRemembered) {
    auto* trim = named<QCheckBox>("trimSpaces");
    auto* blank = named<QCheckBox>("ignoreBlankLines");
    auto* caseSensitive = named<QCheckBox>("caseSensitive");
    for (QCheckBox* option : {trim, blank, caseSensitive})
        ASSERT_TRUE(option && !option->isChecked());
    // With the plain options only "Perro" matches "perro": case is ignored, but " casa" keeps its
    // space and does not match "CASA". The result keeps each line as the first list has it.
    setAreaText(form.Memo1, " casa\nPerro\n\n");
    setAreaText(form.Memo2, "CASA\nperro\n");
    form.RadioGroup1->setItemIndex(2); // in both
    form.BitBtn1->click();
    EXPECT_EQ(areaText(form.Memo3), "Perro\n") << "the plain comparison";
    trim->click();
    form.BitBtn1->click();
    // With spaces trimmed, " casa" matches "CASA" and is kept as it was written.
    EXPECT_EQ(areaText(form.Memo3), " casa\nPerro\n");
    caseSensitive->click();
    form.BitBtn1->click();
    // With case sensitivity on as well, no line is in both lists.
    EXPECT_EQ(areaText(form.Memo3), "");
    named<QPushButton>("uniteButton")->click();
    // Under case sensitivity the union finds no repeats, so every line of both lists stays, the
    // blank line included.
    EXPECT_EQ(areaText(form.Memo3), " casa\nPerro\n\nCASA\nperro\n");
    caseSensitive->click();
    blank->click();
    named<QPushButton>("uniteButton")->click();
    // With case ignored and blank lines dropped, "CASA" and "perro" repeat lines already present,
    // and the blank line goes.
    EXPECT_EQ(areaText(form.Memo3), " casa\nPerro\n");

    // A new window shows the user's choices; put back, the next one none.
    window.reset();
    // The new window reads the stored choices: trimming and blank lines on, case sensitivity off
    // again after being turned on and back off.
    window = std::make_unique<TForm1>(&dialogs);
    EXPECT_TRUE(named<QCheckBox>("trimSpaces")->isChecked());
    EXPECT_TRUE(named<QCheckBox>("ignoreBlankLines")->isChecked());
    EXPECT_FALSE(named<QCheckBox>("caseSensitive")->isChecked());
    // Turning both options off again stores false, so later tests start from the defaults.
    named<QCheckBox>("trimSpaces")->click();
    named<QCheckBox>("ignoreBlankLines")->click();
    EXPECT_FALSE(QSettings().value(QStringLiteral("compare/trimSpaces")).toBool());
}

} // namespace
