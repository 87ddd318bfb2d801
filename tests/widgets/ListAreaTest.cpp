/*
 * These tests check ListArea, a QScintilla widget that stores raw bytes. The parameterised
 * ListAreaTrip suite writes each byte fixture once through setText and once through the piecewise
 * setTextWithProgress, and expects text() to return the same bytes. Other tests check the
 * Scintilla settings, undo around fills and keystrokes, focus keys, and clipboard round trips that
 * carry the raw bytes under a private MIME type next to the text. The remaining tests cover the
 * progress-dialog fill: cancelling, closing the window and failures thrown by the buffer or the
 * source. ProgressWatch observes that fill from the event loop it runs between pieces.
 */
#include "widgets/ListArea.h"

#include "platform/QtText.h"
#include "support/RowName.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

using widgets::ListArea;
using Sci = QsciScintillaBase;

namespace {

// Big fixtures are built when a test first asks for them, so the binary starts
// (and lists its tests) at once.
const std::string& millionLines() {
    // The lambda runs once, on the first call, and later calls return the same string. Each line
    // holds 11 fixed bytes plus the digits of its number, so the million lines total 11'000'000 +
    // 5'888'890 = 16'888'890 bytes and the 18 MB reserve is never outgrown.
    static const std::string text = [] {
        std::string t;
        t.reserve(18'000'000);
        for (int i = 0; i < 1'000'000; ++i)
            t += "línea " + std::to_string(i) + " \xC3\xB1\n";
        return t;
    }();
    return text;
}

// Expects equal bytes without printing megabytes when they differ.
void expectSameBytes(std::string_view actual, std::string_view expected) {
    // The sizes are asserted first because the three-iterator std::mismatch reads expected as far
    // as actual's length, and it must not run past expected's end.
    ASSERT_EQ(actual.size(), expected.size());
    // Only the offset of the first differing byte is reported, never the contents.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin());
    EXPECT_TRUE(a == actual.end()) << "first difference at byte " << (a - actual.begin());
}

// The font is pixel-sized and condensed, so a test can check that the area takes both the size and
// the stretch.
QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}

// The generator puts off building multi-megabyte strings until the test that needs them runs, and
// PrintTo makes GoogleTest print the case name instead of a function object.
struct BytesCase {
    const char* name;
    std::function<std::string()> bytes;
    friend void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }
};

class ListAreaTrip : public testing::TestWithParam<BytesCase> {};

TEST_P(ListAreaTrip, BytesComeBackFromTheWidgetByteForByte) {
    const std::string bytes = GetParam().bytes();
    ListArea area;
    // The area already holds other text, so the test checks a replacement and not just a first
    // fill.
    area.setText("something else\n");
    area.setText(bytes);
    expectSameBytes(area.text(), bytes);
}

