#include "app/Unit1.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TabOrder.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class Window : public testing::Test {
  protected:
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
};

TEST_F(Window, HasItsCaptionSizeAndOpensOnTheTreeTab) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tarnel v1.3"));
    EXPECT_EQ(window.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(window.size(), QSize(1062, 572));
    EXPECT_EQ(form.PageControl1->currentWidget(), form.TabSheet3);
    EXPECT_EQ(form.PageControl1->geometry(), QRect(8, 8, 841, 529));
}

TEST_F(Window, TabsStandInPageOrder) {
    const std::pair<QWidget*, QString> pages[] = {
        {form.TabSheet1, QStringLiteral("Compara listas")},
        {form.TabSheet2, QStringLiteral("Ordena lista")},
        {form.TabSheet4, QStringLiteral("agregar texto antes y despues")},
        {form.TabSheet3, QStringLiteral("Crear árbol de directorios")},
        {form.TabSheet5, QStringLiteral("Log de cambios")},
    };
    ASSERT_EQ(form.PageControl1->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.PageControl1->widget(i), pages[i].first) << i;
        EXPECT_EQ(form.PageControl1->tabText(i), pages[i].second) << i;
    }
    EXPECT_EQ(form.TabSheet4->objectName(), QStringLiteral("TabSheet4"));
}

TEST_F(Window, InformationPanelStandsBesideTheTabs) {
    const std::pair<QWidget*, QRect> places[] = {
        {form.Memo13, QRect(856, 40, 193, 241)},  {form.Image5, QRect(864, 298, 149, 50)},
        {form.Image11, QRect(864, 356, 120, 40)}, {form.Image12, QRect(864, 397, 121, 36)},
        {form.Image1, QRect(912, 445, 91, 91)},
    };
    for (const auto& [widget, rect] : places)
        EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
    EXPECT_EQ(form.Label10->pos(), QPoint(856, 24));
    EXPECT_EQ(form.Label10->text(), QStringLiteral("Politica de distribución y uso"));
    EXPECT_EQ(testing_support::tabSequence({form.PageControl1, form.Memo13}),
              (std::vector<QWidget*>{form.PageControl1, form.Memo13}));
}

TEST_F(Window, ScrollsWhenSmallerThanItsContent) {
    window.show();
    window.resize(600, 400);
    QApplication::processEvents();
    EXPECT_TRUE(form.clientArea->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(form.clientArea->verticalScrollBar()->isVisible());
    window.resize(1062, 572);
    QApplication::processEvents();
    EXPECT_FALSE(form.clientArea->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.clientArea->verticalScrollBar()->isVisible());
}

} // namespace
