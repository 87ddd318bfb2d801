/*
 * Drives the main window through one scenario chosen by the arguments and prints that scenario's
 * figures. windowBench starts a QApplication, times the window's creation and first show, then
 * picks the scenario from the argument list. The compare, sort and affix scenarios each build a
 * Command and hand it to runCommand. runCommand opens every input through its button and clicks
 * the command twice. It then does the same work part by part (reading the areas, computing,
 * filling) and checks that the parts give the same text as the click. Session, open-large and open
 * are timed here; tools, typing and long are passed on.
 */
#include "WindowBench.h"

#include "BenchSupport.h"
#include "WindowCases.h"
#include "WindowSupport.h"
#include "app/Unit1.h"
#include "lists/Affix.h"
#include "lists/Compare.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "platform/LocaleName.h"
#include "tree/SessionFile.h"
#include "widgets/ListArea.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {

using Area = widgets::ListArea;

// One tool as a window command: where its areas are and how its parts run.
struct Command {
    const char* tab;
    // Each Input is built as {area, open button, file path}, the same order the brace lists in
    // windowBench use.
    std::vector<Input> inputs;
    // Object name of the area the command writes into; the parts are checked against its text.
    const char* result;
    const char* button;
    std::function<void()> select; // choose the options
    // the logic alone, on the lines of the inputs
    std::function<std::string(const std::vector<lists::SplitText>&)> compute;
};

// Figures comes by value so the caller's chained adds (action, startup) are printed with these in
// one line at the end. It returns 1 as soon as a box shows or a check fails, and 0 otherwise; out
// is the file the click's result is written to.
int runCommand(QWidget& form, BenchDialogs& dialogs, Command& command, Figures figures,
               const std::string& out) {
    Stopwatch watch;
    showTab(form, command.tab);
    // Resident size once the tab is shown, before any list is opened.
    figures.add("startup_kb", residentKb());

    // The lists as a user opens them, each with its paint.
    for (size_t i = 0; i < command.inputs.size(); ++i) {
        const Input& input = command.inputs[i];
        PaintWatch paints;
        paints.watchName(QString::fromLatin1(input.area));
        const Lap open = openThroughButton(form, dialogs, input, watch);
        // A true from reportBoxes ends the run with 1, so no figures are printed after a box
        // showed.
        if (reportBoxes(dialogs, "opening a list"))
            return 1;
        // Inputs are numbered from one in their order: open1, open2, and so on.
        const std::string name = "open" + std::to_string(i + 1);
        figures.add(name, open)
            .add(name + "_paints", paints.paintsIn(QString::fromLatin1(input.area)));
    }
    command.select();
    settle();
    Area& result = control<Area>(form, command.result);

    // The command as a user gives it, with the paint it queued.
    PaintWatch paints;
    paints.watchName(QString::fromLatin1(command.result));
    watch.lap();
    control<QPushButton>(form, command.button).click();
    // click times only the click() call; clickEvents is what settle then runs (queued events and
    // paints); the command figure below adds the two.
    const Lap click = watch.lap();
    settle();
    const Lap clickEvents = watch.lap();
    if (reportBoxes(dialogs, "the command"))
        return 1;
    // What the window holds now: the lists and the result.
    long long bytesOpen = static_cast<long long>(result.text().size());
    long long linesIn = 0;
    for (const Input& input : command.inputs) {
        const std::string_view text = control<Area>(form, input.area).text();
        bytesOpen += static_cast<long long>(text.size());
        // Lines are counted by their '\n', so a last line without one is not counted.
        linesIn += static_cast<long long>(std::count(text.begin(), text.end(), '\n'));
    }
    // Taken before the second click and the parts run, so it is the peak up to the first command.
    const long long commandPeakKb = peakKb();
    // shown is its own string, so it outlives clearText below and can be compared with computed.
    const std::string shown(result.text());
    writeResult(out, shown);

    // The same click again: the first after an open must cost no more.
    watch.lap();
    control<QPushButton>(form, command.button).click();
    settle();
    const Lap again = watch.lap();

    // The same again, part by part, into an emptied result area.
    result.clearText();
    settle();
    watch.lap();
    std::vector<lists::SplitText> read;
    for (const Input& input : command.inputs)
        read.push_back(lists::splitLines(control<Area>(form, input.area).text()));
    const Lap readWidgets = watch.lap();
    const std::string computed = command.compute(read);
    const Lap compute = watch.lap();
    read.clear(); // views into the areas
    result.setText(computed);
    const Lap fillWidget = watch.lap();
    settle();
    const Lap fillEvents = watch.lap();
    // Any byte of difference between the part-by-part result and the click's result fails the run.
    if (computed != shown) {
        std::fprintf(stderr, "the parts gave other lines than the click\n");
        return 1;
    }

    // The first open again, part by part, as the button does it; every input
    // must hold its file's text.
    Lap readFile, openFill, openEvents;
    // Every input's file is read again and checked, but only the first is refilled, and only its
    // times are kept.
    for (size_t i = 0; i < command.inputs.size(); ++i) {
        Area& area = control<Area>(form, command.inputs[i].area);
        watch.lap();
        const lists::ListDocument file = lists::readListFile(command.inputs[i].path);
        const Lap read = watch.lap();
        // The area must hold exactly what readListFile gives, so any change in how a file is
        // decoded on open shows here.
        if (file.text != area.text()) {
            std::fprintf(stderr, "%s holds other bytes than %s\n", command.inputs[i].area,
                         command.inputs[i].path.c_str());
            return 1;
        }
        if (i == 0) {
            readFile = read;
            watch.lap();
            area.setTextWithProgress(file.text, area.window());
            openFill = watch.lap();
            settle();
            openEvents = watch.lap();
        }
    }

    // memory_ratio is the peak in bytes per byte held, e.g. a 40000 KB peak over 10 MiB open gives
    // about 3.9; max with 1 keeps an empty window from dividing by zero.
    figures.add("lines_in", linesIn)
        .add("lines_out", static_cast<long long>(std::count(shown.begin(), shown.end(), '\n')))
        .add("click", click)
        .add("click_events", clickEvents)
        .add("command", Lap{click.wall + clickEvents.wall, click.cpu + clickEvents.cpu})
        .add("command_paints", paints.paintsIn(QString::fromLatin1(command.result)))
        .add("command_again", again)
        .add("bytes_open", bytesOpen)
        .add("command_peak_kb", commandPeakKb)
        .add("memory_ratio", static_cast<double>(commandPeakKb) * 1024 /
                                 static_cast<double>(std::max(bytesOpen, 1LL)))
        .add("read_widgets", readWidgets)
        .add("compute", compute)
        .add("fill_widget", fillWidget)
        .add("fill_events", fillEvents)
        .add("open_read_file", readFile)
        .add("open_fill", openFill)
        .add("open_events", openEvents)
        .print();
    return 0;
}

