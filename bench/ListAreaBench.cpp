// listarea_bench: times the list area on the offscreen platform with the lines
// of a list file, each step including the paint it queues, and prints one line
// of figures ("listarea ...").
//
//   listarea_bench <list file> [large_mb]
//   listarea_bench --paste-text <list file>
//
// Steps: fill, the first key after it, read back after a fill (the byte view
// split into line views), select all and
// copy, paste into an empty area, key presses all over the text (a letter and
// Enter at nine places: the medians and the slowest), the accessible's caret
// offset after a key, the area's memory (resident size before and after the
// fill), a second fill with what keeping the text before it for undo costs
// (undo_kept_mb) and the undo of that fill, and a fill with progress. With
// large_mb, a text of that many megabytes (the list repeated) is also filled
// behind the progress dialog, with the longest wait of the event loop
// ("listarea-large ...").
//
// --paste-text: the list offered on the clipboard as another program offers
// it, as text/plain alone, and pasted with Ctrl+V into an empty area; prints
// "listarea-paste-text ..." with the paste's time, the peak of resident memory
// over the paste above what the process held before it (paste_peak_mb and, per
// byte of the list, paste_peak_ratio) and the whole process's peak per byte
// (process_peak_ratio), the clipboard's UTF-16 copy included.

#include "BenchSupport.h"
#include "EventSupport.h"
#include "lists/ListText.h"
#include "widgets/ListArea.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using Sci = QsciScintillaBase;
using bench::median;
using bench::peakKb;
using bench::pressKey;
using bench::resetPeak;
using bench::residentKb;
using bench::settle;

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The longest time the event loop did not run while it is watched.
class LoopWatch {
  public:
    LoopWatch() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest_ = std::max(longest_, clock_.restart()); });
        clock_.start();
        timer_.start();
    }
    double longestSeconds() {
        longest_ = std::max(longest_, clock_.restart());
        return static_cast<double>(longest_) / 1000;
    }

  private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Counts the paints of a widget, to show that a step's time includes them.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    long long count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

QFont windowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::Condensed);
    font.setPixelSize(11);
    return font;
}

