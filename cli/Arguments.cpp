/*
 * Turns the command line into an Arguments value: no argument means the window; a first argument
 * naming a command goes to parseCommand, which reads options from the options table and operands
 * in any order, then checks the operands by the command's operand kind; -h, --help and --version
 * stand alone; anything else is taken as file names for the window. Each option row carries a
 * Tools bit set of the commands that accept it, and optionNames and optionHelp read the same
 * table. Errors come back as a Usage result with the message.
 */
#include "Arguments.h"

#include "Commands.h"

#include "lists/CompareActions.h"
#include "platform/Failure.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <sys/stat.h>

namespace cli {
namespace {

// The commands an option applies to.
class Tools {
  public:
    // Each tool is the bit at its enum value's position, so every Tool value must be below the
    // number of bits in unsigned.
    constexpr Tools(std::initializer_list<Tool> tools) {
        for (const Tool tool : tools)
            bits_ |= bit(tool);
    }
    // Every bit set, so has() holds for any Tool.
    static constexpr Tools all() { return Tools(~0u); }
    constexpr Tools except(Tool tool) const { return Tools(bits_ & ~bit(tool)); }
    constexpr bool has(Tool tool) const { return (bits_ & bit(tool)) != 0; }

  private:
    // Raw bits stay private; only all() and except() build a set from them.
    constexpr explicit Tools(unsigned bits) : bits_(bits) {}
    static constexpr unsigned bit(Tool tool) { return 1u << static_cast<unsigned>(tool); }
    unsigned bits_ = 0;
};

// The options a command takes. A value option's value is the rest of the
// argument after "=" (long) or after the letter (short), else the next argument.
struct Option {
    // Matched against the character after a single dash, which is never NUL, so 0 matches no
    // argument.
    char letter;           // 0 for none
    std::string_view name; // without the leading "--"
    bool takesValue;
    Tools tools;
    const char* help; // its lines in the help of a tool that takes it
    // Returns false to refuse the value; --help has none because parseCommand returns before it
    // would be called.
    bool (*apply)(Command&, const std::string& value); // nothing for --help
    // Why a value apply refused is wrong; nothing: "unknown value" for the option.
    std::string (*refusal)(std::string_view value) = nullptr;
};

// An argument as a message shows it: quoted, on one line.
std::string quoted(std::string_view argument) {
    return platform::quotedPath(argument);
}

// The refusal of both --encoding and --output-encoding.
std::string unknownEncoding(std::string_view name) {
    return "unknown encoding " + quoted(name);
}

// Named sets for the table's tools column, each built at compile time from a list or by taking
// tools away from a larger set.
constexpr Tools everyTool = Tools::all();
constexpr Tools listTools = everyTool.except(Tool::Tree); // each writes a list or counts lines
constexpr Tools collating{Tool::Compare, Tool::Sort, Tool::Dedupe};
constexpr Tools comparing{Tool::Compare, Tool::Dedupe};
constexpr Tools keeping{Tool::Sort, Tool::Dedupe};
// Everything but Tree and Count: the tools that take -o and --output-encoding.
constexpr Tools writing = listTools.except(Tool::Count);
// Everything but Tree and Affix: the tools that take -z.
constexpr Tools splitting = listTools.except(Tool::Affix);

// What an option sets in the command; false when its value is not one it takes.
constexpr Option options[] = {
    {'o', "output", true, writing,
     R"(  -o, --output FILE   write the result to FILE, which is replaced whole or not
                      at all, instead of standard output
)",
     [](Command& c, const std::string& v) { return c.output = v, true; }},
    {0, "encoding", true, everyTool,
     R"(      --encoding NAME read the lists in encoding NAME instead of finding each
                      list's own (auto, the default)
)",
     [](Command& c, const std::string& v) {
         // "auto" clears the encoding so each list's own is found; any other name must be known to
         // encodingFromName, else the option is refused and unknownEncoding says why.
         c.encoding = v == "auto" ? std::nullopt : platform::encodingFromName(v);
         return v == "auto" || c.encoding.has_value();
     },
     unknownEncoding},
    {0, "output-encoding", true, writing,
     R"(      --output-encoding NAME
                      write the result in encoding NAME, with a byte-order mark
                      when NAME ends with -bom, instead of the first list's
)",
     [](Command& c, const std::string& v) {
         // Assigns and tests at once: an unknown name, or -bom on an encoding without a byte-order
         // mark, leaves it empty and refuses.
         return (c.outputEncoding = outputEncodingFromName(v)).has_value();
     },
     unknownEncoding},
    {0, "locale", true, collating,
     R"(      --locale NAME   compare under the rules of the locale NAME (es_ES.UTF-8,
                      sr_RS@latin, de@collation=phonebook, es-u-co-trad, C...)
                      instead of LC_ALL, LC_COLLATE or LANG
)",
     [](Command& c, const std::string& v) { return c.locale = v, true; }},
    {'h', "help", false, everyTool, "  -h, --help          print this help\n", nullptr},
    {'r', "reversed", false, Tools{Tool::Sort},
     R"(  -r, --reversed      sort by the text read from right to left, so that lines
                      with the same ending come together
)",
     [](Command& c, const std::string&) { return c.reversed = true; }},
    {0, "natural", false, Tools{Tool::Sort},
     R"(      --natural       numbers in the lines by their value: img2 before img10
)",
     [](Command& c, const std::string&) { return c.natural = true; }},
    {0, "descending", false, Tools{Tool::Sort},
     R"(      --descending    from the last in the order to the first (with --natural,
                      the natural order; with --by-length, the longest first);
                      equal lines keep their order
)",
     [](Command& c, const std::string&) { return c.descending = true; }},
    {0, "by-length", false, Tools{Tool::Sort},
     R"(      --by-length     the shortest lines first, by characters as a reader counts
                      them (a letter with its accents, a flag: one); not with
                      --natural or --reversed
)",
     [](Command& c, const std::string&) { return c.byLength = true; }},
    {0, "unique", false, keeping,
     R"(      --unique        only the lines that no other line equals
)",
     [](Command& c, const std::string&) { return c.keep = Keep::Unique, true; }},
    {0, "repeated", false, keeping,
     R"(      --repeated      only one of each set of two or more equal lines
)",
     [](Command& c, const std::string&) { return c.keep = Keep::Repeated, true; }},
    {0, "keep-order", false, Tools{Tool::Dedupe},
     R"(      --keep-order    keep the first of each set of equal lines where it is,
                      instead of sorting the result
)",
     [](Command& c, const std::string&) { return c.keepOrder = true; }},
    {0, "trim", false, comparing,
     R"(      --trim          spaces and tabs at a line's start and end do not count
)",
     [](Command& c, const std::string&) { return c.trim = true; }},
    {0, "ignore-blank", false, comparing,
     R"(      --ignore-blank  blank lines (nothing but spaces and tabs) are in no list
)",
     [](Command& c, const std::string&) { return c.ignoreBlank = true; }},
    {0, "case-sensitive", false, collating,
     R"(      --case-sensitive
                      letter case counts: "Casa" no longer equals "casa"
)",
     [](Command& c, const std::string&) { return c.caseSensitive = true; }},
    {0, "count", false, Tools{Tool::Compare},
     R"(      --count         print only how many lines each action gives
)",
     [](Command& c, const std::string&) { return c.countOnly = true; }},
    {'z', "zero-terminated", false, splitting,
     R"(  -z, --zero-terminated
                      lines end at NUL, not at a line break, and are written so
                      (the file names of find -print0); they are bytes as given
)",
     [](Command& c, const std::string&) { return c.zeroTerminated = true; }},
    {'p', "prefix", true, Tools{Tool::Affix},
     "  -p, --prefix TEXT   the text before every line (none by default)\n",
     [](Command& c, const std::string& v) { return c.prefix = v, true; }},
    {'s', "suffix", true, Tools{Tool::Affix},
     "  -s, --suffix TEXT   the text after every line (none by default)\n",
     [](Command& c, const std::string& v) { return c.suffix = v, true; }},
    {0, "progress", false, listTools,
     R"(      --progress      show a progress bar on standard error, when that is a
                      terminal
)",
     [](Command& c, const std::string&) { return c.progress = true; }},
    {0, "outline", true, Tools{Tool::Tree},
     R"(      --outline FILE  make the tree of the indented outline FILE instead
)",
     [](Command& c, const std::string& v) { return c.outline = v, true; }},
    {0, "session", true, Tools{Tool::Tree},
     R"(      --session FILE  take the template from the session file FILE instead of
                      the current folder's Tarnelv1.INI
)",
     [](Command& c, const std::string& v) { return c.session = v, true; }},
    {'n', "dry-run", false, Tools{Tool::Tree},
     R"(  -n, --dry-run       make nothing; write the tree that would be made, one
                      path a line, indented by level, with (exists) after a
                      directory that exists
)",
     [](Command& c, const std::string&) { return c.dryRun = true; }},
};