TEST_P(ListAreaTrip, BytesComeBackFromAFillInPieces) {
    const std::string bytes = GetParam().bytes();
    ListArea area;
    // This goes through the piecewise fill, so the cases larger than one piece reach the area as
    // several pieces.
    ASSERT_TRUE(area.setTextWithProgress(bytes, nullptr, {}, 0));
    expectSameBytes(area.text(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListAreaTrip,
    testing::Values(
        BytesCase{"empty", [] { return std::string(); }},
        BytesCase{"noFinalBreak", [] { return std::string("uno\ndos"); }},
        BytesCase{"finalBreak", [] { return std::string("uno\ndos\n"); }},
        BytesCase{"emptyLines", [] { return std::string("\n\n\nx\n\n"); }},
        BytesCase{"invalidUtf8",
                  [] {
                      // Each line carries a different malformed sequence, and the text ends on a
                      // lone byte with no break after it.
                      return std::string("caf\xE9\n\xFF\xFE\n\xC0\x80 overlong\n\xED\xA0\x80 "
                                         "surrogate\n\xF4\x90\x80\x80 too high\n\xE2\x82 cut\n"
                                         "\xC3");
                  }},
        BytesCase{"validUtf8",
                  [] {
                      // Valid sequences of two, three and four bytes on one line.
                      return std::string("a\xC3\xB1o \xF0\x9F\x98\x80 \xE2\x80\xA8 \xE2\x80\xA9 "
                                         "\xC2\xA0 \xEF\xBB\xBF\n");
                  }},
        BytesCase{"noBreakSpaceAndSeparatorsInsideALine",
                  [] {
                      // The literal is split because a hex escape takes every following hex digit,
                      // so the b would otherwise become part of the escape.
                      return std::string("a\xC2\xA0"
                                         "b\nc\xE2\x80\xA9 d\xE2\x80\xA8 e\n");
                  }},
        BytesCase{"nulAndControlBytes", [] { return std::string("a\0b\t\x01\x7F\n", 8); }},
        BytesCase{"crKeptByAFill", [] { return std::string("a\rb\r\nc\n"); }},
        // Three pieces of a fill, cut inside a two-byte character.
        BytesCase{"piecesCutCharacters",
                  [] {
                      // The leading x puts every two-byte pair at an odd offset, so a cut at an
                      // even offset lands inside a pair; the total is 1 + 1'500'000 × 2 =
                      // 3'000'001 bytes.
                      std::string s = "x";
                      for (int i = 0; i < 1'500'000; ++i)
                          s += "\xC3\xB1";
                      return s;
                  }},
        BytesCase{"tenMegabyteLine",
                  [] {
                      std::string s;
                      s.reserve(10'000'010);
                      // Chunks are 10 bytes, with a single byte in place of every 97th, so the
                      // loop stops below 10'000'010 bytes, which fits the reserve.
                      for (int i = 0; s.size() < 10'000'000; ++i)
                          s += i % 97 == 0 ? "\xE9" : "abcdefgh\xC3\xA1";
                      // A short last line without a break follows the 10 MB line.
                      return s + "\nfin";
                  }}),
    testing_support::rowName);

TEST(ListArea, IsConfiguredAsAListArea) {
    ListArea area;
    area.setFont(windowFont());
    EXPECT_TRUE(area.text().empty());
    // No style bytes are kept per character, so the document holds only the text.
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETDOCUMENTOPTIONS), Sci::SC_DOCUMENTOPTION_STYLES_NONE);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETMODEVENTMASK), Sci::SC_MOD_CONTAINER)
        << "only the mark of a whole-text edit is told";
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETCODEPAGE), Sci::SC_CP_UTF8);
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETEOLMODE), Sci::SC_EOL_LF);
    EXPECT_TRUE(area.SendScintilla(Sci::SCI_GETPASTECONVERTENDINGS));
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETWRAPMODE), Sci::SC_WRAP_NONE);
    EXPECT_TRUE(area.SendScintilla(Sci::SCI_GETSCROLLWIDTHTRACKING));
    EXPECT_FALSE(area.isReadOnly());
    // SCI_GETMARGINS returns a signed count, so it is cast to compare with the unsigned index.
    // Every margin must have zero width.
    for (unsigned long m = 0;
         m < static_cast<unsigned long>(area.SendScintilla(Sci::SCI_GETMARGINS)); ++m)
        EXPECT_EQ(area.SendScintilla(Sci::SCI_GETMARGINWIDTHN, m), 0) << "margin " << m;

    // A pixel-sized font has no point size of its own: the text gets the
    // window font's size and line height all the same.
    const QFont font = windowFont();
    // The buffer is zero-filled so that the name SCI_STYLEGETFONT copies in is NUL-terminated.
    char family[64] = {};
    area.SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(Sci::STYLE_DEFAULT),
                       family);
    EXPECT_STREQ(family, "DejaVu Sans");
    // Scintilla keeps fractional sizes as points × 100, so a point size of 8.25 is stored as 825.
    EXPECT_EQ(area.SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL,
                                 static_cast<unsigned long>(Sci::STYLE_DEFAULT)),
              std::lround(QFontInfo(font).pointSizeF() * 100));
    EXPECT_EQ(area.SendScintilla(Sci::SCI_TEXTHEIGHT, 0ul), QFontMetrics(font).height());

    // Long and many lines still show no scroll bar.
    std::string text;
    // 200 lines of 300 characters are far more than a 200 × 100 area shows in either direction.
    for (int i = 0; i < 200; ++i)
        text += std::string(300, 'w') + "\n";
    area.setText(text);
    area.resize(200, 100);
    area.show();
    // Scroll bar visibility only means something once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
}

