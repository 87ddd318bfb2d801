#pragma once
// The command line read into what to do: open the window, print a help or the
// version, run one list tool, or refuse a command line that makes no sense.

#include "lists/Compare.h"
#include "platform/Encoding.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The commands; cli/Commands.cpp holds the table of them, a row for each in
// this order.
enum class Tool { Compare, Sort, Affix, Dedupe, Count, Tree };

// Which lines of each set of equal lines sort and dedupe keep.
enum class Keep { All, Unique, Repeated };

// The list name that stands for standard input.
inline constexpr const char* standardInputName = "-";

struct Command {
    Tool tool = Tool::Compare;
    lists::CompareAction action = lists::CompareAction::OnlyInFirst; // compare
    bool reversed = false;                                           // sort
    std::string prefix;                                              // affix
    std::string suffix;                                              // affix
    std::vector<std::string> lists;                       // file names; "-" reads standard input
    std::optional<std::string> output;                    // a file, instead of standard output
    std::optional<std::string> locale;                    // instead of the environment's
    std::optional<platform::Encoding> encoding;           // of the lists; nothing: found in each
    std::optional<platform::TextEncoding> outputEncoding; // nothing: the first list's
    bool trim = false;          // compare, dedupe: spaces at the ends do not count
    bool ignoreBlank = false;   // compare, dedupe: blank lines are in no list
    bool caseSensitive = false; // compare, dedupe, sort
    bool natural = false;       // sort: numbers by their value
    bool byLength = false;      // sort: by the length in characters, not the text
    bool descending = false;    // sort: the order chosen, backwards
    Keep keep = Keep::All;
    bool keepOrder = false;      // dedupe: the list's order, not sorted
    bool countOnly = false;      // compare: how many lines each action gives
    bool zeroTerminated = false; // lines end at NUL, bytes as they are, as find -print0 writes
    bool progress = false;       // a progress bar on a terminal's standard error
    std::string root{};          // tree: the directory the tree is made under
    std::optional<std::string> outline{}; // tree: an outline, instead of the session file
    std::optional<std::string> session{}; // tree: another session file than the current folder's
    bool dryRun = false;                  // tree: write the tree, make nothing
};

struct Arguments {
    enum class Kind {
        Window,  // no command: the window opens
        Help,    // print the help of tool, or the general one
        Version, // print the version
        Run,     // run command
        Usage,   // a command line that makes no sense: error says why
    };
    Kind kind = Kind::Window;
    std::vector<std::string> windowFiles; // Window: files for the compare page's lists
    std::optional<Tool> tool;             // the command named, when one was
    Command command;
    std::string error;
};

// Reads argv[1..argc). Names alone, no command or option among them, are the
// window's files: every one of them, when they are files, or one or two names
// of which at least one is a file (the window says why the other does not
// open). A first name that is no file and no command is bad usage.
Arguments parseArguments(int argc, const char* const argv[]);

// An encoding's command-line name ("utf-8", "windows-1252"); with the
// byte-order mark, the name followed by "-bom".
std::optional<platform::TextEncoding> outputEncodingFromName(std::string_view name);

// The long names of the options a tool takes ("--output", ...), from the one
// table the parser reads, so that the man page can be held to it.
std::vector<std::string> optionNames(Tool tool);

// The help lines of the options a tool takes, from the same table, in its order.
std::string optionHelp(Tool tool);

// The command-line name of a tool ("compare").
const char* toolName(Tool tool);

} // namespace cli