// A Usage result; tool is empty when the error came before any command was known.
Arguments usage(std::optional<Tool> tool, std::string error) {
    Arguments result;
    result.kind = Arguments::Kind::Usage;
    result.tool = tool;
    result.error = std::move(error);
    return result;
}

bool exists(const char* path) {
    struct stat st {};
    // Only whether stat succeeds: a directory or any other existing path passes.
    return ::stat(path, &st) == 0;
}

// The operands of a command, read into it; an error text, or "".
std::string takeOperands(Command& command, const std::vector<std::string>& operands) {
    // Three shapes: one directory, one or more lists, or else one list or an action with two
    // lists.
    const Operands kind = commandOf(command.tool).operands;
    if (kind == Operands::Directory) {
        // Exactly one operand; with more, the second is the one named as unexpected.
        if (operands.size() != 1)
            return operands.empty() ? "missing ROOT" : "unexpected argument " + quoted(operands[1]);
        if (operands[0].empty())
            return "the root directory has no name";
        // Checked here, once every option has been applied, since the two can come in either
        // order.
        if (command.outline && command.session)
            return "--outline and --session cannot go together";
        command.root = operands[0];
        return {};
    }
    if (kind == Operands::Lists) {
        if (operands.empty())
            return "missing LIST";
        command.lists = operands;
        // The standard input name may appear at most once among the lists.
        if (std::count(operands.begin(), operands.end(), standardInputName) > 1)
            return "standard input can be only one of the lists";
        return {};
    }
    const bool action = kind == Operands::ActionAndTwoLists;
    // Worked case: an action tool given an action name and one list has 2 of its 3 operands, so
    // names[2] gives "missing LIST2"; the index stays below 3 whenever this branch runs.
    const size_t wanted = action ? 3 : 1;
    if (operands.size() < wanted) {
        static constexpr std::array names{"ACTION", "LIST1", "LIST2"};
        return std::string("missing ") + (action ? names[operands.size()] : "LIST");
    }
    // The first surplus operand is the one quoted.
    if (operands.size() > wanted)
        return "unexpected argument " + quoted(operands[wanted]);
    auto first = operands.begin();
    if (action) {
        const std::string& name = *first++;
        const auto& rows = lists::compareActions;
        // Exact, case-sensitive match on the action names; on a miss every name is listed,
        // comma-separated, in table order.
        const auto row = std::find_if(std::begin(rows), std::end(rows),
                                      [&](const auto& each) { return each.name == name; });
        if (row == std::end(rows)) {
            std::string names;
            for (const lists::CompareActionRow& each : rows)
                names += (names.empty() ? "" : ", ") + std::string(each.name);
            return "unknown action " + quoted(name) + " (one of " + names + ")";
        }
        command.action = row->action;
    }
    // The lists are the operands after the action, if any; only the two-list case can repeat
    // standard input here.
    command.lists.assign(first, operands.end());
    if (command.lists.size() == 2 && command.lists[0] == standardInputName &&
        command.lists[1] == standardInputName)
        return "standard input can be only one of the lists";
    return {};
}

