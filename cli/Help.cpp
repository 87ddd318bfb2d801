/*
 * Builds the usage, help and version texts from the command table, the compare actions table and
 * the list of encodings. usageText gives one tool's usage line, or every command's line between
 * the window form and the help/version form. helpText starts from that text and adds the parts
 * each kind of command needs, chosen by its operands. The general help instead lists the command
 * summaries, then the shared section on lists and exit status. Wrapping counts bytes against fixed
 * widths of 80 and 76.
 */
#include "Help.h"

#include "Commands.h"
#include "lists/CompareActions.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// optionHelp supplies the option lines; this only adds the heading.
std::string optionsOf(Tool tool) {
    return "\nOptions:\n" + optionHelp(tool);
}

// Each action's name and what it keeps, wrapped within 80 columns under its
// own column.
std::string actions() {
    // Each line starts as two spaces and the action's name, padded or cut to exactly 13 bytes, so
    // every help word starts at that column.
    constexpr size_t column = 13;
    std::string text = "\nActions:\n";
    for (const lists::CompareActionRow& row : lists::compareActions) {
        std::string line = "  " + std::string(row.name);
        line.resize(column, ' ');
        std::string_view words = row.help;
        while (!words.empty()) {
            // end is the length of the next word, or of the rest when no space is left.
            const size_t end = std::min(words.find(' '), words.size());
            // A word moves to a new line only when the line already holds a word and a space plus
            // the word would pass 80. For example, a 76-byte line and a 5-byte word give 82, so
            // the line is emitted and the word starts a line of 13 spaces, with no leading space.
            // The first word on a line is always placed, however long.
            if (line.size() > column && line.size() + 1 + end > 80) {
                text += line + "\n";
                line.assign(column, ' ');
            } else if (line.size() > column) {
                line += ' ';
            }
            line += words.substr(0, end);
            // The min keeps the last word, which has no space after it, from removing past the
            // end.
            words.remove_prefix(std::min(end + 1, words.size()));
        }
        // The last, partly filled line of each action is emitted here.
        text += line + "\n";
    }
    return text;
}

// The names --encoding and --output-encoding take, as a wrapped list.
std::string encodingNames() {
    std::string names;
    size_t lineStart = 0; // where the last line of names starts
    for (const platform::Encoding encoding : platform::allEncodings()) {
        std::vector<std::string> spellings{encodingKey(encoding)};
        // Only an encoding that has a byte-order mark gets the extra "-bom" spelling, listed right
        // after its plain name.
        if (!platform::byteOrderMark(encoding).empty())
            spellings.push_back(encodingKey(encoding) + "-bom");
        for (const std::string& name : spellings) {
            if (!names.empty())
                names += ",";
            // The comma is already added, so it ends the previous line. The length counted is the
            // current line's, comma included, plus the name. A 70-byte line and a 10-byte name
            // give 80, more than 76, so the name opens a new line indented by two spaces.
            if (names.empty() || names.size() - lineStart + name.size() > 76) {
                names += "\n ";
                lineStart = names.size();
            }
            names += " " + name;
        }
    }
    return names;
}

// This is the shared tail of every list tool's help and of the general help. The tree help leaves
// it out.
std::string listsAndExit() {
    return R"(
A LIST given as - is read from standard input. A line ends at CR LF, CR or LF;
every line of the result is followed by the line break of the first list (CR LF
when its first line break is CR LF, otherwise LF).

A list is read in the encoding its bytes show: UTF-8 or UTF-16 by a byte-order
mark, UTF-16 without one when its NUL high bytes or line breaks show it, UTF-8
when the bytes are (mostly) UTF-8, otherwise the Windows code page of the user's
language (windows-1252 for Spanish). The result is written in the first list's
encoding, byte-order mark included; a character that encoding cannot hold is an
error, named with its list's line, and nothing is written. The encodings:)" +
           encodingNames() + R"(

Exit status: 0 done, 1 a file could not be read or written, 2 bad usage.
)";
}

} // namespace

std::string usageText(std::optional<Tool> tool) {
    if (tool)
        return std::string("Usage: ") + commandOf(*tool).usage + "\n";
    // The window form comes first. Each command's usage follows, indented seven spaces to line up
    // under the text after "Usage: ".
    std::string text = "Usage: tarnel [FILE...]\n";
    for (const CommandSpec& command : commands())
        text += std::string("       ") + command.usage + "\n";
    return text + "       tarnel --help | --version\n";
}

std::string helpText(std::optional<Tool> tool) {
    std::string text = usageText(tool);
    // The order of checks matters. Directory comes first because its help ends with its own exit
    // status, and ActionAndTwoLists puts the actions between the help and the options.
    if (tool && commandOf(*tool).operands == Operands::Directory)
        return text + commandOf(*tool).help + optionsOf(*tool); // it says its own exit status
    if (tool && commandOf(*tool).operands == Operands::ActionAndTwoLists)
        return text + commandOf(*tool).help + actions() + optionsOf(*tool) + listsAndExit();
    if (tool)
        return text + commandOf(*tool).help + optionsOf(*tool) + listsAndExit();
    text += R"(
Without a command, or with file names only, tarnel opens its window (with one
or two files in the lists of its compare page). With a
command it runs one list tool and writes the result to standard output, with no
window and no display; the lines are those the window gives.

Commands:
)";
    for (const CommandSpec& command : commands()) {
        std::string name(command.name);
        // Names are padded to at least 8 bytes so the summaries line up; a longer name pushes its
        // summary right.
        name.resize(std::max<size_t>(name.size(), 8), ' ');
        text += "  " + name + "  " + command.summary + "\n";
    }
    return text + R"(
Lines are equal when the collation rules of the locale give them the same key
at secondary strength: letters and accents count, letter case, width variants
and compatibility forms do not. "Casa" equals "casa", "arbol" does not equal
"árbol".

Options:
  -h, --help      print this help, or with a command that command's help
      --version   print the version
)" + listsAndExit() +
           "\nSee 'tarnel COMMAND --help' and 'man tarnel'.\n";
}

std::string versionText() {
    return std::string("tarnel ") + TARNEL_VERSION + "\n";
}

} // namespace cli
