/*
 * Checks the comparison page of the main window: its layout, its four-item action group, Tab and
 * arrow-key focus, and what "Extraer" writes into the result area for each action. Each test
 * builds a fresh window on scripted dialogs, so file choices come from queued answers and errors
 * and requests are recorded for checking. Lists are filled either directly or through the "Abrir"
 * buttons. The action is picked by index, BitBtn1 runs it, and BitBtn5 then saves Memo3.
 */
#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ControlTable.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TabOrder.h"
#include "support/TempDir.h"
#include "widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::areaText;
using testing_support::TempDir;

namespace {

class CompareTab : public testing::Test {
  protected:
    // Declared before the window because members are built in declaration order and the window
    // takes this object's address; it holds the scripted answers and records the errors shown.
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    // Built after the window it looks into; it gives typed access to the window's named controls.
    testing_support::FormControls form{window};

    void setList(widgets::ListArea* memo, const std::string& text) {
        testing_support::setAreaText(memo, text);
    }
    // The comparison's output is read back from Memo3, the third list area.
    std::string result() const { return areaText(form.Memo3); }
};

TEST_F(CompareTab, ControlsStandAtTheirPlacesWithTheirCaptions) {
    using testing_support::at;
    // Each row pairs a control's object name with the page it sits on, its class, its caption and
    // its place; expectControl checks each one against the live window.
    const testing_support::ControlRow rows[] = {
        {"Label1", "TabSheet1", "QLabel", "Lista 1", at(8, 24)},
        {"Label2", "TabSheet1", "QLabel", "Lista 2", at(264, 24)},
        {"Label3", "TabSheet1", "QLabel", "Resultado", at(560, 24)},
        {"Memo1", "TabSheet1", "widgets::ListArea", "", QRect(8, 40, 250, 257)},
        {"Memo2", "TabSheet1", "widgets::ListArea", "", QRect(264, 40, 250, 257)},
        {"Memo3", "TabSheet1", "widgets::ListArea", "", QRect(560, 40, 250, 257)},
        {"RadioGroup1", "TabSheet1", "QGroupBox", "Accion", QRect(8, 344, 321, 89)},
        {"BitBtn1", "TabSheet1", "QPushButton", "Extraer", QRect(344, 352, 75, 25)},
        {"BitBtn3", "TabSheet1", "QPushButton", "Abrir", QRect(184, 304, 75, 25)},
        {"BitBtn4", "TabSheet1", "QPushButton", "Abrir", QRect(440, 304, 75, 25)},
        {"BitBtn5", "TabSheet1", "QPushButton", "Guardar", QRect(736, 304, 75, 25)},
    };
    for (const auto& row : rows)
        testing_support::expectControl(window, row);
}

TEST_F(CompareTab, ActionGroupHasFourItemsWithTheSecondSelected) {
    EXPECT_EQ(form.RadioGroup1->title(), QStringLiteral("Accion"));
    const QString items[] = {
        QStringLiteral("Extraer palabras de la lista 1 que no esten en la lista 2"),
        QStringLiteral("Extraer palabras de la lista 2 que no esten en la lista 1"),
        QStringLiteral("Extraer palabras que esten en ambas listas"),
        QStringLiteral("Extraer palabras que esten solo en alguna de las dos listas"),
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form.RadioGroup1->item(i)->text(), items[i]);
    // No fifth item exists, so the group holds exactly four.
    EXPECT_EQ(form.RadioGroup1->item(4), nullptr);
    // Before any choice, the second action (list 2 minus list 1) is selected.
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 1);
}

TEST_F(CompareTab, TabVisitsTheControlsInFormOrder) {
    // Only the selected radio item is a Tab stop, so the group appears in the chain as item(1).
    const std::vector<QWidget*> order = {
        form.Memo1,   form.Memo2,   form.Memo3,   form.RadioGroup1->item(1),
        form.BitBtn1, form.BitBtn3, form.BitBtn4, form.BitBtn5};
    // tabSequence checks the declared focus chain; tabVisits then presses real Tab keys, starting
    // from Memo1, for eight visits.
    EXPECT_EQ(testing_support::tabSequence(order), order);
    // Real Tab presses reach the group at its selected item.
    EXPECT_EQ(testing_support::tabVisits(window, form.PageControl1, form.TabSheet1, form.Memo1, 8),
              (std::vector<std::string>{"Memo1", "Memo2", "Memo3", "RadioGroup1[1]", "BitBtn1",
                                        "BitBtn3", "BitBtn4", "BitBtn5"}));
}

TEST_F(CompareTab, ArrowKeysMoveTheSelectionAndTabFollowsIt) {
    // Focuses the selected item, index 1, as the one control visited.
    testing_support::tabVisits(window, form.PageControl1, form.TabSheet1, form.RadioGroup1->item(1),
                               1);
    // Up moves the selection, and with it the focus, to item 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(form.RadioGroup1->ItemIndex(), 0);
    // Tab from Memo3 now lands on item 0, the new selection.
    EXPECT_EQ(testing_support::tabVisits(window, form.PageControl1, form.TabSheet1, form.Memo3, 2),
              (std::vector<std::string>{"Memo3", "RadioGroup1[0]"}));
}

