#include "Count.h"

#include "Output.h"
#include "Tools.h"
#include "lists/ListFile.h"
#include "lists/ListText.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace cli {
namespace {

// Pieces that stay in a core's cache between the read that fills them and the
// count: 64 KiB pieces counted a file a third faster than 1 MiB ones.
constexpr size_t pieceSize = size_t{64} << 10;

// The lines of a regular file counted in its bytes, which holds for UTF-8 and
// every legacy page: their line breaks are the same bytes. Nothing when the
// file needs decoding to be counted: UTF-16, or a NUL, which UTF-16 explains
// or makes the file refused.
std::optional<size_t> linesInBytes(const Input& input) {
    char start[3];
    const ssize_t got = ::pread(input.fd(), start, sizeof start, 0);
    const std::string_view head(start, got > 0 ? size_t(got) : 0);
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return std::nullopt;
    size_t mark = head.starts_with("\xEF\xBB\xBF") ? 3 : 0; // no text
    lists::LineCounter counter;
    const bool whole = platform::readInBlocksWhile(
        input.fd(), input.shown(),
        [&](std::string_view piece) {
            if (std::memchr(piece.data(), '\0', piece.size()))
                return false;
            const size_t skipped = std::min(mark, piece.size());
            mark -= skipped;
            counter.feed(piece.substr(skipped));
            return true;
        },
        pieceSize);
    if (!whole)
        return std::nullopt;
    return counter.lines();
}

// The lines of the input's text, decoded piece by piece.
size_t linesInText(const Input& input, const Command& command) {
    std::optional<std::string> held;
    lists::ListFileDecoder decoder(input.shown(), inputEncoding(input, command, held));
    lists::LineCounter counter;
    readThrough(input, held, [&](std::string_view piece) { counter.feed(decoder.decode(piece)); });
    counter.feed(decoder.finish());
    return counter.lines();
}

} // namespace

size_t linesIn(const Input& input, const Command& command) {
    if (command.zeroTerminated) {
        // Bytes as they are: file names have no encoding.
        lists::LineCounter counter('\0');
        platform::readInBlocksWhile(
            input.fd(), input.shown(),
            [&](std::string_view piece) {
                counter.feed(piece);
                return true;
            },
            pieceSize);
        return counter.lines();
    }
    if (!command.encoding && input.rereadable()) {
        if (const std::optional<size_t> lines = linesInBytes(input))
            return *lines;
        if (::lseek(input.fd(), 0, SEEK_SET) != 0)
            throw platform::Failure::cannotOpen(input.shown(), errno);
    }
    return linesInText(input, command);
}

// The lines of each list, and their total when there are more than one.
void count(const Command& command, const ToolContext& context) {
    std::string out;
    size_t total = 0;
    for (const std::string& name : command.lists) {
        const size_t lines = linesIn(Input(name), command);
        total += lines;
        out += std::to_string(lines) + " " + (name == standardInputName ? "-" : name) + "\n";
    }
    if (command.lists.size() > 1)
        out += std::to_string(total) + " total\n";
    Output output(std::nullopt, context.beforeStream);
    output.write(out);
    output.commit();
}

} // namespace cli
