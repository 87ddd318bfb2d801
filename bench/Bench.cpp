// tarnel_bench: times one of our list tools on files, writes its result for
// run.sh to check against the peers, and prints one line of figures.
//
//   tarnel_bench compare <action 0-3> <list1> <list2> <out>
//   tarnel_bench sort <mode 0|1> <list> <out>
//   tarnel_bench affix <prefix> <suffix> <list> <out>
//   tarnel_bench window compare <action> <list1> <list2> <out>
//   tarnel_bench window sort <mode> <list> <out>
//   tarnel_bench window affix <prefix> <suffix> <list> <out>
//   tarnel_bench window tools <list>
//   tarnel_bench window typing <list1> <list2>
//   tarnel_bench window long <list1> <list2> [cancel after seconds]
//   tarnel_bench window open-large <file>
//   tarnel_bench window session <folder holding a Tarnelv1.INI>
//   tarnel_bench check-order <mode 0|1> <ours> <peer>
//
// The collator follows the environment as in the program (run.sh sets
// LC_ALL=es_ES.UTF-8).

#include "BenchSupport.h"
#include "CheckOrder.h"
#include "WindowBench.h"
#include "lists/Compare.h"
#include "platform/Collator.h"

#include "lists/Affix.h"
#include "lists/Sort.h"
#include "platform/LocaleName.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: see the head of bench/Bench.cpp\n");
    return 2;
}

constexpr lists::CompareAction actions[] = {
    lists::CompareAction::OnlyInFirst, lists::CompareAction::OnlyInSecond,
    lists::CompareAction::InBoth, lists::CompareAction::InOnlyOne};

int compare(int action, const std::string& path1, const std::string& path2,
            const std::string& out) {
    bench::Stopwatch watch;
    const platform::Collator collator(platform::localeFromEnvironment());
    const bench::Lap setup = watch.lap();
    if (action < 0 || action > 3) {
        std::fprintf(stderr, "no such action: %d\n", action);
        return 2;
    }
    const bench::List list1(path1);
    const bench::List list2(path2);
    const bench::Lap read = watch.lap();
    const auto result = lists::compareLists(actions[action], list1.lines, list2.lines, collator);
    const bench::Lap compute = watch.lap();
    bench::writeResult(out, lists::joinLines(result));
    const bench::Lap write = watch.lap();
    const auto in = static_cast<long long>(list1.lines.size() + list2.lines.size());
    bench::Figures("compare")
        .add("action", static_cast<long long>(action))
        .add("lines_in", in)
        .add("lines_out", static_cast<long long>(result.size()))
        .add("collator", setup)
        .add("read", read)
        .add("compute", compute)
        .add("write", write)
        .add("compute_lines_per_s", static_cast<double>(in) / compute.wall)
        .print();
    return 0;
}

int sort(int mode, const std::string& path, const std::string& out) {
    bench::Stopwatch watch;
    const platform::Collator collator(platform::localeFromEnvironment());
    const bench::Lap setup = watch.lap();
    const bench::List input(path);
    const bench::Lap read = watch.lap();
    const auto result = lists::sortLines(
        mode == 0 ? lists::SortOrder::Text : lists::SortOrder::ReversedText, input.lines, collator);
    const bench::Lap compute = watch.lap();
    bench::writeResult(out, lists::joinLines(result));
    const bench::Lap write = watch.lap();
    const auto count = static_cast<long long>(input.lines.size());
    bench::Figures("sort")
        .add("mode", static_cast<long long>(mode))
        .add("lines_in", count)
        .add("lines_out", static_cast<long long>(result.size()))
        .add("collator", setup)
        .add("read", read)
        .add("compute", compute)
        .add("write", write)
        .add("compute_lines_per_s", static_cast<double>(count) / compute.wall)
        .print();
    return 0;
}

int affix(const std::string& prefix, const std::string& suffix, const std::string& path,
          const std::string& out) {
    bench::Stopwatch watch;
    const bench::List input(path);
    const bench::Lap read = watch.lap();
    const std::string result = lists::addAffixes(prefix, suffix, input.lines);
    const bench::Lap compute = watch.lap();
    bench::writeResult(out, result);
    const bench::Lap write = watch.lap();
    const auto count = static_cast<long long>(input.lines.size());
    bench::Figures("affix")
        .add("lines_in", count)
        .add("lines_out", count)
        .add("read", read)
        .add("compute", compute)
        .add("write", write)
        .add("compute_lines_per_s", static_cast<double>(count) / compute.wall)
        .print();
    return 0;
}

int run(const std::vector<std::string>& a) {
    const size_t n = a.size();
    if (n == 5 && a[0] == "compare")
        return compare(std::atoi(a[1].c_str()), a[2], a[3], a[4]);
    if (n == 4 && a[0] == "sort")
        return sort(std::atoi(a[1].c_str()), a[2], a[3]);
    if (n == 5 && a[0] == "affix")
        return affix(a[1], a[2], a[3], a[4]);
    if (n == 4 && a[0] == "check-order")
        return bench::checkOrder(std::atoi(a[1].c_str()), a[2], a[3]);
    if (n >= 2 && a[0] == "window")
        return bench::windowBench(std::vector<std::string>(a.begin() + 1, a.end()));
    return usage();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnel_bench: %s\n", e.what());
        return 1;
    }
}
