// The keyboard of the list pages: Ctrl+O, Ctrl+S and Ctrl+Enter, with the
// buttons' tooltips naming them and their captions as the form has them.

#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using testing_support::areaText;
using testing_support::FormControls;
using testing_support::TempDir;

namespace {

// The window is shown, activated and waited on until it is active, because the key presses need it
// to have the keyboard focus.
class PageKeys : public testing::Test {
  protected:
    PageKeys() {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Shows the page, puts the focus on focus and presses the key there.
    void press(QWidget* page, QWidget* focus, QKeyCombination key) {
        // processEvents lets the page change and the focus change take effect. The ASSERT then
        // stops a key from being sent to a widget that does not have the focus.
        form.PageControl1->setCurrentWidget(page);
        focus->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(focus->hasFocus());
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }

    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    FormControls form{window};
    TempDir dir;
};

// Each field picks a control from the FormControls when it is called. PrintTo lets gtest print a
// case by its name.
struct KeyCase {
    const char* name;
    std::function<QWidget*(FormControls&)> page;
    std::function<QWidget*(FormControls&)> focus;
    std::function<widgets::ListArea*(FormControls&)> target;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

// Builds a lambda that returns the named member of a FormControls, with the member's own type.
#define CONTROL(name) [](FormControls& f) -> decltype(f.name) { return f.name; }

TEST_F(PageKeys, CtrlOOpensIntoTheFocusedListOrThePagesFirst) {
    // With a list focused, Ctrl+O opens into that list. With a button or field focused, it opens
    // into the first list of the page.
    const KeyCase cases[] = {
        {"list2", CONTROL(TabSheet1), CONTROL(Memo2), CONTROL(Memo2)},
        {"result", CONTROL(TabSheet1), CONTROL(Memo3), CONTROL(Memo3)},
        {"extractButtonGivesList1", CONTROL(TabSheet1), CONTROL(BitBtn1), CONTROL(Memo1)},
        {"sortSource", CONTROL(TabSheet2), CONTROL(Memo6), CONTROL(Memo6)},
        {"sortButtonGivesSource", CONTROL(TabSheet2), CONTROL(BitBtn2), CONTROL(Memo6)},
        {"affixPrefixGivesSource", CONTROL(TabSheet4), CONTROL(Edit4), CONTROL(Memo11)},
    };
    const std::string path = dir.file("lista.txt");
    TempDir::write(path, "uno\ndos\n");
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One answer is queued for each case, and the key is pressed once.
        dialogs.fileAnswers.push_back(path);
        press(c.page(form), c.focus(form), Qt::CTRL | Qt::Key_O);
        EXPECT_EQ(areaText(c.target(form)), "uno\ndos\n");
        // The filled list takes the focus, so Ctrl+Z there takes the fill back.
        EXPECT_TRUE(c.target(form)->hasFocus());
        // The key goes to whatever widget has the focus now, so it tests that the fill moved the
        // focus to the target.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(areaText(c.target(form)), "");
        // Exactly one Open request per case. The requests are cleared so the next case counts from
        // zero.
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests.back().kind, platform::FileDialogKind::Open);
        dialogs.fileRequests.clear();
        // The target is emptied, so the next case that opens into it again expects "" after its
        // undo.
        c.target(form)->clearText();
    }
}

TEST_F(PageKeys, CtrlSSavesTheFocusedListOrThePagesResult) {
    // With a list focused, Ctrl+S saves that list. With a button or field focused, it saves the
    // page's result.
    const KeyCase cases[] = {
        {"list1", CONTROL(TabSheet1), CONTROL(Memo1), CONTROL(Memo1)},
        {"extractGivesResult", CONTROL(TabSheet1), CONTROL(BitBtn1), CONTROL(Memo3)},
        {"sortResult", CONTROL(TabSheet2), CONTROL(Memo7), CONTROL(Memo7)},
        {"affixSuffixGivesResult", CONTROL(TabSheet4), CONTROL(Edit5), CONTROL(Memo12)},
    };
    int n = 0;
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file and uses its name as the text, so each saved file has a
        // known content.
        const std::string path = dir.file("salida" + std::to_string(++n) + ".txt");
        const std::string text = std::string(c.name) + "\n";
        c.target(form)->setText(text);
        dialogs.fileAnswers.push_back(path);
        press(c.page(form), c.focus(form), Qt::CTRL | Qt::Key_S);
        EXPECT_EQ(TempDir::read(path), text);
        ASSERT_EQ(dialogs.fileRequests.size(), 1u);
        EXPECT_EQ(dialogs.fileRequests.back().kind, platform::FileDialogKind::Save);
        dialogs.fileRequests.clear();
    }
}

