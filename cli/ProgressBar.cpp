/*
 * A background thread, started only when the bar is wanted and fd is a terminal, redraws the bar
 * from progress_ until stop sets done_ under the mutex, wakes the thread and joins it. The thread
 * then erases its line. The destructor calls stop.
 */
#include "ProgressBar.h"

#include "platform/Files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace cli {

ProgressBar::ProgressBar(platform::Progress& progress, bool wanted, int fd)
    : progress_(progress), fd_(fd) {
    if (wanted && ::isatty(fd))
        drawer_ = std::thread([this] { draw(); });
}

ProgressBar::~ProgressBar() {
    stop();
}

void ProgressBar::stop() {
    // A second call, or one when no thread was started, returns here.
    if (!drawer_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so the drawer cannot miss it between checking the predicate and
        // sleeping.
        done_ = true;
    }
    wake_.notify_one();
    drawer_.join();
}

std::string ProgressBar::bar(double fraction) {
    constexpr int width = 40;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // For 0.4 this gives 16 '#' and 24 spaces, then "  40%".
    const auto filled = static_cast<int>(std::floor(fraction * width));
    char percent[8];
    std::snprintf(percent, sizeof percent, "%4d%%", static_cast<int>(std::floor(fraction * 100)));
    return "[" + std::string(static_cast<size_t>(filled), '#') +
           std::string(static_cast<size_t>(width - filled), ' ') + "]" + percent;
}

void ProgressBar::draw() {
    std::unique_lock lock(mutex_);
    size_t drawn = 0;
    // The first drawing waits a little: a short command shows no bar at all.
    while (!wake_.wait_for(lock, std::chrono::milliseconds(drawn == 0 ? 500 : 250),
                           [this] { return done_; })) {
        const std::string line = "\r" + bar(progress_.fraction());
        try {
            platform::writeAllTo(fd_, line);
        } catch (...) {
            return; // a terminal that takes no more is left alone
        }
        drawn = line.size();
    }
    if (drawn > 0) {
        try {
            // drawn counts the leading '\r', so drawn - 1 spaces cover the bar.
            platform::writeAllTo(fd_, "\r" + std::string(drawn - 1, ' ') + "\r");
        } catch (...) {
        }
    }
}

} // namespace cli
