#pragma once
// The prefix and suffix tool.

#include "ListText.h"

#include <string>
#include <string_view>

namespace platform {
class Progress;
}

namespace lists {

// The text of every input line as prefix + line + suffix, in input order, each
// followed by LF. Nothing is trimmed or skipped: a blank line becomes prefix + suffix.
// Progress, when given, counts the lines; a cancel throws platform::Cancelled.
std::string addAffixes(std::string_view prefix, std::string_view suffix, Lines input,
                       platform::Progress* progress = nullptr);

} // namespace lists
