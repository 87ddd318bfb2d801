#include "Tools.h"

#include "Input.h"
#include "Output.h"
#include "lists/AffixStream.h"
#include "lists/CompareActions.h"
#include "lists/CompareOptions.h"
#include "lists/EncodingDetection.h"
#include "lists/ListFile.h"
#include "lists/ListTools.h"
#include "lists/MemoryFailure.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "platform/Encoding.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cli {
namespace {

lists::ListDocument readList(const std::string& name, const Command& command) {
    const Input input(name);
    // NUL-ended lines are bytes as they are: file names have no encoding.
    if (command.zeroTerminated)
        return {readInput(input, command), {}};
    return lists::parseListBytes(readInput(input, command), input.shown(), command.encoding);
}

// The lines of a list as the command reads them.
std::vector<std::string_view> linesOf(const lists::ListDocument& list, const Command& command) {
    return lists::splitLines(list.text, command.zeroTerminated ? '\0' : '\n').lines;
}

// Whether name is a regular file, which can be read beside another without
// taking its bytes: two names may be one stream.
bool isRegularFile(const std::string& name) {
    struct stat st {};
    return name != standardInputName && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The encoding of the result: the one asked for, else the first list's.
platform::TextEncoding outputEncoding(const platform::TextEncoding& first, const Command& command) {
    return command.outputEncoding.value_or(first);
}

// The format of the result: the first list's, in the encoding asked for.
lists::ListFormat outputFormat(const lists::ListFormat& format, const Command& command) {
    return {outputEncoding(format, command), format.lineBreak};
}

// The lists a result was made of, as a failure names their lines.
struct Source {
    const lists::ListDocument& list;
    std::string shown;
};

// The encoding the lines of sources were read in: theirs, when they share it.
platform::Encoding readEncoding(const std::vector<Source>& sources,
                                const lists::ListFormat& format) {
    for (const Source& source : sources)
        if (source.list.format.encoding != sources.front().list.format.encoding)
            return format.encoding;
    return sources.front().list.format.encoding;
}

// A character of lines that format cannot hold, named by the line of the list
// that it comes from.
platform::Failure unencodable(const lists::Unencodable& refused,
                              const std::vector<std::string_view>& lines,
                              const std::vector<Source>& sources, const lists::ListFormat& format) {
    const std::string encoding = platform::encodingName(format.encoding);
    const std::string_view line = lines[refused.line - 1];
    for (const Source& source : sources) {
        const std::string_view text = source.list.text;
        if (line.data() >= text.data() && line.data() <= text.data() + text.size()) {
            const auto before = static_cast<size_t>(line.data() - text.data());
            return platform::Failure::unencodable(lists::countBreaks(text.substr(0, before)) + 1,
                                                  refused.character, encoding, source.shown);
        }
    }
    return platform::Failure::unencodable(refused.line, refused.character, encoding);
}

// Every line followed by the line break, in the format's encoding. Nothing is
// written when a line does not fit the encoding.
void writeLines(const std::vector<std::string_view>& lines, const lists::ListFormat& format,
                Output& output, const std::vector<Source>& sources, bool zeroTerminated = false) {
    const platform::Encoding read = readEncoding(sources, format);
    // Text read from UTF-16 may hold units that UTF-8 cannot.
    if (zeroTerminated ||
        (platform::TextEncoding(format) == platform::TextEncoding{} && !platform::isUtf16(read))) {
        const std::string_view brk =
            zeroTerminated ? std::string_view("\0", 1) : lists::lineBreakBytes(format.lineBreak);
        // Sorted lines lie scattered over the input: asking for the lines a
        // little ahead hides most of the waits for memory.
        constexpr size_t ahead = 16;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i + ahead < lines.size()) {
                const std::string_view next = lines[i + ahead];
                __builtin_prefetch(next.data());
                __builtin_prefetch(next.data() + next.size());
            }
            output.write(lines[i]);
            output.write(brk);
        }
        return;
    }
    // Encoded whole before the first byte goes out, so that a line the
    // encoding cannot hold stops the command before anything is written.
    std::string bytes;
    if (const std::optional<lists::Unencodable> refused =
            lists::appendListFileBytes(lists::joinLines(lines), format, read, bytes))
        throw unencodable(*refused, lines, sources, format);
    output.write(bytes);
}

// The collator the command asks for: the locale's, numeric or case-sensitive.
platform::Collator collatorFor(const Command& command, const std::string& locale) {
    return platform::Collator(locale,
                              {.caseSensitive = command.caseSensitive, .numeric = command.natural});
}

lists::CompareOptions compareOptions(const Command& command) {
    return {command.trim, command.ignoreBlank};
}

