#pragma once
// The prefix and suffix tool.

#include "LineList.h"

#include <string>

namespace lists {

// Every input line as prefix + line + suffix, in input order, each followed by
// CR LF. Nothing is trimmed or skipped: a blank line becomes prefix + suffix.
LineList addAffixes(const std::string& prefix, const std::string& suffix, const LineList& input);

} // namespace lists
