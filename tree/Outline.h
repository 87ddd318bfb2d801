#pragma once
// A tree of directory names written as an indented outline: one name a line,
// each level one tab, or one same number of spaces, deeper than its parent's.

#include "Preview.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tree {

// Why an outline is no tree, and the line (from 1) that shows it.
struct OutlineError {
    size_t line = 0;
    std::string reason;
    friend bool operator==(const OutlineError&, const OutlineError&) = default;
};

struct Outline {
    std::vector<PreviewNode> top; // the names right under the root, in order
    std::optional<OutlineError> error;
};

// The names of an outline's text (LF breaks). A name is its line cleaned as a
// list line is (bytes 0 to 32 trimmed at both ends); a blank line is no name
// and no level. The indent is the tabs and spaces a line starts with: tabs
// only or spaces only, the kind and the number of spaces a level set by the
// first indented line. A first name indented, a name more than one level
// below the name before it, an indent between levels, a name holding "/" and
// the name ".." are errors; with one, top is empty.
Outline parseOutline(std::string_view text);

} // namespace tree
