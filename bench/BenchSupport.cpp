/*
 * Backs the benchmark helpers: Stopwatch pairs steady wall time with the process CPU clock, List
 * loads a file through the program's own list loader and splits it into views over its own text,
 * and Figures appends name=value pairs to one line that print() ends with the peak memory.
 */
#include "BenchSupport.h"

#include "lists/ListFile.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <sys/resource.h>
#include <time.h>

namespace bench {

double Stopwatch::processCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// text is declared before lines, so it is filled first and the views are taken from the stored
// string.
List::List(const std::string& path)
    : text(lists::readListFile(path).text), lines(lists::splitLines(text).lines) {}

void writeResult(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

Figures& Figures::add(const std::string& name, double value) {
    // to_chars ignores the locale: a window run has set LC_NUMERIC to es_ES.
    char text[64];
    // Four significant digits: 0.0123456 seconds prints as 0.01235.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 4);
    return add(name, std::string(text, end.ptr));
}

Figures& Figures::add(const std::string& name, Lap lap) {
    return add(name + "_s", lap.wall).add(name + "_cpu_s", lap.cpu);
}

Figures& Figures::add(const std::string& name, long long value) {
    return add(name, std::to_string(value));
}

Figures& Figures::add(const std::string& name, const std::string& value) {
    line_ += " " + name + "=" + value;
    return *this;
}

void Figures::print() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes.
    add("peak_kb", static_cast<long long>(usage.ru_maxrss));
    std::printf("%s\n", line_.c_str());
    std::fflush(stdout);
}

} // namespace bench
