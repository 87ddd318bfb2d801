// Long commands run off the event loop: their progress box, their cancel, and
// the window's input held while they read the areas. A pace slows the work
// down, so that a small list takes as long as a large one.
#include "app/Unit1.h"
#include "support/AreaText.h"
#include "support/ContextMenu.h"
#include "support/FormControls.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "widgets/ListArea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <new>
#include <string>
#include <thread>

using testing_support::areaText;
using testing_support::setAreaText;

namespace {

using Form = testing_support::FormControls;

// A list tool of the area's context menu, as a user picks it.
std::function<void(Form&)> tool(widgets::ListArea* Form::*area, const char* caption) {
    return [area, caption](Form& f) {
        EXPECT_TRUE(testing_support::pickFromContextMenu(
            f.*area, {QStringLiteral("Herramientas"), QString::fromUtf8(caption)}));
    };
}

std::function<void(Form&)> click(QPushButton* Form::*button) {
    return [button](Form& f) { (f.*button)->click(); };
}

struct CommandRow {
    const char* name;
    // The areas the command reads and the one it writes (one of them for a
    // tool, which changes its list in place), and how a user starts it.
    std::function<std::vector<widgets::ListArea*>(Form&)> inputs;
    std::function<widgets::ListArea*(Form&)> result;
    std::function<void(Form&)> start;
    const char* label;
    size_t resultLines; // on the two lists of the same lines, the default action
    friend void PrintTo(const CommandRow& row, std::ostream* os) { *os << row.name; }
};

const CommandRow commands[] = {
    {"compare",
     [](auto& f) {
         return std::vector<widgets::ListArea*>{f.Memo1, f.Memo2};
     },
     [](auto& f) { return f.Memo3; }, click(&Form::BitBtn1), "Comparando las listas...", 0},
    {"sort", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo6}; },
     [](auto& f) { return f.Memo7; }, click(&Form::BitBtn2), "Ordenando la lista...", 100000},
    {"affix", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo11}; },
     [](auto& f) { return f.Memo12; }, click(&Form::BitBtn9), "Agregando el texto...", 100000},
    {"dedupe", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo2}; },
     [](auto& f) { return f.Memo2; }, tool(&Form::Memo2, "Quitar duplicados"),
     "Aplicando la herramienta...", 75000},
    {"descending", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo6}; },
     [](auto& f) { return f.Memo6; }, tool(&Form::Memo6, "Ordenar de mayor a menor"),
     "Aplicando la herramienta...", 100000},
    {"byLength", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo11}; },
     [](auto& f) { return f.Memo11; }, tool(&Form::Memo11, "Ordenar por longitud"),
     "Aplicando la herramienta...", 100000},
};

// The last quarter repeats lines of the first three.
std::string manyLines(int count) {
    std::string text;
    for (int i = count; i > 0; --i)
        text += "l\xC3\xADnea " + std::to_string(i % (count / 4 * 3)) + "\n";
    return text;
}

QProgressDialog* progressBox(QWidget& window) {
    auto* box = window.findChild<QProgressDialog*>(QStringLiteral("commandProgress"));
    return box && box->isVisible() ? box : nullptr;
}

class CommandProgress : public testing::TestWithParam<CommandRow> {
  protected:
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    testing_support::FormControls form{window};
    const std::string input = manyLines(100000);

    // What the result area holds before the command: a tool's is its input.
    std::string before;

