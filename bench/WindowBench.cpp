#include "WindowBench.h"

#include "BenchSupport.h"
#include "app/Unit1.h"
#include "lists/Compare.h"
#include "platform/Collator.h"
#include "platform/Dialogs.h"
#include "platform/RadioGroup.h"
#include "platform/TextArea.h"
#include "platform/TextCodec.h"

#include "lists/Affix.h"
#include "lists/Sort.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <functional>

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

// One tool as a window command: where its areas are and how its parts run.
struct Command {
    QWidget* tab;
    std::vector<std::pair<QPlainTextEdit*, lists::LineList>> inputs;
    QPlainTextEdit* result;
    QPushButton* button;
    std::function<void()> select; // choose the options
    std::function<lists::LineList(const std::vector<lists::LineList>&)> compute; // the logic alone
};

int runCommand(TForm1& form, BenchDialogs& dialogs, Command& command, Figures figures,
               const std::string& out) {
    Stopwatch watch;
    form.PageControl1->setCurrentWidget(command.tab);
    settle();
    long long linesIn = 0;
    for (auto& [memo, list] : command.inputs) {
        platform::writeLines(*memo, list);
        linesIn += list.Count();
    }
    const Lap fillInputs = watch.lap();
    settle();
    const Lap fillInputsEvents = watch.lap();
    command.select();

    // The command as a user gives it.
    watch.lap();
    command.button->click();
    const Lap click = watch.lap();
    settle();
    const Lap clickEvents = watch.lap();
    if (!dialogs.errors.empty()) {
        std::fprintf(stderr, "the command showed: %s\n", dialogs.errors.front().c_str());
        return 1;
    }
    const lists::LineList shown = platform::readLines(*command.result);
    writeResult(out, shown);

    // The same again, part by part, into an emptied result area.
    command.result->clear();
    settle();
    watch.lap();
    std::vector<lists::LineList> read;
    for (auto& input : command.inputs)
        read.push_back(platform::readLines(*input.first));
    const Lap readWidgets = watch.lap();
    const lists::LineList result = command.compute(read);
    const Lap compute = watch.lap();
    platform::writeLines(*command.result, result);
    const Lap fillWidget = watch.lap();
    settle();
    const Lap fillEvents = watch.lap();
    // How much of the fill is our text conversion rather than the widget's
    // document: the UTF-16 text that writeLines hands to setPlainText.
    watch.lap();
    std::u16string text;
    for (const auto& line : result.lines()) {
        platform::decodeBytes(line, text);
        text.push_back(u'\n');
    }
    const Lap buildText = watch.lap();
    if (result.lines() != shown.lines()) {
        std::fprintf(stderr, "the parts gave other lines than the click\n");
        return 1;
    }

    figures.add("lines_in", linesIn)
        .add("lines_out", static_cast<long long>(shown.Count()))
        .add("fill_inputs", fillInputs)
        .add("fill_inputs_events", fillInputsEvents)
        .add("click", click)
        .add("click_events", clickEvents)
        .add("command", Lap{click.wall + clickEvents.wall, click.cpu + clickEvents.cpu})
        .add("read_widgets", readWidgets)
        .add("compute", compute)
        .add("fill_widget", fillWidget)
        .add("fill_widget_text", buildText)
        .add("fill_events", fillEvents)
        .print();
    return 0;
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
        Command command{form.TabSheet1,
                        {{form.Memo1, readList(a[2])}, {form.Memo2, readList(a[3])}},
                        form.Memo3,
                        form.BitBtn1,
                        [&] { form.RadioGroup1->setItemIndex(action); },
                        [&](const std::vector<lists::LineList>& in) {
                            return *lists::compareLists(action, in[0], in[1], collator);
                        }};
        return runCommand(form, dialogs, command,
                          Figures("window-compare")
                              .add("action", static_cast<long long>(action))
                              .add("startup", startup),
                          a[4]);
    }
    if (n == 4 && a[0] == "sort") {
        const int mode = std::atoi(a[1].c_str());
        Command command{form.TabSheet2,
                        {{form.Memo6, readList(a[2])}},
                        form.Memo7,
                        form.BitBtn2,
                        [&] { form.RadioGroup2->setItemIndex(mode); },
                        [&](const std::vector<lists::LineList>& in) {
                            return lists::sortLines(mode, in[0], collator);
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
        Command command{form.TabSheet4,
                        {{form.Memo11, readList(a[3])}},
                        form.Memo12,
                        form.BitBtn9,
                        [&] {
                            form.Edit4->setText(QString::fromStdString(prefix));
                            form.Edit5->setText(QString::fromStdString(suffix));
                        },
                        [&](const std::vector<lists::LineList>& in) {
                            return lists::addAffixes(prefix, suffix, in[0]);
                        }};
        return runCommand(form, dialogs, command, Figures("window-affix").add("startup", startup),
                          a[4]);
    }
    std::fprintf(stderr, "usage: tarnel_bench window compare|sort|affix ...\n");
    return 2;
}

} // namespace bench
