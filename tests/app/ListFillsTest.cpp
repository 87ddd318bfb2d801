// A list filled through the window ("Abrir", a tool's result) is shown from
// its first line, and Ctrl+Z in it gives back the text it replaced.

#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/AreaView.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using testing_support::areaText;
using testing_support::expectShownFromTheStart;
using testing_support::numberedLines;
using testing_support::scrollFarDown;
using testing_support::TempDir;
using Sci = QsciScintillaBase;

namespace {

// Each test starts with the window shown and exposed, so the areas have a real view that can be
// scrolled before the test checks what is shown.
class ListFills : public testing::Test {
  protected:
    ListFills() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Gives the area the focus first, so Ctrl+Z reaches it the way a user's key would and undoes
    // in that area.
    static void undoKey(widgets::ListArea* area) {
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    }

    // The dialogs are declared before the window, so they are built first and destroyed last; the
    // window holds a pointer to them for its whole life.
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
    TempDir dir;
};

TEST_F(ListFills, AbrirShowsTheFileFromItsFirstLineAndCtrlZGivesBackTheList) {
    form.PageControl1->setCurrentWidget(form.TabSheet1);
    // 1729 lines is far longer than the area's view, so scrolling far down really moves away from
    // the first line, and the fill must bring the view back.
    const std::string typed = numberedLines("escrita ", 1729);
    form.Memo1->setText(typed);
    scrollFarDown(*form.Memo1);
    const std::string path = dir.file("abierta.txt");
    TempDir::write(path, numberedLines("abierta ", 1729));
    // The scripted dialogs give this path as the answer to the next file request, so clicking
    // "Abrir" opens it without a real dialog.
    dialogs.fileAnswers.push_back(path);
    form.BitBtn3->click();
    // An ASSERT, so the undo check never runs on an area the fill did not change.
    ASSERT_EQ(areaText(form.Memo1), numberedLines("abierta ", 1729));
    expectShownFromTheStart(*form.Memo1);

    // A single Ctrl+Z restores the whole typed text, which shows the fill was recorded as one undo
    // step.
    undoKey(form.Memo1);
    EXPECT_EQ(areaText(form.Memo1), typed);
}

TEST_F(ListFills, EachToolsResultShowsFromItsFirstLineAndCtrlZGivesBackTheOldResult) {
    const struct {
        const char* name;
        QWidget* page;
        widgets::ListArea* source;
        QPushButton* command;
        widgets::ListArea* result;
    } tools[] = {
        {"Extraer", form.TabSheet1, form.Memo2, form.BitBtn1, form.Memo3},
        {"Ordenar", form.TabSheet2, form.Memo6, form.BitBtn2, form.Memo7},
        {"Procesar", form.TabSheet4, form.Memo11, form.BitBtn9, form.Memo12},
    };
    // Each tool runs twice. The first result is scrolled away from its start, then the second run
    // must replace it, show it from the top, and leave the first result one undo away.
    for (const auto& t : tools) {
        SCOPED_TRACE(t.name);
        form.PageControl1->setCurrentWidget(t.page);
        t.source->setText(numberedLines("primera ", 1500));
        t.command->click();
        const std::string first = areaText(t.result);
        // An empty first result would make the scroll and the undo comparison prove nothing.
        ASSERT_FALSE(first.empty());
        scrollFarDown(*t.result);

        t.source->setText(numberedLines("segunda ", 1500));
        t.command->click();
        const std::string second = areaText(t.result);
        // If both results were equal, undo could not be told apart from doing nothing.
        ASSERT_NE(second, first);
        expectShownFromTheStart(*t.result);

        undoKey(t.result);
        EXPECT_EQ(areaText(t.result), first);
        // The focus is still on the result after undoKey, so Ctrl+Y redoes there and brings the
        // second result back.
        QTest::keyClick(t.result, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(areaText(t.result), second);
    }
}

} // namespace
