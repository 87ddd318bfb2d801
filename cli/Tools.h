#pragma once
// The list tools as the command line runs them: each reads its lists, runs the
// same lists:: functions as the window, and writes the result.

#include "Arguments.h"
#include "platform/Progress.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace cli {

// What a tool is given besides its command.
struct ToolContext {
    const std::string& locale; // the collation's, resolved
    platform::Progress& progress;
    // Runs before the first byte of a result goes to a stream (standard
    // output, a pipe, a terminal), which may show on the progress bar's
    // terminal: it erases the bar.
    std::function<void()> beforeStream = {};
};

// Input a command cannot take, found once it has read it: the message, and
// exit status 2 as for bad usage, without the usage.
class BadInput : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Each throws platform::Failure, and writes nothing when it fails.
void compare(const Command& command, const ToolContext& context);
void sort(const Command& command, const ToolContext& context);
void affix(const Command& command, const ToolContext& context);
void dedupe(const Command& command, const ToolContext& context);
void count(const Command& command, const ToolContext& context);

} // namespace cli
