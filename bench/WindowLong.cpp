#include "WindowCases.h"

#include "widgets/ListArea.h"

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace bench {
namespace {

using Area = widgets::ListArea;

// While a command runs: asks every shown widget of the window for a repaint
// every 20 ms, as a desktop's expose of the window does, notes the longest time between two paints
// of the window's widgets, when a progress box first showed (the command's, or the box of the fill
// of its result, when the command's work ended before its own box was due), and clicks the
// command's "Cancelar" once it has run cancelAfter seconds.
class CommandWatch : public QObject {
  public:
    CommandWatch(QWidget& form, double cancelAfterSeconds)
        : form_(form), cancelAfterMs_(static_cast<qint64>(cancelAfterSeconds * 1000)) {
        tick_.setInterval(20);
        connect(&tick_, &QTimer::timeout, this, [this] { look(); });
    }
    void start() {
        qApp->installEventFilter(this);
        clock_.start();
        sincePaint_.start();
        tick_.start();
    }
    void stop() {
        tick_.stop();
        qApp->removeEventFilter(this);
        end_ = clock_.elapsed();
        longestGap_ = std::max(longestGap_, sincePaint_.elapsed());
    }
    double seconds() const { return static_cast<double>(end_) / 1000; }
    double boxSeconds() const { return boxAt_ < 0 ? -1 : static_cast<double>(boxAt_) / 1000; }
    double longestGapSeconds() const { return static_cast<double>(longestGap_) / 1000; }
    bool cancelled() const { return cancelAt_ >= 0; }
    long long paints() const { return paints_; }
    // From the click on "Cancelar" to the command's end.
    double cancelSeconds() const {
        return cancelAt_ < 0 ? -1 : static_cast<double>(end_ - cancelAt_) / 1000;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() == QEvent::Paint && widget && widget->window() == &form_) {
            ++paints_;
            longestGap_ = std::max(longestGap_, sincePaint_.restart());
        }
        return false;
    }

  private:
    void look() {
        // Every shown widget, as an expose of the whole window asks.
        for (QWidget* widget : form_.findChildren<QWidget*>())
            if (widget->isVisible())
                widget->update();
        const auto shown = [this](const QString& name) {
            auto* box = form_.findChild<QProgressDialog*>(name);
            return box && box->isVisible() ? box : nullptr;
        };
        auto* box = shown(QStringLiteral("commandProgress"));
        if (boxAt_ < 0 && (box || shown(QStringLiteral("listAreaProgress"))))
            boxAt_ = clock_.elapsed();
        if (box && cancelAt_ < 0 && clock_.elapsed() >= cancelAfterMs_)
            if (auto* cancel = box->findChild<QPushButton*>()) {
                cancelAt_ = clock_.elapsed();
                cancel->click();
            }
    }

    QWidget& form_;
    qint64 cancelAfterMs_;
    QTimer tick_;
    QElapsedTimer clock_;
    QElapsedTimer sincePaint_;
    qint64 longestGap_ = 0;
    qint64 boxAt_ = -1;
    qint64 cancelAt_ = -1;
    qint64 end_ = 0;
    long long paints_ = 0;
};

// One long command: the tab it is on, the area it changes, how it starts.
struct LongCommand {
    std::string name;
    const char* tab;
    const char* result;
    // Starts the command, calling started() just before it acts.
    std::function<bool(const std::function<void()>& started)> run;
};

size_t hashOf(std::string_view text) {
    return std::hash<std::string_view>()(text);
}

} // namespace

