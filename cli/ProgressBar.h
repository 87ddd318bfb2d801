#pragma once
// The command line's progress: a bar on standard error, redrawn a few times a
// second while the work runs, and erased when it ends. It draws only on a
// terminal: a redirected standard error gets nothing.

#include "platform/Progress.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cli {

class ProgressBar {
  public:
    // Draws the bar of progress to fd when wanted and fd is a terminal.
    ProgressBar(platform::Progress& progress, bool wanted, int fd);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Erases the bar and draws it no more; gives back once it is erased. A
    // result about to be written to a stream calls it first: the stream may
    // reach the bar's terminal, where the two would mix on one line.
    void stop();

    // The bar for a fraction between 0 and 1, as drawn: "[####      ]  40%".
    static std::string bar(double fraction);

  private:
    void draw();

    platform::Progress& progress_;
    int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread drawer_;
};

} // namespace cli
