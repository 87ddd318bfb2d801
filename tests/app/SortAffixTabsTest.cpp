// The tabs "Ordena lista" and "agregar texto antes y despues", driven as a user
// drives them: typed or opened lists, the buttons, the file dialogs.

#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ControlTable.h"
#include "support/FormControls.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"
#include "support/TabOrder.h"
#include "support/TempDir.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::ScriptedDialogs;
using testing_support::TempDir;
using Lines = std::vector<std::string>;

namespace {

// The helpers read an area's text or its lines through the shared support functions.
class SortAffixTabs : public testing::Test {
  protected:
    static Lines lines(const widgets::ListArea& memo) { return testing_support::areaLines(&memo); }
    static std::string text(const widgets::ListArea& memo) {
        return testing_support::areaText(&memo);
    }

    ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
};

using testing_support::at;
using testing_support::ControlRow;

// The fixture, given one ControlRow per test.
class SortAffixControls : public SortAffixTabs, public testing::WithParamInterface<ControlRow> {};

// Checks one control's name, parent, class, caption and place against the row.
TEST_P(SortAffixControls, StandWhereTheFormPutsThem) {
    testing_support::expectControl(window, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    SortTab, SortAffixControls,
    testing::Values(
        ControlRow{"Label4", "TabSheet2", "QLabel", "Lista 1", at(8, 24)},
        ControlRow{"Label5", "TabSheet2", "QLabel", "Resultado", at(272, 24)},
        ControlRow{"Memo6", "TabSheet2", "widgets::ListArea", "", QRect(8, 40, 250, 257)},
        ControlRow{"Memo7", "TabSheet2", "widgets::ListArea", "", QRect(272, 40, 250, 257)},
        ControlRow{"RadioGroup2", "TabSheet2", "QGroupBox", "Accion", QRect(8, 344, 321, 65)},
        ControlRow{"BitBtn2", "TabSheet2", "QPushButton", "Ordenar", QRect(344, 352, 75, 25)},
        ControlRow{"BitBtn6", "TabSheet2", "QPushButton", "Abrir", QRect(184, 304, 75, 25)},
        ControlRow{"BitBtn7", "TabSheet2", "QPushButton", "Guardar", QRect(448, 304, 75, 25)}),
    testing_support::rowName);

// Edit4, Edit5 and their labels belong to GroupBox2, not to the tab.
INSTANTIATE_TEST_SUITE_P(
    AffixTab, SortAffixControls,
    testing::Values(
        ControlRow{"GroupBox2", "TabSheet4", "QGroupBox", "prefijos y postfijos",
                   QRect(8, 16, 337, 81)},
        ControlRow{"Label8", "GroupBox2", "QLabel", "Agregar este texto antes de cada linea",
                   at(8, 32)},
        ControlRow{"Edit4", "GroupBox2", "QLineEdit", "", QRect(200, 28, 121, 21)},
        ControlRow{"Label9", "GroupBox2", "QLabel", "Agregar este texto  al final de cada linea",
                   at(8, 52)},
        ControlRow{"Edit5", "GroupBox2", "QLineEdit", "", QRect(200, 48, 121, 21)},
        ControlRow{"BitBtn9", "TabSheet4", "QPushButton", "Procesar", QRect(256, 104, 75, 25)},
        ControlRow{"Label11", "TabSheet4", "QLabel", "Lista", at(8, 136)},
        ControlRow{"Label12", "TabSheet4", "QLabel", "Resultado", at(272, 136)},
        ControlRow{"Memo11", "TabSheet4", "widgets::ListArea", "", QRect(8, 152, 250, 257)},
        ControlRow{"Memo12", "TabSheet4", "widgets::ListArea", "", QRect(272, 152, 250, 257)},
        ControlRow{"BitBtn10", "TabSheet4", "QPushButton", "Abrir", QRect(184, 416, 75, 25)},
        ControlRow{"BitBtn11", "TabSheet4", "QPushButton", "Guardar", QRect(448, 416, 75, 25)}),
    testing_support::rowName);

TEST_F(SortAffixTabs, TabsAreTheSecondAndThirdPages) {
    EXPECT_EQ(form.PageControl1->indexOf(form.TabSheet2), 1);
    EXPECT_EQ(form.PageControl1->tabText(1), QStringLiteral("Ordena lista"));
    EXPECT_EQ(form.PageControl1->indexOf(form.TabSheet4), 2);
    EXPECT_EQ(form.PageControl1->tabText(2), QStringLiteral("agregar texto antes y despues"));
}

// Exactly two items, and item 1, the reversed sort, is selected at the start.
TEST_F(SortAffixTabs, SortModesStartOnTheReversedSort) {
    ASSERT_NE(form.RadioGroup2->item(0), nullptr);
    ASSERT_NE(form.RadioGroup2->item(1), nullptr);
    EXPECT_EQ(form.RadioGroup2->item(2), nullptr);
    EXPECT_EQ(form.RadioGroup2->item(0)->text(), QStringLiteral("Ordenar izquierda-derecha"));
    EXPECT_EQ(form.RadioGroup2->item(1)->text(), QStringLiteral("Ordenar derecha-izquierda"));
    EXPECT_EQ(form.RadioGroup2->ItemIndex(), 1);
}

// QLineEdit's default maxLength is 32767. Keeping all 40000 characters shows that the form lifts
// that limit.
TEST_F(SortAffixTabs, AffixFieldsHaveNoLengthLimitOfTheirOwn) {
    const QString longText(40000, QLatin1Char('p'));
    form.Edit4->setText(longText);
    form.Edit5->setText(longText);
    EXPECT_EQ(form.Edit4->text().size(), 40000);
    EXPECT_EQ(form.Edit5->text().size(), 40000);
}

// Six Tab stops from Memo6; the radio group is visited at its checked item. The affix tab is
// walked for seven stops from Memo11.
TEST_F(SortAffixTabs, TabFollowsTheFormsOrder) {
    EXPECT_EQ(testing_support::tabVisits(window, form.PageControl1, form.TabSheet2, form.Memo6, 6),
              (Lines{"Memo6", "Memo7", "RadioGroup2[1]", "BitBtn2", "BitBtn6", "BitBtn7"}));
    // The group box takes Tab at its place and passes it through its fields in their order.
    EXPECT_EQ(testing_support::tabVisits(window, form.PageControl1, form.TabSheet4, form.Memo11, 7),
              (Lines{"Memo11", "BitBtn9", "Memo12", "Edit4", "Edit5", "BitBtn10", "BitBtn11"}));
}

TEST_F(SortAffixTabs, OrdenarReplacesTheResultAndFollowsTheMode) {
    testing_support::setAreaText(form.Memo6, "casa\nperro\ntaza\ncarro");
    testing_support::setAreaText(form.Memo7, "an old result\n");

    form.BitBtn2->click();
    // Reading each word backwards gives asac, orrep, azat, orrac. Sorting those gives asac, azat,
    // orrac, orrep, which is casa, taza, carro, perro. The result ends with a break even though
    // the input does not.
    const std::string reversed = "casa\ntaza\ncarro\nperro\n";
    EXPECT_EQ(text(*form.Memo7), reversed);
    form.BitBtn2->click();
    EXPECT_EQ(text(*form.Memo7), reversed) << "a second run must not add to the first";

    form.RadioGroup2->item(0)->click();
    form.BitBtn2->click();
    // Item 0 sorts the words as written.
    EXPECT_EQ(text(*form.Memo7), "carro\ncasa\nperro\ntaza\n");

    form.RadioGroup2->setItemIndex(-1);
    form.BitBtn2->click();
    // With no item selected the sort follows the reversed order, as sortOrderOf(-1) gives.
    EXPECT_EQ(text(*form.Memo7), reversed) << "no selection sorts by the reversed text";

    EXPECT_EQ(text(*form.Memo6), "casa\nperro\ntaza\ncarro") << "the input is only read";
    EXPECT_TRUE(dialogs.errors.empty());
}

// "Ordenar" and "Procesar" say what they did under the result, until the
// next command.
TEST_F(SortAffixTabs, OrdenarAndProcesarSayWhatTheyDid) {
    testing_support::setAreaText(form.Memo6, "casa\nperro\ntaza\ncarro");
    form.BitBtn2->click();
    // The count names the order used, and it changes when the mode does.
    EXPECT_EQ(form.Memo7->accessibleDescription(),
              QStringLiteral("4 líneas (ordenada derecha-izquierda)"));
    form.RadioGroup2->item(0)->click();
    form.BitBtn2->click();
    EXPECT_EQ(form.Memo7->accessibleDescription(),
              QStringLiteral("4 líneas (ordenada izquierda-derecha)"));

    for (const auto& [list, count] :
         {std::pair<std::string, QString>{
              "a\nb\nc\n", QStringLiteral("3 líneas (se agregó el texto a 3 líneas)")},
          {"a", QStringLiteral("1 línea (se agregó el texto a 1 línea)")}}) {
        // A single line with no final break still counts as one line, with the singular wording.
        testing_support::setAreaText(form.Memo11, list);
        form.BitBtn9->click();
        EXPECT_EQ(form.Memo12->accessibleDescription(), count) << list;
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(SortAffixTabs, OrdenarUsesTheUsersLocale) {
    form.RadioGroup2->setItemIndex(0);
    testing_support::setAreaText(form.Memo6, "ñu\nOso\nnz\nárbol\narbol\n\nZeta");
    form.BitBtn2->click();
    // Under the locale the empty line comes first, "arbol" before "árbol", "nz" before "ñu", and
    // case is ignored. A byte-wise sort would put "Oso" and "Zeta" first and the accented words
    // last.
    EXPECT_EQ(lines(*form.Memo7), (Lines{"", "arbol", "árbol", "nz", "ñu", "Oso", "Zeta"}));
}

TEST_F(SortAffixTabs, OrdenarOnAnEmptyListEmptiesTheResult) {
    testing_support::setAreaText(form.Memo7, "an old result");
    // Memo6 is empty at the start, so "Ordenar" must empty the result.
    form.BitBtn2->click();
    EXPECT_EQ(text(*form.Memo7), "");
}

TEST_F(SortAffixTabs, ProcesarReplacesTheResultWithEveryLineWrapped) {
    form.Edit4->setText(QStringLiteral("A-"));
    form.Edit5->setText(QStringLiteral("-Z"));
    testing_support::setAreaText(form.Memo11, "casa\n\ncasa \ncasa\n");
    testing_support::setAreaText(form.Memo12, "an old result\n");

    // The empty line still gets both texts, and the trailing space of "casa " is kept.
    const std::string expected = "A-casa-Z\nA--Z\nA-casa -Z\nA-casa-Z\n";
    form.BitBtn9->click();
    EXPECT_EQ(text(*form.Memo12), expected);
    form.BitBtn9->click();
    EXPECT_EQ(text(*form.Memo12), expected) << "a second run must not add to the first";

    form.Edit4->clear();
    form.Edit5->setText(QStringLiteral(" ;"));
    form.BitBtn9->click();
    // An empty prefix adds nothing, and the suffix " ;" is added with its leading space.
    EXPECT_EQ(lines(*form.Memo12), (Lines{"casa ;", " ;", "casa  ;", "casa ;"}));
    EXPECT_EQ(text(*form.Memo11), "casa\n\ncasa \ncasa\n") << "the input is only read";
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(SortAffixTabs, OpenAndSaveShareTheDialogsWithTheOtherTabs) {
    TempDir dir;
    const std::string input = dir.file("entrada.txt");
    const std::string sorted = dir.file("ordenada.txt");
    const std::string wrapped = dir.file("con afijos.txt");
    // The file's first break is LF and its second CRLF, and the last line has no break. Every line
    // is read without its break.
    TempDir::write(input, "perro\ncasa\r\ntaza");

    dialogs.fileAnswers = {input};
    form.BitBtn6->click();
    EXPECT_EQ(lines(*form.Memo6), (Lines{"perro", "casa", "taza"}));
    // The default reversed sort gives casa, taza, perro (asac, azat, orrep).
    form.BitBtn2->click();
    dialogs.fileAnswers = {sorted};
    form.BitBtn7->click();
    EXPECT_EQ(TempDir::read(sorted), "casa\ntaza\nperro\n") << "the first break of the file was LF";

    dialogs.fileAnswers = {sorted};
    form.BitBtn10->click();
    EXPECT_EQ(lines(*form.Memo11), (Lines{"casa", "taza", "perro"}));
    form.Edit4->setText(QStringLiteral("<"));
    form.Edit5->setText(QStringLiteral(">"));
    form.BitBtn9->click();
    dialogs.fileAnswers = {wrapped};
    form.BitBtn11->click();
    EXPECT_EQ(TempDir::read(wrapped), "<casa>\n<taza>\n<perro>\n");

    // Cancelled: nothing changes, and the dialog still proposes the last open file.
    form.BitBtn6->click();

    // Five requests. The first Open and Save propose nothing. After that, Open proposes the last
    // file opened and Save the last file saved, across tabs: input for BitBtn10, sorted for
    // BitBtn11, then sorted for BitBtn6.
    ASSERT_EQ(dialogs.fileRequests.size(), 5u);
    using Kind = platform::FileDialogKind;
    const std::vector<std::pair<Kind, std::string>> requests = {{Kind::Open, ""},
                                                                {Kind::Save, ""},
                                                                {Kind::Open, input},
                                                                {Kind::Save, sorted},
                                                                {Kind::Open, sorted}};
    for (size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(dialogs.fileRequests[i].kind, requests[i].first) << "request " << i;
        EXPECT_EQ(dialogs.fileRequests[i].proposedPath, requests[i].second) << "request " << i;
    }
    // The cancelled open left Memo6 as it was.
    EXPECT_EQ(lines(*form.Memo6), (Lines{"perro", "casa", "taza"}));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(SortAffixTabs, FailedOpenAndSaveAreShownAndChangeNothing) {
    TempDir dir;
    const std::string missing = dir.file("no existe.txt");
    const std::string noFolder = dir.file("sin carpeta/lista.txt");
    testing_support::setAreaText(form.Memo11, "kept\n");
    testing_support::setAreaText(form.Memo7, "result\n");

    dialogs.fileAnswers = {missing};
    form.BitBtn10->click();
    dialogs.fileAnswers = {noFolder};
    form.BitBtn7->click();

    // Each failure gives one error that names the path and the system's reason.
    ASSERT_EQ(dialogs.errors.size(), 2u);
    EXPECT_EQ(dialogs.errors[0], "Cannot open file " + missing + ": No such file or directory.");
    EXPECT_EQ(dialogs.errors[1], "Cannot create file " + noFolder + ": No such file or directory.");
    // Neither the list that failed to open nor the result that failed to save has changed.
    EXPECT_EQ(text(*form.Memo11), "kept\n");
    EXPECT_EQ(text(*form.Memo7), "result\n");
}

} // namespace
