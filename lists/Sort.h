#pragma once
// The sorting tool. It stands in for the form's hidden sorted list: the lines
// come back in ascending collation order, every one unchanged and as often as
// given, lines that compare equal in input order; nothing is kept between runs.

#include "ListText.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collator;
class Progress;
} // namespace platform

namespace lists {

enum class SortOrder {
    Text,         // by the text read from left to right
    ReversedText, // by the text read from right to left: equal endings come together
};

enum class Direction {
    Ascending,
    Descending, // the order backwards; lines that compare equal still in input order
};

// The line with its characters in reverse order. A character is a valid UTF-8
// sequence, or a single byte of an invalid one; for ASCII this reverses bytes.
std::string reverseCharacters(std::string_view line);

// The input's lines, as views into it, in the order given.
// Progress, when given, counts the keys and the sort; a cancel throws
// platform::Cancelled. equalToPrevious, when given, gets for each place of the
// result whether its line compares equal to the line before it: the sort knows
// it already, so no key is made again to find runs of equal lines.
std::vector<std::string_view> sortLines(SortOrder order, Lines input,
                                        const platform::Collator& collator,
                                        platform::Progress* progress = nullptr,
                                        Direction direction = Direction::Ascending,
                                        std::vector<char>* equalToPrevious = nullptr);

} // namespace lists
