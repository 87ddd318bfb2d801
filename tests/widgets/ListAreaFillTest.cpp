// A fill of a list area as a user meets it: shown from its first line, and one
// undo step that gives back the text it replaced.

#include "support/AreaView.h"
#include "widgets/ListArea.h"

#include <Qsci/qscicommandset.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

using testing_support::expectShownFromTheStart;
using testing_support::numberedLines;
using testing_support::scrollFarDown;
using widgets::ListArea;
using Sci = QsciScintillaBase;

namespace {

void typeText(ListArea& area, const char* text) {
    area.setFocus();
    QTest::keyClicks(&area, QString::fromUtf8(text));
}

class ShownArea : public testing::Test {
  protected:
    ShownArea() {
        area.resize(250, 257);
        area.show();
    }
    ListArea area;
};

TEST_F(ShownArea, EveryKindOfFillShowsTheFirstLineWithTheCaretAtTheStart) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const std::string lines = numberedLines("línea larga de la lista ", 2000);
    const struct {
        const char* name;
        std::function<void()> fill;
    } fills[] = {
        {"setText", [&] { area.setText(lines); }},
        {"in pieces behind progress", [&] { area.setTextWithProgress(lines, nullptr, {}, 0); }},
        {"clearText", [&] { area.clearText(); }},
        {"replaceText", [&] { area.replaceText(lines); }},
        // A tool's result replaces the text as one edit: its undo and redo
        // show the text from its start too, not from where the edit ended.
        {"undo of replaceText",
         [&] {
             area.replaceText(lines);
             scrollFarDown(area);
             area.undo();
         }},
        {"redo of replaceText",
         [&] {
             area.replaceText(lines);
             area.undo();
             scrollFarDown(area);
             area.redo();
         }},
    };
    for (const auto& f : fills) {
        SCOPED_TRACE(f.name);
        area.setText(numberedLines("antes ", 1500));
        scrollFarDown(area);
        f.fill();
        QApplication::processEvents();
        expectShownFromTheStart(area);
    }
}

// Scintilla lays a line out whole before it paints it: a line too long for
// that is shown cut at a character and marked, and kept whole. Every kind of
// fill gives every byte back; the area takes no key while it shows the cut
// line; undo, redo and a tool's result work as on any text.
TEST_F(ShownArea, ALineTooLongToLayOutIsShownCutAndKeptWhole) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    const size_t limit = ListArea::longestShownLine;
    // "á" straddles the limit, so the cut comes before it.
    const std::string longLine =
        std::string(limit - 1, 'x') + "\xC3\xA1" + std::string(limit * 16, 'y');
    const std::string text = "primera\n" + longLine + "\nfin\n";
    const auto inPieces = [&] {
        size_t at = 0;
        area.fillWithProgress(
            text.size(),
            [&] {
                const std::string_view piece = std::string_view(text).substr(at, 4093);
                at += piece.size();
                return piece;
            },
            nullptr, {}, 0);
    };
    const struct {
        const char* name;
        std::function<void()> fill;
    } fills[] = {
        {"setText", [&] { area.setText(text); }},
        {"in pieces behind progress", inPieces},
        {"a tool's result", [&] { area.replaceText(text); }},
    };
    for (const auto& f : fills) {
        SCOPED_TRACE(f.name);
        area.setText("antes\n");
        f.fill();
        QApplication::processEvents();
        EXPECT_TRUE(area.text() == text);
        EXPECT_EQ(area.textSize(), text.size());
        EXPECT_EQ(area.lineCount(), 3u);
        EXPECT_EQ(area.SendScintilla(Sci::SCI_LINELENGTH, 1ul),
                  static_cast<long>(limit - 1 + 3 + 1))
            << "cut before the character, the mark and the break";
        expectShownFromTheStart(area);

        typeText(area, "z");
        EXPECT_TRUE(area.text() == text) << "an edit of the cut line would lose its end";
        area.undo();
        EXPECT_EQ(area.text(), "antes\n");
        area.redo();
        EXPECT_TRUE(area.text() == text);
        area.replaceText("corto\n");
        EXPECT_EQ(area.text(), "corto\n");
        EXPECT_FALSE(area.isReadOnly()) << "a text without long lines takes keys again";
        area.undo();
        EXPECT_TRUE(area.text() == text);
    }
}

TEST(ListAreaFill, ReadingTheTextMovesNoBufferAfterAFillAndGivesEveryByte) {
    // A fill leaves the buffer's gap at the start, where the first key goes; a
    // read of the whole text must neither move it (a copy of the whole buffer)
    // nor miss a byte, and after an edit in the middle it still reads whole.
    ListArea area;
    const std::string lines = numberedLines("l\xC3\xADnea ", 3000);
    area.setText(lines);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETGAPPOSITION), 0);
    EXPECT_EQ(area.text(), lines);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETGAPPOSITION), 0);

    const long middle = static_cast<long>(lines.size() / 2);
    area.SendScintilla(Sci::SCI_INSERTTEXT, static_cast<unsigned long>(middle), "x");
    std::string edited = lines;
    edited.insert(static_cast<size_t>(middle), "x");
    EXPECT_EQ(area.text(), edited);
    EXPECT_EQ(area.text(), edited) << "a second read of the moved buffer";
}