// Selects item index of the radio group called name.
void selectItem(QWidget& form, const char* name, int index) {
    // index counts the group's radio buttons in the order findChildren returns them; an index past
    // the last makes at() throw std::out_of_range.
    const auto buttons = control<QWidget>(form, name).findChildren<QRadioButton*>();
    buttons.at(index)->click();
}

// A large file opened into the first list: how long, and the longest time the
// window went without a repaint from the click until the text shows.
int openLarge(QWidget& form, BenchDialogs& dialogs, const std::string& path,
              const std::string& name) {
    // TabSheet1 holds Memo1 and its open button BitBtn3, the same pair the compare scenario uses.
    showTab(form, "TabSheet1");
    Figures figures(name.c_str());
    const long long startKb = residentKb();
    Stopwatch watch;
    PaintWatch paints;
    paints.watchName(QStringLiteral("listAreaProgress"));
    paints.watchName(QStringLiteral("Memo1"));
    const Lap open = openThroughButton(form, dialogs, {"Memo1", "BitBtn3", path}, watch);
    // The gaps are read straight after the open, so the clearing and the timed read below are not
    // in them.
    const double lastGap = paints.sinceLastPaintSeconds();
    const double longestGap = paints.longestGapSeconds();
    // refused is 1 when any error box showed; then the size check below is skipped.
    const long long refused = static_cast<long long>(!dialogs.errors.empty());
    if (refused)
        std::fprintf(stderr, "the open showed: %s\n", dialogs.errors.front().c_str());
    const auto held = static_cast<long long>(control<Area>(form, "Memo1").text().size());
    const long long areaKb = residentKb() - startKb;
    // bytes is the file's size on disk, while held is the size of the text after decoding.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto bytes = static_cast<long long>(file.tellg());
    // What comes before the progress dialog can show: the file read whole.
    control<Area>(form, "Memo1").clearText();
    settle();
    watch.lap();
    const auto readBytes = static_cast<long long>(lists::readListFile(path).text.size());
    const Lap readFile = watch.lap();
    // The text of a file in another encoding than UTF-8 has another size.
    if (!refused && held != readBytes) {
        std::fprintf(stderr, "Memo1 holds %lld bytes of the file's %lld\n", held, readBytes);
        return 1;
    }
    figures.add("bytes", bytes)
        .add("refused", refused)
        .add("open", open)
        .add("paints", paints.paints())
        .add("progress_paints", paints.paintsIn(QStringLiteral("listAreaProgress")))
        .add("area_paints", paints.paintsIn(QStringLiteral("Memo1")))
        .add("longest_without_paint_s", longestGap)
        .add("before_first_paint_s", paints.firstPaintSeconds())
        .add("after_last_paint_s", lastGap)
        .add("area_mb", static_cast<double>(areaKb) / 1024)
        .add("read_file", readFile)
        .print();
    return 0;
}

} // namespace