TEST_F(CompareTab, ExtraerWritesTheChosenActionsLines) {
    // Matching ignores case: "Casa" in list 1 meets "casa" in list 2. List 1 also repeats "perro"
    // and holds an empty line, neither of which list 2 has.
    setList(form.Memo1, "Casa\nperro\nperro\n\ngato");
    setList(form.Memo2, "casa\nratón\n");
    // Trace: action 0 drops only "Casa" and keeps both "perro" lines and the empty line in their
    // order; action 2 keeps "Casa" in list 1's spelling; action 3 is action 0's lines followed by
    // action 1's. Every output line ends with a break, even "gato", which had none.
    const std::pair<int, std::string> rows[] = {
        {0, "perro\nperro\n\ngato\n"},
        {1, "ratón\n"},
        {2, "Casa\n"},
        {3, "perro\nperro\n\ngato\nratón\n"},
    };
    for (const auto& [action, expected] : rows) {
        form.RadioGroup1->setItemIndex(action);
        form.BitBtn1->click();
        EXPECT_EQ(result(), expected) << "action " << action;
        // A second press replaces Memo3 rather than appending to it, so the same text must result.
        form.BitBtn1->click();
        EXPECT_EQ(result(), expected) << "pressing twice does not double, action " << action;
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CompareTab, WithoutASelectedActionTheResultStays) {
    setList(form.Memo1, "a\n");
    setList(form.Memo3, "previous\n");
    // -1 leaves no item checked; the assertion stops the test if the group refuses that value.
    form.RadioGroup1->setItemIndex(-1);
    ASSERT_EQ(form.RadioGroup1->ItemIndex(), -1);
    // With no action chosen, pressing "Extraer" leaves the previous result in place.
    form.BitBtn1->click();
    EXPECT_EQ(result(), "previous\n");
}

TEST_F(CompareTab, OpenAndSaveGoThroughTheDialogsWhichRememberTheirPaths) {
    TempDir dir;
    const std::string list1 = dir.file("uno.txt"), list2 = dir.file("dos.txt"),
                      out = dir.file("out.txt");
    TempDir::write(list1, "a\nb\nc\n");
    // List 2 holds "B" with a CR LF break; it matches "b" regardless of case, so action 0 leaves
    // "a" and "c".
    TempDir::write(list2, "B\r\n");
    // Three answers, consumed in order: BitBtn3 opens list1, BitBtn4 opens list2 and BitBtn5 saves
    // to out.
    dialogs.fileAnswers = {list1, list2, out};
    form.BitBtn3->click();
    form.BitBtn4->click();
    form.RadioGroup1->setItemIndex(0);
    form.BitBtn1->click();
    form.BitBtn5->click();
    EXPECT_EQ(TempDir::read(out), "a\nc\n") << "the result takes the break of list 1";

    ASSERT_EQ(dialogs.fileRequests.size(), 3u);
    EXPECT_EQ(dialogs.fileRequests[0].kind, platform::FileDialogKind::Open);
    EXPECT_EQ(dialogs.fileRequests[0].proposedPath, "");
    // The two "Abrir" buttons share one remembered path: BitBtn4's dialog proposes the file
    // BitBtn3 just opened.
    EXPECT_EQ(dialogs.fileRequests[1].proposedPath, list1)
        << "the open dialog proposes its last file";
    EXPECT_EQ(dialogs.fileRequests[2].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs.fileRequests[2].proposedPath, "") << "the save dialog remembers separately";

    form.BitBtn3->click(); // cancelled: no answer left
    EXPECT_EQ(areaText(form.Memo1), "a\nb\nc\n");
    // No answers remain, so this open is cancelled too, yet it still proposes list2, the last file
    // opened.
    form.BitBtn4->click();
    EXPECT_EQ(dialogs.fileRequests.back().proposedPath, list2)
        << "cancelling keeps the remembered path";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(CompareTab, AFailedOpenOrSaveIsShownAndChangesNothing) {
    TempDir dir;
    const std::string missing = dir.file("missing.txt");
    TempDir::write(dir.file("existing.txt"), "old");
    setList(form.Memo1, "kept\n");
    setList(form.Memo3, "result\n");
    // The answers are a missing file, a directory and a save target inside a directory that does
    // not exist; each failure shows one error ending with a period.
    dialogs.fileAnswers = {missing, dir.path(), dir.file("no/such/dir/out.txt")};
    form.BitBtn3->click();
    form.BitBtn3->click();
    form.BitBtn5->click();
    EXPECT_EQ(dialogs.errors, (std::vector<std::string>{
                                  "Cannot open file " + missing + ": No such file or directory.",
                                  "Cannot open file " + dir.path() + ": Is a directory.",
                                  "Cannot create file " + dir.file("no/such/dir/out.txt") +
                                      ": No such file or directory."}));
    EXPECT_EQ(areaText(form.Memo1), "kept\n");
    // Neither the failed opens nor the failed save touched the areas.
    EXPECT_EQ(areaText(form.Memo3), "result\n");
}

TEST_F(CompareTab, AnyBytesSurviveOpenAndSave) {
    TempDir dir;
    const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
    // Mixed non-ASCII bytes, CR LF breaks, a line of 100,000 bytes and a last line without a
    // break, all of which must come back out unchanged.
    const std::string bytes = "\xEF\xBB\xBF"
                              "caf\xE9\r\n\xC2\xA0nbsp\r\n" +
                              std::string(100000, 'x') + "\r\n\xFF";
    TempDir::write(in, bytes);
    dialogs.fileAnswers = {in, out};
    form.BitBtn3->click();
    form.RadioGroup1->setItemIndex(3); // every line of list 1, list 2 being empty
    form.BitBtn1->click();
    form.BitBtn5->click();
    EXPECT_EQ(TempDir::read(out), bytes + "\r\n") << "a result line always ends with a break";
}

} // namespace
