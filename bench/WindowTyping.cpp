#include "WindowCases.h"

#include "widgets/ListArea.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <string>

namespace bench {
namespace {

using Sci = QsciScintillaBase;

// Keys all over the area, far from each other so that each first key moves
// the buffer's gap there: a letter and Enter at nine places, each with its
// paint. Then the count under the area must tell the lines typed.
bool typeAllOver(QWidget& form, widgets::ListArea& area, const char* name, Figures& figures) {
    const size_t before = area.lineCount();
    std::vector<double> letter, enter;
    Stopwatch watch;
    for (const unsigned long eighth : {4ul, 0ul, 8ul, 2ul, 6ul, 1ul, 7ul, 3ul, 5ul}) {
        const auto length = static_cast<unsigned long>(area.SendScintilla(Sci::SCI_GETLENGTH));
        area.SendScintilla(Sci::SCI_GOTOPOS, length / 8 * eighth);
        settle();
        watch.lap();
        pressKey(&area, Qt::Key_Q, QStringLiteral("q"));
        settle();
        letter.push_back(watch.lap().wall);
        pressKey(&area, Qt::Key_Return, QStringLiteral("\r"));
        settle();
        enter.push_back(watch.lap().wall);
    }
    const std::string prefix = name;
    figures.add(prefix + "_key_ms", median(letter) * 1000)
        .add(prefix + "_enter_ms", median(enter) * 1000)
        .add(prefix + "_key_max_ms", std::max(*std::max_element(letter.begin(), letter.end()),
                                              *std::max_element(enter.begin(), enter.end())) *
                                         1000);
    const QString count =
        control<QLabel>(form,
                        (std::string(area.objectName().toLatin1().constData()) + "Lines").c_str())
            .text();
    const size_t want = before + 9;
    if (count.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('.')).toULongLong() != want) {
        std::fprintf(stderr, "%s: the count says \"%s\" after typing, not %zu lines\n", name,
                     count.toUtf8().constData(), want);
        return false;
    }
    return true;
}

// A key where the caret is, right after an open: nothing has read the text.
double firstKeyMs(widgets::ListArea& area) {
    Stopwatch watch;
    pressKey(&area, Qt::Key_Q, QStringLiteral("q"));
    settle();
    return watch.lap().wall * 1000;
}

} // namespace

int typingBench(QWidget& form, BenchDialogs& dialogs, const std::string& list1,
                const std::string& list2) {
    showTab(form, "TabSheet1");
    Stopwatch watch;
    Figures figures("window-typing");
    figures.add("open1", openThroughButton(form, dialogs, {"Memo1", "BitBtn3", list1}, watch));
    if (reportBoxes(dialogs, "opening list 1"))
        return 1;
    auto& area = control<widgets::ListArea>(form, "Memo1");
    figures.add("first_key_ms", firstKeyMs(area));
    figures.add("lines", static_cast<long long>(area.lineCount()));
    if (!typeAllOver(form, area, "list1", figures))
        return 1;

    // The union's result: its count also says where its lines came from.
    openThroughButton(form, dialogs, {"Memo2", "BitBtn4", list2}, watch);
    watch.lap();
    control<QPushButton>(form, "uniteButton").click();
    settle();
    figures.add("unite", watch.lap());
    if (reportBoxes(dialogs, "the union"))
        return 1;
    auto& result = control<widgets::ListArea>(form, "Memo3");
    figures.add("result_first_key_ms", firstKeyMs(result));
    if (!typeAllOver(form, result, "result", figures))
        return 1;
    figures.print();
    return 0;
}

} // namespace bench
