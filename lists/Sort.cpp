#include "Sort.h"

#include "KeyBytes.h"
#include "RangeCollator.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace lists {
namespace {

// Keys compare as bytes. A key's head is the key up to its first byte below 2
// (in order keys and in the collator's sort keys, the end of the primary
// weights). Two keys whose heads differ order as their heads do: where one head
// is the beginning of the other, its key goes on with a byte below 2, or ends,
// and the other key with a byte above. So the sort holds the heads alone, about
// half of every key, and makes the whole keys again only for the lines whose
// heads are equal (the same letters with other accents or letter case).
size_t headSize(std::string_view key) {
    for (size_t i = 0; i < key.size(); ++i)
        if (static_cast<unsigned char>(key[i]) < 2)
            return i;
    return key.size();
}

// The keys the lines take: order keys when every line has one, else the
// collator's sort keys.
struct KeyKind {
    bool reversed = false;
    bool sortKeys = false;
};

// The key of a line, in scratch and valid until the next call; nothing when an
// order key is asked for and the line has none.
std::optional<std::string_view> keyOf(const platform::Collator& c, std::string_view line,
                                      KeyKind kind, std::string& scratch) {
    if (kind.sortKeys) {
        scratch.clear();
        if (kind.reversed)
            c.appendReversedSortKey(line, scratch);
        else
            c.appendSortKey(line, scratch);
        return std::string_view(scratch);
    }
    // Most lines take the fast path, written into room that is not filled first.
    const size_t room = c.simpleOrderKeyRoom(line.size());
    if (scratch.size() < room)
        scratch.resize(room);
    if (const char* end = c.writeSimpleOrderKey(line, kind.reversed, scratch.data()))
        return std::string_view(scratch.data(), static_cast<size_t>(end - scratch.data()));
    scratch.clear();
    if (!(kind.reversed ? c.appendReversedOrderKey(line, scratch) : c.appendOrderKey(line, scratch)))
        return std::nullopt;
    return std::string_view(scratch);
}

// Eight bytes of a head from offset on, as a number that orders like the bytes,
// padded with zeros (which no head holds).
uint64_t headWord(std::string_view head, size_t offset) {
    unsigned char bytes[8] = {};
    if (offset < head.size())
        std::memcpy(bytes, head.data() + offset, std::min<size_t>(head.size() - offset, 8));
    uint64_t word = 0;
    for (unsigned char b : bytes)
        word = (word << 8) | b;
    return word;
}

// A line's place in the sort: the first sixteen bytes of its head inline, so
// that most comparisons end without following the pointer to the rest.
struct Entry {
    uint64_t head0;
    uint64_t head1;
    // The head's bytes after the first sixteen: their offset in their range's
    // bytes while the heads are made, then their address.
    uintptr_t rest;
    uint32_t restSize;
    uint32_t index;

    std::string_view restBytes() const {
        return {reinterpret_cast<const char*>(rest), restSize};
    }
};

bool sameHead(const Entry& a, const Entry& b) {
    return a.head0 == b.head0 && a.head1 == b.head1 && a.restBytes() == b.restBytes();
}

// Whether a comes before b: by head, descending when asked; the index breaks
// ties, so the unstable sort gives the stable order in both directions.
bool before(const Entry& a, const Entry& b, bool descending) {
    if (a.head0 != b.head0)
        return (a.head0 < b.head0) != descending;
    if (a.head1 != b.head1)
        return (a.head1 < b.head1) != descending;
    const int c = a.restBytes().compare(b.restBytes());
    return c != 0 ? (c < 0) != descending : a.index < b.index;
}

// The heads of every line, made on every core, their rests in one block a
// range. False when a line has no key of the kind.
bool makeHeads(Lines lines, const platform::Collator& collator, KeyKind kind, Entry* entries,
               std::vector<KeyBytes>& rests, platform::Progress* progress) {
    std::atomic<bool> incomplete = false;
    rests.clear();
    rests.resize(platform::rangeCount(lines.size()));
    platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
        const RangeCollator own(collator, range);
        const platform::Collator& c = own.get();
        KeyBytes& bytes = rests[range];
        size_t lineBytes = 0;
        for (size_t i = first; i < last; ++i)
            lineBytes += lines[i].size();
        bytes.room(lineBytes + 64);
        std::string scratch;
        for (size_t i = first; i < last; ++i) {
            const std::optional<std::string_view> key = keyOf(c, lines[i], kind, scratch);
            if (!key) {
                incomplete = true;
                return;
            }
            const std::string_view head = key->substr(0, headSize(*key));
            const std::string_view rest = head.size() > 16 ? head.substr(16) : std::string_view();
            entries[i] = {headWord(head, 0), headWord(head, 8), bytes.size(),
                          static_cast<uint32_t>(rest.size()), static_cast<uint32_t>(i)};
            bytes.add(rest.data(), rest.size());
            if (i % 4096 == 4095) {
                if (incomplete)
                    return; // another range has given up already
                platform::advance(progress, 4096);
            }
        }
        const auto base = reinterpret_cast<uintptr_t>(bytes.data());
        for (size_t i = first; i < last; ++i)
            entries[i].rest += base;
    });
    return !incomplete;
}

// A line of a run of equal heads, with the rest of its key in a shared text.
struct Tail {
    size_t begin;
    size_t size;
    Entry entry;
};

