/*
 * Checks that the accessibility interface of a list area speaks in UTF-16 offsets of the decoded
 * text, while Scintilla itself works in byte positions. The fixture shows an area holding a sample
 * with multi-byte characters, an invalid byte and a surrogate pair, and fetches the interface Qt
 * creates for it. The text, boundaries, caret, selection and character rectangles are each
 * compared with what the decoded copy `text` or `offsetOfByte` predicts. Each test also changes
 * the area through Scintilla or the interface and reads the change back on the other side.
 */
#include "widgets/ListAreaAccessible.h"

#include "platform/QtText.h"
#include "widgets/ListArea.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>

using widgets::ListArea;
using widgets::ListAreaAccessible;
using Sci = QsciScintillaBase;

namespace {

// Accents, an invalid byte, a character outside the BMP (two UTF-16 units).
const std::string bytes = "a\xC3\xB1o uno\n\xFFz\n\xF0\x9F\x98\x80 hola mundo\n\xC3\xA9";

class ListAreaAccessibility : public testing::Test {
  protected:
    void SetUp() override {
        area.resize(300, 100);
        area.setText(bytes);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        // The interface must be of the area's own type and serve as its own text interface, or the
        // tests below would reach Qt's generic one.
        auto* iface = QAccessible::queryAccessibleInterface(&area);
        accessible = dynamic_cast<ListAreaAccessible*>(iface);
        ASSERT_NE(accessible, nullptr);
        ASSERT_EQ(iface->textInterface(), static_cast<QAccessibleTextInterface*>(accessible));
    }
    // The offset of the character that starts at byte position.
    static int offsetOfByte(size_t position) {
        // Decodes only the bytes before position and counts their UTF-16 units, so it is
        // meaningful only at the start of a character: byte 1 gives 1, and byte 3, just past the
        // two-byte second character, gives 2.
        return static_cast<int>(
            platform::toQString(std::string_view(bytes).substr(0, position)).size());
    }

    ListArea area;
    ListAreaAccessible* accessible = nullptr;
    // The whole sample decoded once; every expected string and count below is cut from it.
    const QString text = platform::toQString(bytes);
};

TEST_F(ListAreaAccessibility, CountsAndTextAreThoseOfTheDecodedText) {
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().multiLine);
    EXPECT_EQ(accessible->characterCount(), text.size());
    EXPECT_EQ(accessible->text(0, accessible->characterCount()), text);
    // Every range that does not cut the two units of one character.
    const auto whole = [&](int offset) {
        // An offset splits a character only if it lands on the second unit of a surrogate pair;
        // the end of the text always counts as whole.
        return offset == text.size() || !text[offset].isLowSurrogate();
    };
    // Every start and end pair is tried, so any off-by-one in the offset-to-byte mapping shows up
    // at some range.
    for (int start = 0; start <= text.size(); ++start) {
        for (int end = start; end <= text.size(); ++end) {
            if (whole(start) && whole(end)) {
                EXPECT_EQ(accessible->text(start, end), text.mid(start, end - start))
                    << start << ".." << end;
            }
        }
    }

    // A new text is a new document: the counts follow it.
    area.setText("\xC3\xA1\n");
    // Two characters after the change, not three bytes: the count is read from the new document,
    // not from the first one.
    EXPECT_EQ(accessible->characterCount(), 2);
    EXPECT_EQ(accessible->text(0, 2), QStringLiteral("á\n"));
}

TEST_F(ListAreaAccessibility, BoundariesAreLinesWordsAndCharacters) {
    int start, end;
    for (int offset = 0; offset < text.size(); ++offset) {
        // The expected line starts after the previous newline and ends just past its own newline;
        // the last line has none, so it ends at the text's size.
        const int lineStart =
            offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(u'\n', offset - 1)) + 1;
        const int lineBreak = static_cast<int>(text.indexOf(u'\n', offset));
        const int lineEnd = lineBreak < 0 ? static_cast<int>(text.size()) : lineBreak + 1;
        EXPECT_EQ(accessible->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                  text.mid(lineStart, lineEnd - lineStart));
        EXPECT_EQ(start, lineStart) << offset;
        EXPECT_EQ(end, lineEnd) << offset;
    }
    const int mundo = static_cast<int>(text.indexOf(QStringLiteral("mundo")));
    EXPECT_EQ(accessible->textAtOffset(mundo + 2, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("mundo"));
    EXPECT_EQ(start, mundo);
    const int smile = static_cast<int>(text.indexOf(QChar(0xD83D)));
    // At the first unit of the pair, a character boundary spans both units.
    EXPECT_EQ(accessible->textAtOffset(smile, QAccessible::CharBoundary, &start, &end),
              text.mid(smile, 2));
    EXPECT_EQ(end, smile + 2);
    EXPECT_EQ(accessible->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
              platform::toQString("\xFFz\n"));
    EXPECT_EQ(accessible->textBeforeOffset(smile, QAccessible::LineBoundary, &start, &end),
              platform::toQString("\xFFz\n"));
    // No line comes before the first one, so the result is empty and start is -1.
    EXPECT_EQ(accessible->textBeforeOffset(1, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(start, -1);
}

TEST_F(ListAreaAccessibility, CaretAndSelectionAreCharacterOffsets) {
    const size_t z = bytes.find('z');
    // The caret is placed by byte position in Scintilla and must read back as a character offset.
    area.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(z));
    EXPECT_EQ(accessible->cursorPosition(), offsetOfByte(z));

    const size_t h = bytes.find('h');
    accessible->setCursorPosition(offsetOfByte(h));
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETCURRENTPOS), static_cast<long>(h));

    EXPECT_EQ(accessible->selectionCount(), 0);
    // The last two-byte character starts here, so the selection ends just before it.
    const size_t e = bytes.rfind('\xC3');
    accessible->setSelection(0, offsetOfByte(1), offsetOfByte(e));
    // Offsets given to setSelection arrive in Scintilla as bytes: offset 1 is byte 1, and the end
    // offset is byte e.
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETSELECTIONSTART), 1);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETSELECTIONEND), static_cast<long>(e));
    EXPECT_EQ(accessible->selectionCount(), 1);
    int start, end;
    accessible->selection(0, &start, &end);
    EXPECT_EQ(start, offsetOfByte(1));
    EXPECT_EQ(end, offsetOfByte(e));
    accessible->removeSelection(0);
    EXPECT_EQ(accessible->selectionCount(), 0);
}

TEST_F(ListAreaAccessibility, CharacterRectanglesAndPointsAgree) {
    // Offsets on the first line, plus the starts of lines two and three, so both columns and rows
    // are covered.
    for (int offset : {0, 1, 2, 5, offsetOfByte(bytes.find('z')), offsetOfByte(bytes.find('h'))}) {
        const QRect rect = accessible->characterRect(offset);
        EXPECT_GT(rect.width(), 0) << offset;
        EXPECT_GT(rect.height(), 0) << offset;
        // The centre of a character's rectangle must map back to that same offset.
        EXPECT_EQ(accessible->offsetAtPoint(rect.center()), offset);
    }
    EXPECT_LT(accessible->characterRect(0).left(), accessible->characterRect(1).left());
    EXPECT_LT(accessible->characterRect(0).top(),
              accessible->characterRect(offsetOfByte(bytes.find('z'))).top());
}

} // namespace
