#include "ListText.h"

#include "platform/HugePages.h"
#include "platform/Progress.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lists {

std::string_view lineBreakBytes(LineBreak lineBreak) {
    return lineBreak == LineBreak::CrLf ? std::string_view("\r\n") : std::string_view("\n");
}

namespace {

// Bytes counted between two looks at the progress: some tens of thousands of
// lines of a word list.
constexpr size_t bytesPerLook = size_t{1} << 21;

size_t countBreaksLooking(std::string_view text, char separator, platform::Progress* progress) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += bytesPerLook) {
        platform::advance(progress);
        count += countBreaks(text.substr(at, bytesPerLook), separator);
    }
    return count;
}

// Without a progress the loop is the plain one, with no count kept.
template <bool looking>
SplitText split(std::string_view text, char separator, platform::Progress* progress) {
    SplitText split;
    // Counted first: a growing vector would copy its views and touch fresh
    // pages at every step.
    platform::reserveOnHugePages(
        split.lines,
        (looking ? countBreaksLooking(text, separator, progress) : countBreaks(text, separator)) +
            1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* start = begin;
    [[maybe_unused]] size_t untilLook = platform::linesPerLook;
    while (start < end) {
        if constexpr (looking) {
            if (--untilLook == 0) {
                untilLook = platform::linesPerLook;
                platform::advance(progress);
            }
        }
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

} // namespace

SplitText splitLines(std::string_view text, char separator, platform::Progress* progress) {
    return progress ? split<true>(text, separator, progress)
                    : split<false>(text, separator, nullptr);
}

size_t linesWithin(Lines lines, std::string_view text, platform::Progress* progress) {
    size_t count = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            count += lines[i].data() >= begin && lines[i].data() < end;
    });
    return count;
}

std::vector<std::string_view> keptLines(std::initializer_list<MarkedLines> lists,
                                        platform::Progress* progress) {
    size_t count = 0;
    for (const MarkedLines& list : lists)
        platform::inPieces(list.marks.size(), progress, [&](size_t first, size_t last) {
            count += static_cast<size_t>(
                std::count(list.marks.begin() + first, list.marks.begin() + last, 1));
        });
    std::vector<std::string_view> kept;
    platform::reserveOnHugePages(kept, count);
    for (const MarkedLines& list : lists)
        platform::inPieces(list.marks.size(), progress, [&](size_t first, size_t last) {
            for (size_t i = first; i < last; ++i)
                if (list.marks[i])
                    kept.push_back(list.lines[i]);
        });
    return kept;
}

std::string joinLines(Lines lines, platform::Progress* progress) {
    // The text grows piece by piece into room taken at once: filling the room
    // of a large list in one go would keep a cancel waiting.
    std::vector<size_t> pieceSizes;
    size_t size = 0;
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        size_t bytes = 0;
        for (size_t i = first; i < last; ++i)
            bytes += lines[i].size() + 1;
        pieceSizes.push_back(bytes);
        size += bytes;
    });
    std::string text;
    platform::reserveOnHugePages(text, size);
    size_t piece = 0;
    platform::inPieces(lines.size(), progress, [&](size_t first, size_t last) {
        const size_t at = text.size();
        text.resize(at + pieceSizes[piece++]);
        char* out = text.data() + at;
        for (size_t i = first; i < last; ++i) {
            const std::string_view line = lines[i];
            if (!line.empty())
                std::memcpy(out, line.data(), line.size());
            out += line.size();
            *out++ = '\n';
        }
    });
    return text;
}

namespace {

// Bytes in one register: sixteen for SSE2 on x86-64 and NEON on ARM, thirty-two
// for AVX2. Comparing two gives -1 in each equal lane.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
using Bytes32 = unsigned char __attribute__((vector_size(32)));

// The sum of the eight bytes of word.
size_t byteSum(uint64_t word) {
    constexpr uint64_t evenBytes = 0x00FF00FF00FF00FFull;
    const uint64_t pairs = (word & evenBytes) + ((word >> 8) & evenBytes);
    return static_cast<size_t>((pairs * 0x0001000100010001ull) >> 48);
}

// The line ends in bytes: every separator; with LF (crToo), also every CR
// that no LF follows within bytes. Inlined into each caller, so that its
// vectors are those of the caller's instruction set.
template <class Bytes, bool crToo>
[[gnu::always_inline]] inline size_t countEnds(std::string_view bytes, char separator) {
    constexpr size_t width = sizeof(Bytes);
    size_t count = 0;
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    const auto sep = static_cast<unsigned char>(separator);
    // A step's bytes and as many after its first byte, for the LF after a CR;
    // a byte ends at most one line, so every lane counts up to 255 steps
    // before it is summed.
    while (static_cast<size_t>(end - p) > width) {
        const size_t steps = std::min<size_t>(255, static_cast<size_t>(end - p - 1) / width);
        Bytes ends{};
        for (size_t i = 0; i < steps; ++i, p += width) {
            Bytes here;
            std::memcpy(&here, p, width);
            auto isEnd = reinterpret_cast<Bytes>(here == sep);
            if constexpr (crToo) {
                Bytes next;
                std::memcpy(&next, p + 1, width);
                isEnd |=
                    reinterpret_cast<Bytes>(here == '\r') & ~reinterpret_cast<Bytes>(next == '\n');
            }
            ends -= isEnd;
        }
        uint64_t words[width / 8];
        std::memcpy(words, &ends, width);
        for (const uint64_t word : words)
            count += byteSum(word);
    }
    for (; p < end; ++p)
        if (*p == separator || (crToo && *p == '\r' && (p + 1 == end || p[1] != '\n')))
            ++count;
    return count;
}

// crToo only with LF as the separator.
size_t countEndsBaseline(std::string_view bytes, char separator, bool crToo) {
    return crToo ? countEnds<Bytes16, true>(bytes, '\n')
                 : countEnds<Bytes16, false>(bytes, separator);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] size_t countEndsAvx2(std::string_view bytes, char separator, bool crToo) {
    return crToo ? countEnds<Bytes32, true>(bytes, '\n')
                 : countEnds<Bytes32, false>(bytes, separator);
}
#endif

size_t countEndsOf(std::string_view bytes, char separator, bool crToo) {
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return countEndsAvx2(bytes, separator, crToo);
#endif
    return countEndsBaseline(bytes, separator, crToo);
}

} // namespace

size_t countBreaks(std::string_view text, char separator) {
    return countEndsOf(text, separator, false);
}

bool appendWithLfBreaks(std::string_view text, std::string& out) {
    const char* const end = text.data() + text.size();
    const char* from = text.data();
    bool endsWithCr = false;
    while (const auto* cr =
               static_cast<const char*>(std::memchr(from, '\r', static_cast<size_t>(end - from)))) {
        out.append(from, cr);
        out += '\n';
        from = cr + 1;
        if (from == end)
            endsWithCr = true;
        else if (*from == '\n')
            ++from;
    }
    out.append(from, end);
    return endsWithCr;
}

void LineCounter::feed(std::string_view piece) {
    if (piece.empty())
        return;
    ends_ += countEndsOf(piece, separator_, separator_ == '\n');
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
