// The command line against the window: for the same list files, the real
// binary writes the bytes the window saves after the same tool.

#include "app/Unit1.h"
#include "lists/CompareActions.h"
#include "platform/Failure.h"
#include "platform/FileSystem.h"
#include "support/ContextMenu.h"
#include "support/FormControls.h"
#include "support/InitialSession.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/RadioGroup.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using testing_support::TempDir;

namespace {

// Holds what a run of the binary left behind: its exit code, or -1 when it did not exit normally,
// and everything it wrote to standard output and standard error.
struct Process {
    int code = -1;
    std::string out, err;
};

// The real binary with these arguments, stdin given, in directory (else here).
Process tarnel(const std::vector<std::string>& arguments, const std::string& stdinBytes = {},
               const std::string& directory = {}) {
    QProcess process;
    if (!directory.empty())
        process.setWorkingDirectory(QString::fromStdString(directory));
    QStringList list;
    for (const std::string& a : arguments)
        list << QString::fromStdString(a);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display: the command line never needs one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    // TARNEL_BINARY names the built binary. The arguments go to it as given, with no shell in
    // between.
    process.start(QStringLiteral(TARNEL_BINARY), list);
    // Standard input is always written and then closed, even when empty, so a command reading from
    // '-' sees the end of its input instead of waiting.
    process.write(stdinBytes.data(), static_cast<qint64>(stdinBytes.size()));
    process.closeWriteChannel();
    // Waits at most 60000 ms. Both outputs are read only after the wait, all at once.
    process.waitForFinished(60000);
    Process run;
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Each test gets a fresh form over scripted dialogs and a temporary folder for the lists and saved
// results.
class AgainstWindow : public testing::Test {
  protected:
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
    TempDir dir;

    // Sets path as the only file answer of the scripted dialogs before the click, so the file
    // dialog that the button opens gets that path.
    void open(QPushButton* button, const std::string& path) {
        dialogs.fileAnswers = {path};
        button->click();
    }
    std::string save(QPushButton* button) {
        // Every save reuses the name saved.txt, and the bytes are read back right after the click.
        const std::string path = dir.file("saved.txt");
        dialogs.fileAnswers = {path};
        button->click();
        return TempDir::read(path);
    }

    // The window's saved result and the command line's output, from files and
    // with the first list on standard input, for one tool on the lists.
    void expectSame(const std::string& name, const std::vector<std::string>& arguments,
                    size_t firstList, const std::string& firstBytes, const std::string& window) {
        const Process fromFiles = tarnel(arguments);
        EXPECT_EQ(fromFiles.code, 0) << name << ": " << fromFiles.err;
        EXPECT_EQ(fromFiles.out, window) << name;
        // The second run replaces the argument at firstList with '-' and pipes firstBytes in. For
        // {"compare", action, list1, list2} with firstList 2, list1 is the one replaced. Both runs
        // must give the window's bytes.
        std::vector<std::string> piped = arguments;
        piped[firstList] = "-";
        const Process fromStdin = tarnel(piped, firstBytes);
        EXPECT_EQ(fromStdin.code, 0) << name << " (standard input): " << fromStdin.err;
        EXPECT_EQ(fromStdin.out, window) << name << " (standard input)";
    }
};

TEST_F(AgainstWindow, EveryToolWritesWhatTheWindowSaves) {
    struct Row {
        const char* name;
        std::string list1, list2;
    };
    // The rows, by their names, cover line breaks, empty lists, lists with no final break, invalid
    // bytes and mixed encodings. Each row's pair goes into the same two files, which are written
    // over for every row.
    const Row rows[] = {
        {"LF lists", "Casa\nárbol\nperro\nCASA\nÁrbol\n", "casa\nARBOL\nzeta\n"},
        {"CR LF first list", "uno\r\nDos\r\n\r\ntres\r\n", "dos\nTRES\n"},
        {"CR LF second list only", "b\na\nB\n", "A\r\nc\r\n"},
        {"invalid bytes", "\xC3\n\x80z\nA\xFF\n\xC3\xA1\n", "\xC3\nA\xFF\n\xE1\n"},
        {"empty first list", "", "a\nb\n"},
        {"empty second list", "a\r\nb\r\n", ""},
        {"no final break", "b\na", "A"},
        {"one line, no break at all", "Solo", "solo"},
        {"lone CR", "x\ry\rX", "Y\r"},
        {"blank lines and spaces", "\n \n\n a\nA \n", " A\n\n"},
        {"Windows-1252 against UTF-8",
         "\xC1RBOL\r\nca\xF1"
         "a\r\nzapato\r\n",
         "árbol\nCAÑA\n"},
        {"UTF-16 with a mark against Windows-1252",
         std::string("\xFF\xFE"
                     "z\0\r\0\n\0\xC1\0r\0b\0o\0l\0\r\0\n\0",
                     22),
         "\xE1rbol\r\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFuno\nDos\n", "dos\n"},
    };
    for (const Row& row : rows) {
        const std::string list1 = dir.file("lista 1.txt"), list2 = dir.file("lista 2.txt");
        TempDir::write(list1, row.list1);
        TempDir::write(list2, row.list2);

        // The lists are loaded into the window once per row, before any of its tools runs.
        open(form.BitBtn3, list1);
        open(form.BitBtn4, list2);
        // Each action as the window names it: an item of "Accion", then
        // "Extraer", or a button of its own.
        for (const lists::CompareActionRow& action : lists::compareActions) {
            const QString caption = QString::fromUtf8(
                action.caption.data(), static_cast<qsizetype>(action.caption.size()));
            QAbstractButton* control = nullptr;
            // Keeps the last control of TabSheet1 whose text equals the caption.
            for (QAbstractButton* each : form.TabSheet1->findChildren<QAbstractButton*>())
                if (each->text() == caption)
                    control = each;
            ASSERT_NE(control, nullptr) << action.name;
            control->click();
            // A caption found inside RadioGroup1 only picks the action, and BitBtn1 then runs it.
            // Any other control runs its tool when clicked.
            if (control->parent() == form.RadioGroup1)
                form.BitBtn1->click();
            // The window's result is saved before the command line runs. list1 sits at index 2 for
            // the piped run.
            expectSame(std::string(row.name) + ", compare " + std::string(action.name),
                       {"compare", std::string(action.name), list1, list2}, 2, row.list1,
                       save(form.BitBtn5));
        }

        // Sort works on list1, loaded again through BitBtn6. Item 1 of RadioGroup2 goes with
        // --reversed and item 0 with the plain order.
        open(form.BitBtn6, list1);
        for (const int order : {0, 1}) {
            form.RadioGroup2->item(order)->click();
            form.BitBtn2->click();
            std::vector<std::string> arguments{"sort", list1};
            if (order == 1)
                arguments.push_back("--reversed");
            expectSame(std::string(row.name) + ", sort " + std::to_string(order), arguments, 1,
                       row.list1, save(form.BitBtn7));
        }

        open(form.BitBtn10, list1);
        // The prefix and suffix typed here match -p and --suffix below. list1 sits at index 3 of
        // that argument list.
        form.Edit4->setText(QStringLiteral("«"));
        form.Edit5->setText(QStringLiteral(" -"));
        form.BitBtn9->click();
        expectSame(std::string(row.name) + ", affix", {"affix", "-p", "«", list1, "--suffix", " -"},
                   3, row.list1, save(form.BitBtn11));
    }
    // Across all rows and tools, no error dialog may have opened.
    EXPECT_TRUE(dialogs.errors.empty());
}

// The list tools of the context menu and the union against their commands:
// list 1 goes whole into the result (1-not-2 of an empty list 2), the tool
// acts there, and the result is saved.
TEST_F(AgainstWindow, TheListToolsWriteWhatTheWindowSaves) {
    const std::string lists[] = {
        "Casa\r\nárbol\r\n\r\ncasa\r\n  \r\nÁRBOL\r\nimg10\r\nimg2\r\nperro\r\n",
        "\xC1RBOL\nca\xF1"
        "a\nCA\xD1"
        "A\nb\n",
        // Characters of more than one code point: a letter with a combining accent, a flag.
        "cafe\xCC\x81\nabcd\n\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8\nab\nimg10\nimg9\n",
    };
    // Each pair holds a caption of the Herramientas submenu and the arguments of the command that
    // must match it. The list's name is appended after those arguments.
    const std::pair<const char*, std::vector<std::string>> tools[] = {
        {"Quitar duplicados", {"dedupe", "--keep-order"}},
        {"Mantener solo las únicas", {"dedupe", "--keep-order", "--unique"}},
        {"Mantener solo las repetidas", {"dedupe", "--keep-order", "--repeated"}},
        {"Ordenar de forma natural", {"sort", "--natural"}},
        {"Ordenar de forma natural, de mayor a menor", {"sort", "--natural", "--descending"}},
        {"Ordenar de mayor a menor", {"sort", "--descending"}},
        {"Ordenar por longitud", {"sort", "--by-length"}},
        {"Ordenar por longitud, de mayor a menor", {"sort", "--descending", "--by-length"}},
    };
    for (const std::string& bytes : lists) {
        const std::string list1 = dir.file("lista.txt"), empty = dir.file("vacia.txt");
        TempDir::write(list1, bytes);
        TempDir::write(empty, "");
        open(form.BitBtn3, list1);
        open(form.BitBtn4, empty);
        for (const auto& [tool, arguments] : tools) {
            // Running 1-not-2 again before each tool puts list 1 back into the result. Every tool
            // then acts on list 1, not on the previous tool's output.
            form.RadioGroup1->item(0)->click();
            form.BitBtn1->click();
            ASSERT_TRUE(testing_support::pickFromContextMenu(
                form.Memo3, {QStringLiteral("Herramientas"), QString::fromUtf8(tool)}));
            std::vector<std::string> command = arguments;
            command.push_back(list1);
            // The list is the last argument, so its index for the piped run is command.size() - 1.
            expectSame(tool, command, command.size() - 1, bytes, save(form.BitBtn5));
        }
        // The empty file is then filled and loaded again as list 2, so the union has a second list
        // with content.
        TempDir::write(empty, "casa\nnuevo\nNUEVO\n");
        open(form.BitBtn4, empty);
        // The union button is found by its object name, not by a caption.
        window.findChild<QPushButton*>(QStringLiteral("uniteButton"))->click();
        expectSame("union", {"compare", "union", list1, empty}, 2, bytes, save(form.BitBtn5));
    }
    EXPECT_TRUE(dialogs.errors.empty());
}

TEST_F(AgainstWindow, AnOutputFileGetsTheBytesOfStandardOutput) {
    const std::string list = dir.file("lista.txt"), out = dir.file("salida.txt");
    TempDir::write(list, "perro\r\nCasa\r\nárbol\r\n");
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"sort", list},
                                                      {"affix", "--prefix=- ", list},
                                                      {"compare", "only-one", list, list}}) {
        const Process printed = tarnel(arguments);
        std::vector<std::string> toFile = arguments;
        // -o and its value go right after the command name, e.g. {"sort", "-o", out, list}. That
        // run must print nothing and leave the printed bytes in the file.
        toFile.insert(toFile.begin() + 1, {"-o", out});
        const Process written = tarnel(toFile);
        EXPECT_EQ(written.code, 0) << arguments[0] << ": " << written.err;
        EXPECT_EQ(written.out, "") << arguments[0];
        EXPECT_EQ(TempDir::read(out), printed.out) << arguments[0];
    }
    // Written over its own input, as the man page shows.
    const Process inPlace = tarnel({"sort", list, "-o", list});
    EXPECT_EQ(inPlace.code, 0) << inPlace.err;
    // The file now holds its own lines sorted, with their CR LF breaks kept.
    EXPECT_EQ(TempDir::read(list), "árbol\r\nCasa\r\nperro\r\n");
}

