#include "ListFile.h"

#include "platform/Failure.h"
#include "platform/Files.h"

namespace lists {
namespace {

bool startsWithUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                 (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

} // namespace

LineList parseListBytes(std::string_view bytes, const std::string& path) {
    // Loading only up to a NUL would drop the rest of the file without a word.
    if (bytes.find('\0') != std::string_view::npos) {
        if (startsWithUtf16Mark(bytes))
            throw platform::Failure("Cannot open file " + path +
                                    ": it is UTF-16 text; save it as UTF-8 and open it again");
        throw platform::Failure("Cannot open file " + path +
                                ": it holds NUL bytes and is not a text file");
    }
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    const bool finalBreak = start == n;
    if (start < n)
        lines.emplace_back(bytes.substr(start));
    return LineList(std::move(lines), finalBreak);
}

LineList readListFile(const std::string& path) {
    return parseListBytes(platform::readWholeFile(path), path);
}

void writeListFile(const std::string& path, const LineList& list) {
    platform::writeFileAtomically(path, list.Text());
}

} // namespace lists
