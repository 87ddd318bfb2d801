/*
 * Checks the information panel beside the pages and the change-log page: their places, exact
 * texts, wrapping, scroll bars, palette and place in Tab order. The policy text is rebuilt from
 * its pieces to check its sentence structure, then laid out on a shown window to check that each
 * piece fits on one screen line. Four link images share one parameterized test, where each click
 * is recorded by the scripted dialogs as an opened address. The addresses themselves are then
 * checked for the shape their images promise.
 */
#include "app/InfoLinks.h"
#include "app/Unit1.h"
#include "support/Captions.h"
#include "support/ControlTable.h"
#include "support/FormControls.h"
#include "support/RowName.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QUrl>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ScriptedDialogs;

class InfoPanel : public testing::Test {
  protected:
    ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
};

// compare stops at the end of a shorter text and then reports a difference, so a text shorter than
// the prefix never matches.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
bool endsWith(const std::string& text, const std::string& suffix) {
    // The size check must come first: without it the subtraction would wrap around and compare
    // would throw std::out_of_range.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The panel stands on the window's client area beside the pages; the change log
// fills its own page. Their texts are checked below, line by line.
TEST_F(InfoPanel, ControlsStandAtTheirPlaces) {
    const testing_support::ControlRow rows[] = {
        {"Label10", "client", "QLabel", "Politica de distribución y uso",
         testing_support::at(856, 24)},
        {"Memo13", "client", "QPlainTextEdit", {}, QRect(856, 40, 193, 241)},
        {"Memo4", "TabSheet5", "QPlainTextEdit", {}, QRect(8, 8, 441, 473)},
    };
    for (const auto& row : rows)
        testing_support::expectControl(window, row);
}

TEST_F(InfoPanel, ChangeLogHoldsItsLinesExactly) {
    // A line of 51 dashes separates one version from the next.
    const std::string rule(51, '-');
    const std::vector<std::string> expected = {
        rule,
        "v1.1",
        "- Se agregó la pestaña de \"crear directorios\"",
        rule,
        "v1.2",
        "- En \"crear directorios\", se almacenan las últimas opciones al cerrar el ",
        "programa, y se cargan de nuevo al abrirlo.",
        rule,
        "v1.3",
        "- Se cambia la pestaña \"Crear directorios\" por \"crear árbol de directorios\"",
        "- Se agregó la pestaña \"Log de cambios\"",
        "- En \"Comparar lista\" se agrego al opción \"Extraer palabras que estén en ",
        "ambas listas\"",
        "- En \"crear árbol de directorios\", el archivo que guarda los datos de sesión ",
        "se almacenan en un archivo en el mismo directorio de trabajo del programa.",
        "- En \"crear árbol de directorios\" se agregó la opción de subsubdirectorios.",
        "- En \"crear árbol de directorios\" Se separaron los prefijos y postfijos de ",
        "el árbol de directorios, haciendolos independientes nivel a nivel.",
        "- En \"crear árbol de directorios\" se agregó una vista previa de árbol de ",
        "directorios",
        "- Se hicieron cambios menores en la interfaz de usuario.",
    };
    // Lines are compared whole, so trailing spaces in the log count.
    EXPECT_EQ(testing_support::textLines(*form.Memo4), expected);
}

TEST_F(InfoPanel, ChangeLogIsAnEditableUnwrappedAreaWithBothScrollBarsOnItsTab) {
    QPlainTextEdit& memo = *form.Memo4;
    // The log sits on the fifth page, index 4.
    EXPECT_EQ(form.PageControl1->indexOf(form.TabSheet5), 4);
    EXPECT_EQ(form.PageControl1->tabText(4), QStringLiteral("Log de cambios"));
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(memo.isReadOnly());
    // Tab moves focus on instead of typing a tab character.
    EXPECT_TRUE(memo.tabChangesFocus());
}

TEST_F(InfoPanel, PolicyTextKeepsItsLineStructure) {
    const auto lines = testing_support::textLines(*form.Memo13);
    ASSERT_EQ(lines.size(), 21u);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int number = static_cast<int>(i) + 1;
        // The empty lines are skipped without adding a break, so the rebuilt text has no blank
        // lines.
        if (number == 5 || number == 21) {
            EXPECT_EQ(line, "") << "line " << number;
            continue;
        }
        ASSERT_FALSE(line.empty()) << "line " << number;
        EXPECT_NE(line.front(), ' ') << "line " << number;
        // A piece either ends its sentence or ends with the space before the next word.
        const bool goesOn = line.back() == ' ';
        EXPECT_TRUE(goesOn || line.back() == '.' || line.back() == ':')
            << "line " << number << ": \"" << line << "\"";
        text += line;
        if (!goesOn)
            text += '\n';
    }
    // A double space would mean that a piece ending in a space ran into another space, or that a
    // line held a gap.
    EXPECT_EQ(text.find("  "), std::string::npos) << text;

    // The opening sentence, then the three clauses in order, each from its own line.
    EXPECT_TRUE(endsWith(lines[3], ":"));
    EXPECT_TRUE(startsWith(lines[5], "1. "));
    // Searching for a break before "2. " and "3. " ensures that each clause starts its own rebuilt
    // sentence.
    const auto clause2 = text.find("\n2. ");
    const auto clause3 = text.find("\n3. ");
    EXPECT_NE(clause2, std::string::npos);
    EXPECT_NE(clause3, std::string::npos);
    EXPECT_LT(clause2, clause3);

    // Only hosts are compared, since the text names sites rather than full addresses.
    const std::string forum = QUrl(QString::fromUtf8(app::links::forumUrl)).host().toStdString();
    const std::string secondForum =
        QUrl(QString::fromUtf8(app::links::secondForumUrl)).host().toStdString();
    for (const std::string& name :
         {std::string(app::links::authorHandle), forum, secondForum,
          std::string(app::links::infoSiteHost), std::string("programa tarnel.")}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

TEST_F(InfoPanel, EveryPieceOfThePolicyTextFitsOnOneScreenLine) {
    // Showing the window gives the area its real width, which the line count below depends on.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPlainTextEdit& memo = *form.Memo13;
    const QTextDocument& document = *memo.document();
    const QFontMetrics metrics(memo.font());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The bounding rect is asked for only to force the layout; before that, lineCount has
        // nothing to report.
        document.documentLayout()->blockBoundingRect(block); // lays the block out
        EXPECT_EQ(block.layout()->lineCount(), 1)
            << block.text().toStdString() << " (" << metrics.horizontalAdvance(block.text())
            << " px in a view " << memo.viewport()->width() << " px wide)";
    }
}

TEST_F(InfoPanel, PolicyTextIsAnEditableWrappedAreaOnButtonFaceSecondInTabOrder) {
    QPlainTextEdit& memo = *form.Memo13;
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo.isReadOnly());
    EXPECT_TRUE(memo.tabChangesFocus());
    // Base matches Button in both the active and inactive states, so the area shows a button face.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        EXPECT_EQ(memo.palette().color(group, QPalette::Base),
                  memo.palette().color(group, QPalette::Button));

    // After the page control and all it holds, Tab reaches the policy text.
    QWidget* next = form.PageControl1->nextInFocusChain();
    // Skips the page control's descendants and widgets Tab cannot reach; arriving back at
    // PageControl1 ends the walk, so a chain that wraps cannot loop forever.
    while (next != form.PageControl1 &&
           (form.PageControl1->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    EXPECT_EQ(next, form.Memo13);
}

// One link image: its object name, label geometry, pixmap size, tooltip, and the address a click
// opens.
struct ImageCase {
    const char* name;
    QRect place;
    QSize picture;
    std::string hint;
    std::string address;
};

// gtest calls this to print a parameter, so a failure names the image instead of dumping the
// struct.
void PrintTo(const ImageCase& c, std::ostream* out) {
    *out << c.name;
}

class LinkImages : public InfoPanel, public testing::WithParamInterface<ImageCase> {};

TEST_P(LinkImages, ShowTheirPictureAndHintAndOpenTheirOwnAddress) {
    const ImageCase& c = GetParam();
    QLabel* image = testing_support::control<QLabel>(window, c.name);
    EXPECT_EQ(image->objectName().toStdString(), c.name);
    EXPECT_EQ(image->geometry(), c.place);
    EXPECT_EQ(image->pixmap().size(), c.picture);
    // Scaling is on exactly when the pixmap and the label differ in size: Image12's 259x63 picture
    // fills a 121x36 label.
    EXPECT_EQ(image->hasScaledContents(), c.picture != c.place.size());
    EXPECT_EQ(image->toolTip().toStdString(), c.hint);
    EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);

    // Each click records its address once; the second click shows that nothing suppresses a
    // repeat.
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(dialogs.openedUrls, std::vector<std::string>{c.address});
    QTest::mouseClick(image, Qt::LeftButton);
    EXPECT_EQ(dialogs.openedUrls, (std::vector<std::string>{c.address, c.address}))
        << "every click opens the page again";
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Image11's hint is literal text; the other cases take theirs from the link constants.
INSTANTIATE_TEST_SUITE_P(Panel, LinkImages,
                         testing::Values(ImageCase{"Image5",
                                                   {864, 298, 149, 50},
                                                   {149, 50},
                                                   app::links::authorName,
                                                   app::links::authorProfileUrl},
                                         ImageCase{"Image11",
                                                   {864, 356, 120, 40},
                                                   {120, 40},
                                                   "Si te sirvio este programa, has una donación",
                                                   app::links::secondForumUrl},
                                         ImageCase{"Image12",
                                                   {864, 397, 121, 36},
                                                   {259, 63},
                                                   app::links::infoSiteHost,
                                                   app::links::forumUrl},
                                         ImageCase{"Image1",
                                                   {912, 445, 91, 91},
                                                   {91, 91},
                                                   app::links::infoSiteHost,
                                                   app::links::donationUrl}),
                         testing_support::rowName);

TEST(InfoLinks, AddressesLeadToThePagesTheirImagesPromise) {
    const QUrl profile(QString::fromUtf8(app::links::authorProfileUrl));
    const QUrl secondForum(QString::fromUtf8(app::links::secondForumUrl));
    const QUrl forum(QString::fromUtf8(app::links::forumUrl));
    const QUrl donation(QString::fromUtf8(app::links::donationUrl));
    // All four must parse to an http or https address with a host.
    for (const QUrl& url : {profile, secondForum, forum, donation}) {
        EXPECT_TRUE(url.isValid() && !url.host().isEmpty()) << url.toString().toStdString();
        EXPECT_TRUE(url.scheme() == QStringLiteral("https") ||
                    url.scheme() == QStringLiteral("http"));
    }
    EXPECT_TRUE(forum.path().isEmpty() || forum.path() == QStringLiteral("/"));
    EXPECT_TRUE(secondForum.path().isEmpty() || secondForum.path() == QStringLiteral("/"));
    EXPECT_EQ(donation.path(), QStringLiteral("/donativos.html"));
    // The donation page shares the second forum's host, and the profile shares the forum's host.
    EXPECT_EQ(donation.host(), secondForum.host());
    EXPECT_EQ(profile.host(), forum.host());
    // Longer than "/", so it points below the site root.
    EXPECT_GT(profile.path().size(), 1) << "the member page, not the forum's root";
    EXPECT_FALSE(std::string(app::links::authorName).empty());
    EXPECT_FALSE(std::string(app::links::infoSiteHost).empty());
}

} // namespace