// argv[1] is the command name, so options and operands start at argv[2].
Arguments parseCommand(Tool tool, int argc, const char* const argv[]) {
    Arguments result;
    result.kind = Arguments::Kind::Run;
    result.tool = tool;
    Command& command = result.command;
    command.tool = tool;
    std::vector<std::string> operands;
    std::string error; // the first error; a later --help still wins
    auto fail = [&](std::string text) {
        if (error.empty())
            error = std::move(text);
    };
    // After "--" every argument is an operand, even one starting with a dash.
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" or anything not starting with a dash is an operand, wherever it stands among
        // the options.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const Option* option = nullptr;
        std::optional<std::string_view> attached;
        // Long form: the name is what comes before the first '=', and anything after it, even
        // nothing, is an attached value, so "--output=" yields an empty value.
        if (argument.starts_with("--")) {
            const std::string_view body = argument.substr(2);
            const auto equals = body.find('=');
            const std::string_view name = body.substr(0, equals);
            for (const Option& candidate : options)
                if (candidate.name == name)
                    option = &candidate;
            if (equals != std::string_view::npos)
                attached = body.substr(equals + 1);
        } else {
            // Short form: the letter is the character after the dash and the rest is an attached
            // value, so flags cannot be grouped: "-rz" finds -r with "z" attached and is rejected
            // as unknown.
            for (const Option& candidate : options)
                if (candidate.letter == argument[1])
                    option = &candidate;
            if (argument.size() > 2)
                attached = argument.substr(2);
        }
        // The argument as named in messages, cut at '=': "--output=x" shows as "--output".
        const std::string shown(argument.substr(0, argument.find('=')));
        // Unknown, not for this command, or a short flag with characters after it all read as an
        // unknown option; a long flag given "=value" gets the clearer message below.
        if (!option || !option->tools.has(tool) ||
            (attached && !option->takesValue && !argument.starts_with("--"))) {
            fail("unknown option " + quoted(argument));
            continue;
        }
        if (attached && !option->takesValue) {
            fail("option " + quoted(shown) + " takes no value");
            continue;
        }
        std::string value;
        if (option->takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                fail("option " + quoted(shown) + " needs a value");
                continue;
            }
        }
        // Help returns at once, dropping any earlier error and leaving the remaining arguments
        // unread.
        if (option->name == "help") {
            result.kind = Arguments::Kind::Help;
            return result;
        }
        // A refused value is reported through the row's refusal, or else a generic message naming
        // the long option.
        if (!option->apply(command, value))
            fail(option->refusal
                     ? option->refusal(value)
                     : "unknown value " + quoted(value) + " for --" + std::string(option->name));
    }
    // The length of a line has no text to read numbers in or to read backwards.
    if (error.empty() && command.byLength && (command.natural || command.reversed))
        error = std::string("--by-length and ") + (command.natural ? "--natural" : "--reversed") +
                " cannot go together";
    // Operands are checked only when the options brought no error, so the message is the first
    // problem met.
    if (error.empty())
        error = takeOperands(command, operands);
    if (!error.empty())
        return usage(tool, std::move(error));
    // Tested last: an empty -o value, as from "--output=", is accepted by its apply and refused
    // only here.
    if (command.output && command.output->empty())
        return usage(tool, "the output file has no name");
    return result;
}

} // namespace

