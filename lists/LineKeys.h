#pragma once
// The look-up keys of many lines, made on every core and gathered into a key
// set: the hashed form of "IndexOf" for whole lists.

#include "KeySet.h"
#include "ListText.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Progress.h"

namespace platform {
class Collator;
}

namespace lists {

// The key of one line, written in scratch: equal exactly when the lines are.
std::string_view lookupKeyOf(const platform::Collator& collator, std::string_view line,
                             std::string& scratch);

// About how many distinct lines, byte for byte, a list holds, and their bytes:
// lines are hashed on every core, and no key is made. Advances progress by a
// unit a line.
struct LineCensus {
    size_t distinct = 0;
    size_t bytes = 0;
};
LineCensus censusOf(Lines lines, platform::Progress* progress = nullptr);

// The set of the lines' distinct keys; ids, when given, gets every line's key's
// id. census, when given, is the lines' census, else one is taken. Advances
// progress by a unit a line and one more for the census it takes; throws
// platform::Cancelled from there.
KeySet keySetOf(Lines lines, const platform::Collator& collator,
                std::vector<uint32_t>* ids = nullptr, platform::Progress* progress = nullptr,
                const LineCensus* census = nullptr);

// Lines between two looks at the progress.
constexpr size_t keyProgressStep = 16384;

// How many lines before its turn a line's slot is fetched; its entry is
// fetched half as many before.
constexpr size_t keyLookAhead = 16;

// Runs use(i, key, hash) for the lines [first, last) in order, each line's
// key made by collator and hashed as set hashes. A line's key is made and its
// slot fetched some lines before its turn, its entry half as many before, so
// that the cache misses of many lines overlap. Advances progress by a unit a
// line.
template <class Use>
void forEachKey(Lines lines, size_t first, size_t last, const platform::Collator& collator,
                const KeySet& set, platform::Progress* progress, Use&& use) {
    constexpr size_t ahead = keyLookAhead;
    constexpr size_t ring = 2 * ahead;
    std::array<std::string, ring> scratch;
    std::array<std::string_view, ring> keys;
    std::array<uint64_t, ring> hashes;
    const auto make = [&](size_t i) {
        const size_t k = i % ring;
        keys[k] = lookupKeyOf(collator, lines[i], scratch[k]);
        hashes[k] = set.hash(keys[k]);
        set.prefetch(hashes[k]);
    };
    for (size_t i = first; i < std::min(last, first + ahead); ++i)
        make(i);
    size_t sinceAdvance = 0;
    for (size_t i = first; i < last; ++i) {
        if (i + ahead < last)
            make(i + ahead);
        if (i + ahead / 2 < last)
            set.prefetchEntry(hashes[(i + ahead / 2) % ring]);
        use(i, keys[i % ring], hashes[i % ring]);
        if (++sinceAdvance == keyProgressStep) {
            platform::advance(progress, sinceAdvance);
            sinceAdvance = 0;
        }
    }
}

} // namespace lists