int longBench(QWidget& form, BenchDialogs& dialogs, const std::string& list1,
              const std::string& list2, double cancelAfterSeconds) {
    Figures figures("window-long");
    Stopwatch watch;
    const Input inputs[] = {{"Memo1", "BitBtn3", list1},
                            {"Memo2", "BitBtn4", list2},
                            {"Memo6", "BitBtn6", list1},
                            {"Memo11", "BitBtn10", list1}};
    const char* tabs[] = {"TabSheet1", "TabSheet1", "TabSheet2", "TabSheet4"};
    for (size_t i = 0; i < std::size(inputs); ++i) {
        showTab(form, tabs[i]);
        // Watched as a command is, with no cancel.
        CommandWatch look(form, 1e6);
        look.start();
        const Lap open = openThroughButton(form, dialogs, inputs[i], watch);
        look.stop();
        if (reportBoxes(dialogs, "opening a list"))
            return 1;
        const std::string n = std::string("open_") + inputs[i].area;
        figures.add(n, open)
            .add(n + "_box_s", look.boxSeconds())
            .add(n + "_longest_without_paint_s", look.longestGapSeconds())
            .add(n + "_cancel_s", look.cancelSeconds());
    }
    auto& list1Area = control<Area>(form, "Memo1");
    figures.add("lines", static_cast<long long>(list1Area.lineCount()));

    const auto clickOn = [&form](const char* button) {
        return [&form, button](const std::function<void()>& started) {
            started();
            control<QPushButton>(form, button).click();
            return true;
        };
    };
    // "Guardar" of the sort tab's result, which holds list 1 for it: the file
    // is new, so a cancelled save must leave no file at all.
    QTemporaryDir saveDir;
    const std::string savedPath = saveDir.filePath(QStringLiteral("saved.txt")).toStdString();
    const auto save = [&](const std::function<void()>& started) {
        control<Area>(form, "Memo7").setText(list1Area.text());
        settle();
        dialogs.fileAnswers.push_back(savedPath);
        started();
        control<QPushButton>(form, "BitBtn7").click();
        return true;
    };
    std::vector<LongCommand> commands = {
        {"extract", "TabSheet1", "Memo3", clickOn("BitBtn1")},
        {"unite", "TabSheet1", "Memo3", clickOn("uniteButton")},
        {"sort", "TabSheet2", "Memo7", clickOn("BitBtn2")},
        {"affix", "TabSheet4", "Memo12", clickOn("BitBtn9")},
        {"save", "TabSheet2", "Memo7", save},
    };
    showTab(form, "TabSheet1");
    for (const QString& tool : contextSubmenu(&list1Area, QStringLiteral("Herramientas")))
        commands.push_back({figureName(tool), "TabSheet1", "Memo1",
                            [&list1Area, tool](const std::function<void()>& started) {
                                return pickFromContextMenu(
                                    &list1Area, {QStringLiteral("Herramientas"), tool}, started);
                            }});

    for (const LongCommand& command : commands) {
        showTab(form, command.tab);
        auto& result = control<Area>(form, command.result);
        const size_t before = hashOf(result.text());
        CommandWatch look(form, cancelAfterSeconds);
        if (!command.run([&] { look.start(); })) {
            std::fprintf(stderr, "cannot start %s\n", command.name.c_str());
            return 1;
        }
        look.stop();
        settle();
        if (reportBoxes(dialogs, command.name.c_str()))
            return 1;
        const std::string& n = command.name;
        figures.add(n + "_s", look.seconds())
            .add(n + "_box_s", look.boxSeconds())
            .add(n + "_longest_without_paint_s", look.longestGapSeconds())
            .add(n + "_cancel_s", look.cancelSeconds())
            .add(n + "_paints", look.paints());
        if (n == "save" && look.cancelled() &&
            QDir(saveDir.path()).entryList(QDir::Files | QDir::Hidden).size() != 0) {
            std::fprintf(stderr, "a cancelled save left a file\n");
            return 1;
        }
        if (n != "save" && look.cancelled() && hashOf(result.text()) != before) {
            std::fprintf(stderr, "%s changed %s although cancelled\n", n.c_str(), command.result);
            return 1;
        }
        // A tool that ran to its end changed list 1: the next one starts from the file.
        if (!look.cancelled() && &result == &list1Area) {
            list1Area.undo();
            settle();
        }
    }
    figures.print();
    return 0;
}

} // namespace bench
