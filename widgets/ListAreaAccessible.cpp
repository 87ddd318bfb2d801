/*
 * Answers assistive tools' text questions about a ListArea by converting between Scintilla byte
 * positions and UTF-16 offsets. lineOffset reads a line start's offset from Scintilla's UTF-16
 * line index. offsetOf adds the code units counted inside that one line, and positionOf goes the
 * other way through the same index. The text, selection, caret and geometry methods all go through
 * these two conversions, so a question touches only the lines it names. caretMoved pushes cursor
 * and selection events to the tools after the caret moves.
 */
#include "ListAreaAccessible.h"

#include "ListArea.h"
#include "platform/QtText.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>
#include <string_view>

namespace widgets {
namespace {

using Sci = QsciScintillaBase;
// Passed as the lParam of the index calls, so Scintilla answers in UTF-16 units, as a QString
// counts them.
constexpr unsigned long utf16Index = Sci::SC_LINECHARACTERINDEX_UTF16;

// Only ListArea objects get this accessible; returning null lets Qt ask the next factory for any
// other object.
QAccessibleInterface* listAreaFactory(const QString&, QObject* object) {
    if (auto* area = qobject_cast<ListArea*>(object))
        return new ListAreaAccessible(area);
    return nullptr;
}

// Scintilla answers in long: a negative answer becomes 0 and one past INT_MAX becomes INT_MAX, so
// the result always fits Qt's int offsets.
int toOffset(long value) {
    return static_cast<int>(std::clamp<long>(value, 0, INT_MAX));
}

} // namespace

void installListAreaAccessibility() {
    // The factory installed last is asked first; installing again moves ours
    // behind any installed since.
    QAccessible::removeFactory(listAreaFactory);
    QAccessible::installFactory(listAreaFactory);
}

ListAreaAccessible::ListAreaAccessible(ListArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

ListArea& ListAreaAccessible::area() const {
    return *static_cast<ListArea*>(widget());
}

// Qt reaches the text methods only through this cast; without it a tool would see the widget but
// none of its text.
void* ListAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Editable and read-only are read from the area on each query, so a switch to read-only shows at
// the next one.
QAccessible::State ListAreaAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !area().isReadOnly();
    s.readOnly = area().isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

// useCharacterIndex comes before each index lookup. textAtOffset calls this with line + 1 to get
// the end of a line, its line break included.
int ListAreaAccessible::lineOffset(long line) const {
    area().useCharacterIndex();
    return toOffset(area().SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE,
                                         static_cast<unsigned long>(line),
                                         static_cast<long>(utf16Index)));
}

// Example: byte position 10 on a line that starts at byte 4 and at offset 7. If the six bytes
// between hold two 2-byte letters and two ASCII ones, they count 4 units, so the offset is 11.
int ListAreaAccessible::offsetOf(long position) const {
    const ListArea& a = area();
    const long line =
        a.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long start = a.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // Counts only the bytes from the line start to position, so the cost is bounded by one line's
    // length.
    const long inLine =
        a.SendScintilla(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(start), position);
    return toOffset(static_cast<long>(lineOffset(line)) + inLine);
}

long ListAreaAccessible::positionOf(int offset) const {
    const ListArea& a = area();
    // Clamping first keeps an offset past the text at the last position rather than asking the
    // index beyond its end.
    offset = std::clamp(offset, 0, characterCount());
    const long line =
        a.SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset),
                        static_cast<long>(utf16Index));
    const long start = a.SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The position reached by moving units code units forward from the line's start.
    const auto relative = [&](long units) {
        return a.SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS,
                               static_cast<unsigned long>(start), units);
    };
    const long units = offset - lineOffset(line);
    const long position = relative(units);
    // An offset between the two units of one character gives no position
    // (Scintilla answers 0): take the character's start.
    return units > 0 && position <= start ? relative(units - 1) : position;
}

int ListAreaAccessible::characterCount() const {
    // The document's byte length is converted like any other position, so the count is the offset
    // just past the last character.
    return offsetOf(area().SendScintilla(Sci::SCI_GETLENGTH));
}

