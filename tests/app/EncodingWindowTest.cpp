// A list area keeps the encoding of the file opened into it: the tools see
// letters, a result takes its first list's encoding, saving writes it back or
// asks before anything else, and the context menu shows and changes it.
#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ContextMenu.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/ListArea.h"
#include "widgets/RadioGroup.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using testing_support::areaText;
using testing_support::TempDir;

namespace {

class EncodingWindow : public testing::Test {
  protected:
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
    TempDir dir;

    // Opens bytes as a file into the area through its "Abrir" button.
    void open(QPushButton* button, const std::string& bytes, const std::string& name) {
        TempDir::write(dir.file(name), bytes);
        dialogs.fileAnswers.push_back(dir.file(name));
        button->click();
    }
    std::string saveResult(const std::string& name) {
        dialogs.fileAnswers.push_back(dir.file(name));
        form.BitBtn5->click();
        return TempDir::read(dir.file(name));
    }
};

// The checked entry of the area's "Codificación" menu.
QString checkedEncoding(widgets::ListArea* area) {
    QString checked;
    testing_support::withContextMenu(area, [&](QMenu& menu) {
        if (QAction* encodings = testing_support::menuEntry(menu, {QStringLiteral("Codificación")}))
            for (QAction* entry : encodings->menu()->actions())
                if (entry->isChecked())
                    checked = entry->text();
    });
    return checked;
}

TEST_F(EncodingWindow,
       ListsOfEveryEncodingCompareByTheirLettersAndTheResultTakesTheFirstsEncoding) {
    open(form.BitBtn3,
         "\xC1RBOL\r\nca\xF1"
         "a\r\nperro\r\n",
         "windows.txt");
    open(form.BitBtn4,
         std::string("\xFF\xFE"
                     "\xE1\0r\0b\0o\0l\0\n\0C\0A\0\xD1\0A\0\n\0",
                     24),
         "utf16.txt");
    EXPECT_EQ(form.Memo1->toolTip(), QStringLiteral("Windows-1252, CR LF"));
    EXPECT_EQ(form.Memo2->toolTip(), QStringLiteral("UTF-16 LE con BOM, LF"));
    EXPECT_EQ(areaText(form.Memo1), "\xC3\x81RBOL\nca\xC3\xB1"
                                    "a\nperro\n");
    form.RadioGroup1->setItemIndex(2); // in both
    form.BitBtn1->click();
    EXPECT_EQ(areaText(form.Memo3), "\xC3\x81RBOL\nca\xC3\xB1"
                                    "a\n");
    EXPECT_EQ(saveResult("out.txt"), "\xC1RBOL\r\nca\xF1"
                                     "a\r\n");
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(EncodingWindow, ASaveTheEncodingCannotHoldAsksForUtf8WithTheByteOrderMark) {
    open(form.BitBtn3, "uno\r\n", "windows.txt");
    EXPECT_EQ(form.Memo1->toolTip(), QStringLiteral("UTF-8, CR LF")); // ASCII is UTF-8
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo1, {QStringLiteral("Codificación"), QStringLiteral("Windows-1252")}));
    testing_support::setAreaText(form.Memo2, "dos \xE2\x86\x92\n");
    form.RadioGroup1->setItemIndex(3); // in only one: both lines
    form.BitBtn1->click();
    const std::string question = "La lista tiene caracteres que Windows-1252 no puede guardar. "
                                 "\xC2\xBFGuardarla en UTF-8 con la marca de orden de bytes "
                                 "(BOM), para que los programas de Windows la lean como UTF-8?";

    dialogs.questionAnswers = {false};
    TempDir::write(dir.file("no.txt"), "previous");
    EXPECT_EQ(saveResult("no.txt"), "previous") << "No writes nothing";
    EXPECT_EQ(dialogs.questions, std::vector<std::string>{question});

    // Windows programs read a UTF-8 file without the mark in their code page.
    dialogs.questionAnswers = {true};
    EXPECT_EQ(saveResult("yes.txt"), "\xEF\xBB\xBFuno\r\ndos \xE2\x86\x92\r\n");
    EXPECT_EQ(form.Memo3->toolTip(), QStringLiteral("UTF-8 con BOM, CR LF"));
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_TRUE(dialogs.errors.empty());
}