// Pieces of work run one after another, each counting its own progress, as
// equal shares of one whole: the whole goes from 0 to 1 once, where each
// piece's own count would start again from 0.
class ProgressShares {
  public:
    ProgressShares(platform::Progress& whole, size_t parts) : whole_(whole) {
        whole_.addTotal(parts * unitsPerShare);
    }

    template <class Work> auto run(Work&& work) {
        platform::Progress part;
        std::atomic<uint64_t> reported{0};
        // Work may advance its progress from several threads at once.
        part.setPace([&] {
            const auto reached = static_cast<uint64_t>(part.fraction() * unitsPerShare);
            uint64_t before = reported.load();
            while (reached > before && !reported.compare_exchange_weak(before, reached)) {
            }
            if (reached > before)
                whole_.advance(reached - before);
        });
        auto result = work(part);
        whole_.advance(unitsPerShare - reported.load());
        return result;
    }

  private:
    static constexpr uint64_t unitsPerShare = 1000;
    platform::Progress& whole_;
};

// Only the lines of each set of equal lines that the command keeps.
std::vector<std::string_view> kept(Keep keep, std::vector<std::string_view> lines,
                                   const platform::Collator& collator) {
    if (keep == Keep::All)
        return lines;
    return lists::applyListTool(keep == Keep::Unique ? lists::ListTool::KeepUnique
                                                     : lists::ListTool::KeepRepeated,
                                lines, collator);
}

} // namespace

void compare(const Command& command, const ToolContext& context) {
    const platform::Collator collator = collatorFor(command, context.locale);
    platform::Progress& progress = context.progress;
    lists::ListDocument first, second;
    std::vector<std::string_view> lines1, lines2;
    platform::bothAtOnce(
        isRegularFile(command.lists[0]) && isRegularFile(command.lists[1]),
        [&] {
            first = readList(command.lists[0], command);
            lines1 = linesOf(first, command);
        },
        [&] {
            second = readList(command.lists[1], command);
            lines2 = linesOf(second, command);
        });
    Output output(command.output, context.beforeStream);
    if (command.countOnly) {
        // How many lines each action gives, as comm --total counts.
        ProgressShares shares(progress, std::size(lists::compareActions));
        std::string counts;
        for (const lists::CompareActionRow& row : lists::compareActions) {
            const size_t lines = shares.run([&](platform::Progress& part) {
                return lists::compareLists(row.action, lines1, lines2, collator,
                                           compareOptions(command), &part)
                    .size();
            });
            counts += std::to_string(lines) + "\t" + std::string(row.name) + "\n";
        }
        output.write(counts);
        output.commit();
        return;
    }
    std::vector<std::string_view> result;
    lists::namingMemory("compare", {first.text, second.text}, [&] {
        result = lists::compareLists(command.action, lines1, lines2, collator,
                                     compareOptions(command), &progress);
    });
    writeLines(
        result, outputFormat(first.format, command), output,
        {{first, Input::shownName(command.lists[0])}, {second, Input::shownName(command.lists[1])}},
        command.zeroTerminated);
    output.commit();
}

void sort(const Command& command, const ToolContext& context) {
    const platform::Collator collator = collatorFor(command, context.locale);
    platform::Progress& progress = context.progress;
    const lists::ListDocument list = readList(command.lists[0], command);
    const auto lines = linesOf(list, command);
    const lists::Direction direction =
        command.descending ? lists::Direction::Descending : lists::Direction::Ascending;
    // Sorted as text, the sort itself tells the sets of equal lines apart.
    const bool setsFromSort =
        command.keep != Keep::All && !command.reversed && !command.descending && !command.byLength;
    std::vector<std::string_view> sorted;
    if (command.byLength)
        sorted = lists::linesByLength(lines, direction, &progress);
    else
        lists::namingMemory("sort", {list.text}, [&] {
            sorted = setsFromSort
                         ? lists::sortedBySetSize(lines, collator, command.keep == Keep::Repeated,
                                                  &progress)
                         : lists::sortLines(command.reversed ? lists::SortOrder::ReversedText
                                                             : lists::SortOrder::Text,
                                            lines, collator, &progress, direction);
        });
    const std::vector<std::string_view> result =
        setsFromSort ? std::move(sorted) : kept(command.keep, std::move(sorted), collator);
    Output output(command.output, context.beforeStream);
    writeLines(result, outputFormat(list.format, command), output,
               {{list, Input::shownName(command.lists[0])}}, command.zeroTerminated);
    output.commit();
}