TEST(ListArea, TheApplicationFontGivesTheTextTheWindowFontsStretch) {
    // Scintilla's Qt layer builds its fonts from the application font and sets
    // only family, size, weight and slant: the stretch comes from there.
    const QFont before = QApplication::font();
    QApplication::setFont(windowFont());
    {
        ListArea area;
        area.setFont(windowFont());
        const char sample[] = "abcdefghijklmnopqrstuvwxyz ÁÉÍÓÚ ñ";
        // Scintilla sums fractional widths: a pixel of rounding either way.
        const auto width = area.SendScintilla(
            Sci::SCI_TEXTWIDTH, static_cast<unsigned long>(Sci::STYLE_DEFAULT), sample);
        // The width must stay within one pixel of what Qt measures with the same font.
        EXPECT_NEAR(width, QFontMetrics(windowFont()).horizontalAdvance(QString::fromUtf8(sample)),
                    1);
    }
    QApplication::setFont(before);
}

TEST(ListArea, FillsLeaveNoUndoAndEditsCanBeUndone) {
    ListArea area;
    area.setText("uno\ndos\n");
    EXPECT_FALSE(area.SendScintilla(Sci::SCI_CANUNDO));
    // Position 3 is just after "uno", so the typed x lands before the first break.
    area.SendScintilla(Sci::SCI_GOTOPOS, 3ul);
    QTest::keyClick(&area, Qt::Key_X);
    EXPECT_EQ(area.text(), "unox\ndos\n");
    area.SendScintilla(Sci::SCI_UNDO);
    EXPECT_EQ(area.text(), "uno\ndos\n");
    area.clearText();
    EXPECT_TRUE(area.text().empty());
    // clearText also leaves nothing to undo, just like a fill.
    EXPECT_FALSE(area.SendScintilla(Sci::SCI_CANUNDO));
}

TEST(ListArea, AKeyInAMillionLineAreaChangesOnlyItsCharacter) {
    const std::string& lines = millionLines();
    // Searching for a break from the midpoint and adding 1 gives the start of the next line.
    const size_t middle = lines.find('\n', lines.size() / 2) + 1; // the start of a line
    const struct {
        Qt::Key key;
        std::string inserted;
    } keys[] = {{Qt::Key_Q, "q"}, {Qt::Key_Return, "\n"}, {Qt::Key_Enter, "\n"}};
    ListArea area;
    for (const auto& k : keys) {
        // Each key starts from the untouched million lines, so every insertion and every undo is
        // checked against the same text.
        area.setText(lines);
        area.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(middle));
        QTest::keyClick(&area, k.key);
        std::string expected = lines;
        expected.insert(middle, k.inserted);
        expectSameBytes(area.text(), expected);
        area.SendScintilla(Sci::SCI_UNDO);
        expectSameBytes(area.text(), lines);
    }
}

TEST(ListArea, TabAndShiftTabMoveTheFocusInsteadOfTyping) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* area = new ListArea;
    auto* after = new QPushButton(QStringLiteral("after"));
    layout->addWidget(before);
    layout->addWidget(area);
    layout->addWidget(after);
    window.show();
    // The window has to be active, or setFocus would not move QApplication::focusWidget onto the
    // area.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    area->setText("a\n");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* lands;
    } presses[] = {{Qt::Key_Tab, Qt::NoModifier, after},
                   {Qt::Key_Tab, Qt::ShiftModifier, before},
                   {Qt::Key_Backtab, Qt::ShiftModifier, before}};
    for (const auto& p : presses) {
        area->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), area);
        QTest::keyClick(area, p.key, p.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), p.lands) << p.key << " " << p.modifiers;
        // The text is unchanged, so no tab character was typed.
        EXPECT_EQ(area->text(), "a\n");
    }
}

// The private format carries the exact bytes; the plain text next to it is what other programs
// read.
const QString bytesMimeType = QStringLiteral("application/x-tarnel-bytes");

class ListAreaClipboard : public testing::Test {
  protected:
    // The clipboard is cleared so that data left by an earlier test cannot be pasted here.
    void SetUp() override { QApplication::clipboard()->clear(); }
    // This offers only plain text, as another program would, with no bytes format. The clipboard
    // takes ownership of the QMimeData.
    static void putOnClipboard(const QString& text) {
        auto* data = new QMimeData;
        data->setText(text);
        QApplication::clipboard()->setMimeData(data);
    }
};