    void SetUp() override {
        window.show();
        widgets::ListArea* result = GetParam().result(form);
        const std::vector<widgets::ListArea*> inputs = GetParam().inputs(form);
        before =
            std::find(inputs.begin(), inputs.end(), result) == inputs.end() ? "antes\n" : input;
        setAreaText(result, before);
        for (widgets::ListArea* area : inputs)
            setAreaText(area, input);
    }
    void slowDown() {
        window.setCommandPace([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    }
};

// What the window showed while the command ran, seen from the event loop.
struct Seen {
    bool box = false;
    QString label;
    QString cancelCaption;
    bool cursorBusy = false;
    bool keyChangedArea = false;
};

// Watches the running command from a timer; once the progress box is up, types
// into an input area and then ends the command with stop.
void watchAndStop(QWidget& window, widgets::ListArea* input, Seen& seen,
                  const std::function<void(QProgressDialog*)>& stop) {
    auto* timer = new QTimer(&window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [&window, input, &seen, stop, timer] {
        seen.cursorBusy =
            seen.cursorBusy || (QApplication::overrideCursor() &&
                                QApplication::overrideCursor()->shape() == Qt::WaitCursor);
        QProgressDialog* box = progressBox(window);
        if (!box)
            return;
        timer->stop();
        seen.box = true;
        seen.label = box->labelText();
        if (auto* cancel = box->findChild<QPushButton*>())
            seen.cancelCaption = cancel->text();
        const std::string before = areaText(input);
        QTest::keyClick(input, Qt::Key_X);
        seen.keyChangedArea = areaText(input) != before;
        stop(box);
    });
    timer->start();
}

TEST_P(CommandProgress, ACancelLeavesEveryAreaAsItWas) {
    slowDown();
    widgets::ListArea* first = GetParam().inputs(form).front();
    Seen seen;
    watchAndStop(window, first, seen, [](QProgressDialog* box) {
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    GetParam().start(form);

    EXPECT_TRUE(seen.box) << "a slow command shows its progress";
    EXPECT_EQ(seen.label.toStdString(), GetParam().label);
    EXPECT_EQ(seen.cancelCaption.toStdString(), "Cancelar");
    EXPECT_TRUE(seen.cursorBusy);
    EXPECT_FALSE(seen.keyChangedArea) << "typing waits while the command reads the areas";
    // Compared whole: a diff of 100,000 lines would take more memory than the test.
    EXPECT_TRUE(areaText(GetParam().result(form)) == before) << "the result changed";
    for (widgets::ListArea* area : GetParam().inputs(form))
        EXPECT_TRUE(areaText(area) == input) << "an input changed";
    EXPECT_EQ(progressBox(window), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.errors.empty()) << "a cancel is no failure";

    // The window works as before: the same command, at full speed, runs through.
    window.setCommandPace({});
    GetParam().start(form);
    EXPECT_NE(areaText(GetParam().result(form)), before);
    EXPECT_EQ(testing_support::areaLines(GetParam().result(form)).size(), GetParam().resultLines);
}

TEST_P(CommandProgress, ClosingTheWindowCancelsTheCommandAndKeepsTheWindow) {
    slowDown();
    Seen seen;
    watchAndStop(window, GetParam().inputs(form).front(), seen,
                 [this](QProgressDialog*) { window.close(); });
    GetParam().start(form);
    EXPECT_TRUE(seen.box);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(areaText(GetParam().result(form)) == before) << "the result changed";
}

// One rule on every page: a failed command says what it could not do and
// leaves no stale result. A result area of its own is emptied; a tool's list,
// its input too, stays as it was.
TEST_P(CommandProgress, AFailedCommandIsShownAndLeavesNoStaleResult) {
    window.setCommandPace([] { throw std::bad_alloc(); });
    GetParam().start(form);

    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].starts_with("Not enough memory to ")) << dialogs.errors[0];
    const bool tool = before == input;
    EXPECT_TRUE(areaText(GetParam().result(form)) == (tool ? input : std::string()))
        << "the result area holds " << areaText(GetParam().result(form)).size() << " bytes";
    for (widgets::ListArea* area : GetParam().inputs(form))
        EXPECT_TRUE(areaText(area) == input) << "an input changed";
    EXPECT_EQ(progressBox(window), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandProgress, testing::ValuesIn(commands),
                         [](const auto& info) { return std::string(info.param.name); });

// Commands whose every phase looks at the progress: splitting the lists, the
// passes of the tool, building and joining the result, writing a file. (Their
// result's size is not looked at here.)
const CommandRow phased[] = {
    commands[0],
    {"unite",
     [](auto& f) {
         return std::vector<widgets::ListArea*>{f.Memo1, f.Memo2};
     },
     [](auto& f) { return f.Memo3; },
     [](Form& f) {
         testing_support::control<QPushButton>(*f.Memo1->window(), "uniteButton")->click();
     },
     "Comparando las listas...", 0},
    {"removeBlankLines", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo1}; },
     [](auto& f) { return f.Memo1; }, tool(&Form::Memo1, "Quitar líneas vacías"),
     "Aplicando la herramienta...", 0},
    {"trimSpaces", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo1}; },
     [](auto& f) { return f.Memo1; }, tool(&Form::Memo1, "Quitar espacios al principio y al final"),
     "Aplicando la herramienta...", 0},
    {"reverse", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo1}; },
     [](auto& f) { return f.Memo1; }, tool(&Form::Memo1, "Invertir el orden"),
     "Aplicando la herramienta...", 0},
    commands[3],
    {"keepRepeated", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo2}; },
     [](auto& f) { return f.Memo2; }, tool(&Form::Memo2, "Mantener solo las repetidas"),
     "Aplicando la herramienta...", 0},
    commands[1],
    // "Guardar" reads the result area and writes a file, which stays as it was.
    {"save", [](auto& f) { return std::vector<widgets::ListArea*>{f.Memo3}; },
     [](auto& f) { return f.Memo3; }, click(&Form::BitBtn5), "Guardando la lista...", 0},
};

