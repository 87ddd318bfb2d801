#pragma once
// What assistive tools read of a list area. QScintilla's own accessible counts
// the characters of the whole text on every change and caret move; this one
// answers from Scintilla's index of line starts, so that past the index's
// first build no question costs more than the lines it touches.

#include <QAccessibleWidget>

namespace widgets {

class ListArea;

// Makes list areas use ListAreaAccessible. Needs a QApplication; safe to call
// again. ListArea's constructor calls it once, after QScintilla has installed
// its own factory, so that ours is asked first.
void installListAreaAccessibility();

// Offsets count UTF-16 code units, as in a QString of the text: Scintilla's
// UTF-16 line index gives the offset of a line start, and only the characters
// of that one line are counted. An invalid byte is one unit, as in the
// program's codec. A document gets the index when a tool first asks for an
// offset in it (a pass over its lines: 0.1 s for a million).
class ListAreaAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit ListAreaAccessible(ListArea* area);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    using QAccessibleWidget::text;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Tells the tools where the caret and the selection of area are now.
    static void caretMoved(ListArea& area);

  private:
    ListArea& area() const;
    // The offset of a byte position, and the byte position of an offset
    // (clamped to the text).
    int offsetOf(long position) const;
    long positionOf(int offset) const;
    // The offset where line starts; the character count past the last line.
    int lineOffset(long line) const;
};

} // namespace widgets
