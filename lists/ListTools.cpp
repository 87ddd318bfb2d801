#include "ListTools.h"

#include "LineKeys.h"
#include "platform/CharacterCount.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <numeric>
#include <optional>

namespace lists {
namespace {

// Lines between two looks at the progress: a cancel is seen soon after.
constexpr size_t progressStep = 8192;

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

// Lines kept by how many lines of their set there are.
std::vector<std::string_view> bySetSize(Lines lines, const platform::Collator& collator,
                                        bool repeated, platform::Progress* progress) {
    const std::vector<uint32_t> first = firstEqualLines(lines, collator, progress);
    std::vector<uint32_t> size(lines.size());
    platform::inPieces(lines.size(), progress, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            ++size[first[i]];
    });
    std::vector<char> keep(lines.size());
    platform::inPieces(lines.size(), progress, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            keep[i] = repeated ? first[i] == i && size[i] > 1 : size[first[i]] == 1;
    });
    return keptLines({{lines, keep}}, progress);
}

// Keeps the lines for which test holds.
template <class Test>
std::vector<std::string_view> keepIf(Lines lines, platform::Progress* progress, Test&& test) {
    std::vector<char> keep(lines.size());
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            keep[i] = test(i);
    });
    return keptLines({{lines, keep}}, progress);
}

// Each line turned by change, in the order of from(i): the line i of the result
// is change(lines[from(i)]).
template <class From, class Change>
std::vector<std::string_view> mapped(Lines lines, platform::Progress* progress, From&& from,
                                     Change&& change) {
    std::vector<std::string_view> out;
    out.reserve(lines.size()); // room not filled first: it is filled piece by piece
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            out.push_back(change(lines[from(i)]));
    });
    return out;
}

} // namespace

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isSpace(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isSpace(line.back()))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> wholeLines(std::vector<std::string_view> parts, Lines lines) {
    // The lines begin in order through the text: a part's line is the last
    // one to begin at or before it.
    const std::less<const char*> before;
    for (std::string_view& part : parts)
        part = *std::prev(std::upper_bound(
            lines.begin(), lines.end(), part.data(),
            [&](const char* at, std::string_view line) { return before(at, line.data()); }));
    return parts;
}

bool isBlank(std::string_view line) {
    return trimmed(line).empty();
}

