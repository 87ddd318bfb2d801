/*
 * Small helpers the Qt benchmarks share: drain posted events, send synthetic key presses straight
 * to a widget, take medians, and read the process's memory from Linux /proc files.
 */
#include "EventSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

void settle() {
    // Repeated so that events posted while earlier ones are handled also get delivered.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void pressKey(QWidget* widget, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // Even counts take the upper middle: {1, 2, 3, 4} gives 3.
    return values.empty() ? 0 : values[values.size() / 2];
}

long long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long long size = 0, resident = 0;
    statm >> size >> resident;
    // The second field of statm counts pages.
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

long long peakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The VmHWM value is in kB; stoll skips the spaces before it and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6));
    return 0;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