namespace {

// The lines without their repetitions: sorted, or in the lines' order.
std::vector<std::string_view> withoutRepeats(const Command& command,
                                             std::vector<std::string_view> lines,
                                             const platform::Collator& collator) {
    if (command.trim) {
        // The tools see the lines trimmed, and each line they keep is written
        // whole: the first of its set, in the order of the trimmed lines.
        std::vector<std::string_view> ends(lines.size());
        std::transform(lines.begin(), lines.end(), ends.begin(), lists::trimmed);
        Command whole = command;
        whole.trim = false;
        return lists::wholeLines(withoutRepeats(whole, std::move(ends), collator), lines);
    }
    if (!command.keepOrder && command.keep == Keep::All)
        return lists::sortedDistinct(lines, collator);
    if (!command.keepOrder)
        return lists::sortedBySetSize(lines, collator, command.keep == Keep::Repeated);
    if (command.keep != Keep::All)
        return kept(command.keep, std::move(lines), collator);
    return lists::applyListTool(lists::ListTool::RemoveDuplicates, lines, collator);
}

} // namespace

// The lines of a list without its repetitions: sorted, or in the list's order.
void dedupe(const Command& command, const ToolContext& context) {
    const platform::Collator collator = collatorFor(command, context.locale);
    const lists::ListDocument list = readList(command.lists[0], command);
    std::vector<std::string_view> lines;
    for (const std::string_view line : linesOf(list, command))
        if (!(command.ignoreBlank && lists::isBlank(line)))
            lines.push_back(line);
    const std::vector<std::string_view> result =
        withoutRepeats(command, std::move(lines), collator);
    Output output(command.output, context.beforeStream);
    writeLines(result, outputFormat(list.format, command), output,
               {{list, Input::shownName(command.lists[0])}}, command.zeroTerminated);
    output.commit();
}

namespace {

// Whether UTF-16 input holds a unit without its pair, which UTF-8 cannot hold:
// a pass over a file, which is then read again from its start.
bool holdsUnpairedUnit(const Input& input, const std::optional<std::string>& held,
                       platform::Encoding encoding) {
    platform::Decoder decoder(encoding);
    std::string text, copied;
    bool found = false;
    const auto look = [&](std::string_view piece) {
        copied.clear();
        found =
            found || platform::encode(platform::Encoding::Utf8, text, copied, encoding).has_value();
        text.clear();
        decoder.decode(piece, text);
    };
    if (held) {
        look(*held);
    } else {
        platform::readInBlocks(input.fd(), input.shown(), look);
        if (::lseek(input.fd(), 0, SEEK_SET) != 0)
            throw platform::Failure::cannotOpen(input.shown(), errno);
    }
    decoder.finish(text);
    look({});
    return found;
}

} // namespace

// The list streams through: a block read, its lines written, the next block.
void affix(const Command& command, const ToolContext& context) {
    platform::Progress& progress = context.progress;
    Input input(command.lists[0]);
    // Measured in bytes, when the input tells its size.
    struct stat st {};
    if (::fstat(input.fd(), &st) == 0 && S_ISREG(st.st_mode))
        progress.addTotal(static_cast<uint64_t>(st.st_size));
    // A file is read through first for its encoding (and a NUL, which would
    // refuse it before anything is written); other input is held whole.
    std::optional<std::string> held;
    const platform::TextEncoding encoding = inputEncoding(input, command, held);
    // The stream writes each line's break itself; the encoder only encodes.
    const platform::TextEncoding format = outputEncoding(encoding, command);
    const bool sameEncoding = format.encoding == encoding.encoding;
    const std::string affixes = command.prefix + command.suffix;
    // Lines decoded from an encoding go back into it; only the texts added or
    // another encoding (UTF-8 too, for units of UTF-16 without their pair) may
    // not fit, and then nothing may be written before the whole result is
    // known to fit.
    const bool mayNotFit =
        format.encoding == platform::Encoding::Utf8
            ? platform::isUtf16(encoding.encoding) &&
                  holdsUnpairedUnit(input, held, encoding.encoding)
            : !sameEncoding || lists::firstUnencodableLine(affixes, format.encoding);
    std::optional<std::string> whole;
    if (mayNotFit && !command.output)
        whole.emplace();
    Output output(command.output, context.beforeStream);
    lists::EncodedAffixStream stream(command.prefix, command.suffix, input.shown(), encoding,
                                     format);
    std::string bytes;
    const auto put = [&] {
        if (whole)
            whole->append(bytes);
        else
            output.write(bytes);
        bytes.clear();
    };
    const auto feed = [&](std::string_view piece) {
        stream.feed(piece, bytes);
        put();
        progress.advance(piece.size());
    };
    readThrough(input, held, feed);
    stream.finish(bytes);
    put();
    if (whole)
        output.write(*whole);
    output.commit();
}

} // namespace cli
