#pragma once
// The sorting tool. It stands in for the form's hidden sorted list: the lines
// come back in ascending collation order, every one unchanged and as often as
// given, lines that compare equal in input order; nothing is kept between runs.

#include "LineList.h"

#include <string>
#include <string_view>

namespace platform {
class Collator;
}

namespace lists {

enum class SortMode {
    Text = 0,         // by the text read from left to right
    ReversedText = 1, // by the text read from right to left: equal endings come together
};

// The mode that an index of the form's "Accion" group selects: 0 the plain sort,
// any other value (1, or -1 when nothing is selected) the reversed-text sort.
constexpr SortMode sortModeFromIndex(int modeIndex) {
    return modeIndex == 0 ? SortMode::Text : SortMode::ReversedText;
}

// The line with its characters in reverse order. A character is a valid UTF-8
// sequence, or a single byte of an invalid one; for ASCII this reverses bytes.
std::string reverseCharacters(std::string_view line);

// The input's lines in the order of the mode with this index, each followed by CR LF.
LineList sortLines(int modeIndex, const LineList& input, const platform::Collator& collator);

} // namespace lists
