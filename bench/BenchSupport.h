#pragma once
// What every benchmark run needs: a stopwatch, the lists read as the program
// reads them, results written for the script to check, and one line of figures.

#include "lists/LineList.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    // Seconds since the start or the last lap.
    double lap() {
        const auto now = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(now - start_).count();
        start_ = now;
        return s;
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

// A list file read by the program's own loader.
lists::LineList readList(const std::string& path);

// The lines, each followed by LF, as the peers write them.
void writeResult(const std::string& path, const lists::LineList& list);

// Figures as "name=value" pairs on one line, for people and for run.sh.
class Figures {
  public:
    explicit Figures(std::string title) : line_(std::move(title)) {}
    Figures& add(const std::string& name, double value);
    Figures& add(const std::string& name, long long value);
    Figures& add(const std::string& name, const std::string& value);
    // Adds the peak resident size of this process so far and prints the line.
    void print();

  private:
    std::string line_;
};

} // namespace bench
