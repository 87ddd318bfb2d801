#include "Arguments.h"

#include "Commands.h"

#include "platform/Failure.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <sys/stat.h>

namespace cli {
namespace {

constexpr std::array actions{Action::FirstNotSecond, Action::SecondNotFirst, Action::Both,
                             Action::OnlyOne, Action::Union};

// The commands an option applies to.
class Tools {
  public:
    constexpr Tools(std::initializer_list<Tool> tools) {
        for (const Tool tool : tools)
            bits_ |= bit(tool);
    }
    static constexpr Tools all() { return Tools(~0u); }
    constexpr Tools except(Tool tool) const { return Tools(bits_ & ~bit(tool)); }
    constexpr bool has(Tool tool) const { return (bits_ & bit(tool)) != 0; }

  private:
    constexpr explicit Tools(unsigned bits) : bits_(bits) {}
    static constexpr unsigned bit(Tool tool) { return 1u << static_cast<unsigned>(tool); }
    unsigned bits_ = 0;
};

// The options a command takes. A value option's value is the rest of the
// argument after "=" (long) or after the letter (short), else the next argument.
struct Option {
    char letter;           // 0 for none
    std::string_view name; // without the leading "--"
    bool takesValue;
    Tools tools;
    bool (*apply)(Command&, const std::string& value); // nothing for --help
};

constexpr Tools everyTool = Tools::all();
constexpr Tools listTools = everyTool.except(Tool::Tree); // each writes a list or counts lines
constexpr Tools collating{Tool::Compare, Tool::Sort, Tool::Dedupe};
constexpr Tools comparing{Tool::Compare, Tool::Dedupe};
constexpr Tools keeping{Tool::Sort, Tool::Dedupe};
constexpr Tools writing = listTools.except(Tool::Count);
constexpr Tools splitting = listTools.except(Tool::Affix);

// What an option sets in the command; false when its value is not one it takes.
constexpr Option options[] = {
    {'o', "output", true, writing,
     [](Command& c, const std::string& v) { return c.output = v, true; }},
    {0, "encoding", true, everyTool,
     [](Command& c, const std::string& v) {
         c.encoding = v == "auto" ? std::nullopt : platform::encodingFromName(v);
         return v == "auto" || c.encoding.has_value();
     }},
    {0, "output-encoding", true, writing,
     [](Command& c, const std::string& v) {
         return (c.outputEncoding = outputEncodingFromName(v)).has_value();
     }},
    {0, "locale", true, collating,
     [](Command& c, const std::string& v) { return c.locale = v, true; }},
    {'h', "help", false, everyTool, nullptr},
    {'r', "reversed", false, Tools{Tool::Sort},
     [](Command& c, const std::string&) { return c.reversed = true; }},
    {0, "natural", false, Tools{Tool::Sort},
     [](Command& c, const std::string&) { return c.natural = true; }},
    {0, "descending", false, Tools{Tool::Sort},
     [](Command& c, const std::string&) { return c.descending = true; }},
    {0, "by-length", false, Tools{Tool::Sort},
     [](Command& c, const std::string&) { return c.byLength = true; }},
    {0, "unique", false, keeping,
     [](Command& c, const std::string&) { return c.keep = Keep::Unique, true; }},
    {0, "repeated", false, keeping,
     [](Command& c, const std::string&) { return c.keep = Keep::Repeated, true; }},
    {0, "keep-order", false, Tools{Tool::Dedupe},
     [](Command& c, const std::string&) { return c.keepOrder = true; }},
    {0, "trim", false, comparing, [](Command& c, const std::string&) { return c.trim = true; }},
    {0, "ignore-blank", false, comparing,
     [](Command& c, const std::string&) { return c.ignoreBlank = true; }},
    {0, "case-sensitive", false, collating,
     [](Command& c, const std::string&) { return c.caseSensitive = true; }},
    {0, "count", false, Tools{Tool::Compare},
     [](Command& c, const std::string&) { return c.countOnly = true; }},
    {'z', "zero-terminated", false, splitting,
     [](Command& c, const std::string&) { return c.zeroTerminated = true; }},
    {'p', "prefix", true, Tools{Tool::Affix},
     [](Command& c, const std::string& v) { return c.prefix = v, true; }},
    {'s', "suffix", true, Tools{Tool::Affix},
     [](Command& c, const std::string& v) { return c.suffix = v, true; }},
    {0, "progress", false, listTools,
     [](Command& c, const std::string&) { return c.progress = true; }},
    {0, "outline", true, Tools{Tool::Tree},
     [](Command& c, const std::string& v) { return c.outline = v, true; }},
    {0, "session", true, Tools{Tool::Tree},
     [](Command& c, const std::string& v) { return c.session = v, true; }},
    {'n', "dry-run", false, Tools{Tool::Tree},
     [](Command& c, const std::string&) { return c.dryRun = true; }},
};

Arguments usage(std::optional<Tool> tool, std::string error) {
    Arguments result;
    result.kind = Arguments::Kind::Usage;
    result.tool = tool;
    result.error = std::move(error);
    return result;
}

// An argument as a message shows it: quoted, on one line.
std::string quoted(std::string_view argument) {
    return platform::quotedPath(argument);
}

bool exists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0;
}

// The operands of a command, read into it; an error text, or "".
std::string takeOperands(Command& command, const std::vector<std::string>& operands) {
    const Operands kind = commandOf(command.tool).operands;
    if (kind == Operands::Directory) {
        if (operands.size() != 1)
            return operands.empty() ? "missing ROOT" : "unexpected argument " + quoted(operands[1]);
        if (operands[0].empty())
            return "the root directory has no name";
        if (command.outline && command.session)
            return "--outline and --session cannot go together";
        command.root = operands[0];
        return {};
    }
    if (kind == Operands::Lists) {
        if (operands.empty())
            return "missing LIST";
        command.lists = operands;
        if (std::count(operands.begin(), operands.end(), standardInputName) > 1)
            return "standard input can be only one of the lists";
        return {};
    }
    const bool action = kind == Operands::ActionAndTwoLists;
    const size_t wanted = action ? 3 : 1;
    if (operands.size() < wanted) {
        static constexpr std::array names{"ACTION", "LIST1", "LIST2"};
        return std::string("missing ") + (action ? names[operands.size()] : "LIST");
    }
    if (operands.size() > wanted)
        return "unexpected argument " + quoted(operands[wanted]);
    auto first = operands.begin();
    if (action) {
        const std::string& name = *first++;
        bool known = false;
        for (const Action each : actions)
            if (name == actionName(each)) {
                command.action = each;
                known = true;
            }
        if (!known)
            return "unknown action " + quoted(name) +
                   " (one of 1-not-2, 2-not-1, both, only-one, union)";
    }
    command.lists.assign(first, operands.end());
    if (command.lists.size() == 2 && command.lists[0] == standardInputName &&
        command.lists[1] == standardInputName)
        return "standard input can be only one of the lists";
    return {};
}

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
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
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
            for (const Option& candidate : options)
                if (candidate.letter == argument[1])
                    option = &candidate;
            if (argument.size() > 2)
                attached = argument.substr(2);
        }
        const std::string shown(argument.substr(0, argument.find('=')));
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
        if (option->name == "help") {
            result.kind = Arguments::Kind::Help;
            return result;
        }
        if (!option->apply(command, value))
            fail("unknown encoding " + quoted(value)); // the only values an option refuses
    }
    // The length of a line has no text to read numbers in or to read backwards.
    if (error.empty() && command.byLength && (command.natural || command.reversed))
        error = std::string("--by-length and ") + (command.natural ? "--natural" : "--reversed") +
                " cannot go together";
    if (error.empty())
        error = takeOperands(command, operands);
    if (!error.empty())
        return usage(tool, std::move(error));
    if (command.output && command.output->empty())
        return usage(tool, "the output file has no name");
    return result;
}

} // namespace

