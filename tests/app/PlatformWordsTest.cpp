// The window's messages in the platform's language, each with the system's
// reason; "Abrir reciente" in every list area's context menu.

#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ContextMenu.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/Translations.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testing_support::areaText;
using testing_support::ScriptedDialogs;
using testing_support::TempDir;

namespace {

// A directory opened as a list, a save into a folder that does not exist, a
// tree whose base directory has a file in its way or a name too long: each
// message says why, in Spanish under a Spanish locale and exactly in the
// specified English under C.
TEST(PlatformWords, TheWindowsMessagesGiveTheSystemsReasonInTheUsersLanguage) {
    // One row per locale, holding the message start and the system's reason for each failure.
    const struct {
        const char* locale;
        const char* cannotOpen;
        const char* isDirectory;
        const char* cannotCreate;
        const char* noSuchFile;
        const char* fileExists;
        const char* nameTooLong;
    } rows[] = {
        {"es_ES", "No se puede abrir el archivo ", ": Es un directorio.",
         "No se puede crear el archivo ", ": No existe el fichero o el directorio.",
         ": El fichero ya existe", ": Nombre de fichero demasiado largo"},
        {"C", "Cannot open file ", ": Is a directory.", "Cannot create file ",
         ": No such file or directory.", ": File exists", ": File name too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        // The translations for the row's locale stay in place while that row's window runs.
        const widgets::Translations translations{QLocale(QString::fromLatin1(row.locale))};
        TempDir dir;
        // The path is made canonical, because the messages include it and must match it character
        // for character.
        const std::string start = fs::canonical(dir.path()).string();
        ScriptedDialogs dialogs;
        TForm1 window(&dialogs, start);
        testing_support::FormControls form(window);

        // The first answer, the directory itself, goes to "Abrir" (BitBtn3). The second, a file in
        // a folder that does not exist, goes to "Guardar" (BitBtn5).
        dialogs.fileAnswers = {start, start + "/falta/out.txt"};
        form.BitBtn3->click();
        form.BitBtn5->click();
        // As the expected messages show, the directory's name is "pre1", then Edit1's text, then
        // "post1". A file with that name already in place makes the first attempt fail.
        TempDir::write(start + "/pre1basepost1", "in the way");
        form.BitBtn8->click();
        // A 256-character name, which the system refuses as too long.
        const std::string longName(256, 'n');
        form.Edit1->setText(QString::fromStdString(longName));
        form.BitBtn8->click();

        // The open and save failures are reported as errors, and the directory failures as
        // messages. The directory message is in Spanish under both locales; only the system's
        // reason follows the locale.
        EXPECT_EQ(dialogs.errors,
                  (std::vector<std::string>{row.cannotOpen + start + row.isDirectory,
                                            row.cannotCreate + start + "/falta/out.txt" +
                                                row.noSuchFile}));
        EXPECT_EQ(dialogs.messages,
                  (std::vector<std::string>{"No se pudo crear el directorio " + start +
                                                "/pre1basepost1" + row.fileExists,
                                            "No se pudo crear el directorio " + start + "/pre1" +
                                                longName + "post1" + row.nameTooLong}));
    }
}

class RecentFiles : public testing::Test {
  protected:
    // Removes the stored recent list before each test, so every test starts with none.
    void SetUp() override { QSettings().remove(QStringLiteral("files/recent")); }
    TempDir dir;
    // Absolute paths, because the recent menu lists them that way.
    std::string path(const std::string& name) { return fs::absolute(dir.file(name)).string(); }

    // Collects the texts of the "Abrir reciente" submenu. The list is empty when the menu has no
    // such entry.
    static QStringList recentEntries(widgets::ListArea* area) {
        QStringList entries;
        testing_support::withContextMenu(area, [&](QMenu& menu) {
            if (QAction* recent =
                    testing_support::menuEntry(menu, {QStringLiteral("Abrir reciente")}))
                for (QAction* entry : recent->menu()->actions())
                    entries << entry->text();
        });
        return entries;
    }
};

TEST_F(RecentFiles, EveryListAreaOffersTheLastTenFilesNewestFirstAlsoAfterARestart) {
    ScriptedDialogs dialogs;
    auto window = std::make_unique<TForm1>(&dialogs);
    auto form = std::make_unique<testing_support::FormControls>(*window);
    EXPECT_TRUE(recentEntries(form->Memo1).isEmpty());
    // Eleven files are opened, one more than the list keeps.
    for (int i = 0; i < 11; ++i) {
        const std::string name = "lista" + std::to_string(i) + ".txt";
        TempDir::write(path(name), std::to_string(i) + "\n");
        window->openLists({path(name)});
    }
    // Opening lista3 again moves it to the front without adding a second entry.
    window->openLists({path("lista3.txt")}); // opened again: first, and only once
    // The expected ten: lista3 first, then 10 down to 2 without 3, then lista1. lista0, the
    // oldest, has been dropped.
    QStringList expected{QString::fromStdString(path("lista3.txt"))};
    for (int i = 10; i >= 2; --i)
        if (i != 3)
            expected << QString::fromStdString(path("lista" + std::to_string(i) + ".txt"));
    expected << QString::fromStdString(path("lista1.txt"));
    EXPECT_EQ(recentEntries(form->Memo1), expected) << "lista0.txt is the eleventh: gone";
    EXPECT_EQ(recentEntries(form->Memo12), expected) << "a result area offers them too";

    // The FormControls is dropped before the window it refers to is replaced.
    form.reset();
    window = std::make_unique<TForm1>(&dialogs);
    form = std::make_unique<testing_support::FormControls>(*window);
    // The new window reads the list from the settings, and Memo6 offers the same entries.
    EXPECT_EQ(recentEntries(form->Memo6), expected);
    // Picking an entry opens that file into the area and moves it to the front of the list.
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form->Memo6,
        {QStringLiteral("Abrir reciente"), QString::fromStdString(path("lista7.txt"))}));
    EXPECT_EQ(areaText(form->Memo6), "7\n");
    EXPECT_EQ(recentEntries(form->Memo6).constFirst(), QString::fromStdString(path("lista7.txt")));
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(RecentFiles, AFileReadInAChosenEncodingIsReopenedInIt) {
    ScriptedDialogs dialogs;
    TForm1 window(&dialogs);
    testing_support::FormControls form(window);
    // The file holds two non-ASCII bytes. Reopened as Windows-1252, each becomes its own
    // character, so the area text differs from the file's bytes.
    TempDir::write(path("cafe.txt"), "caf\xC3\xA9\n");
    dialogs.fileAnswers = {path("cafe.txt")};
    form.BitBtn3->click();
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo1, {QStringLiteral("Codificación"), QStringLiteral("Volver a abrir como..."),
                     QStringLiteral("Windows-1252")}));
    // Opening from the recent menu in a different area reads the file in the encoding chosen
    // earlier. The tooltip names that encoding and the line break.
    ASSERT_TRUE(testing_support::pickFromContextMenu(
        form.Memo11, {QStringLiteral("Abrir reciente"), QString::fromStdString(path("cafe.txt"))}));
    EXPECT_EQ(areaText(form.Memo11), "caf\xC3\x83\xC2\xA9\n");
    EXPECT_EQ(form.Memo11->toolTip(), QStringLiteral("Windows-1252, LF"));
}

} // namespace
