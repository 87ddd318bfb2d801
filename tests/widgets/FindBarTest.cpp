// Find and go-to-line inside a list area, by keys alone, under the locale.

#include "widgets/FindBar.h"
#include "widgets/ListArea.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

namespace {

using Sci = QsciScintillaBase;

// Shows the area with focus and waits until it is exposed, so key clicks reach it. The bar and its
// field are looked up by object name on each call.
struct Shown {
    widgets::ListArea area;
    Shown(const std::string& text) {
        area.resize(200, 120);
        area.setText(text);
        area.show();
        area.activateWindow();
        area.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    QLineEdit* field() { return area.findChild<QLineEdit*>(QStringLiteral("findField")); }
    QWidget* bar() { return area.findChild<QWidget*>(QStringLiteral("findBar")); }
    // Scintilla byte positions, so a two-byte letter widens a match: the first match spans 0 to 5
    // for four characters.
    std::pair<long, long> selection() {
        return {area.SendScintilla(Sci::SCI_GETSELECTIONSTART),
                area.SendScintilla(Sci::SCI_GETSELECTIONEND)};
    }
};

// LC_ALL for the time of a test, then as it was.
class Locale {
  public:
    // Keeps the earlier value so the destructor can put it back; setenv with 1 overwrites.
    explicit Locale(const char* name) : previous_(std::getenv("LC_ALL")) {
        setenv("LC_ALL", name, 1);
    }
    ~Locale() { setenv("LC_ALL", previous_.c_str(), 1); }

  private:
    std::string previous_;
};

// The offsets in the comments are the bytes at which each line starts.
const std::string list = "Jos\xC3\xA9 P\xC3\xA9rez\n" // 0
                         "pe\xC3\xB1"
                         "a\n"         // 13
                         "ana\n"       // 19
                         "JOSE luis\n" // 23
                         "pena\n";     // 33

TEST(FindBar, CtrlFFindsForwardAndBackwardByTheLocaleAndEscCloses) {
    const struct {
        const char* locale;
        std::pair<long, long> firstPena, secondPena; // after José, then again
    } rows[] = {
        {"es_ES.UTF-8", {33, 37}, {33, 37}}, // ñ is a letter of its own: only "pena"
        {"C", {13, 18}, {33, 37}},           // the root order: "peña" is "pena"
    };
    // Each locale gets a new area, so no search text carries over from the row before.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        const Locale locale(row.locale);
        Shown shown(list);
        QTest::keyClick(&shown.area, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(shown.bar()->isVisible());
        EXPECT_TRUE(shown.field()->hasFocus());
        QTest::keyClicks(shown.field(), QStringLiteral("jose"));
        QTest::keyClick(shown.field(), Qt::Key_Return);
        // Case and accent are ignored: "jose" matches the first name.
        EXPECT_EQ(shown.selection(), std::make_pair(0l, 5l)) << "José";
        QTest::keyClick(shown.field(), Qt::Key_F3);
        EXPECT_EQ(shown.selection(), std::make_pair(23l, 27l)) << "JOSE";
        QTest::keyClick(shown.field(), Qt::Key_F3);
        // F3 past the last match wraps to the first.
        EXPECT_EQ(shown.selection(), std::make_pair(0l, 5l)) << "from the top again";
        QTest::keyClick(shown.field(), Qt::Key_F3, Qt::ShiftModifier);
        // Shift+F3 from the first match wraps back to the last.
        EXPECT_EQ(shown.selection(), std::make_pair(23l, 27l)) << "backward, from the end";
        QTest::keyClick(shown.field(), Qt::Key_Escape);
        EXPECT_FALSE(shown.bar()->isVisible());
        EXPECT_TRUE(shown.area.hasFocus());

        // F3 in the area goes on with the last text; a new text from Ctrl+F.
        QTest::keyClick(&shown.area, Qt::Key_F3);
        // The area's F3 repeats "jose" from the selection left at 23, so it wraps to 0.
        EXPECT_EQ(shown.selection(), std::make_pair(0l, 5l));
        QTest::keyClick(&shown.area, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(shown.field(), QStringLiteral("pena"));
        QTest::keyClick(shown.field(), Qt::Key_Return);
        // Under es_ES only the plain spelling at 33 matches, so both Returns select 33 to 37.
        // Under C the spelling at 13 (five bytes) comes first, then 33.
        EXPECT_EQ(shown.selection(), row.firstPena);
        QTest::keyClick(shown.field(), Qt::Key_Return);
        EXPECT_EQ(shown.selection(), row.secondPena);

        // Ctrl+A selects the field's old text so the typed word replaces it.
        QTest::keyClick(shown.field(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(shown.field(), QStringLiteral("xilofon"));
        QTest::keyClick(shown.field(), Qt::Key_Return);
        EXPECT_EQ(shown.area.findChild<QLabel*>(QStringLiteral("findStatus"))->text(),
                  QStringLiteral("Sin coincidencias"));
        EXPECT_EQ(shown.selection(), row.secondPena) << "a miss leaves the selection";
    }
}

TEST(FindBar, CtrlGGoesToTheLine) {
    std::string many;
    for (int i = 1; i <= 500; ++i)
        many += "l\xC3\xADnea " + std::to_string(i) + "\n";
    Shown shown(many);
    QTest::keyClick(&shown.area, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(shown.bar()->isVisible());
    EXPECT_EQ(shown.bar()->findChild<QLabel*>()->text(), QStringLiteral("Ir a la línea:"));
    QTest::keyClicks(shown.field(), QStringLiteral("300"));
    QTest::keyClick(shown.field(), Qt::Key_Return);
    EXPECT_FALSE(shown.bar()->isVisible());
    EXPECT_TRUE(shown.area.hasFocus());
    const long caret = shown.area.SendScintilla(Sci::SCI_GETCURRENTPOS);
    EXPECT_EQ(shown.area.SendScintilla(Sci::SCI_LINEFROMPOSITION, caret), 299);
    EXPECT_EQ(shown.area.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), 299);

    QTest::keyClick(&shown.area, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClicks(shown.field(), QStringLiteral("9999"));
    QTest::keyClick(shown.field(), Qt::Key_Return);
    // A number past the end lands on the last line: 500 lines each ending in a newline leave an
    // empty line at index 500.
    EXPECT_EQ(shown.area.SendScintilla(Sci::SCI_LINEFROMPOSITION,
                                       shown.area.SendScintilla(Sci::SCI_GETCURRENTPOS)),
              500)
        << "past the end: the last line";
}

} // namespace