std::vector<std::string> optionNames(Tool tool) {
    std::vector<std::string> names;
    for (const Option& option : options)
        if (option.tools.has(tool))
            names.push_back("--" + std::string(option.name));
    return names;
}

std::optional<OutputEncoding> outputEncodingFromName(std::string_view name) {
    std::string_view base = name;
    bool mark = false;
    for (std::string_view suffix : {"-bom", "-BOM"})
        if (base.ends_with(suffix)) {
            base.remove_suffix(suffix.size());
            mark = true;
        }
    const std::optional<platform::Encoding> encoding = platform::encodingFromName(base);
    if (!encoding || (mark && platform::byteOrderMark(*encoding).empty()))
        return std::nullopt;
    return OutputEncoding{*encoding, mark};
}

const char* toolName(Tool tool) {
    return commandOf(tool).name.data();
}

const char* actionName(Action action) {
    switch (action) {
    case Action::FirstNotSecond:
        return "1-not-2";
    case Action::SecondNotFirst:
        return "2-not-1";
    case Action::Both:
        return "both";
    case Action::OnlyOne:
        return "only-one";
    case Action::Union:
        return "union";
    }
    return "";
}

Arguments parseArguments(int argc, const char* const argv[]) {
    Arguments result;
    if (argc < 2)
        return result; // the window
    const std::string_view first = argv[1];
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
    if (first.starts_with("-"))
        return usage(std::nullopt, "unknown option " + quoted(first));
    // File names only: the window, with them in its lists. The two lists take
    // a name that does not open as "Abrir" takes it, saying why; when no name
    // is a file, the first was no command either.
    const int names = argc - 1;
    int found = 0;
    int missing = 0; // the first name that is not a file, 0 for none
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("-"))
            return usage(std::nullopt, quoted(argv[i]) + " is not a file to open in the window");
        if (exists(argv[i]))
            ++found;
        else if (missing == 0)
            missing = i;
    }
    if (missing != 0 && (found == 0 || names > 2))
        return usage(std::nullopt,
                     missing == 1 ? quoted(first) + " is neither a command nor a file"
                                  : quoted(argv[missing]) + " is not a file to open in the window");
    result.windowFiles.assign(argv + 1, argv + argc);
    return result;
}

} // namespace cli