TEST_F(ListAreaClipboard, CopyAndPasteKeepInvalidBytes) {
    const std::string bytes = "caf\xE9\n\xFF\xFE x\n\xC3\n\xC3\xB1 \xF0\x9F\x98\x80\n";
    ListArea from;
    from.setText(bytes);
    from.selectAll();
    from.copy();
    // Other programs get the text in the program's codec, the program itself
    // the bytes.
    EXPECT_EQ(QApplication::clipboard()->text(), platform::toQString(bytes));
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data(bytesMimeType).toStdString(), bytes);

    ListArea to;
    to.setText("12");
    // The caret sits between 1 and 2, so the paste has to land in the middle.
    to.SendScintilla(Sci::SCI_GOTOPOS, 1ul);
    to.paste();
    expectSameBytes(to.text(), "1" + bytes + "2");

    // Cut takes the bytes away and puts them on the clipboard.
    from.SendScintilla(Sci::SCI_SETSEL, 0ul, 4l);
    from.cut();
    expectSameBytes(from.text(), bytes.substr(4));
    to.clearText();
    to.paste();
    expectSameBytes(to.text(), "caf\xE9");
}

TEST_F(ListAreaClipboard, APastePrefersTheBytesToTheText) {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("text"));
    data->setData(bytesMimeType, QByteArray("by\xFFtes\r\n"));
    QApplication::clipboard()->setMimeData(data);
    ListArea area;
    area.paste();
    EXPECT_EQ(area.text(), "by\xFFtes\n");
}

TEST_F(ListAreaClipboard, TextFromOtherProgramsGetsLfBreaksAndTheCodecsBytes) {
    const struct {
        const char* name;
        QString text;
        std::string pasted;
    } cases[] = {
        {"crLf", QStringLiteral("a\r\nb\r\n"), "a\nb\n"},
        {"loneCr", QStringLiteral("a\rb\rc"), "a\nb\nc"},
        {"mixed", QStringLiteral("a\r\n\r\rb\n"), "a\n\n\nb\n"},
        {"accents", QStringLiteral("ñandú"),
         "\xC3\xB1"
         "and\xC3\xBA"},
        {"escapedByte", QString(QChar(0xDCFF)) + QStringLiteral("z"), "\xFFz"},
    };
    // Each case gets a fresh area and a fresh clipboard, so only that case's text is pasted.
    for (const auto& c : cases) {
        putOnClipboard(c.text);
        ListArea area;
        area.paste();
        EXPECT_EQ(area.text(), c.pasted) << c.name;
    }
}

TEST_F(ListAreaClipboard, APasteOfAMillionLinesArrivesWhole) {
    ListArea from;
    from.setText(millionLines());
    from.selectAll();
    // Both the text and the bytes form of about 17 MB go through the clipboard.
    from.copy();
    ListArea to;
    to.paste();
    expectSameBytes(to.text(), millionLines());
}

// A list as another program offers it, large enough for the area to convert it
// piece by piece: CR LF breaks, accents, a character outside the BMP, a byte
// the codec escaped, a lone CR, and a last line without a break. A CR LF and a
// surrogate pair straddle the places where the first two pieces would end.
struct OfferedList {
    QString text;
    std::string bytes; // as the area must hold it
};