TEST_F(PageKeys, CtrlEnterRunsThePagesCommandFromAnyControl) {
    // Set-up for the commands: list 1 "a, b" against list 2 "b" with the first action gives "a";
    // the plain sort of "b, a" gives "a, b"; the prefix "<" on "x" gives "<x".
    form.Memo1->setText("a\nb\n");
    form.Memo2->setText("b\n");
    form.RadioGroup1->setItemIndex(0);
    form.Memo6->setText("b\na\n");
    form.RadioGroup2->setItemIndex(0);
    form.Memo11->setText("x\n");
    form.Edit4->setText(QStringLiteral("<"));
    const struct {
        const char* name;
        QWidget* page;
        QWidget* focus;
        QKeyCombination key;
        widgets::ListArea* result;
        const char* expected;
    } cases[] = {
        {"fromList1", form.TabSheet1, form.Memo1, Qt::CTRL | Qt::Key_Return, form.Memo3, "a\n"},
        {"keypadFromResult", form.TabSheet1, form.Memo3,
         Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter, form.Memo3, "a\n"},
        {"sortFromTheGroup", form.TabSheet2, form.RadioGroup2->findChild<QWidget*>(),
         Qt::CTRL | Qt::Key_Return, form.Memo7, "a\nb\n"},
        {"affixFromAField", form.TabSheet4, form.Edit4, Qt::CTRL | Qt::Key_Return, form.Memo12,
         "<x\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is cleared before each press. "keypadFromResult" expects the same "a\n" as
        // the case before it, and without the clear it would pass even if nothing ran.
        c.result->clearText();
        press(c.page, c.focus, c.key);
        EXPECT_EQ(areaText(c.result), c.expected);
    }
    // The keys typed nothing into the lists they were pressed in.
    EXPECT_EQ(areaText(form.Memo1), "a\nb\n");
}

// Each button must keep its caption and have a tooltip that names its key. "Intro" is the key name
// used for Enter.
TEST_F(PageKeys, TooltipsNameTheKeysAndCaptionsStayAsTheFormHasThem) {
    const struct {
        QPushButton* button;
        const char* caption;
        const char* key;
    } rows[] = {
        {form.BitBtn3, "Abrir", "Ctrl+O"},       {form.BitBtn4, "Abrir", "Ctrl+O"},
        {form.BitBtn5, "Guardar", "Ctrl+S"},     {form.BitBtn1, "Extraer", "Ctrl+Intro"},
        {form.BitBtn6, "Abrir", "Ctrl+O"},       {form.BitBtn7, "Guardar", "Ctrl+S"},
        {form.BitBtn2, "Ordenar", "Ctrl+Intro"}, {form.BitBtn10, "Abrir", "Ctrl+O"},
        {form.BitBtn11, "Guardar", "Ctrl+S"},    {form.BitBtn9, "Procesar", "Ctrl+Intro"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        EXPECT_EQ(r.button->text(), QString::fromUtf8(r.caption));
        EXPECT_TRUE(r.button->toolTip().contains(QString::fromUtf8(r.key)))
            << r.button->toolTip().toStdString();
    }
}

} // namespace
