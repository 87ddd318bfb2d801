#include "Run.h"

#include "Arguments.h"
#include "Commands.h"
#include "Help.h"
#include "ProgressBar.h"
#include "platform/Collator.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <unistd.h>

namespace cli {
namespace {

void print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// One line saying why, then the usage.
int usageError(std::optional<Tool> tool, const std::string& why) {
    print(stderr, "tarnel: " + why + "\n" + usageText(tool));
    return 2;
}

// Runs a command; the one-line message of a failure escaping it, and into
// status the exit status it gives.
std::optional<std::string> failureOf(const std::function<void()>& command, int& status) {
    status = 1;
    try {
        command();
        return std::nullopt;
    } catch (const BadInput& bad) {
        status = 2;
        return std::string(bad.what());
    } catch (const platform::Failure& failure) {
        return failure.commandLineMessage();
    } catch (const std::bad_alloc&) {
        return platform::Failure::outOfMemory().commandLineMessage();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

// A help or the version on standard output; a write that fails is a failure,
// as any result's: "write error" and the system's reason, exit code 1.
int printResult(const std::string& text) {
    int status = 1;
    const std::optional<std::string> failure =
        failureOf([&] { platform::writeAllTo(STDOUT_FILENO, text); }, status);
    if (!failure)
        return 0;
    print(stderr, "tarnel: " + *failure + "\n");
    return status;
}

} // namespace

std::optional<int> run(int argc, const char* const argv[]) {
    const Arguments arguments = parseArguments(argc, argv);
    switch (arguments.kind) {
    case Arguments::Kind::Window:
        return std::nullopt;
    case Arguments::Kind::Help:
        return printResult(helpText(arguments.tool));
    case Arguments::Kind::Version:
        return printResult(versionText());
    case Arguments::Kind::Usage:
        return usageError(arguments.tool, arguments.error);
    case Arguments::Kind::Run:
        break;
    }
    const Command& command = arguments.command;
    const std::string locale = command.locale ? platform::Collator::localeFromName(*command.locale)
                                              : platform::Collator::localeFromEnvironment();
    // An empty name is no locale here, though an empty variable means none set.
    if (command.locale && (command.locale->empty() || !platform::Collator::knownLocale(locale)))
        return usageError(command.tool, "unknown locale " + platform::quotedPath(*command.locale));

    platform::Progress progress;
    int status = 1;
    const std::optional<std::string> failure = failureOf(
        [&] {
            ProgressBar bar(progress, command.progress, STDERR_FILENO);
            commandOf(command.tool).run(command, {locale, progress, [&bar] { bar.stop(); }});
        },
        status);
    if (!failure)
        return 0;
    print(stderr, "tarnel: " + *failure + "\n");
    return status;
}

} // namespace cli
