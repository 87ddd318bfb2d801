/*
 * Adds trimming and blank-line skipping around the plain comparison. Each list is first reduced to
 * views of its kept, possibly trimmed lines; the plain comparison, or duplicate removal for the
 * union, runs on those views; untrim then maps each found view back to the whole line it lies in.
 * With both options off, the plain compareLists runs on the lists directly. The union always goes
 * through duplicate removal over both lists joined in one vector.
 */
#include "CompareOptions.h"

#include "ListTools.h"
#include "platform/Progress.h"

#include <algorithm>

namespace lists {
namespace {

// The lines a comparison reads, after those already in out: blank lines left
// out, ends trimmed.
void prepare(Lines lines, const CompareOptions& options, std::vector<std::string_view>& out,
             platform::Progress* progress) {
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            const std::string_view line = lines[i];
            // Blank lines are dropped before any trimming, so they never reach the comparison.
            if (options.ignoreBlankLines && isBlank(line))
                continue;
            // A trimmed view points into its original line, which untrim relies on to find that
            // line again.
            out.push_back(options.trimSpaces ? trimmed(line) : line);
        }
    });
}

std::vector<std::string_view> prepared(Lines lines, const CompareOptions& options,
                                       platform::Progress* progress) {
    std::vector<std::string_view> out;
    out.reserve(lines.size());
    prepare(lines, options, out, progress);
    return out;
}

// The whole lines that trimmed views lie in: the views keep the order of the
// lines they came from, list by list, so one walk finds them all.
void untrim(std::vector<std::string_view>& found, Lines list1, Lines list2,
            platform::Progress* progress) {
    // at only moves forward: each found view lies in a later line than the one before it.
    size_t at = 0;
    const auto inside = [](std::string_view part, std::string_view line) {
        return part.data() >= line.data() && part.data() + part.size() <= line.data() + line.size();
    };
    platform::inPieces(found.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i) {
            std::string_view& view = found[i];
            // The loop has no bound of its own: it relies on each view lying in a line at or after
            // at.
            for (;; ++at) {
                const std::string_view line =
                    at < list1.size() ? list1[at] : list2[at - list1.size()];
                if (inside(view, line)) {
                    // The view becomes the whole line, its end spaces included.
                    view = line;
                    ++at;
                    break;
                }
            }
        }
    });
}

} // namespace

std::vector<std::string_view> compareLists(CompareAction action, Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           const CompareOptions& options,
                                           platform::Progress* progress) {
    if (action == CompareAction::Union)
        return unionOfLists(list1, list2, collator, options, progress);
    // Both options off: no view needs preparing or mapping back.
    if (!options.trimSpaces && !options.ignoreBlankLines)
        return compareLists(action, list1, list2, collator, progress);
    const std::vector<std::string_view> first = prepared(list1, options, progress);
    const std::vector<std::string_view> second = prepared(list2, options, progress);
    std::vector<std::string_view> found = compareLists(action, first, second, collator, progress);
    // Without trimming the views are the lines themselves, so there is nothing to map back.
    if (options.trimSpaces) {
        // Lines of list 2 only: walk from there.
        if (action == CompareAction::OnlyInSecond)
            untrim(found, {}, list2, progress);
        else
            untrim(found, list1, list2, progress);
    }
    return found;
}

std::vector<std::string_view> unionOfLists(Lines list1, Lines list2,
                                           const platform::Collator& collator,
                                           const CompareOptions& options,
                                           platform::Progress* progress) {
    // Both lists in one vector, made in one go: no copy of either first.
    std::vector<std::string_view> both;
    // Room for every line of both lists, so the appends of both prepare calls never grow the
    // vector.
    both.reserve(list1.size() + list2.size());
    prepare(list1, options, both, progress);
    prepare(list2, options, both, progress);
    std::vector<std::string_view> found =
        applyListTool(ListTool::RemoveDuplicates, both, collator, progress);
    // Duplicate removal keeps views in list order, list 1 before list 2, as untrim's single walk
    // needs.
    if (options.trimSpaces)
        untrim(found, list1, list2, progress);
    return found;
}

} // namespace lists
