#include "ListText.h"

#include <cstring>

namespace lists {

std::string_view lineBreakBytes(LineBreak lineBreak) {
    return lineBreak == LineBreak::CrLf ? std::string_view("\r\n") : std::string_view("\n");
}

namespace {

size_t countBreaks(std::string_view text) {
    size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        at = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
        if (!at)
            break;
        ++count;
        ++at;
    }
    return count;
}

} // namespace

SplitText splitLines(std::string_view text) {
    SplitText split;
    // Counted first: a growing vector would copy its views and touch fresh
    // pages at every step.
    split.lines.reserve(countBreaks(text) + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    while (start < end) {
        const auto* brk = static_cast<const char*>(std::memchr(start, '\n', end - start));
        if (!brk) {
            split.lines.emplace_back(start, end - start);
            return split;
        }
        split.lines.emplace_back(start, brk - start);
        start = brk + 1;
    }
    split.finalBreak = !text.empty();
    return split;
}

std::string joinLines(Lines lines) {
    size_t size = 0;
    for (std::string_view line : lines)
        size += line.size() + 1;
    std::string text;
    text.resize(size);
    char* out = text.data();
    for (std::string_view line : lines) {
        if (!line.empty())
            std::memcpy(out, line.data(), line.size());
        out += line.size();
        *out++ = '\n';
    }
    return text;
}

} // namespace lists