QString ListAreaAccessible::text(int startOffset, int endOffset) const {
    const long start = positionOf(startOffset);
    const long end = positionOf(endOffset);
    if (end <= start)
        return {};
    // The bytes are read by length straight from Scintilla's buffer and decoded at once, so no
    // terminator is needed.
    const auto* bytes = reinterpret_cast<const char*>(area().SendScintilla(
        Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return platform::toQString(std::string_view(bytes, static_cast<size_t>(end - start)));
}

QString ListAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = -1;
    // An offset equal to count is accepted: at the text's end the next position equals the
    // position, so the character case returns an empty string.
    const int count = characterCount();
    if (offset < 0 || offset > count)
        return {};
    if (boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = count;
        return text(0, count);
    }
    const ListArea& a = area();
    const long position = positionOf(offset);
    // A character runs from its position to the next one, so a multi-byte or surrogate-pair
    // character comes out whole. Example: offset 5 inside a pair at 4–5 maps back to the pair's
    // start and yields 4 to 6.
    if (boundaryType == QAccessible::CharBoundary) {
        const long next =
            a.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
        *startOffset = offsetOf(position);
        *endOffset = offsetOf(next);
        return text(*startOffset, *endOffset);
    }
    // Lines, and words and sentences inside their line: a list item is a line.
    const long line =
        a.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const int lineStart = lineOffset(line);
    // The next line's start lies past the line break, so lineText ends with its break.
    const int lineEnd = lineOffset(line + 1);
    const QString lineText = text(lineStart, lineEnd);
    if (boundaryType == QAccessible::LineBoundary ||
        boundaryType == QAccessible::ParagraphBoundary) {
        *startOffset = lineStart;
        *endOffset = lineEnd;
        return lineText;
    }
    // Only words and sentences reach here, and they are searched within this line's text alone.
    QTextBoundaryFinder finder(boundaryType == QAccessible::WordBoundary
                                   ? QTextBoundaryFinder::Word
                                   : QTextBoundaryFinder::Sentence,
                               lineText);
    const int inLine = offset - lineStart;
    finder.setPosition(inLine);
    // Off a boundary, the previous boundary starts the span; toPreviousBoundary gives -1 when
    // there is none, hence the clamp to 0 below.
    int begin = finder.isAtBoundary() ? inLine : static_cast<int>(finder.toPreviousBoundary());
    // The finder is set again because toPreviousBoundary moved it.
    finder.setPosition(inLine);
    int end = static_cast<int>(finder.toNextBoundary());
    begin = std::max(begin, 0);
    // -1 from toNextBoundary means no boundary follows, so the span runs to the line's end.
    if (end < 0)
        end = static_cast<int>(lineText.size());
    *startOffset = lineStart + begin;
    *endOffset = lineStart + end;
    return lineText.mid(begin, end - begin);
}

QString ListAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    // Finds the unit around offset, then asks at start - 1 for the unit that ends just before it.
    // A unit that starts the text has nothing before it.
    int start, end;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    if (boundaryType == QAccessible::NoBoundary || start <= 0)
        return {};
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString ListAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    // Asks again at the end of the unit around offset; from the character count on there is
    // nothing after.
    int start, end;
    textAtOffset(offset, boundaryType, &start, &end);
    *startOffset = *endOffset = -1;
    if (boundaryType == QAccessible::NoBoundary || end < 0 || end >= characterCount())
        return {};
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

void ListAreaAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only selection 0 is reported; any other index, or an empty selection, gives 0 to 0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = offsetOf(area().SendScintilla(Sci::SCI_GETSELECTIONSTART));
    *endOffset = offsetOf(area().SendScintilla(Sci::SCI_GETSELECTIONEND));
}

int ListAreaAccessible::selectionCount() const {
    return area().SendScintilla(Sci::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void ListAreaAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ListAreaAccessible::removeSelection(int selectionIndex) {
    // Collapses the selection onto the caret, so the caret stays where it was.
    if (selectionIndex == 0)
        area().SendScintilla(
            Sci::SCI_SETEMPTYSELECTION,
            static_cast<unsigned long>(area().SendScintilla(Sci::SCI_GETCURRENTPOS)));
}

void ListAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // SCI_SETSEL takes the anchor first and the caret second, so the caret ends at endOffset.
    if (selectionIndex == 0)
        area().SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(positionOf(startOffset)),
                             positionOf(endOffset));
}

int ListAreaAccessible::cursorPosition() const {
    return offsetOf(area().SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void ListAreaAccessible::setCursorPosition(int position) {
    // SCI_GOTOPOS also drops any selection and scrolls the caret into view.
    area().SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(positionOf(position)));
}

// Scintilla's x and y are viewport pixels; mapping them through the viewport gives the screen
// coordinates that tools expect.
QRect ListAreaAccessible::characterRect(int offset) const {
    const ListArea& a = area();
    const long position = positionOf(offset);
    const long x = a.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0ul, position);
    const long y = a.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0ul, position);
    const long line =
        a.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineEnd =
        a.SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    long width;
    // A character's width is the distance to the next character's x.
    if (position < lineEnd) {
        const long next =
            a.SendScintilla(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(position));
        width = a.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0ul, next) - x;
    } else { // the line break or the end: as wide as a space
        width = a.SendScintilla(Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                                " ");
    }
    const long height = a.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
    const QPoint topLeft =
        a.viewport()->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y)));
    return QRect(topLeft, QSize(static_cast<int>(width), static_cast<int>(height)));
}

int ListAreaAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = area().viewport()->mapFromGlobal(point);
    const long position =
        area().SendScintilla(Sci::SCI_CHARPOSITIONFROMPOINTCLOSE,
                             static_cast<unsigned long>(local.x()), static_cast<long>(local.y()));
    // -1 from Scintilla, a point on no character, is passed on as -1.
    return position < 0 ? -1 : offsetOf(position);
}

void ListAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // SCI_SCROLLRANGE takes the secondary end first and the primary second, so when both do not
    // fit, the start is the one kept in view.
    area().SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(positionOf(endIndex)),
                         positionOf(startIndex));
}

QString ListAreaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One style for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    // An empty attribute string that spans the whole text tells tools there is no formatting to
    // report.
    return {};
}

void ListAreaAccessible::caretMoved(ListArea& area) {
    auto* accessible =
        dynamic_cast<ListAreaAccessible*>(QAccessible::queryAccessibleInterface(&area));
    if (!accessible)
        return;
    QAccessibleTextCursorEvent cursor(&area, accessible->cursorPosition());
    QAccessible::updateAccessibility(&cursor);
    int start, end;
    accessible->selection(0, &start, &end);
    QAccessibleTextSelectionEvent selection(&area, start, end);
    // The selection event carries the same cursor offset as the cursor event, so tools see one
    // caret.
    selection.setCursorPosition(cursor.cursorPosition());
    QAccessible::updateAccessibility(&selection);
}

} // namespace widgets