// A list pasted from another program, which offers text/plain only.
int pasteText(const char* path) {
    QWidget window;
    window.setFont(windowFont());
    window.resize(850, 560);
    auto* area = new widgets::ListArea(&window);
    area->setGeometry(8, 40, 250, 257);
    window.show();
    settle();
    size_t size = 0;
    {
        const std::string bytes = readFile(path);
        size = bytes.size();
        auto* offered = new QMimeData;
        offered->setText(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
        QGuiApplication::clipboard()->setMimeData(offered);
    }
    area->setFocus();
    settle();
    const long long before = (residentKb() * 1024);
    resetPeak();
    bench::Stopwatch watch;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(area, &press);
    settle();
    const bench::Lap paste = watch.lap();
    const long long peak = (peakKb() * 1024);
    // Line breaks arrive as LF, as the area holds them.
    std::string expected = readFile(path);
    std::erase(expected, '\r');
    if (area->text() != expected) {
        std::fprintf(stderr, "the paste differs from the list\n");
        return 1;
    }
    bench::Figures figures("listarea-paste-text");
    figures.add("bytes", static_cast<long long>(size));
    figures.add("paste", paste);
    figures.add("paste_peak_mb", static_cast<double>(peak - before) / (1 << 20));
    figures.add("paste_peak_ratio", static_cast<double>(peak - before) / static_cast<double>(size));
    figures.add("process_peak_ratio", static_cast<double>(peak) / static_cast<double>(size));
    figures.print();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: listarea_bench [--paste-text] <list file> [large_mb]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (std::string_view(argv[1]) == "--paste-text")
        return argc > 2 ? pasteText(argv[2]) : 2;
    const std::string bytes = readFile(argv[1]);
    const long largeMegabytes = argc > 2 ? std::stol(argv[2]) : 0;

    // Two areas of the window's size in a shown window.
    QWidget window;
    window.setFont(windowFont());
    window.resize(850, 560);
    auto* area = new widgets::ListArea(&window);
    auto* target = new widgets::ListArea(&window);
    area->setGeometry(8, 40, 250, 257);
    target->setGeometry(264, 40, 250, 257);
    window.show();
    settle();

    bench::Figures figures("listarea");
    figures.add("bytes", static_cast<long long>(bytes.size()));
    const long long before = (residentKb() * 1024);
    bench::Stopwatch watch;
    area->setText(bytes);
    settle();
    figures.add("fill", watch.lap());
    figures.add("area_mb", static_cast<double>((residentKb() * 1024) - before) / (1 << 20));

    // What a user does first after an open: a key where the caret is, before
    // any command has read the text.
    pressKey(area, Qt::Key_Q, QStringLiteral("q"));
    settle();
    figures.add("first_key", watch.lap());
    area->setText(bytes);
    settle();
    watch.lap();

    const std::string_view text = area->text();
    const lists::SplitText lines = lists::splitLines(text);
    figures.add("read", watch.lap());
    figures.add("lines", static_cast<long long>(lines.lines.size()));

    // Keys all over the text, each with its paint: every place is far from the
    // one before, so that each first key also moves the buffer's gap there.
    std::vector<double> letter, enter;
    PaintCount paints(area->viewport());
    for (const unsigned long eighth : {4ul, 0ul, 8ul, 2ul, 6ul, 1ul, 7ul, 3ul, 5ul}) {
        const auto length = static_cast<unsigned long>(area->SendScintilla(Sci::SCI_GETLENGTH));
        area->SendScintilla(Sci::SCI_GOTOPOS, length / 8 * eighth);
        settle();
        watch.lap();
        pressKey(area, Qt::Key_Q, QStringLiteral("q"));
        settle();
        letter.push_back(watch.lap().wall);
        pressKey(area, Qt::Key_Return, QStringLiteral("\r"));
        settle();
        enter.push_back(watch.lap().wall);
    }
    figures.add("key_ms", median(letter) * 1000);
    figures.add("enter_ms", median(enter) * 1000);
    figures.add("key_max_ms", std::max(*std::max_element(letter.begin(), letter.end()),
                                       *std::max_element(enter.begin(), enter.end())) *
                                  1000);
    figures.add("key_paints", paints.count);
    area->SendScintilla(Sci::SCI_UNDO);
    settle();
    figures.add("undo", watch.lap());

    // What a screen reader asks after a key: the caret's character offset. The
    // first question builds the line index.
    QAccessibleTextInterface* accessible =
        QAccessible::queryAccessibleInterface(area)->textInterface();
    watch.lap();
    accessible->cursorPosition();
    figures.add("a11y_first", watch.lap());
    std::vector<double> caret;
    for (int i = 0; i < 7; ++i) {
        pressKey(area, Qt::Key_Q, QStringLiteral("q"));
        settle();
        watch.lap();
        accessible->cursorPosition();
        caret.push_back(watch.lap().wall);
    }
    figures.add("a11y_caret_ms", median(caret) * 1000);
    // A fill over a text keeps that text for undo: the memory it costs.
    const long long beforeRefill = (residentKb() * 1024);
    watch.lap();
    area->setText(bytes);
    settle();
    figures.add("fill_again", watch.lap());
    figures.add("undo_kept_mb",
                static_cast<double>((residentKb() * 1024) - beforeRefill) / (1 << 20));
    area->undo();
    settle();
    figures.add("undo_fill", watch.lap());
    if (area->text().size() == bytes.size()) {
        std::fprintf(stderr, "undo did not give back the text before the fill\n");
        return 1;
    }
    area->redo();
    settle();
    watch.lap();

    area->selectAll();
    area->copy();
    settle();
    figures.add("copy", watch.lap());
    target->paste();
    settle();
    figures.add("paste", watch.lap());
    if (target->text() != area->text()) {
        std::fprintf(stderr, "the paste differs from the copy\n");
        return 1;
    }
    target->clearText();
    settle();
    watch.lap();

    {
        LoopWatch loop;
        target->setTextWithProgress(bytes, &window, {}, 0);
        settle();
        figures.add("fill_progress", watch.lap());
        figures.add("fill_progress_longest_wait", loop.longestSeconds());
    }
    target->clearText();
    figures.print();

    if (largeMegabytes > 0) {
        bench::Figures large("listarea-large");
        std::string big;
        big.reserve(static_cast<size_t>(largeMegabytes) << 20);
        while (big.size() + bytes.size() <= big.capacity())
            big += bytes;
        large.add("bytes", static_cast<long long>(big.size()));
        area->clearText();
        settle();
        const long long start = (residentKb() * 1024);
        watch.lap();
        LoopWatch loop;
        const bool filled = area->setTextWithProgress(big, &window);
        settle();
        large.add("filled", static_cast<long long>(filled));
        large.add("fill", watch.lap());
        large.add("longest_wait_s", loop.longestSeconds());
        large.add("area_mb", static_cast<double>((residentKb() * 1024) - start) / (1 << 20));
        large.print();
    }
    return 0;
}
