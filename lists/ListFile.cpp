#include "ListFile.h"

#include "platform/Failure.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

namespace lists {
namespace {

bool startsWithUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                 (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

LineBreak firstBreak(std::string_view bytes) {
    const size_t at = bytes.find_first_of("\r\n");
    const bool crLf = at != std::string_view::npos && bytes[at] == '\r' && at + 1 < bytes.size() &&
                      bytes[at + 1] == '\n';
    return crLf ? LineBreak::CrLf : LineBreak::Lf;
}

// Turns CR LF and lone CR into LF in place; a text without CR is left untouched.
void breaksToLf(std::string& bytes) {
    const size_t firstCr = bytes.find('\r');
    if (firstCr == std::string::npos)
        return;
    size_t out = firstCr;
    const size_t n = bytes.size();
    for (size_t i = firstCr; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            bytes[out++] = '\n';
            if (i + 1 < n && bytes[i + 1] == '\n')
                ++i;
        } else {
            bytes[out++] = c;
        }
    }
    bytes.resize(out);
}

} // namespace

void refuseNul(std::string_view piece, std::string_view fileStart, const std::string& shownPath) {
    // Loading only up to a NUL would drop the rest of the file without a word.
    if (std::memchr(piece.data(), '\0', piece.size()) != nullptr) {
        if (startsWithUtf16Mark(fileStart))
            throw platform::Failure::utf16Text(shownPath);
        throw platform::Failure::notAText(shownPath);
    }
}

ListFileText parseListBytes(std::string bytes, const std::string& shownPath) {
    refuseNul(bytes, bytes, shownPath);
    ListFileText file;
    file.lineBreak = firstBreak(bytes);
    breaksToLf(bytes);
    file.text = std::move(bytes);
    return file;
}

ListFileText readListFile(const std::string& path) {
    return readListFile(path, path);
}

ListFileText readListFile(const std::string& path, const std::string& shownPath) {
    return parseListBytes(platform::readWholeFile(path, shownPath), shownPath);
}

std::string listFileBytes(std::string_view text, LineBreak lineBreak) {
    if (lineBreak == LineBreak::Lf)
        return std::string(text);
    const size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    std::string bytes;
    bytes.reserve(text.size() + breaks);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

void writeListFile(const std::string& path, std::string_view text, LineBreak lineBreak) {
    if (lineBreak == LineBreak::Lf)
        platform::writeFileAtomically(path, text);
    else
        platform::writeFileAtomically(path, listFileBytes(text, lineBreak));
}

} // namespace lists