// Lines with blanks among them and spaces at their ends, for the tools that
// remove those.
std::string spacedLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text +=
            i % 10 == 0 ? std::string("\t\n") : " l\xC3\xADnea " + std::to_string(i % 5000) + " \n";
    return text;
}

class CancelInEveryPhase : public CommandProgress {
  protected:
    testing_support::TempDir dir;
    const std::string saved = dir.file("saved.txt");
    const std::string text = spacedLines(100000);
    std::string resultBefore;

    void SetUp() override { window.show(); }
    // The areas and the saved file as they were before the command.
    void reset() {
        widgets::ListArea* result = GetParam().result(form);
        const std::vector<widgets::ListArea*> inputs = GetParam().inputs(form);
        resultBefore =
            std::find(inputs.begin(), inputs.end(), result) == inputs.end() ? "antes\n" : text;
        setAreaText(result, resultBefore);
        for (widgets::ListArea* area : inputs)
            setAreaText(area, text);
        testing_support::TempDir::write(saved, "old\n");
        dialogs.fileAnswers = {saved};
    }
    bool unchanged() {
        bool same = areaText(GetParam().result(form)) == resultBefore;
        for (widgets::ListArea* area : GetParam().inputs(form))
            same = same && areaText(area) == text;
        return same && testing_support::TempDir::read(saved) == "old\n" &&
               std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator()) == 1;
    }
};

