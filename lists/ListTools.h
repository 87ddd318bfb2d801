#pragma once
// The tools that act on one list in place: duplicates, blank lines, spaces,
// repeated and single lines, and other orders. Each gives the lines to keep as
// views into the input, in the order to show them. Lines are equal as the
// comparison finds them: by the collator.

#include "ListText.h"
#include "Sort.h"

#include <string_view>
#include <vector>

namespace platform {
class Collator;
class Progress;
} // namespace platform

namespace lists {

enum class ListTool {
    RemoveDuplicates,  // the first of each set of equal lines, in their order
    RemoveBlankLines,  // lines with nothing but spaces and tabs go
    TrimSpaces,        // spaces and tabs at each line's start and end go
    KeepRepeated,      // the first of each set of two or more equal lines
    KeepUnique,        // lines no other line equals
    ReverseOrder,      // the last line first
    NaturalOrder,      // numbers by their value: "img2" before "img10"
    NaturalDescending, // the natural order backwards; equal lines keep their order
    Descending,        // the collation order backwards; equal lines keep their order
    ByLength,          // shortest first, by characters; equal lengths keep their order
    LongestFirst,      // longest first, by characters; equal lengths keep their order
};

// The lines the tool gives. collator tells lines equal and orders them;
// the natural orders need one with numeric collation (CollatorOptions::numeric).
// Progress, when given, counts the work; a cancel throws platform::Cancelled.
std::vector<std::string_view> applyListTool(ListTool tool, Lines lines,
                                            const platform::Collator& collator,
                                            platform::Progress* progress = nullptr);

// The lines by their length in characters as a reader counts them (a letter
// with its combining accents, a flag, is one): shortest first, or descending
// longest first; equal lengths keep their order.
std::vector<std::string_view> linesByLength(Lines lines, Direction direction,
                                            platform::Progress* progress = nullptr);

// The line without spaces and tabs at its start and end.
std::string_view trimmed(std::string_view line);
// The whole lines that parts lie in, each part giving its line, in the parts'
// order. The lines are views into one text in its order (as splitLines gives
// them) and each part a view into one of them, such as trimmed() gives.
std::vector<std::string_view> wholeLines(std::vector<std::string_view> parts, Lines lines);
// Whether the line holds nothing but spaces and tabs.
bool isBlank(std::string_view line);

// For every line, the index of the first line equal to it (itself when none
// comes before): lines with the same index are one set of equal lines.
std::vector<uint32_t> firstEqualLines(Lines lines, const platform::Collator& collator,
                                      platform::Progress* progress = nullptr);

// The first line of each set of equal lines, in the collator's order: the
// sorted list without its repetitions, each set given by its first line.
std::vector<std::string_view> sortedDistinct(Lines lines, const platform::Collator& collator,
                                             platform::Progress* progress = nullptr);

// What KeepUnique (repeated false) or KeepRepeated (true) keeps of the sorted
// lines: the lines alone in their set, or the first line of each set of more,
// in the collator's order.
std::vector<std::string_view> sortedBySetSize(Lines lines, const platform::Collator& collator,
                                              bool repeated,
                                              platform::Progress* progress = nullptr);

} // namespace lists
