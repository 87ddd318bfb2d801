/*
 * Opens a list into Memo1, then picks each entry of its context menu's "Herramientas" submenu in
 * turn, timing the pick through settle, counting Memo1's paints and undoing it; a box shown, a
 * pick that fails or an undo that does not restore the opened text stops the run with 1.
 */
#include "WindowCases.h"

#include "widgets/ListArea.h"

#include <cstdio>
#include <string>

namespace bench {

int toolsBench(QWidget& form, BenchDialogs& dialogs, const std::string& path) {
    showTab(form, "TabSheet1");
    Stopwatch watch;
    Figures figures("window-tools");
    figures.add("open", openThroughButton(form, dialogs, {"Memo1", "BitBtn3", path}, watch));
    if (reportBoxes(dialogs, "opening the list"))
        return 1;
    auto& area = control<widgets::ListArea>(form, "Memo1");
    // A copy of the opened text, to check each undo against.
    const std::string original(area.text());
    figures.add("lines_in", static_cast<long long>(area.lineCount()));

    const QStringList tools = contextSubmenu(&area, QStringLiteral("Herramientas"));
    if (tools.isEmpty()) {
        std::fprintf(stderr, "no \"Herramientas\" in the context menu\n");
        return 1;
    }
    // TOOL, when set, picks the tools whose figure names hold it, for a profile of those alone.
    const QByteArray only = qgetenv("TOOL");
    for (const QString& tool : tools) {
        const std::string name = figureName(tool);
        if (!only.isEmpty() && name.find(only.toStdString()) == std::string::npos)
            continue;
        // A new watch for each tool, so the paint count covers this tool alone.
        PaintWatch paints;
        paints.watchName(QStringLiteral("Memo1"));
        // The lap runs once the menu has closed, so the time taken below starts at the tool's
        // action.
        if (!pickFromContextMenu(&area, {QStringLiteral("Herramientas"), tool},
                                 [&] { watch.lap(); })) {
            std::fprintf(stderr, "cannot pick %s\n", tool.toUtf8().constData());
            return 1;
        }
        settle();
        const Lap lap = watch.lap();
        if (reportBoxes(dialogs, name.c_str()))
            return 1;
        figures.add(name, lap)
            .add(name + "_lines", static_cast<long long>(area.lineCount()))
            .add(name + "_paints", paints.paintsIn(QStringLiteral("Memo1")));
        // Undo gives list 1 back, so every tool works on the file as opened.
        area.undo();
        settle();
        figures.add(name + "_undo", watch.lap());
        if (area.text() != original) {
            std::fprintf(stderr, "undo after %s did not give the list back\n", name.c_str());
            return 1;
        }
    }
    figures.print();
    return 0;
}

} // namespace bench
