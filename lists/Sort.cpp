#include "Sort.h"

#include "SortKeys.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lists {
namespace {

// Eight bytes of a key from offset on, as a number that orders like the bytes,
// padded with zeros.
uint64_t keyWord(std::string_view key, size_t offset) {
    unsigned char bytes[8] = {};
    if (offset < key.size())
        std::memcpy(bytes, key.data() + offset, std::min<size_t>(key.size() - offset, 8));
    uint64_t word = 0;
    for (unsigned char b : bytes)
        word = (word << 8) | b;
    return word;
}

// A line's place in the sort: the first sixteen bytes of its key inline, so that
// most comparisons end without following the pointer to the key.
struct Entry {
    uint64_t head0;
    uint64_t head1;
    const char* key;
    uint32_t keySize;
    uint32_t index;
};

// Whether a comes before b: by key, descending when asked; the index breaks
// ties, so the unstable sort gives the stable order in both directions.
bool before(const Entry& a, const Entry& b, bool descending) {
    if (a.head0 != b.head0)
        return (a.head0 < b.head0) != descending;
    if (a.head1 != b.head1)
        return (a.head1 < b.head1) != descending;
    const int c = std::string_view(a.key, a.keySize).compare(std::string_view(b.key, b.keySize));
    return c != 0 ? (c < 0) != descending : a.index < b.index;
}

// For every input line, its place in key order; equal keys keep their input
// order.
std::vector<uint32_t> sortedPlaces(const SortKeys& keys, platform::Progress* progress,
                                   bool descending) {
    const size_t n = keys.size();
    std::vector<Entry> order(n);
    for (size_t i = 0; i < n; ++i) {
        const std::string_view key = keys[i];
        order[i] = {keyWord(key, 0), keyWord(key, 8), key.data(), static_cast<uint32_t>(key.size()),
                    static_cast<uint32_t>(i)};
    }
    // The sort looks at the progress now and then, so that a cancel ends it soon.
    size_t comparisons = 0;
    std::sort(order.begin(), order.end(), [&](const Entry& a, const Entry& b) {
        if (++comparisons % 65536 == 0)
            platform::advance(progress);
        return before(a, b, descending);
    });
    platform::advance(progress, n);
    std::vector<uint32_t> places(n);
    for (size_t place = 0; place < n; ++place)
        places[order[place].index] = static_cast<uint32_t>(place);
    return places;
}

} // namespace

std::string reverseCharacters(std::string_view line) {
    std::string reversed(line.size(), '\0');
    size_t end = line.size();
    for (size_t i = 0; i < line.size();) {
        const size_t length = platform::characterLength(line, i);
        end -= length;
        std::memcpy(reversed.data() + end, line.data() + i, length);
        i += length;
    }
    return reversed;
}

std::vector<std::string_view> sortLines(SortOrder order, Lines input,
                                        const platform::Collator& collator,
                                        platform::Progress* progress, Direction direction) {
    if (progress)
        progress->addTotal(input.size() * 2);
    const SortKeys keys(input, collator,
                        order == SortOrder::Text ? SortKeys::Kind::Order
                                                 : SortKeys::Kind::ReversedOrder,
                        progress);
    const std::vector<uint32_t> places = sortedPlaces(keys, progress, direction == Direction::Descending);
    std::vector<std::string_view> sorted(input.size());
    for (size_t i = 0; i < input.size(); ++i)
        sorted[places[i]] = input[i];
    return sorted;
}

} // namespace lists
