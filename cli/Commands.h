#pragma once
// The one table of commands: each command's name, usage, help, operands and
// what runs. The parser, the helps and the dispatch all read it.

#include "Arguments.h"
#include "Tools.h"
#include "Tree.h"

#include <span>
#include <string_view>

namespace cli {

// What a command takes after its options.
enum class Operands {
    List,              // LIST
    Lists,             // LIST...
    ActionAndTwoLists, // ACTION LIST1 LIST2
    Directory,         // ROOT
};

struct CommandSpec {
    Tool tool;
    std::string_view name; // as typed: "compare"
    const char* usage;     // the usage line after "Usage: "
    const char* summary;   // its line in the general help
    const char* help;      // what its help says between the usage and the options (and
                           // the actions, for a command that takes one)
    Operands operands;
    void (*run)(const Command&, const ToolContext&);
};

// Every command, in the order the helps list them.
std::span<const CommandSpec> commands();

const CommandSpec& commandOf(Tool tool);

} // namespace cli
