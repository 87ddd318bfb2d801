#include "ListText.h"

#include <algorithm>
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

// Sixteen bytes in one register: SSE2 on x86-64, NEON on ARM. Comparing two
// gives -1 in each equal lane.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// The sum of the eight bytes of word.
size_t byteSum(uint64_t word) {
    constexpr uint64_t evenBytes = 0x00FF00FF00FF00FFull;
    const uint64_t pairs = (word & evenBytes) + ((word >> 8) & evenBytes);
    return static_cast<size_t>((pairs * 0x0001000100010001ull) >> 48);
}

size_t laneSum(Bytes16 lanes) {
    uint64_t words[2];
    std::memcpy(words, &lanes, sizeof words);
    return byteSum(words[0]) + byteSum(words[1]);
}

// The line ends in bytes: every separator; with LF (crToo), also every CR
// that no LF follows within bytes.
template <bool crToo> size_t countEnds(std::string_view bytes, char separator) {
    size_t count = 0;
    size_t crs = 0, crLfs = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const auto sep = static_cast<unsigned char>(separator);
    // Sixteen bytes a step and the sixteen after each one's first, for the LF
    // after a CR; every lane counts up to 255 steps before it is summed.
    while (end - p >= 17) {
        const size_t steps = std::min<size_t>(255, static_cast<size_t>(end - p - 1) / 16);
        Bytes16 ends{}, crLanes{}, crLfLanes{};
        for (size_t i = 0; i < steps; ++i, p += 16) {
            Bytes16 here;
            std::memcpy(&here, p, sizeof here);
            const auto isEnd = reinterpret_cast<Bytes16>(here == sep);
            ends -= isEnd;
            if constexpr (crToo) {
                Bytes16 next;
                std::memcpy(&next, p + 1, sizeof next);
                const auto isCr = reinterpret_cast<Bytes16>(here == '\r');
                crLanes -= isCr;
                crLfLanes -= isCr & reinterpret_cast<Bytes16>(next == '\n');
            }
        }
        count += laneSum(ends);
        crs += laneSum(crLanes);
        crLfs += laneSum(crLfLanes);
    }
    for (; p < end; ++p) {
        if (*p == separator)
            ++count;
        else if (crToo && *p == '\r') {
            ++crs;
            if (p + 1 < end && p[1] == '\n')
                ++crLfs;
        }
    }
    return count + crs - crLfs;
}

} // namespace

void LineCounter::feed(std::string_view piece) {
    if (piece.empty())
        return;
    ends_ +=
        separator_ == '\n' ? countEnds<true>(piece, '\n') : countEnds<false>(piece, separator_);
    if (afterCr_ && piece.front() == '\n')
        --ends_; // the CR before it and this LF end one line
    const char last = piece.back();
    afterCr_ = separator_ == '\n' && last == '\r';
    openLine_ = last != separator_ && !afterCr_;
}

size_t countLines(std::string_view bytes) {
    LineCounter counter;
    counter.feed(bytes);
    return counter.lines();
}

} // namespace lists
