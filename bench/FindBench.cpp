// find_bench: times the search of a list area's find (platform::TextSearch) in
// a list of customers, and prints one line of figures ("find ...").
//
//   find_bench [lines]   (10,000,000 by default)
//
// The list mixes plain and accented names, as a Spanish customer list does.
// Steps: the next match from the top when the only one lies near the end
// (next_s), the previous one from the end when it lies near the top
// (previous_s), and a search with no match at all (miss_s): medians of five.

#include "platform/TextSearch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double seconds(const auto& work) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        runs.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(runs.begin(), runs.end());
    return runs[2];
}

} // namespace

int main(int argc, char** argv) {
    const size_t lines = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10'000'000;
    const char* const first[] = {"Jos\xC3\xA9",
                                 "Mar\xC3\xAD"
                                 "a",
                                 "Luis",
                                 "Ana",
                                 "Jes\xC3\xBAs",
                                 "Carmen",
                                 "\xC3\x81ngel",
                                 "Pedro"};
    const char* const last[] = {"Garc\xC3\xAD"
                                "a",
                                "L\xC3\xB3pez",
                                "Mart\xC3\xADnez",
                                "S\xC3\xA1nchez",
                                "P\xC3\xA9rez",
                                "G\xC3\xB3mez",
                                "Ruiz",
                                "Fern\xC3\xA1ndez",
                                "Mu\xC3\xB1oz",
                                "D\xC3\xAD"
                                "az"};
    std::string list;
    list.reserve(lines * 32);
    for (size_t i = 0; i < lines; ++i) {
        if (i == lines - 10 || i == 10) {
            list += "Zo\xC3\xA9 Zubizarreta Ibarg\xC3\xBC"
                    "en\n";
            continue;
        }
        list += first[i % 8];
        list += ' ';
        list += last[(i / 8) % 10];
        list += ' ';
        list += last[(i / 80) % 10];
        list += ";cliente ";
        list += std::to_string(1000000 + i);
        list += '\n';
    }
    const platform::TextSearch zoe("es", "ZOE ZUBIZARRETA");
    const platform::TextSearch none("es", "xilof\xC3\xB3n");
    size_t found = 0;
    const double next = seconds([&] { found += zoe.next(list, 1000).has_value(); });
    const double previous =
        seconds([&] { found += zoe.previous(list, list.size() - 1000).has_value(); });
    const double miss = seconds([&] { found += none.next(list, 0).has_value(); });
    std::printf("find lines=%zu mb=%.0f next_s=%.3f previous_s=%.3f miss_s=%.3f found=%zu\n", lines,
                static_cast<double>(list.size()) / (1 << 20), next, previous, miss, found);
    return found == 10 ? 0 : 1;
}