// The command's looks at its progress are counted in a run to its end; then it
// is held at its first look (splitting the list), a middle one and its last
// (joining the result, or just before the file is put in place) until
// "Cancelar" is clicked there.
TEST_P(CancelInEveryPhase, ACancelAtTheFirstAMiddleOrTheLastLookChangesNothing) {
    std::atomic<size_t> looks{0};
    reset();
    window.setCommandPace([&looks] { ++looks; });
    GetParam().start(form);
    ASSERT_FALSE(unchanged()) << "the command ran to its end";
    const size_t total = looks;
    ASSERT_GE(total, 2u);

    for (const size_t at : {size_t{1}, total / 2, total}) {
        reset();
        std::atomic<size_t> seen{0};
        std::atomic<bool> clicked{false};
        window.setCommandPace([&] {
            if (++seen != at)
                return;
            for (int waited = 0; !clicked && waited < 2000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        Seen shown;
        watchAndStop(window, GetParam().inputs(form).front(), shown, [&](QProgressDialog* box) {
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
            clicked = true;
        });
        GetParam().start(form);
        EXPECT_TRUE(clicked) << "look " << at << " of " << total;
        EXPECT_TRUE(unchanged()) << "cancelled at look " << at << " of " << total;
        EXPECT_EQ(progressBox(window), nullptr);
        EXPECT_TRUE(dialogs.errors.empty()) << "a cancel is no failure";
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CancelInEveryPhase, testing::ValuesIn(phased),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenProgress, ALargeListIsLookedAtAsACommandAndACancelKeepsTheArea) {
    // The pass that finds a large file's encoding runs as a long command does.
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    Form form{window};
    window.show();
    testing_support::TempDir dir;
    const std::string path = dir.file("grande.txt");
    std::string text; // just over the size a list area fills behind progress
    for (int i = 0; text.size() <= widgets::ListArea::largeText; ++i)
        text += "l\xC3\xADnea " + std::to_string(i) + "\n";
    testing_support::TempDir::write(path, text);
    setAreaText(form.Memo1, "antes\n");

    window.setCommandPace([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); });
    Seen seen;
    watchAndStop(window, form.Memo1, seen, [](QProgressDialog* box) {
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    dialogs.fileAnswers = {path};
    form.BitBtn3->click();
    EXPECT_TRUE(seen.box);
    EXPECT_EQ(seen.label.toStdString(), "Leyendo la lista...");
    EXPECT_TRUE(seen.cursorBusy);
    EXPECT_FALSE(seen.keyChangedArea) << "typing waits while the file is looked at";
    EXPECT_EQ(areaText(form.Memo1), "antes\n");
    EXPECT_TRUE(dialogs.errors.empty()) << "a cancel is no failure";

    window.setCommandPace({});
    dialogs.fileAnswers = {path};
    form.BitBtn3->click();
    EXPECT_TRUE(areaText(form.Memo1) == text) << "the open at full speed gives every byte";
    EXPECT_TRUE(dialogs.errors.empty());
}

// Every progress box seen while a command runs, from a timer on the event loop.
class BoxWatch {
  public:
    explicit BoxWatch(QWidget& window) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this, &window] {
            for (QProgressDialog* box : window.findChildren<QProgressDialog*>()) {
                if (!box->isVisible())
                    continue;
                if (!boxes.contains(box))
                    firstLabels.push_back(box->labelText());
                boxes.insert(box);
                values.push_back(box->value());
            }
        });
        timer_.start();
    }
    QSet<QProgressDialog*> boxes;
    QStringList firstLabels;
    std::vector<int> values;

  private:
    QTimer timer_;
};

// A large list is looked at, then filled; a tool on it works, then fills its
// result: each command shows one box, with its text from the first look, and
// its bar never goes back.
TEST(OpenProgress, ALargeOpenOrToolShowsOneBoxWithItsTextAndABarThatNeverGoesBack) {
    testing_support::ScriptedDialogs dialogs;
    TForm1 window{&dialogs};
    Form form{window};
    window.show();
    testing_support::TempDir dir;
    const std::string path = dir.file("grande.txt");
    std::string text; // every line once, so that the tool's result is as large
    for (int i = 0; text.size() <= widgets::ListArea::largeText; ++i)
        text += "l\xC3\xADnea " + std::to_string(i) + "\n";
    testing_support::TempDir::write(path, text);

    const std::function<void()> commands[] = {
        [&] {
            dialogs.fileAnswers = {path};
            form.BitBtn3->click();
        },
        [&] { tool(&Form::Memo1, "Quitar duplicados")(form); },
    };
    const char* const labels[] = {"Leyendo la lista...", "Aplicando la herramienta..."};
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(labels[c]);
        BoxWatch watch(window);
        commands[c]();
        EXPECT_EQ(watch.boxes.size(), 1);
        EXPECT_EQ(watch.firstLabels, QStringList{QString::fromUtf8(labels[c])});
        EXPECT_TRUE(std::is_sorted(watch.values.begin(), watch.values.end()))
            << "the bar never goes back";
        EXPECT_TRUE(areaText(form.Memo1) == text);
        EXPECT_TRUE(dialogs.errors.empty());
    }
}

} // namespace