// Built once and shared by every test that asks for it.
const OfferedList& offeredList() {
    static const OfferedList list = [] {
        OfferedList l;
        const auto add = [&l](const QString& text, const std::string& bytes) {
            l.text += text;
            l.bytes += bytes;
        };
        // In each pair, the expected bytes drop the CR, so from here on the text and the bytes
        // differ in length.
        add(QString(65535, QLatin1Char('a')) + QStringLiteral("\r\n"),
            std::string(65535, 'a') + "\n");
        // The character outside the BMP takes two QChars in the text and four bytes in the
        // expected copy.
        add(QString(65535, QLatin1Char('b')) + QString::fromUtf8("\xF0\x9F\x98\x80\r\n"),
            std::string(65535, 'b') + "\xF0\x9F\x98\x80\n");
        // Lines are added until the text reaches 3 << 19 = 1'572'864 QChars.
        for (int i = 0; l.text.size() < (qsizetype{3} << 19); ++i) {
            const std::string n = std::to_string(i);
            add(QString::fromUtf8("ñandú " + n + " \xE2\x82\xAC\r\n"),
                "ñandú " + n + " \xE2\x82\xAC\n");
            // Every thousandth line also adds an escaped byte and a lone CR, which must turn into
            // a raw byte and an LF.
            if (i % 1000 == 0)
                add(QString(QChar(0xDCFF)) + QStringLiteral("x\rr\r\n"), "\xFFx\nr\n");
        }
        add(QString::fromUtf8("último sin salto"), "último sin salto");
        return l;
    }();
    return list;
}

TEST_F(ListAreaClipboard, ALargeTextFromAnotherProgramKeepsEveryByteAndOneUndoTakesItBack) {
    const OfferedList& list = offeredList();
    const std::string before = "antes\nDESPU\xC3\x89S";
    // Ctrl+V and paste() must take the same path and give the same result.
    for (const bool byKey : {true, false}) {
        putOnClipboard(list.text);
        ListArea area;
        area.setText(before);
        // The five selected bytes are replaced, so "ant" stays before the paste and "SPU…S" after
        // it.
        area.SendScintilla(Sci::SCI_SETSEL, 3ul, 8l); // "es\nDE" gives way
        if (byKey)
            QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
        else
            area.paste();
        expectSameBytes(area.text(), "ant" + list.bytes + "SPU\xC3\x89S");
        // The caret ends just after the pasted bytes, at 3 plus their length.
        EXPECT_EQ(area.SendScintilla(Sci::SCI_GETCURRENTPOS),
                  static_cast<long>(3 + list.bytes.size()));
        // There is one line more than there are LF bytes.
        EXPECT_EQ(area.lineCount(),
                  static_cast<size_t>(std::count(list.bytes.begin(), list.bytes.end(), '\n') + 1));
        // A single undo has to remove the whole piecewise paste and bring back the selection's
        // bytes.
        area.undo();
        EXPECT_EQ(area.text(), before) << "by key " << byKey;
        area.redo();
        expectSameBytes(area.text(), "ant" + list.bytes + "SPU\xC3\x89S");
    }
}

// Counts the progress dialogs that show, and acts on the first one from the
// event loop that the fill runs between its pieces.
class ProgressWatch : public QObject {
  public:
    // The filter is installed on the application, so it sees events of every object, including
    // dialogs created inside the fill.
    explicit ProgressWatch(std::function<void(QProgressDialog&)> act = {}) : act_(std::move(act)) {
        qApp->installEventFilter(this);
    }
    int shown = 0;

  protected:
    // It returns false so that the dialog still gets its show event.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(object);
        // Only the first dialog shown triggers the action. The zero timer runs it from the event
        // loop after the show finishes, and it is dropped if the dialog is destroyed first.
        if (dialog && event->type() == QEvent::Show && ++shown == 1 && act_)
            QTimer::singleShot(0, dialog, [this, dialog] { act_(*dialog); });
        return false;
    }

  private:
    std::function<void(QProgressDialog&)> act_;
};

// Short numbered lines are appended until the text reaches 5 MB, well above the 1000 passed as the
// last argument below.
std::string severalMegabytes() {
    std::string s;
    for (int i = 0; s.size() < 5'000'000; ++i)
        s += "elemento " + std::to_string(i) + "\n";
    return s;
}

TEST(ListAreaLargeFill, CancellingLeavesThePreviousText) {
    ListArea area;
    area.setText("antes\n\xFF\n");
    // The caret is moved away from 0, so the test can check that a cancelled fill also keeps the
    // caret where it was.
    area.SendScintilla(Sci::SCI_GOTOPOS, 2ul);
    QString cancelText;
    ProgressWatch watch([&](QProgressDialog& dialog) {
        if (auto* button = dialog.findChild<QPushButton*>())
            cancelText = button->text();
        dialog.cancel();
    });
    EXPECT_FALSE(
        area.setTextWithProgress(severalMegabytes(), nullptr, QStringLiteral("lista.txt"), 1000));
    EXPECT_EQ(watch.shown, 1);
    // The test expects the cancel button's caption in Spanish.
    EXPECT_EQ(cancelText, QStringLiteral("Cancelar"));
    EXPECT_EQ(area.text(), "antes\n\xFF\n");
    // After a cancel, both the text and the caret position are as they were before the fill.
    EXPECT_EQ(area.SendScintilla(Sci::SCI_GETCURRENTPOS), 2);
}

