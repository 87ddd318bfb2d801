#pragma once
// tarnel count (declared with the other tools): the lines of each list, read
// in pieces through one buffer.

#include "Arguments.h"
#include "Input.h"

#include <cstddef>

namespace cli {

// The lines of the input as the tools read it: CR LF, CR and LF each end one,
// a last line without a break counts, a byte-order mark is no text; with -z,
// the NUL-ended lines.
size_t linesIn(const Input& input, const Command& command);

} // namespace cli
