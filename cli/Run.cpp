#include "Run.h"

#include "Arguments.h"
#include "Help.h"
#include "Output.h"
#include "ProgressBar.h"
#include "app/ErrorDisplay.h"
#include "lists/AffixStream.h"
#include "lists/Compare.h"
#include "lists/ListFile.h"
#include "lists/MemoryFailure.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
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
            throw platform::Failure::cannotOpen(shown_);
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

lists::ListFileText readList(const std::string& name) {
    const Input input(name);
    return lists::parseListBytes(platform::readAllFrom(input.fd(), input.shown()), input.shown());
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

void compare(const Command& command, const platform::Collator& collator,
             platform::Progress& progress) {
    const lists::ListFileText first = readList(command.lists[0]);
    const lists::ListFileText second = readList(command.lists[1]);
    std::vector<std::string_view> result;
    lists::namingMemory("compare", {first.text, second.text}, [&] {
        result = lists::compareLists(compareAction(command.action),
                                     lists::splitLines(first.text).lines,
                                     lists::splitLines(second.text).lines, collator, &progress);
    });
    Output output(command.output);
    writeLines(result, first.lineBreak, output);
    output.commit();
}

void sort(const Command& command, const platform::Collator& collator,
          platform::Progress& progress) {
    const lists::ListFileText list = readList(command.lists[0]);
    std::vector<std::string_view> result;
    lists::namingMemory("sort", {list.text}, [&] {
        result = lists::sortLines(command.reversed ? lists::SortOrder::ReversedText
                                                   : lists::SortOrder::Text,
                                  lists::splitLines(list.text).lines, collator, &progress);
    });
    Output output(command.output);
    writeLines(result, list.lineBreak, output);
    output.commit();
}

// The list streams through: a block read, its lines written, the next block.
void affix(const Command& command, platform::Progress& progress) {
    Input input(command.lists[0]);
    // Measured in bytes, when the input tells its size.
    struct stat st {};
    if (::fstat(input.fd(), &st) == 0 && S_ISREG(st.st_mode))
        progress.addTotal(static_cast<uint64_t>(st.st_size));
    // Written to standard output as it comes, a result cannot be taken back: a
    // file is first read through for a NUL, which would refuse it.
    if (!command.output && input.rereadable()) {
        std::string start;
        platform::readInBlocks(input.fd(), input.shown(), [&](std::string_view block) {
            if (start.size() < 2)
                start.append(block.substr(0, 2 - start.size()));
            lists::refuseNul(block, start, input.shown());
        });
        if (::lseek(input.fd(), 0, SEEK_SET) != 0)
            throw platform::Failure::cannotOpen(input.shown());
    }
    Output output(command.output);
    lists::AffixStream stream(command.prefix, command.suffix, input.shown());
    std::string block;
    platform::readInBlocks(input.fd(), input.shown(), [&](std::string_view bytes) {
        stream.feed(bytes, block);
        output.write(block);
        block.clear();
        progress.advance(bytes.size());
    });
    stream.finish(block);
    output.write(block);
    output.commit();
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
        return usageError(command.tool, "unknown locale '" + *command.locale + "'");

    platform::Progress progress;
    const std::optional<std::string> failure = app::failureOf([&] {
        const ProgressBar bar(progress, command.progress, STDERR_FILENO);
        if (command.tool == Tool::Affix) {
            affix(command, progress);
            return;
        }
        const platform::Collator collator(locale);
        if (command.tool == Tool::Compare)
            compare(command, collator, progress);
        else
            sort(command, collator, progress);
    });
    if (!failure)
        return 0;
    print(stderr, "tarnel: " + *failure + "\n");
    return 1;
}

} // namespace cli
