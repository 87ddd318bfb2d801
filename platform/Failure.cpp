/*
 * Builds the program's Failure messages. Each factory fills the window's Parts and, separately,
 * composes the command line's one-line text, quoting any path with quotedPath. The constructor
 * that takes a path appends the reason after the quoted path, using Parts' own reason or else
 * errno's English text from englishReason. quotedPath scans a path once to choose between single
 * quotes, double quotes, or a mixed '...'$'...' form whose escapes appendEscaped writes.
 */
#include "Failure.h"

#include "TextCodec.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string.h>

namespace platform {

Failure::Failure(Parts parts, std::string commandLine)
    : std::runtime_error(englishMessage(parts)), parts_(std::move(parts)),
      commandLine_(std::move(commandLine)) {}

// Gives "cannot open 'a.txt'", then ": " and the reason unless there is none, as when Parts has no
// reason and error is 0.
Failure::Failure(Parts parts, std::string_view what, const std::string& path)
    : Failure(std::move(parts), std::string(what) + " " + quotedPath(path)) {
    const std::string reason =
        parts_.reason ? std::string(parts_.reason) : englishReason(parts_.error);
    if (!reason.empty())
        commandLine_ += ": " + reason;
}

std::string englishReason(int error) {
    if (error == 0)
        return {};
    // The window's process runs under the user's locale, where strerror speaks
    // the user's language; the English text is the one to translate from.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return c ? std::string(::strerror_l(error, c)) : std::string(std::strerror(error));
}

Failure Failure::streamWrite(const std::string& path, int error) {
    if (path.empty()) {
        // Standard output has no path to quote, so the message is "write error", with the reason
        // after a colon when error names one.
        const std::string reason = englishReason(error);
        return Failure({"Stream write error", {}, nullptr, error},
                       "write error" + (reason.empty() ? std::string() : ": " + reason));
    }
    return Failure({"Stream write error", {}, nullptr, error}, "cannot write", path);
}

Failure Failure::notEnoughMemory(std::string_view task, size_t lines, size_t bytes) {
    // Rounds to the nearest megabyte by adding half of one (1 << 19) before dividing by 2^20:
    // 1,572,864 bytes gives 2, and 500,000 bytes gives 0, which the next test turns into "less
    // than 1".
    const size_t megabytes = (bytes + (size_t{1} << 19)) >> 20;
    Argument size{std::to_string(megabytes), Argument::Kind::Count};
    if (bytes > 0 && megabytes == 0)
        size = {"less than 1", Argument::Kind::Word};
    Parts parts{lines == 1 ? "Not enough memory to %1 %2 line (%3 MB)"
                           : "Not enough memory to %1 %2 lines (%3 MB)",
                {{std::string(task), Argument::Kind::Word},
                 {std::to_string(lines), Argument::Kind::Count},
                 std::move(size)}};
    std::string commandLine = englishMessage(parts);
    // The command line's message starts in lower case; both sources begin with "Not".
    commandLine[0] = 'n';
    return Failure(std::move(parts), std::move(commandLine));
}

namespace {

// Printable ASCII other than DEL and the single quote, which cannot stand inside '...'.
bool plainByte(unsigned char c) {
    return c >= 0x20 && c != 0x7F && c != '\'';
}

// A byte that the shell form writes as $'\ooo' or a named escape.
void appendEscaped(unsigned char c, std::string& out) {
    switch (c) {
    case '\n':
        out += "\\n";
        return;
    case '\t':
        out += "\\t";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\'':
        out += "\\'";
        return;
    default:
        char octal[8];
        // Any other byte becomes a backslash and three octal digits: 0xFF gives \377.
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        out += octal;
    }
}

} // namespace

Failure Failure::notATextNorUtf16(const std::string& path) {
    // Only the command line's message adds the hint about the --encoding option.
    return Failure({"Cannot open file %1", {{path}}, "it holds NUL bytes and is not a text file"},
                   "cannot open " + quotedPath(path) +
                       ": it holds NUL bytes and is not a text file (if it is UTF-16, read it "
                       "with --encoding utf-16le or --encoding utf-16be)");
}

Failure Failure::unencodable(size_t line, const std::string& character, const std::string& encoding,
                             const std::string& path) {
    // Both messages share this tail; with a path, the quoted path leads them, and without one the
    // window's text starts with a capital "Line".
    const std::string what = "line " + std::to_string(line) + ": " + character + ", which " +
                             encoding + " cannot hold; nothing was written";
    if (!path.empty())
        return Failure({"%1 line %2: %3, which %4 cannot hold; nothing was written",
                        {{quotedPath(path)}, {std::to_string(line)}, {character}, {encoding}}},
                       quotedPath(path) + " " + what);
    return Failure({"Line %1: %2, which %3 cannot hold; nothing was written",
                    {{std::to_string(line)}, {character}, {encoding}}},
                   what);
}

std::string quotedPath(std::string_view path) {
    // Printable text in single quotes; a single quote alone puts the whole in
    // double quotes; control bytes and bytes of invalid UTF-8 leave the quotes
    // as $'...' so that the message stays one line a shell reads back.
    bool plain = true, quote = false;
    for (size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        const size_t length = characterLength(path, i);
        if (c == '\'')
            quote = true;
        else if (c < 0x20 || c == 0x7F || (c >= 0x80 && length == 1))
            plain = false;
        i += length;
    }
    if (plain && !quote)
        return "'" + std::string(path) + "'";
    if (plain && path.find_first_of("\"$`\\") == std::string_view::npos)
        return "\"" + std::string(path) + "\"";
    std::string out;
    bool open = false; // inside a '...' part
    for (size_t i = 0; i < path.size();) {
        const auto c = static_cast<unsigned char>(path[i]);
        const size_t length = characterLength(path, i);
        // A byte of 0x80 or more counts as printable only when characterLength puts it in a
        // multi-byte sequence; a single quote fails plainByte and goes out as $'\''.
        const bool printable = c >= 0x80 ? length > 1 : plainByte(c);
        if (printable) {
            if (!open)
                out += '\'';
            open = true;
            out.append(path.substr(i, length));
        } else {
            if (open)
                out += '\'';
            open = false;
            out += "$'";
            appendEscaped(c, out);
            out += '\'';
        }
        i += length;
    }
    if (open)
        out += '\'';
    return out.empty() ? "''" : out;
}

} // namespace platform