// Long names only, in table order, including --help, for every option the tool takes.
std::vector<std::string> optionNames(Tool tool) {
    std::vector<std::string> names;
    for (const Option& option : options)
        if (option.tools.has(tool))
            names.push_back("--" + std::string(option.name));
    return names;
}

// The help rows of the tool's options joined in table order; each row's text carries its own line
// ends.
std::string optionHelp(Tool tool) {
    std::string text;
    for (const Option& option : options)
        if (option.tools.has(tool))
            text += option.help;
    return text;
}

std::optional<platform::TextEncoding> outputEncodingFromName(std::string_view name) {
    std::string_view base = name;
    bool mark = false;
    // Either casing of the suffix sets the mark; a mixed casing such as -Bom is not stripped and
    // goes to encodingFromName whole.
    for (std::string_view suffix : {"-bom", "-BOM"})
        if (base.ends_with(suffix)) {
            base.remove_suffix(suffix.size());
            mark = true;
        }
    const std::optional<platform::Encoding> encoding = platform::encodingFromName(base);
    // A name encodingFromName does not know, or a mark asked for on an encoding that has none,
    // gives no encoding.
    if (!encoding || (mark && platform::byteOrderMark(*encoding).empty()))
        return std::nullopt;
    return platform::TextEncoding{*encoding, mark};
}

const char* toolName(Tool tool) {
    return commandOf(tool).name.data();
}

Arguments parseArguments(int argc, const char* const argv[]) {
    Arguments result;
    // No arguments: the default Arguments, which opens the window with no files.
    if (argc < 2)
        return result; // the window
    const std::string_view first = argv[1];
    // Command names are tried first, so only a first argument that names no command reaches the
    // checks below.
    for (const CommandSpec& command : commands())
        if (first == command.name)
            return parseCommand(command.tool, argc, argv);
    if (first == "--help" || first == "-h") {
        result.kind = Arguments::Kind::Help;
        return result;
    }
    if (first == "--version") {
        result.kind = Arguments::Kind::Version;
        return result;
    }
    // Any other dash argument in first place is an unknown option, with no command to attach it
    // to.
    if (first.starts_with("-"))
        return usage(std::nullopt, "unknown option " + quoted(first));
    // File names only: the window, with them in its lists. The two lists take
    // a name that does not open as "Abrir" takes it, saying why; when no name
    // is a file, the first was no command either.
    const int names = argc - 1;
    int found = 0;
    int missing = 0; // the first name that is not a file, 0 for none
    // Any argument starting with a dash, a lone "-" included, refuses window mode; the rest are
    // counted as existing or not, keeping the index of the first that does not exist.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("-"))
            return usage(std::nullopt, quoted(argv[i]) + " is not a file to open in the window");
        if (exists(argv[i]))
            ++found;
        else if (missing == 0)
            missing = i;
    }
    // Missing names are allowed only beside at least one that exists and with at most two names in
    // all. Worked cases: "a b" with only a present opens both; "x" alone, missing, is neither a
    // command nor a file; "a b c" with c missing names c.
    if (missing != 0 && (found == 0 || names > 2))
        return usage(std::nullopt,
                     missing == 1 ? quoted(first) + " is neither a command nor a file"
                                  : quoted(argv[missing]) + " is not a file to open in the window");
    // All names go to the window, missing ones too, so its lists can say why one does not open.
    result.windowFiles.assign(argv + 1, argv + argc);
    return result;
}

} // namespace cli