// Equal lengths in input order: a counting sort by length when the lengths are
// few against the lines (as in every list), else a stable sort.
std::vector<std::string_view> linesByLength(Lines lines, Direction direction,
                                            platform::Progress* progress) {
    if (progress)
        progress->addTotal(lines.size() * 2);
    std::vector<size_t> length(lines.size());
    size_t longest = 0;
    platform::CharacterCounter counter;
    for (size_t i = 0; i < lines.size(); ++i) {
        length[i] = counter.count(lines[i]);
        longest = std::max(longest, length[i]);
        if ((i + 1) % progressStep == 0)
            platform::advance(progress, progressStep);
    }
    // Longest first is the order of the lengths taken from the longest down.
    if (direction == Direction::Descending)
        for (size_t& n : length)
            n = longest - n;
    std::vector<std::string_view> out(lines.size());
    if (longest > lines.size() + 4096) {
        std::vector<uint32_t> order(lines.size());
        std::iota(order.begin(), order.end(), 0u);
        std::stable_sort(order.begin(), order.end(),
                         [&](uint32_t a, uint32_t b) { return length[a] < length[b]; });
        for (size_t i = 0; i < order.size(); ++i)
            out[i] = lines[order[i]];
        return out;
    }
    std::vector<size_t> start(longest + 2, 0); // then where each length starts in out
    for (const size_t n : length)
        ++start[n + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    for (size_t i = 0; i < lines.size(); ++i) {
        out[start[length[i]]++] = lines[i];
        if ((i + 1) % progressStep == 0)
            platform::advance(progress, progressStep);
    }
    platform::advance(progress);
    return out;
}

std::vector<uint32_t> firstEqualLines(Lines lines, const platform::Collator& collator,
                                      platform::Progress* progress) {
    if (progress)
        progress->addTotal(lines.size() * 2);
    std::vector<uint32_t> ids;
    const KeySet set = keySetOf(lines, collator, &ids, progress);
    // Ids count in the order keys first come: a new id is a first line.
    std::vector<uint32_t> firstOf(set.size());
    std::vector<uint32_t> first(lines.size());
    uint32_t seen = 0;
    for (uint32_t i = 0; i < lines.size(); ++i) {
        if (ids[i] == seen)
            firstOf[seen++] = i;
        first[i] = firstOf[ids[i]];
        if ((i + 1) % progressStep == 0)
            platform::advance(progress);
    }
    platform::advance(progress);
    return first;
}

std::vector<std::string_view> sortedDistinct(Lines lines, const platform::Collator& collator,
                                             platform::Progress* progress) {
    if (progress)
        progress->addTotal(lines.size() * 2);
    const LineCensus census = censusOf(lines, progress);
    // A list of many repeats sheds them first, through a table of keys, and
    // the sort has only the first of each set to order: the sort is stable, so
    // the first of a set is the one it would have put first.
    if (census.distinct < lines.size() / 2) {
        std::vector<uint32_t> ids;
        const KeySet set = keySetOf(lines, collator, &ids, progress, &census);
        std::vector<std::string_view> firsts;
        firsts.reserve(set.size());
        uint32_t seen = 0;
        platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
            for (size_t i = first; i < last; ++i)
                if (ids[i] == seen) {
                    firsts.push_back(lines[i]);
                    ++seen;
                }
        });
        return sortLines(SortOrder::Text, firsts, collator, progress);
    }
    // Otherwise the sort tells which neighbours are equal, and no key is made
    // again.
    platform::advance(progress, lines.size());
    std::vector<char> equal;
    const std::vector<std::string_view> sorted =
        sortLines(SortOrder::Text, lines, collator, progress, Direction::Ascending, &equal);
    return keepIf(sorted, progress, [&](size_t i) { return !equal[i]; });
}

std::vector<std::string_view> sortedBySetSize(Lines lines, const platform::Collator& collator,
                                              bool repeated, platform::Progress* progress) {
    // The sort marks which neighbours are equal: a set is a run of marks, and
    // no key is made again to size it.
    std::vector<char> equal;
    const std::vector<std::string_view> sorted =
        sortLines(SortOrder::Text, lines, collator, progress, Direction::Ascending, &equal);
    return keepIf(sorted, progress, [&](size_t i) {
        const bool setGoesOn = i + 1 < sorted.size() && equal[i + 1];
        return !equal[i] && setGoesOn == repeated;
    });
}

std::vector<std::string_view> applyListTool(ListTool tool, Lines lines,
                                            const platform::Collator& collator,
                                            platform::Progress* progress) {
    switch (tool) {
    case ListTool::RemoveDuplicates: {
        const std::vector<uint32_t> first = firstEqualLines(lines, collator, progress);
        return keepIf(lines, progress, [&](size_t i) { return first[i] == i; });
    }
    case ListTool::RemoveBlankLines:
        return keepIf(lines, progress, [&](size_t i) { return !isBlank(lines[i]); });
    case ListTool::TrimSpaces:
        return mapped(
            lines, progress, [](size_t i) { return i; }, trimmed);
    case ListTool::KeepRepeated:
        return bySetSize(lines, collator, true, progress);
    case ListTool::KeepUnique:
        return bySetSize(lines, collator, false, progress);
    case ListTool::ReverseOrder:
        return mapped(
            lines, progress, [&](size_t i) { return lines.size() - 1 - i; },
            [](std::string_view line) { return line; });
    case ListTool::NaturalOrder:
        return sortLines(SortOrder::Text, lines, collator, progress);
    case ListTool::NaturalDescending:
    case ListTool::Descending:
        return sortLines(SortOrder::Text, lines, collator, progress, Direction::Descending);
    case ListTool::ByLength:
        return linesByLength(lines, Direction::Ascending, progress);
    case ListTool::LongestFirst:
        return linesByLength(lines, Direction::Descending, progress);
    }
    return {lines.begin(), lines.end()};
}

} // namespace lists
