#pragma once
// How far a long piece of work has come, and whether the user asked it to
// stop: written by the threads that work, read by the one that shows it.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Thrown by Progress::advance once the user has asked the work to stop. It is
// no failure: whoever started the work catches it and leaves everything as it
// was.
struct Cancelled {};

class Progress {
  public:
    // The work announces its size, in units of its own (lines, mostly), before
    // it starts; more may be added as it learns more.
    void addTotal(uint64_t units) { total_ += units; }
    // Counts units done. Throws Cancelled when the user has asked to stop;
    // work calls it often enough to stop soon after (every few thousand lines).
    void advance(uint64_t units = 0) {
        done_ += units;
        if (pace_)
            pace_();
        if (cancelled_)
            throw Cancelled();
    }
    // Asks the work to stop at its next advance.
    void cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // Between 0 and 1.
    double fraction() const {
        const uint64_t total = total_;
        return total == 0 ? 0
                          : static_cast<double>(std::min<uint64_t>(done_, total)) /
                                static_cast<double>(total);
    }
    // Runs at every advance, on the working thread: tests slow work down with it.
    void setPace(std::function<void()> pace) { pace_ = std::move(pace); }

  private:
    std::atomic<uint64_t> done_{0};
    std::atomic<uint64_t> total_{0};
    std::atomic<bool> cancelled_{false};
    std::function<void()> pace_;
};

// Advances progress, when there is one.
inline void advance(Progress* progress, uint64_t units = 0) {
    if (progress)
        progress->advance(units);
}

// Lines a pass over a whole list handles between two looks at the progress:
// at ten million lines a cancel is still seen within a few milliseconds.
inline constexpr size_t linesPerLook = size_t{1} << 16;

// Runs body(begin, end) over [0, n) in pieces of linesPerLook, looking at the
// progress (no units) before each: a cancel ends the pass at the next piece.
// The pieces keep the loop inside body free of any look.
template <class Body> void inPieces(size_t n, Progress* progress, Body&& body) {
    for (size_t begin = 0; begin < n; begin += linesPerLook) {
        advance(progress);
        body(begin, std::min(n, begin + linesPerLook));
    }
}

} // namespace platform
