#pragma once
// What every benchmark run needs: a stopwatch, the lists read as the program
// reads them, results written for the script to check, and one line of figures.

#include "lists/ListText.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Seconds of one part: wall time, and CPU time of the whole process (every
// thread), which a busy machine disturbs less.
struct Lap {
    double wall = 0;
    double cpu = 0;
};

class Stopwatch {
  public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(processCpu()) {}
    // The time since the start or the last lap.
    Lap lap() {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = processCpu();
        const Lap lap{std::chrono::duration<double>(wall - wall_).count(), cpu - cpu_};
        wall_ = wall;
        cpu_ = cpu;
        return lap;
    }

  private:
    static double processCpu();
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

// A list file read by the program's own loader.
// A list file as a list area holds it, with its lines as views into the text.
struct List {
    explicit List(const std::string& path);
    List(const List&) = delete; // the views point into this text
    std::string text;
    std::vector<std::string_view> lines;
};

// The lines, each followed by LF, as the peers write them.
void writeResult(const std::string& path, std::string_view text);

// Figures as "name=value" pairs on one line, for people and for run.sh.
class Figures {
  public:
    explicit Figures(std::string title) : line_(std::move(title)) {}
    Figures& add(const std::string& name, double value);
    // name_s and name_cpu_s.
    Figures& add(const std::string& name, Lap lap);
    Figures& add(const std::string& name, long long value);
    Figures& add(const std::string& name, const std::string& value);
    // Adds the peak resident size of this process so far and prints the line.
    void print();

  private:
    std::string line_;
};

} // namespace bench