TEST(ListAreaLargeFill, ShowsProgressAndFillsWhenNotCancelled) {
    ListArea area;
    area.setText("antes\n");
    const std::string text = severalMegabytes();
    {
        ProgressWatch watch;
        // Exactly one dialog shows for the whole multi-megabyte fill.
        EXPECT_TRUE(area.setTextWithProgress(text, nullptr, {}, 1000));
        EXPECT_EQ(watch.shown, 1);
    }
    expectSameBytes(area.text(), text);
    // A finished fill leaves no undo history, just like setText.
    EXPECT_FALSE(area.SendScintilla(Sci::SCI_CANUNDO));
    // Below the threshold no dialog shows.
    ProgressWatch watch;
    // With the default arguments and six bytes, no dialog appears.
    EXPECT_TRUE(area.setTextWithProgress("corto\n", nullptr));
    EXPECT_EQ(watch.shown, 0);
    EXPECT_EQ(area.text(), "corto\n");
}

TEST(ListAreaLargeFill, ClosingTheWindowMeanwhileEndsTheFill) {
    const std::string text = severalMegabytes();
    // In one run the area belongs to the window, so deleting the window deletes the area. In the
    // other run the area lives outside the window, and only the window passed to the fill is
    // deleted.
    for (const bool areaInWindow : {false, true}) {
        auto* window = new QWidget;
        ListArea outside;
        // QPointer becomes null when the area is deleted with its window, so the test can check
        // that without a dangling pointer.
        QPointer<ListArea> area = areaInWindow ? new ListArea(window) : &outside;
        area->setText("antes\n");
        ProgressWatch watch([&](QProgressDialog&) { delete window; });
        // Both runs must end the fill with false.
        EXPECT_FALSE(area->setTextWithProgress(text, window, {}, 1000)) << areaInWindow;
        EXPECT_EQ(watch.shown, 1);
        if (areaInWindow) {
            EXPECT_TRUE(area.isNull());
        } else {
            // The area outside the window keeps its previous text.
            EXPECT_EQ(area->text(), "antes\n");
        }
    }
}

TEST(ListAreaLargeFill, ABufferThatCannotBeMadeLeavesThePreviousText) {
    // The buffer is made on another thread; its failure must reach the caller
    // there, not end the program. No buffer can have this size.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Scintilla leaks the empty document of a loader it could not make";
#endif
    ListArea area;
    area.setText("antes\n");
    int calls = 0;
    const auto source = [&]() -> std::string_view {
        ++calls;
        return {};
    };
    ProgressWatch watch;
    // A request of 2^63 bytes must throw to this caller before the source is read even once.
    EXPECT_THROW(area.fillWithProgress(size_t{1} << 63, source, nullptr, {}, 0), std::exception);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(area.text(), "antes\n");
    // After the failure the area still accepts a fill.
    EXPECT_TRUE(area.setTextWithProgress("después\n", nullptr, {}, 0));
    EXPECT_EQ(area.text(), "después\n");
}

TEST(ListAreaLargeFill, AFailingSourceLeavesThePreviousText) {
    ListArea area;
    area.setText("antes\n");
    const std::string piece(3'000'000, 'a');
    int calls = 0;
    // Each call returns 3 MB. The third call throws, before the 10 MB total is reached.
    const auto source = [&]() -> std::string_view {
        if (++calls == 3)
            throw std::runtime_error("read error");
        return piece;
    };
    // The exception reaches the caller unchanged.
    EXPECT_THROW(area.fillWithProgress(10'000'000, source, nullptr, {}, 1000), std::runtime_error);
    EXPECT_EQ(area.text(), "antes\n");
    // No further call is made once the source has thrown.
    EXPECT_EQ(calls, 3);
}

} // namespace
