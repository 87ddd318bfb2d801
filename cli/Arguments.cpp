#include "Arguments.h"

#include <array>
#include <string_view>
#include <sys/stat.h>

namespace cli {
namespace {

constexpr std::array tools{Tool::Compare, Tool::Sort, Tool::Affix};
constexpr std::array actions{Action::FirstNotSecond, Action::SecondNotFirst, Action::Both,
                             Action::OnlyOne};

// The options a command takes. A value option's value is the rest of the
// argument after "=" (long) or after the letter (short), else the next argument.
struct Option {
    char letter;           // 0 for none
    std::string_view name; // without the leading "--"
    bool takesValue;
    bool (*appliesTo)(Tool);
};

bool everyTool(Tool) {
    return true;
}
bool collating(Tool tool) {
    return tool != Tool::Affix;
}
bool sortOnly(Tool tool) {
    return tool == Tool::Sort;
}
bool affixOnly(Tool tool) {
    return tool == Tool::Affix;
}

constexpr std::array<Option, 8> options{{
    {'o', "output", true, everyTool},
    {0, "encoding", true, everyTool},
    {0, "output-encoding", true, everyTool},
    {0, "locale", true, collating},
    {'h', "help", false, everyTool},
    {'r', "reversed", false, sortOnly},
    {'p', "prefix", true, affixOnly},
    {'s', "suffix", true, affixOnly},
}};

Arguments usage(std::optional<Tool> tool, std::string error) {
    Arguments result;
    result.kind = Arguments::Kind::Usage;
    result.tool = tool;
    result.error = std::move(error);
    return result;
}

bool exists(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0;
}

// The operands of a tool, read into the command; an error text, or "".
std::string takeOperands(Command& command, const std::vector<std::string>& operands) {
    const size_t wanted = command.tool == Tool::Compare ? 3 : 1;
    if (operands.size() < wanted) {
        if (command.tool != Tool::Compare)
            return "missing LIST";
        static constexpr std::array names{"ACTION", "LIST1", "LIST2"};
        return std::string("missing ") + names[operands.size()];
    }
    if (operands.size() > wanted)
        return "unexpected argument '" + operands[wanted] + "'";
    auto first = operands.begin();
    if (command.tool == Tool::Compare) {
        const std::string& name = *first++;
        bool known = false;
        for (const Action action : actions)
            if (name == actionName(action)) {
                command.action = action;
                known = true;
            }
        if (!known)
            return "unknown action '" + name + "' (one of 1-not-2, 2-not-1, both, only-one)";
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
        if (!option || !option->appliesTo(tool) ||
            (attached && !option->takesValue && !argument.starts_with("--"))) {
            fail("unknown option '" + std::string(argument) + "'");
            continue;
        }
        if (attached && !option->takesValue) {
            fail("option '" + shown + "' takes no value");
            continue;
        }
        std::string value;
        if (option->takesValue) {
            if (attached) {
                value = *attached;
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                fail("option '" + shown + "' needs a value");
                continue;
            }
        }
        if (option->name == "help") {
            result.kind = Arguments::Kind::Help;
            return result;
        }
        if (option->name == "output")
            command.output = value;
        else if (option->name == "locale")
            command.locale = value;
        else if (option->name == "encoding" && value != "auto" &&
                 !(command.encoding = platform::encodingFromName(value)))
            fail("unknown encoding '" + value + "'");
        else if (option->name == "encoding" && value == "auto")
            command.encoding.reset();
        else if (option->name == "output-encoding" &&
                 !(command.outputEncoding = outputEncodingFromName(value)))
            fail("unknown encoding '" + value + "'");
        else if (option->name == "reversed")
            command.reversed = true;
        else if (option->name == "prefix")
            command.prefix = value;
        else if (option->name == "suffix")
            command.suffix = value;
    }
    if (error.empty())
        error = takeOperands(command, operands);
    if (!error.empty())
        return usage(tool, std::move(error));
    if (command.output && command.output->empty())
        return usage(tool, "the output file has no name");
    return result;
}

} // namespace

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
    switch (tool) {
    case Tool::Compare:
        return "compare";
    case Tool::Sort:
        return "sort";
    case Tool::Affix:
        return "affix";
    }
    return "";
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
    }
    return "";
}

Arguments parseArguments(int argc, const char* const argv[]) {
    Arguments result;
    if (argc < 2)
        return result; // the window
    const std::string_view first = argv[1];
    for (const Tool tool : tools)
        if (first == toolName(tool))
            return parseCommand(tool, argc, argv);
    if (first == "--help" || first == "-h") {
        result.kind = Arguments::Kind::Help;
        return result;
    }
    if (first == "--version") {
        result.kind = Arguments::Kind::Version;
        return result;
    }
    if (first.starts_with("-"))
        return usage(std::nullopt, "unknown option '" + std::string(first) + "'");
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with("-") || !exists(argv[i]))
            return usage(std::nullopt, i == 1 ? "unknown command '" + std::string(first) + "'"
                                              : "'" + std::string(argv[i]) +
                                                    "' is not a file to open in the window");
    return result; // file names only: the window
}

} // namespace cli
