#include "ListText.h"

#include <bit>
#include <cstdint>
#include <cstring>


namespace lists {

std::string_view lineBreakBytes(LineBreak lineBreak) {
    return lineBreak == LineBreak::CrLf ? std::string_view("\r\n") : std::string_view("\n");
}

size_t countBreaks(std::string_view text, char separator) {
    size_t count = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        at = static_cast<const char*>(std::memchr(at, separator, static_cast<size_t>(end - at)));
        if (!at)
            break;
        ++count;
        ++at;
    }
    return count;
}

SplitText splitLines(std::string_view text, char separator) {
    SplitText split;
    // Counted first: a growing vector would copy its views and touch fresh
    // pages at every step.
    split.lines.reserve(countBreaks(text, separator) + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    while (start < end) {
        const auto* brk = static_cast<const char*>(std::memchr(start, separator, end - start));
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

namespace {

// One bit a byte of word that equals the byte in every lane of pattern.
uint64_t bytesEqual(uint64_t word, uint64_t pattern) {
    const uint64_t x = word ^ pattern;
    constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
    return ~(((x & low7) + low7) | x | low7);
}

} // namespace

size_t countLines(std::string_view bytes) {
    constexpr uint64_t lf = 0x0A0A0A0A0A0A0A0Aull, cr = 0x0D0D0D0D0D0D0D0Dull;
    size_t breaks = 0;
    size_t crs = 0, crLfs = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, sizeof word);
        breaks += static_cast<size_t>(std::popcount(bytesEqual(word, lf)));
        if (const uint64_t crBits = bytesEqual(word, cr)) {
            // A CR followed by LF ends one line with the LF; the byte after the
            // word's last CR is the next word's first.
            crs += static_cast<size_t>(std::popcount(crBits));
            const uint64_t lfBits = bytesEqual(word, lf);
            crLfs += static_cast<size_t>(std::popcount((crBits << 8) & lfBits));
            if ((crBits >> 56) && end - p > 8 && p[8] == '\n')
                ++crLfs;
        }
    }
    for (; p < end; ++p) {
        if (*p == '\n')
            ++breaks;
        else if (*p == '\r') {
            ++crs;
            if (p + 1 < end && p[1] == '\n')
                ++crLfs;
        }
    }
    const size_t lines = breaks + crs - crLfs;
    const bool lastEnded = !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
    return lines + (!bytes.empty() && !lastEnded);
}

} // namespace lists
