#include "Failure.h"

#include "TextCodec.h"

#include <cstdio>
#include <cstring>

namespace platform {

Failure::Failure(const std::string& message, std::string_view what, const std::string& path,
                 const std::string& reason)
    : std::runtime_error(message),
      commandLine_(std::string(what) + " " + quotedPath(path) +
                   (reason.empty() ? std::string() : ": " + reason)) {}

std::string Failure::reasonOf(int error) {
    return error == 0 ? std::string() : std::string(std::strerror(error));
}

Failure Failure::streamWrite(const std::string& path, int error) {
    const std::string reason = reasonOf(error);
    if (path.empty())
        return Failure("Stream write error",
                       "write error" + (reason.empty() ? std::string() : ": " + reason));
    return Failure("Stream write error", "cannot write", path, reason);
}

namespace {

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
        std::snprintf(octal, sizeof octal, "\\%03o", c);
        out += octal;
    }
}

} // namespace

Failure Failure::unencodable(size_t line, const std::string& character, const std::string& encoding,
                             const std::string& path) {
    const std::string where = "line " + std::to_string(line);
    const std::string what =
        ": " + character + ", which " + encoding + " cannot hold; nothing was written";
    if (!path.empty())
        return Failure(quotedPath(path) + " " + where + what,
                       quotedPath(path) + " " + where + what);
    return Failure("L" + where.substr(1) + what, where + what);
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