int windowBench(const std::vector<std::string>& a) {
    // Offscreen is set only when the variable is unset or empty, so a platform given from outside
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so both are locals that live as long as
    // application does.
    int argc = 1;
    char name[] = "tarnel_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnel"));

    Stopwatch watch;
    BenchDialogs dialogs;
    // Session mode builds its own window with the folder, so it does not create the plain form
    // below.
    if (a.size() == 2 && a[0] == "session") {
        // The start-up with the session file of folder a[1]: read and shown;
        // then the file read alone, for the part that is not the window's.
        TForm1 started(&dialogs, a[1]);
        const Lap create = watch.lap();
        started.show();
        settle();
        const Lap show = watch.lap();
        const auto text = tree::readSessionText(a[1]);
        const Lap read = watch.lap();
        Figures("window-session")
            .add("create", create)
            .add("show", show)
            .add("read_file", read)
            .add("bytes", static_cast<long long>(text ? text->text.size() : 0))
            .print();
        // Any error box during start-up makes the exit code 1 even though the figures were
        // printed.
        return dialogs.errors.empty() ? 0 : 1;
    }
    TForm1 form(&dialogs);
    form.show();
    settle();
    // startup covers the form's construction, its show and the events settle runs.
    const Lap startup = watch.lap();
    // The compute lambdas sort and compare with this collator, built from the environment's
    // locale.
    const platform::Collator collator(platform::localeFromEnvironment());
    const size_t n = a.size();

    if (n == 5 && a[0] == "compare") {
        // atoi gives 0 for text that is not a number, so such an action runs as OnlyInFirst; "2"
        // picks InBoth and clicks the third radio button.
        const int action = std::atoi(a[1].c_str());
        constexpr lists::CompareAction actions[] = {
            lists::CompareAction::OnlyInFirst, lists::CompareAction::OnlyInSecond,
            lists::CompareAction::InBoth, lists::CompareAction::InOnlyOne};
        if (action < 0 || action > 3)
            throw std::runtime_error("no such action: " + a[1]);
        // The lambdas capture form, action and collator by reference; all of them live until
        // runCommand returns below.
        Command command{"TabSheet1",
                        {{"Memo1", "BitBtn3", a[2]}, {"Memo2", "BitBtn4", a[3]}},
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
        // mode is not range checked: compute reads 0 as Text and any other value as ReversedText,
        // while selectItem clicks button number mode.
        const int mode = std::atoi(a[1].c_str());
        Command command{"TabSheet2",
                        {{"Memo6", "BitBtn6", a[2]}},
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
        // Copies that the lambdas capture by reference for as long as runCommand runs.
        const std::string prefix = a[1];
        const std::string suffix = a[2];
        Command command{
            "TabSheet4",
            {{"Memo11", "BitBtn10", a[3]}},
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
    if (n == 2 && a[0] == "tools")
        return toolsBench(form, dialogs, a[1]);
    if (n == 3 && a[0] == "typing")
        return typingBench(form, dialogs, a[1], a[2]);
    // Without a fourth argument the long scenario gets 1.5.
    if ((n == 3 || n == 4) && a[0] == "long")
        return longBench(form, dialogs, a[1], a[2], n == 4 ? std::atof(a[3].c_str()) : 1.5);
    if (n == 2 && a[0] == "open-large")
        return openLarge(form, dialogs, a[1], "window-open-large");
    // A list file in another encoding: its figures under their own name.
    if (n == 3 && a[0] == "open")
        return openLarge(form, dialogs, a[1], "window-open-" + a[2]);
    // Any other argument list prints the usage and exits with 2.
    std::fprintf(stderr, "usage: tarnel_bench window "
                         "compare|sort|affix|tools|typing|long|open-large|open|session ...\n");
    return 2;
}

} // namespace bench