TEST(ListAreaUndo, UndoGivesBackTheTextAFillReplacedAndRedoBringsTheFillBack) {
    ListArea area;
    typeText(area, "escrito");
    area.setText("abierto\n");
    EXPECT_TRUE(area.canUndo());
    EXPECT_FALSE(area.canRedo());

    area.undo();
    EXPECT_EQ(area.text(), "escrito");
    EXPECT_TRUE(area.canRedo());
    area.redo();
    EXPECT_EQ(area.text(), "abierto\n");
    area.undo();
    EXPECT_EQ(area.text(), "escrito");
    // The text given back keeps its own edits to undo.
    area.undo();
    EXPECT_EQ(area.text(), "");
    area.redo();
    EXPECT_EQ(area.text(), "escrito");
    area.redo();
    EXPECT_EQ(area.text(), "abierto\n");
    EXPECT_FALSE(area.canRedo());
}

TEST(ListAreaUndo, AFillBehindProgressGivesEveryByteAndIsUndoneAsAnyFill) {
    // A fill behind progress makes its buffer on another thread while the
    // event loop runs; the text it shows, the text it replaced and the gap
    // left for the first key must be as after any other fill.
    ListArea area;
    typeText(area, "escrito");
    const std::string lines = numberedLines("l\xC3\xADnea ", 300000);
    ASSERT_TRUE(area.setTextWithProgress(lines, nullptr, {}, 0));
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETGAPPOSITION), 0);
    EXPECT_TRUE(area.text() == lines) << area.text().size() << " bytes of " << lines.size();
    EXPECT_TRUE(area.canUndo());

    area.undo();
    EXPECT_EQ(area.text(), "escrito");
    area.redo();
    EXPECT_TRUE(area.text() == lines);
    // The area goes on filling from the event loop's thread as before.
    area.setText("corto\n");
    EXPECT_EQ(area.text(), "corto\n");
    area.undo();
    EXPECT_TRUE(area.text() == lines);
}

TEST(ListAreaUndo, EditsAfterAFillAreUndoneFirstThenTheFill) {
    ListArea area;
    area.setText("uno\n");
    area.setText("dos\n");
    area.SendScintilla(Sci::SCI_DOCUMENTEND);
    typeText(area, "x");
    EXPECT_EQ(area.text(), "dos\nx");
    area.undo();
    EXPECT_EQ(area.text(), "dos\n");
    area.undo();
    EXPECT_EQ(area.text(), "uno\n");
    // Only the text the latest fill replaced is kept: the area holds at most
    // two texts.
    EXPECT_FALSE(area.canUndo());
    area.undo();
    EXPECT_EQ(area.text(), "uno\n");
}

TEST(ListAreaUndo, AnEditAfterUndoingAFillLeavesTheFillBehind) {
    ListArea area;
    area.setText("uno\n");
    area.setText("dos\n");
    area.undo();
    ASSERT_EQ(area.text(), "uno\n");
    area.SendScintilla(Sci::SCI_DOCUMENTEND);
    typeText(area, "z");
    EXPECT_FALSE(area.canRedo());
    area.redo();
    EXPECT_EQ(area.text(), "uno\nz");
}

TEST(ListAreaUndo, ClearUndoMakesTheShownTextWhereUndoStarts) {
    ListArea area;
    area.setText("uno\n");
    area.SendScintilla(Sci::SCI_DOCUMENTEND);
    typeText(area, "x");
    area.setText("dos\n");
    area.undo();
    area.clearUndo();
    EXPECT_FALSE(area.canUndo());
    EXPECT_FALSE(area.canRedo());
    area.undo();
    area.redo();
    EXPECT_EQ(area.text(), "uno\nx");
}

TEST(ListAreaUndo, AClearRightBeforeAFillIsUndoneWithIt) {
    ListArea area;
    area.setText("resultado viejo\n");
    area.clearText();
    area.setText("resultado nuevo\n");
    area.undo();
    EXPECT_EQ(area.text(), "resultado viejo\n");

    // A clear on its own is a step of its own.
    area.setText("lleno\n");
    area.clearText();
    area.undo();
    EXPECT_EQ(area.text(), "lleno\n");
}

TEST(ListAreaUndo, TheUndoAndRedoKeysReachTheTextBeforeAFill) {
    ListArea area;
    typeText(area, "a mano");
    area.setText("del archivo\n");
    const struct {
        QKeyCombination key;
        const char* expected;
    } keys[] = {
        {Qt::CTRL | Qt::Key_Z, "a mano"},
        {Qt::CTRL | Qt::Key_Y, "del archivo\n"},
        {Qt::ALT | Qt::Key_Backspace, "a mano"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "del archivo\n"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
        QTest::keyClick(&area, k.key.key(), k.key.keyboardModifiers());
        EXPECT_EQ(area.text(), k.expected);
    }
}

TEST(ListAreaUndo, TheContextMenuOffersUndoAfterAFill) {
    ListArea area;
    area.resize(200, 100);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.setText("uno\n");
    area.setText("dos\n");
    const QKeySequence undoKey(area.standardCommands()->find(QsciCommand::Undo)->key());
    bool enabled = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* undo = nullptr;
        for (QAction* action : menu->actions())
            if (action->shortcut() == undoKey)
                undo = action;
        ASSERT_NE(undo, nullptr);
        enabled = undo->isEnabled();
        menu->close();
        undo->trigger();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                            area.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&area, &event);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(area.text(), "uno\n");
}

} // namespace
