// The argument parser: any arguments give one of its answers, never a crash,
// and a command to run has the operands its tool needs.

#include "FuzzCheck.h"
#include "cli/Arguments.h"
#include "cli/Help.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is split at NUL bytes into at most 32 parts, each becoming one argument after the
    // program name.
    const auto pieces = fuzz::parts(fuzz::bytesOf(data, size), '\0', 32);
    std::vector<std::string> args{"tarnel"};
    for (const std::string_view piece : pieces)
        args.emplace_back(piece);
    // args is not changed after this loop, so these c_str pointers stay valid through parsing.
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    // A null end, as main receives; the count passed excludes it.
    argv.push_back(nullptr);
    const cli::Arguments parsed = cli::parseArguments(static_cast<int>(args.size()), argv.data());
    switch (parsed.kind) {
    case cli::Arguments::Kind::Run: {
        fuzz::check(parsed.tool.has_value(), "a command to run names its tool");
        const size_t lists = parsed.command.lists.size();
        // Each tool's count of lists is checked: two for compare, at least one for count, none for
        // tree and exactly one otherwise.
        switch (parsed.command.tool) {
        case cli::Tool::Compare:
            fuzz::check(lists == 2, "compare has two lists");
            break;
        case cli::Tool::Count:
            fuzz::check(lists >= 1, "count has its lists");
            break;
        case cli::Tool::Tree:
            // A tree has no lists, only a non-empty root, and never both an outline and a session.
            fuzz::check(lists == 0 && !parsed.command.root.empty(), "tree has its root alone");
            fuzz::check(!(parsed.command.outline && parsed.command.session),
                        "a tree comes from one source");
            break;
        default:
            fuzz::check(lists == 1, "a command has its list");
        }
        // A list named cli::standardInputName stands for standard input; at most one list may name
        // it.
        size_t standardInputs = 0;
        for (const std::string& list : parsed.command.lists)
            standardInputs += list == cli::standardInputName;
        fuzz::check(standardInputs <= 1, "standard input is one list at most");
        break;
    }
    case cli::Arguments::Kind::Usage:
        fuzz::check(!parsed.error.empty(), "a refusal says why");
        // A usage refusal must be a non-empty single line.
        fuzz::check(parsed.error.find('\n') == std::string::npos, "a refusal is one line");
        break;
    case cli::Arguments::Kind::Help:
        fuzz::check(!cli::helpText(parsed.tool).empty(), "a help to print");
        break;
    // Window and version carry nothing more to check.
    case cli::Arguments::Kind::Window:
    case cli::Arguments::Kind::Version:
        break;
    }
    return 0;
}
