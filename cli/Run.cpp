#include "Run.h"

#include "Arguments.h"
#include "Help.h"
#include "Output.h"
#include "lists/AffixStream.h"
#include "lists/Compare.h"
#include "lists/ListFile.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cli {
namespace {

// How a failure names standard input.
const std::string standardInputShown = "(standard input)";

void print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// One line saying why, then the usage.
int usageError(std::optional<Tool> tool, const std::string& why) {
    print(stderr, "tarnel: " + why + "\n" + usageText(tool));
    return 2;
}

// A list opened for reading: standard input, or a file (a pipe or a device too).
class Input {
  public:
    explicit Input(const std::string& name)
        : shown_(name == standardInputName ? standardInputShown : name),
          fd_(name == standardInputName ? STDIN_FILENO
                                        : ::open(name.c_str(), O_RDONLY | O_CLOEXEC)),
          owned_(name != standardInputName) {
        if (fd_ < 0)
            throw platform::Failure::cannotOpen(shown_, errno);
    }
    ~Input() {
        if (owned_)
            ::close(fd_);
    }
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    int fd() const { return fd_; }
    const std::string& shown() const { return shown_; }
    // Whether the input can be read twice: a regular file.
    bool rereadable() const {
        struct stat st {};
        return owned_ && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    }

  private:
    std::string shown_;
    int fd_;
    bool owned_;
};

// Reads the input to its end, block by block. A stream such as /dev/zero may
// never end: the first NUL, which no list holds, refuses it at once.
void readChecked(const Input& input, const std::function<void(std::string_view)>& take) {
    std::string start;
    platform::readInBlocks(input.fd(), input.shown(), [&](std::string_view block) {
        if (start.size() < 2)
            start.append(block.substr(0, 2 - start.size()));
        lists::refuseNul(block, start, input.shown());
        take(block);
    });
}

lists::ListFileText readList(const std::string& name) {
    const Input input(name);
    std::string bytes;
    struct stat st {};
    if (::fstat(input.fd(), &st) == 0 && S_ISREG(st.st_mode))
        bytes.reserve(static_cast<size_t>(st.st_size));
    readChecked(input, [&](std::string_view block) { bytes.append(block); });
    return lists::parseListBytes(std::move(bytes), input.shown());
}

// Every line followed by the line break.
void writeLines(const std::vector<std::string_view>& lines, lists::LineBreak lineBreak,
                Output& output) {
    const std::string_view brk = lists::lineBreakBytes(lineBreak);
    for (const std::string_view line : lines) {
        output.write(line);
        output.write(brk);
    }
}

lists::CompareAction compareAction(Action action) {
    switch (action) {
    case Action::FirstNotSecond:
        return lists::CompareAction::OnlyInFirst;
    case Action::SecondNotFirst:
        return lists::CompareAction::OnlyInSecond;
    case Action::Both:
        return lists::CompareAction::InBoth;
    case Action::OnlyOne:
        return lists::CompareAction::InOnlyOne;
    }
    return lists::CompareAction::OnlyInFirst;
}

void compare(const Command& command, const platform::Collator& collator) {
    const lists::ListFileText first = readList(command.lists[0]);
    const lists::ListFileText second = readList(command.lists[1]);
    const std::vector<std::string_view> result =
        lists::compareLists(compareAction(command.action), lists::splitLines(first.text).lines,
                            lists::splitLines(second.text).lines, collator);
    Output output(command.output);
    writeLines(result, first.lineBreak, output);
    output.commit();
}

void sort(const Command& command, const platform::Collator& collator) {
    const lists::ListFileText list = readList(command.lists[0]);
    const std::vector<std::string_view> result =
        lists::sortLines(command.reversed ? lists::SortOrder::ReversedText : lists::SortOrder::Text,
                         lists::splitLines(list.text).lines, collator);
    Output output(command.output);
    writeLines(result, list.lineBreak, output);
    output.commit();
}

// The list streams through: a block read, its lines written, the next block.
void affix(const Command& command) {
    Input input(command.lists[0]);
    // Written to standard output as it comes, a result cannot be taken back: a
    // file is first read through for a NUL, which would refuse it.
    if (!command.output && input.rereadable()) {
        readChecked(input, [](std::string_view) {});
        if (::lseek(input.fd(), 0, SEEK_SET) != 0)
            throw platform::Failure::cannotOpen(input.shown(), errno);
    }
    Output output(command.output);
    lists::AffixStream stream(command.prefix, command.suffix, input.shown());
    std::string block;
    platform::readInBlocks(input.fd(), input.shown(), [&](std::string_view bytes) {
        stream.feed(bytes, block);
        output.write(block);
        block.clear();
    });
    stream.finish(block);
    output.write(block);
    output.commit();
}

// Runs a command; the one-line message of a failure escaping it.
std::optional<std::string> failureOf(const std::function<void()>& command) {
    try {
        command();
        return std::nullopt;
    } catch (const platform::Failure& failure) {
        return failure.commandLineMessage();
    } catch (const std::bad_alloc&) {
        return platform::Failure::outOfMemory().commandLineMessage();
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

} // namespace

std::optional<int> run(int argc, const char* const argv[]) {
    const Arguments arguments = parseArguments(argc, argv);
    switch (arguments.kind) {
    case Arguments::Kind::Window:
        return std::nullopt;
    case Arguments::Kind::Help:
        print(stdout, helpText(arguments.tool));
        return 0;
    case Arguments::Kind::Version:
        print(stdout, versionText());
        return 0;
    case Arguments::Kind::Usage:
        return usageError(arguments.tool, arguments.error);
    case Arguments::Kind::Run:
        break;
    }
    const Command& command = arguments.command;
    const std::string locale = command.locale ? platform::Collator::localeFromName(*command.locale)
                                              : platform::Collator::localeFromEnvironment();
    if (command.locale && !platform::Collator::knownLocale(locale))
        return usageError(command.tool, "unknown locale " + platform::quotedPath(*command.locale));

    const std::optional<std::string> failure = failureOf([&] {
        if (command.tool == Tool::Affix) {
            affix(command);
            return;
        }
        const platform::Collator collator(locale);
        if (command.tool == Tool::Compare)
            compare(command, collator);
        else
            sort(command, collator);
    });
    if (!failure)
        return 0;
    print(stderr, "tarnel: " + *failure + "\n");
    return 1;
}

} // namespace cli
