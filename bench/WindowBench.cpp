#include "WindowBench.h"

#include "BenchSupport.h"
#include "app/Unit1.h"
#include "lists/Compare.h"
#include "lists/ListText.h"
#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"
#include "widgets/ListArea.h"

#include "lists/Affix.h"
#include "lists/Sort.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace bench {
namespace {

// A modal box would stop the run: errors are kept and reported instead.
class BenchDialogs : public platform::Dialogs {
  public:
    std::vector<std::string> errors;
    std::optional<std::string> chooseFile(platform::FileDialogKind, const std::string&) override {
        return std::nullopt;
    }
    bool confirm(const std::string&) override { return false; }
    bool ask(const std::string&) override { return false; }
    void showMessage(const std::string& text) override { errors.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    void openUrl(const std::string&) override {}
};

// Lets the window do what it queued: layout, scroll bars, painting.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The list areas, as the program reads and fills them.
using Area = widgets::ListArea;
std::string areaText(const Area& area) {
    return std::string(area.text());
}
void fillArea(Area& area, std::string_view text) {
    area.setText(text);
}

template <class Widget> Widget& control(QWidget& form, const char* name) {
    auto* w = form.findChild<Widget*>(QString::fromLatin1(name));
    if (!w)
        throw std::runtime_error(std::string("no control ") + name);
    return *w;
}

// One tool as a window command: where its areas are and how its parts run.
struct Command {
    const char* tab;
    std::vector<std::pair<const char*, const List*>> inputs;
    const char* result;
    const char* button;
    std::function<void()> select; // choose the options
    // the logic alone, on the lines of the inputs
    std::function<std::string(const std::vector<lists::SplitText>&)> compute;
};

int runCommand(QWidget& form, BenchDialogs& dialogs, Command& command, Figures figures,
               const std::string& out) {
    Stopwatch watch;
    control<QTabWidget>(form, "PageControl1")
        .setCurrentWidget(&control<QWidget>(form, command.tab));
    settle();
    long long linesIn = 0;
    for (const auto& [name, list] : command.inputs) {
        fillArea(control<Area>(form, name), list->text);
        linesIn += static_cast<long long>(list->lines.size());
    }
    const Lap fillInputs = watch.lap();
    settle();
    const Lap fillInputsEvents = watch.lap();
    command.select();
    Area& result = control<Area>(form, command.result);

    // The command as a user gives it.
    watch.lap();
    control<QPushButton>(form, command.button).click();
    const Lap click = watch.lap();
    settle();
    const Lap clickEvents = watch.lap();
    if (!dialogs.errors.empty()) {
        std::fprintf(stderr, "the command showed: %s\n", dialogs.errors.front().c_str());
        return 1;
    }
    const std::string shown = areaText(result);
    writeResult(out, shown);

    // The same again, part by part, into an emptied result area.
    fillArea(result, "");
    settle();
    watch.lap();
    std::vector<std::string> texts;
    for (const auto& input : command.inputs)
        texts.push_back(areaText(control<Area>(form, input.first)));
    std::vector<lists::SplitText> read;
    for (const auto& text : texts)
        read.push_back(lists::splitLines(text));
    const Lap readWidgets = watch.lap();
    const std::string computed = command.compute(read);
    const Lap compute = watch.lap();
    fillArea(result, computed);
    const Lap fillWidget = watch.lap();
    settle();
    const Lap fillEvents = watch.lap();
    if (computed != shown) {
        std::fprintf(stderr, "the parts gave other lines than the click\n");
        return 1;
    }

    figures.add("lines_in", linesIn)
        .add("lines_out", static_cast<long long>(lists::splitLines(shown).lines.size()))
        .add("fill_inputs", fillInputs)
        .add("fill_inputs_events", fillInputsEvents)
        .add("click", click)
        .add("click_events", clickEvents)
        .add("command", Lap{click.wall + clickEvents.wall, click.cpu + clickEvents.cpu})
        .add("read_widgets", readWidgets)
        .add("compute", compute)
        .add("fill_widget", fillWidget)
        .add("fill_events", fillEvents)
        .print();
    return 0;
}

// Selects item index of the radio group called name.
void selectItem(QWidget& form, const char* name, int index) {
    const auto buttons = control<QWidget>(form, name).findChildren<QRadioButton*>();
    buttons.at(index)->click();
}

} // namespace

int windowBench(const std::vector<std::string>& a) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "tarnel_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnel"));

    Stopwatch watch;
    BenchDialogs dialogs;
    TForm1 form(&dialogs);
    form.show();
    settle();
    const Lap startup = watch.lap();
    const platform::Collator collator(platform::Collator::localeFromEnvironment());
    const size_t n = a.size();

    if (n == 5 && a[0] == "compare") {
        const int action = std::atoi(a[1].c_str());
        constexpr lists::CompareAction actions[] = {
            lists::CompareAction::OnlyInFirst, lists::CompareAction::OnlyInSecond,
            lists::CompareAction::InBoth, lists::CompareAction::InOnlyOne};
        const List list1(a[2]), list2(a[3]);
        Command command{"TabSheet1",
                        {{"Memo1", &list1}, {"Memo2", &list2}},
                        "Memo3",
                        "BitBtn1",
                        [&] { selectItem(form, "RadioGroup1", action); },
                        [&](const std::vector<lists::SplitText>& in) {
                            return lists::joinLines(lists::compareLists(
                                actions[action], in[0].lines, in[1].lines, collator));
                        }};
        return runCommand(form, dialogs, command,
                          Figures("window-compare")
                              .add("action", static_cast<long long>(action))
                              .add("startup", startup),
                          a[4]);
    }
    if (n == 4 && a[0] == "sort") {
        const int mode = std::atoi(a[1].c_str());
        const List list(a[2]);
        Command command{"TabSheet2",
                        {{"Memo6", &list}},
                        "Memo7",
                        "BitBtn2",
                        [&] { selectItem(form, "RadioGroup2", mode); },
                        [&](const std::vector<lists::SplitText>& in) {
                            return lists::joinLines(lists::sortLines(
                                mode == 0 ? lists::SortOrder::Text : lists::SortOrder::ReversedText,
                                in[0].lines, collator));
                        }};
        return runCommand(form, dialogs, command,
                          Figures("window-sort")
                              .add("mode", static_cast<long long>(mode))
                              .add("startup", startup),
                          a[3]);
    }
    if (n == 5 && a[0] == "affix") {
        const std::string prefix = a[1];
        const std::string suffix = a[2];
        const List list(a[3]);
        Command command{
            "TabSheet4",
            {{"Memo11", &list}},
            "Memo12",
            "BitBtn9",
            [&] {
                control<QLineEdit>(form, "Edit4").setText(QString::fromStdString(prefix));
                control<QLineEdit>(form, "Edit5").setText(QString::fromStdString(suffix));
            },
            [&](const std::vector<lists::SplitText>& in) {
                return lists::addAffixes(prefix, suffix, in[0].lines);
            }};
        return runCommand(form, dialogs, command, Figures("window-affix").add("startup", startup),
                          a[4]);
    }
    std::fprintf(stderr, "usage: tarnel_bench window compare|sort|affix ...\n");
    return 2;
}

} // namespace bench