// A UTF-16 unit without its pair goes back into UTF-16, but a save in UTF-8
// cannot hold it either: the error names its line and the unit, and nothing
// is written.
TEST_F(EncodingWindow, AUtf16UnitWithoutItsPairIsNoUtf8) {
    const std::string bytes("\xFF\xFE"
                            "a\0\n\0\x00\xD8\n\0",
                            10);
    open(form.BitBtn3, bytes, "lone.txt");
    form.RadioGroup1->setItemIndex(0); // 1 not in 2: both lines
    form.BitBtn1->click();
    EXPECT_EQ(saveResult("back.txt"), bytes);
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo3, {QStringLiteral("Codificación"), QStringLiteral("UTF-8")}));
    TempDir::write(dir.file("out.txt"), "previous");
    EXPECT_EQ(saveResult("out.txt"), "previous");
    EXPECT_TRUE(dialogs.questions.empty());
    EXPECT_EQ(dialogs.errors, std::vector<std::string>{
                                  "Line 2: U+D800, which UTF-8 cannot hold; nothing was written."});
}

TEST_F(EncodingWindow, TheContextMenuShowsTheEncodingAndChangesWhatASaveWrites) {
    open(form.BitBtn3, "a\xF1o\n", "windows.txt");
    EXPECT_EQ(checkedEncoding(form.Memo1), QStringLiteral("Windows-1252"));
    form.RadioGroup1->setItemIndex(0);
    form.BitBtn1->click();
    EXPECT_EQ(checkedEncoding(form.Memo3), QStringLiteral("Windows-1252"));
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo3, {QStringLiteral("Codificación"), QStringLiteral("UTF-16 BE con BOM")}));
    EXPECT_EQ(checkedEncoding(form.Memo3), QStringLiteral("UTF-16 BE con BOM"));
    EXPECT_EQ(saveResult("out.txt"), std::string("\xFE\xFF\0a\0\xF1\0o\0\n", 10));
}

// "tarnel a.txt b.txt": the files in the compare page's lists.
TEST_F(EncodingWindow, FilesGivenAtStartOpenIntoTheCompareLists) {
    TempDir::write(dir.file("a.txt"), "a\xF1o\r\n");
    TempDir::write(dir.file("b.txt"), "dos\n");
    form.PageControl1->setCurrentIndex(2);
    window.openLists({dir.file("a.txt"), dir.file("b.txt")});
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(areaText(form.Memo1), "a\xC3\xB1o\n");
    EXPECT_EQ(form.Memo1->toolTip(), QStringLiteral("Windows-1252, CR LF"));
    EXPECT_EQ(areaText(form.Memo2), "dos\n");
    EXPECT_TRUE(dialogs.errors.empty());
}

// "tarnel a.txt falta.txt" or "tarnel falta.txt a.txt": the file that opens
// fills its own list, and the other is said as "Abrir" says it.
TEST_F(EncodingWindow, AFileGivenAtStartThatDoesNotOpenIsSaidAndTheOtherStillOpens) {
    TempDir::write(dir.file("a.txt"), "uno\n");
    const std::string missing = dir.file("falta.txt");
    window.openLists({dir.file("a.txt"), missing});
    EXPECT_EQ(areaText(form.Memo1), "uno\n");
    EXPECT_EQ(areaText(form.Memo2), "");
    dialogs.fileAnswers.push_back(missing);
    form.BitBtn3->click(); // "Abrir" of the same name, for the message it gives
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_EQ(dialogs.errors[0], dialogs.errors[1]);
    EXPECT_NE(dialogs.errors[0].find(missing), std::string::npos) << dialogs.errors[0];
    EXPECT_EQ(areaText(form.Memo1), "uno\n") << "a failed open leaves the list as it was";

    window.openLists({missing, dir.file("a.txt")});
    EXPECT_EQ(areaText(form.Memo2), "uno\n");
    EXPECT_EQ(dialogs.errors.size(), 3u);
}

TEST_F(EncodingWindow, ReopenAsReadsTheLastFileAgainInTheChosenEncoding) {
    // Windows-1252 as the rule reads it; the user knows it is broken UTF-8.
    open(form.BitBtn3,
         "\xC1rbol\n\xC3\xB1\nca\xF1"
         "a\n",
         "guess.txt");
    EXPECT_EQ(areaText(form.Memo1), "\xC3\x81rbol\n\xC3\x83\xC2\xB1\nca\xC3\xB1"
                                    "a\n");
    EXPECT_FALSE(testing_support::pickFromContextMenu(
        form.Memo2, {QStringLiteral("Codificación"), QStringLiteral("Volver a abrir como..."),
                     QStringLiteral("UTF-8")}))
        << "nothing was opened into list 2";
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo1, {QStringLiteral("Codificación"), QStringLiteral("Volver a abrir como..."),
                     QStringLiteral("UTF-8")}));
    EXPECT_EQ(areaText(form.Memo1), "\xC1rbol\n\xC3\xB1\nca\xF1"
                                    "a\n");
    EXPECT_EQ(form.Memo1->toolTip(), QStringLiteral("UTF-8, LF"));
    EXPECT_TRUE(dialogs.errors.empty());
}

} // namespace
