#include "Help.h"

#include "Commands.h"
#include "platform/Encoding.h"

#include <algorithm>
#include <vector>

namespace cli {
namespace {

// The help line of every option, by the long name the parser's table gives;
// a tool's help lists the options that table gives that tool, in its order.
struct OptionHelp {
    const char* name;
    const char* text;
};
constexpr OptionHelp optionHelps[] = {
    {"--output", R"(  -o, --output FILE   write the result to FILE, which is replaced whole or not
                      at all, instead of standard output
)"},
    {"--encoding", R"(      --encoding NAME read the lists in encoding NAME instead of finding each
                      list's own (auto, the default)
)"},
    {"--output-encoding", R"(      --output-encoding NAME
                      write the result in encoding NAME, with a byte-order mark
                      when NAME ends with -bom, instead of the first list's
)"},
    {"--locale", R"(      --locale NAME   compare under the rules of the locale NAME (es_ES.UTF-8,
                      sr_RS@latin, de@collation=phonebook, es-u-co-trad, C...)
                      instead of LC_ALL, LC_COLLATE or LANG
)"},
    {"--help", "  -h, --help          print this help\n"},
    {"--reversed", R"(  -r, --reversed      sort by the text read from right to left, so that lines
                      with the same ending come together
)"},
    {"--natural", R"(      --natural       numbers in the lines by their value: img2 before img10
)"},
    {"--descending",
     R"(      --descending    from the last in the order to the first; equal lines keep
                      their order
)"},
    {"--by-length", R"(      --by-length     the shortest lines first, by characters
)"},
    {"--unique", R"(      --unique        only the lines that no other line equals
)"},
    {"--repeated", R"(      --repeated      only one of each set of two or more equal lines
)"},
    {"--keep-order", R"(      --keep-order    keep the first of each set of equal lines where it is,
                      instead of sorting the result
)"},
    {"--trim", R"(      --trim          spaces and tabs at a line's start and end do not count
)"},
    {"--ignore-blank",
     R"(      --ignore-blank  blank lines (nothing but spaces and tabs) are in no list
)"},
    {"--case-sensitive", R"(      --case-sensitive
                      letter case counts: "Casa" no longer equals "casa"
)"},
    {"--count", R"(      --count         print only how many lines each action gives
)"},
    {"--zero-terminated", R"(  -z, --zero-terminated
                      lines end at NUL, not at a line break, and are written so
                      (the file names of find -print0); they are bytes as given
)"},
    {"--prefix", "  -p, --prefix TEXT   the text before every line (none by default)\n"},
    {"--suffix", "  -s, --suffix TEXT   the text after every line (none by default)\n"},
    {"--progress", R"(      --progress      show a progress bar on standard error, when that is a
                      terminal
)"},
    {"--outline", R"(      --outline FILE  make the tree of the indented outline FILE instead
)"},
    {"--session", R"(      --session FILE  take the template from the session file FILE instead of
                      the current folder's Tarnelv1.INI
)"},
    {"--dry-run", R"(  -n, --dry-run       make nothing; write the tree that would be made, one
                      path a line, indented by level, with (exists) after a
                      directory that exists
)"},
};

std::string optionsOf(Tool tool) {
    std::string text = "\nOptions:\n";
    for (const std::string& name : optionNames(tool))
        for (const OptionHelp& help : optionHelps)
            if (name == help.name)
                text += help.text;
    return text;
}

// The names --encoding and --output-encoding take, as a wrapped list.
std::string encodingNames() {
    std::string names;
    size_t lineStart = 0; // where the last line of names starts
    for (const platform::Encoding encoding : platform::allEncodings()) {
        std::vector<std::string> spellings{encodingKey(encoding)};
        if (!platform::byteOrderMark(encoding).empty())
            spellings.push_back(encodingKey(encoding) + "-bom");
        for (const std::string& name : spellings) {
            if (!names.empty())
                names += ",";
            if (names.empty() || names.size() - lineStart + name.size() > 76) {
                names += "\n ";
                lineStart = names.size();
            }
            names += " " + name;
        }
    }
    return names;
}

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
    std::string text = "Usage: tarnel [FILE...]\n";
    for (const CommandSpec& command : commands())
        text += std::string("       ") + command.usage + "\n";
    return text + "       tarnel --help | --version\n";
}

std::string helpText(std::optional<Tool> tool) {
    std::string text = usageText(tool);
    if (tool && commandOf(*tool).operands == Operands::Directory)
        return text + commandOf(*tool).help + optionsOf(*tool); // it says its own exit status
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