// Every directory under root, relative to it; links are not followed.
std::set<std::string> directoriesUnder(const std::string& root) {
    // recursive_directory_iterator does not enter linked directories by default. is_symlink leaves
    // out the links themselves, since is_directory follows them. Paths are made relative to root,
    // so trees in two folders can compare equal.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_directory() && !entry.is_symlink())
            found.insert(entry.path().lexically_relative(root).string());
    return found;
}

// "Crear directorios" in a window started in one folder, with a No to every
// question, and tarnel tree run in another folder holding the same session
// file: the same directories, and the command line names each directory the
// window asked about.
TEST_F(AgainstWindow, TreeMakesTheFoldersTheWindowMakesFromTheSameSessionFile) {
    const std::string separator = "*-*-*-*-*-*-*-*-*-*-*";
    // Writes a little-endian byte-order mark, then each UTF-16 code unit low byte first.
    auto utf16 = [](const std::string& text) {
        const std::u16string wide = QString::fromStdString(text).toStdU16String();
        std::string bytes = "\xff\xfe";
        for (const char16_t c : wide)
            bytes += {static_cast<char>(c & 0xff), static_cast<char>(c >> 8)};
        return bytes;
    };
    const struct {
        const char* name;
        std::string session;
        std::vector<std::string> existing; // folders there before, relative
    } rows[] = {
        {"the initial template", testing_support::initialSessionBytes, {}},
        {"the base exists", testing_support::initialSessionBytes, {"pre1basepost1/pre2item1post2"}},
        {"names twice, blank names and a level-3 name under a missing folder",
         "base\nA \n\nB\n\n\nuno\n  \ndos\nuno\ntres\n" + separator + "\nx\nVentas/2025\nx\ny\n",
         {}},
        {"a level-2 name under a missing folder, in UTF-16",
         utf16("Año\r\n\r\n\r\n\r\n\r\n\r\n\r\nuno\r\nfalta/dos\r\ntres\r\n" + separator +
               "\r\nNiño\r\n"),
         {}},
        {"Windows-1252 names, a level-3 name twice",
         "a\xf1o\r\n\r\n\r\n\xe1\r\n\r\n\r\n\r\nuno\r\ndos\r\n" + separator +
             "\r\nni\xf1o\r\nx\r\nni\xf1o\r\nz\r\n",
         {}},
        {"three lines only", "b\np\ns\n", {}},
    };
    // Each row gets two fresh folders holding the same session file, Tarnelv1.INI, and the same
    // folders made beforehand.
    for (const auto& row : rows) {
        TempDir windowDir, lineDir;
        for (const TempDir* folder : {&windowDir, &lineDir}) {
            TempDir::write(folder->file("Tarnelv1.INI"), row.session);
            for (const std::string& path : row.existing)
                std::filesystem::create_directories(folder->file(path));
        }
        // The current directory is saved before the window starts in windowDir and is put back
        // afterwards. Whatever the start changed then does not carry over to the command-line run.
        const std::string here = platform::currentDirectory();
        testing_support::ScriptedDialogs noToAll;
        {
            // The form lives only in this block, so it is gone before the command line runs.
            TForm1 started(&noToAll, windowDir.path());
            testing_support::FormControls controls(started);
            controls.BitBtn8->click();
        }
        platform::setCurrentDirectory(here);

        // Runs with lineDir as both the root and the working directory, which is where its copy of
        // the session file lies.
        const Process line = tarnel({"tree", lineDir.path()}, {}, lineDir.path());
        EXPECT_EQ(directoriesUnder(lineDir.path()), directoriesUnder(windowDir.path())) << row.name;
        EXPECT_FALSE(directoriesUnder(lineDir.path()).empty()) << row.name;

        // Each directory the window asked about is named as left; one it
        // could not make (not one it asked about) is the command's failure.
        auto inLineDir = [&](const std::string& text, const std::string& start,
                             std::string_view end) {
            // Cuts the text after start up to the first end and places it under lineDir. For
            // example, "El directorio <windowDir>/a ya existe" gives "<lineDir>/a". With no end,
            // the rest of the text is taken.
            return lineDir.path() +
                   text.substr(start.size(), text.find(end, start.size()) - start.size());
        };
        std::string said;
        std::set<std::string> asked;
        for (const std::string& question : noToAll.confirmations) {
            const std::string path =
                inLineDir(question, "El directorio " + windowDir.path(), " ya existe");
            asked.insert(path);
            // Each question, in order, becomes the line the command must write for that directory,
            // saying it was left as it is.
            said += "tarnel: " + platform::quotedPath(path) + " exists; left as it is\n";
        }
        std::string failed;
        const std::string notMade = "No se pudo crear el directorio " + windowDir.path();
        // failed ends up as the directory of the last message that was not among those asked
        // about.
        for (const std::string& message : noToAll.messages)
            // A directory not made is followed by the system's reason.
            if (const std::string path = inLineDir(message, notMade, ": "); !asked.count(path))
                failed = path;
        // The exit code must be 1 only when the window reported such a directory, and 0 otherwise.
        EXPECT_EQ(line.code, failed.empty() ? 0 : 1) << row.name << ": " << line.err;
        EXPECT_TRUE(line.err.starts_with(said)) << row.name << ": " << line.err;
        if (!failed.empty()) {
            // Right after the expected lines, the failure must name that directory.
            EXPECT_TRUE(
                line.err.substr(said.size())
                    .starts_with("tarnel: cannot create " + platform::quotedPath(failed) + ": "))
                << row.name << ": " << line.err;
        }
    }
}

} // namespace