// Orders the lines of a run of equal heads, which the sort left in input
// order, by the rest of their keys; equal keys keep their order.
void orderRun(Entry* run, size_t size, Lines lines, const platform::Collator& c, KeyKind kind,
              bool descending, std::string& scratch, std::string& tails, std::vector<Tail>& order) {
    // Lines repeated byte for byte, the most common run, are in order already.
    if (std::all_of(run + 1, run + size,
                    [&](const Entry& e) { return lines[e.index] == lines[run->index]; }))
        return;
    tails.clear();
    order.clear();
    for (size_t k = 0; k < size; ++k) {
        const std::string_view key = keyOf(c, lines[run[k].index], kind, scratch).value();
        const std::string_view tail = key.substr(headSize(key));
        order.push_back({tails.size(), tail.size(), run[k]});
        tails.append(tail);
    }
    const auto tailOf = [&](const Tail& t) { return std::string_view(tails).substr(t.begin, t.size); };
    std::stable_sort(order.begin(), order.end(), [&](const Tail& a, const Tail& b) {
        return descending ? tailOf(b) < tailOf(a) : tailOf(a) < tailOf(b);
    });
    for (size_t k = 0; k < size; ++k)
        run[k] = order[k].entry;
}

// Whether two heads begin with the same sixteen bytes.
bool sameStart(const Entry& a, const Entry& b) {
    return a.head0 == b.head0 && a.head1 == b.head1;
}

// Orders the lines after a sort on the first sixteen bytes of their heads:
// each group that those bytes leave equal by the rest of the heads, then each
// run of equal heads by the whole keys. Sorted apart, each group's rests are
// gathered once, and the large sort never reads the rests' scattered bytes.
// The groups are shared among the cores.
void orderEqualStarts(Entry* entries, size_t n, Lines lines, const platform::Collator& collator,
                      KeyKind kind, bool descending, platform::Progress* progress) {
    std::vector<std::pair<uint32_t, uint32_t>> groups; // first, size
    for (size_t at = 0; at < n;) {
        size_t end = at + 1;
        while (end < n && sameStart(entries[at], entries[end]))
            ++end;
        if (end - at > 1)
            groups.emplace_back(static_cast<uint32_t>(at), static_cast<uint32_t>(end - at));
        if ((at & ~size_t{0xFFFF}) != (end & ~size_t{0xFFFF}))
            platform::advance(progress);
        at = end;
    }
    platform::forEachRange(groups.size(), [&](size_t range, size_t first, size_t last) {
        const RangeCollator own(collator, range);
        const platform::Collator& c = own.get();
        std::string scratch, tails, rests;
        std::vector<Tail> order;
        std::vector<Entry> local;
        for (size_t g = first; g < last; ++g) {
            Entry* const group = entries + groups[g].first;
            const size_t size = groups[g].second;
            // The rests gathered first: the sort then reads them close together.
            rests.clear();
            local.assign(group, group + size);
            for (Entry& e : local) {
                const std::string_view rest = e.restBytes();
                e.rest = rests.size();
                rests.append(rest);
            }
            for (Entry& e : local)
                e.rest += reinterpret_cast<uintptr_t>(rests.data());
            std::sort(local.begin(), local.end(),
                      [&](const Entry& a, const Entry& b) { return before(a, b, descending); });
            for (size_t at = 0; at < size;) {
                size_t end = at + 1;
                while (end < size && sameHead(local[at], local[end]))
                    ++end;
                if (end - at > 1)
                    orderRun(local.data() + at, end - at, lines, c, kind, descending, scratch, tails,
                             order);
                at = end;
            }
            // Only the lines' places are read from here on.
            std::copy(local.begin(), local.end(), group);
            if (g % 4096 == 4095)
                platform::advance(progress);
        }
    });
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
    const bool descending = direction == Direction::Descending;
    const size_t n = input.size();
    if (progress)
        progress->addTotal(n * 2);
    const auto entries = std::make_unique_for_overwrite<Entry[]>(n);
    std::vector<KeyBytes> rests;
    KeyKind kind{order == SortOrder::ReversedText, false};
    // Order keys, where a line has none, give way to sort keys for the whole
    // list: the two do not order against each other.
    if (!makeHeads(input, collator, kind, entries.get(), rests, progress)) {
        kind.sortKeys = true;
        makeHeads(input, collator, kind, entries.get(), rests, progress);
    }
    // The sort looks at the progress now and then, so that a cancel ends it soon.
    size_t comparisons = 0;
    std::sort(entries.get(), entries.get() + n, [&](const Entry& a, const Entry& b) {
        if (++comparisons % 65536 == 0)
            platform::advance(progress);
        if (a.head0 != b.head0)
            return (a.head0 < b.head0) != descending;
        return a.head1 != b.head1 && (a.head1 < b.head1) != descending;
    });
    platform::advance(progress, n);
    orderEqualStarts(entries.get(), n, input, collator, kind, descending, progress);
    // The heads are let go before the result takes its room.
    rests.clear();
    std::vector<std::string_view> sorted;
    sorted.reserve(n);
    for (size_t place = 0; place < n; ++place)
        sorted.push_back(input[entries[place].index]);
    return sorted;
}

} // namespace lists
