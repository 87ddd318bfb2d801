#pragma once
// The prefix and suffix tool.

#include "ListText.h"

#include <string>
#include <string_view>

namespace lists {

// The text of every input line as prefix + line + suffix, in input order, each
// followed by LF. Nothing is trimmed or skipped: a blank line becomes prefix + suffix.
std::string addAffixes(std::string_view prefix, std::string_view suffix, Lines input);

} // namespace lists
