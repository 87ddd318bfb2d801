/*
 * Checks the main form, TForm1, built over scripted dialogs: its caption, size and first tab, the
 * order and titles of the tabs of PageControl1, its scroll bars when shrunk, and keyboard focus.
 * The Window fixture builds the form without showing it. ShownWindow also shows and activates it
 * and gives it a temporary start folder. Both reach controls through FormControls, which is built
 * from the finished form.
 */
#include "app/Unit1.h"
#include "support/ControlTable.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TabOrder.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Window : public testing::Test {
  protected:
    // Members are built in declaration order, so dialogs exists before the window takes its
    // address, and form is built from a finished window.
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
};

TEST_F(Window, HasItsCaptionSizeAndOpensOnTheTreeTab) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarnel v1.3"));
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.size(), QSize(1062, 572));
    // The form opens on TabSheet3, which stands fourth in the tab order checked below, not first.
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet3);
    testing_support::expectControl(
        window, {"PageControl1", "client", "QTabWidget", {}, QRect(8, 8, 841, 529)});
}

TEST_F(Window, TabsStandInPageOrder) {
    const std::pair<QWidget*, QString> pages[] = {
        {form.TabSheet1, QStringLiteral("Compara listas")},
        {form.TabSheet2, QStringLiteral("Ordena lista")},
        {form.TabSheet4, QStringLiteral("agregar texto antes y despues")},
        {form.TabSheet3, QStringLiteral("Crear árbol de directorios")},
        {form.TabSheet5, QStringLiteral("Log de cambios")},
    };
    // Asserted rather than expected, so the fixed five-step loop below never reads past the last
    // page.
    ASSERT_EQ(form.PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.PageControl1->widget(i), pages[i].first) << i;
        EXPECT_EQ(form.PageControl1->tabText(i), pages[i].second) << i;
    }
    EXPECT_EQ(form.TabSheet4->objectName(), QStringLiteral("TabSheet4"));
}

TEST_F(Window, ScrollsWhenSmallerThanItsContent) {
    window.show();
    // This is smaller than the 1062 by 572 starting size in both directions. processEvents lets
    // the layout settle before the bars are looked at.
    window.resize(600, 400);
    QApplication::processEvents();
    EXPECT_TRUE(form.clientArea->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.clientArea->verticalScrollBar()->isVisible());
    // Back at the starting size the content fits, so neither bar shows.
    window.resize(1062, 572);
    QApplication::processEvents();
    EXPECT_FALSE(form.clientArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.clientArea->verticalScrollBar()->isVisible());
}

// The window shown and active, as a user meets it; in a folder of its own, since
// the buttons run their commands there.
class ShownWindow : public testing::Test {
  protected:
    // Asserting here ends the test at once if the window never becomes active, since every focus
    // and key check after it needs an active window.
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Declared before window, so the folder exists when its path is handed over and it outlives
    // the window.
    testing_support::TempDir start;
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs, start.path()};
    testing_support::FormControls form{window};
};

TEST_F(ShownWindow, StartsWithTheFocusOnThePageControl) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "nothing has the focus";
    // The focus is on the tab bar inside PageControl1, not on the QTabWidget itself.
    EXPECT_EQ(focused, form.PageControl1->tabBar()) << focused->objectName().toStdString();
}

// Enter and keypad Enter press a focused button, as Space does.
TEST_F(ShownWindow, EnterClicksEveryFocusedButton) {
    const auto buttons = window.findChildren<QPushButton*>();
    std::vector<std::string> clicked;
    for (QPushButton* button : buttons) {
        // Climbs from the button to the ancestor that is a page of PageControl1 (indexOf is
        // negative for anything else). That page can then be made current, so the button can take
        // the focus.
        QWidget* page = button;
        while (page && form.PageControl1->indexOf(page) < 0)
            page = page->parentWidget();
        ASSERT_NE(page, nullptr) << button->objectName().toStdString();
        form.PageControl1->setCurrentWidget(page);
        button->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), button) << button->objectName().toStdString();
        QSignalSpy clicks(button, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        // A button counts as pressed only with two clicks, one per key. The EXPECT below also
        // reports any other button that falls short.
        if (clicks.count() == 2)
            clicked.push_back(button->objectName().toStdString());
        EXPECT_EQ(clicks.count(), 2) << button->objectName().toStdString();
    }
    // The loop checks only the buttons it finds, so these twelve names must also be among the
    // clicked. A button lost from the form fails here too.
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6",
                             "BitBtn7", "BitBtn8", "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12"})
        EXPECT_NE(std::find(clicked.begin(), clicked.end(), name), clicked.end()) << name;
}

// The scroll area only scrolls: Tab from the last stop of a page goes straight
// back to the page control, on every page, and never rests on anything unnamed.
TEST_F(ShownWindow, TabWrapsFromAPagesLastControlToThePageControl) {
    for (int index = 0; index < form.PageControl1->count(); ++index) {
        QWidget* page = form.PageControl1->widget(index);
        const auto visits =
            testing_support::tabVisits(window, form.PageControl1, page, form.PageControl1, 40);
        std::string seen;
        for (const auto& visit : visits)
            seen += " " + (visit.empty() ? std::string("(unnamed)") : visit);
        // The search starts at the second visit, so the match is a later return to PageControl1.
        // Everything before it is one round of the page.
        const auto again = std::find(visits.begin() + 1, visits.end(), "PageControl1");
        ASSERT_NE(again, visits.end()) << "page " << index << ":" << seen;
        EXPECT_EQ(std::find(visits.begin(), again, "clientArea"), again)
            << "page " << index << ":" << seen;
        EXPECT_EQ(std::find(visits.begin(), again, ""), again) << "page " << index << ":" << seen;
        EXPECT_EQ(*(again - 1), "Memo13") << "the information panel is the last stop:" << seen;
    }
}

} // namespace
