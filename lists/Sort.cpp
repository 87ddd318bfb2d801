#include "Sort.h"

#include "KeyBytes.h"
#include "RangeCollator.h"
#include "platform/Collator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <atomic>
#include <bit>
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
    if (!(kind.reversed ? c.appendReversedOrderKey(line, scratch)
                        : c.appendOrderKey(line, scratch)))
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

    std::string_view restBytes() const { return {reinterpret_cast<const char*>(rest), restSize}; }
};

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

// Byte depth (0 to 15) of an entry's first sixteen head bytes, as the bucket
// it goes to: taken from 255 down when descending.
unsigned startByte(const Entry& e, unsigned depth, bool descending) {
    const uint64_t word = depth < 8 ? e.head0 : e.head1;
    const unsigned byte = static_cast<unsigned char>(word >> (56 - 8 * (depth % 8)));
    return descending ? 255 - byte : byte;
}

// Pieces this small are sorted by comparison: a pass of buckets costs more.
constexpr size_t comparedPiece = 384;

// Puts the entries in buckets by their byte at depth, after passing over the
// bytes that all of them share, in place; ends[b] is where bucket b ends.
// Returns the depth the buckets are of, or 16 when the entries all begin alike.
unsigned distribute(Entry* a, size_t n, unsigned depth, bool descending, size_t (&ends)[256]) {
    for (; depth < 16; ++depth) {
        size_t count[256] = {};
        for (size_t i = 0; i < n; ++i)
            ++count[startByte(a[i], depth, descending)];
        if (count[startByte(a[0], depth, descending)] == n) {
            // All alike here: one pass finds where they part, if they do.
            uint64_t differ0 = 0, differ1 = 0;
            for (size_t i = 1; i < n; ++i) {
                differ0 |= a[i].head0 ^ a[0].head0;
                differ1 |= a[i].head1 ^ a[0].head1;
            }
            const unsigned parting = differ0 != 0   ? std::countl_zero(differ0) / 8
                                     : differ1 != 0 ? 8 + std::countl_zero(differ1) / 8
                                                    : 16;
            depth = std::max(depth + 1, parting) - 1; // the loop's step moves on to it
            continue;
        }
        size_t next[256];
        size_t at = 0;
        for (unsigned b = 0; b < 256; ++b) {
            next[b] = at;
            at += count[b];
            ends[b] = at;
        }
        // Each entry taken out goes straight to its bucket's next place,
        // taking out the entry it finds there, until one belongs where the
        // first was taken from.
        for (unsigned b = 0; b < 256; ++b) {
            while (next[b] < ends[b]) {
                Entry e = a[next[b]];
                for (unsigned d = startByte(e, depth, descending); d != b;
                     d = startByte(e, depth, descending))
                    std::swap(e, a[next[d]++]);
                a[next[b]++] = e;
            }
        }
        return depth;
    }
    return 16;
}

bool startBefore(const Entry& a, const Entry& b, bool descending) {
    if (a.head0 != b.head0)
        return (a.head0 < b.head0) != descending;
    return a.head1 != b.head1 && (a.head1 < b.head1) != descending;
}

// Orders a piece whose entries share their first depth bytes by the first
// sixteen bytes of their heads; equal ones in no particular order.
void sortPiece(Entry* a, size_t n, unsigned depth, bool descending, platform::Progress* progress) {
    if (n <= comparedPiece) {
        std::sort(a, a + n,
                  [&](const Entry& x, const Entry& y) { return startBefore(x, y, descending); });
        return;
    }
    size_t ends[256];
    depth = distribute(a, n, depth, descending, ends);
    if (depth == 16)
        return;
    platform::advance(progress);
    size_t begin = 0;
    for (unsigned b = 0; b < 256; ++b) {
        if (ends[b] - begin > 1)
            sortPiece(a + begin, ends[b] - begin, depth + 1, descending, progress);
        begin = ends[b];
    }
}

// A line of a run of equal heads, with the rest of its key in a shared text.
struct Tail {
    size_t begin;
    size_t size;
    Entry entry;
};

// Orders the lines of a run of equal heads, which the sort left in input
// order, by the rest of their keys; equal keys keep their order. Marks in
// equal, when given, each place whose key is that of the place before.
void orderRun(Entry* run, size_t size, Lines lines, const platform::Collator& c, KeyKind kind,
              bool descending, std::string& scratch, std::string& tails, std::vector<Tail>& order,
              char* equal) {
    // Lines repeated byte for byte, the most common run, are in order already.
    if (std::all_of(run + 1, run + size,
                    [&](const Entry& e) { return lines[e.index] == lines[run->index]; })) {
        if (equal)
            std::fill(equal + 1, equal + size, 1);
        return;
    }
    tails.clear();
    order.clear();
    for (size_t k = 0; k < size; ++k) {
        const std::string_view key = keyOf(c, lines[run[k].index], kind, scratch).value();
        const std::string_view tail = key.substr(headSize(key));
        order.push_back({tails.size(), tail.size(), run[k]});
        tails.append(tail);
    }
    const auto tailOf = [&](const Tail& t) {
        return std::string_view(tails).substr(t.begin, t.size);
    };
    std::stable_sort(order.begin(), order.end(), [&](const Tail& a, const Tail& b) {
        return descending ? tailOf(b) < tailOf(a) : tailOf(a) < tailOf(b);
    });
    for (size_t k = 0; k < size; ++k)
        run[k] = order[k].entry;
    if (equal)
        for (size_t k = 1; k < size; ++k)
            equal[k] = tailOf(order[k]) == tailOf(order[k - 1]);
}

// Whether two heads begin with the same sixteen bytes.
bool sameStart(const Entry& a, const Entry& b) {
    return a.head0 == b.head0 && a.head1 == b.head1;
}

// A group of entries whose heads are alike so far: its first place and size.
struct Group {
    size_t first;
    size_t size;
};

// Orders a group of entries whose heads are alike up to their rests, by the
// next sixteen bytes of the rests in a pass like the first, and so on; then
// each run of equal heads, put back in input order, by the whole keys.
// Marks equal places in equal, when given, as orderRun does. The groups still
// to order wait in pending, not on the stack: lines may share a start of any
// length, sixteen bytes a pass.
void orderGroup(Entry* group, size_t size, Lines lines, const platform::Collator& c, KeyKind kind,
                bool descending, std::string& scratch, std::string& tails, std::vector<Tail>& order,
                std::vector<Group>& pending, char* equal) {
    pending.assign(1, {0, size});
    while (!pending.empty()) {
        const Group g = pending.back();
        pending.pop_back();
        Entry* const part = group + g.first;
        for (size_t k = 0; k < g.size; ++k) {
            Entry& e = part[k];
            const std::string_view rest = e.restBytes();
            const size_t taken = std::min<size_t>(rest.size(), 16);
            e = {headWord(rest, 0), headWord(rest, 8), e.rest + taken,
                 static_cast<uint32_t>(rest.size() - taken), e.index};
        }
        sortPiece(part, g.size, 0, descending, nullptr);
        for (size_t at = 0; at < g.size;) {
            size_t end = at + 1;
            bool longer = part[at].restSize > 0;
            for (; end < g.size && sameStart(part[at], part[end]); ++end)
                longer = longer || part[end].restSize > 0;
            if (end - at > 1 && longer) {
                pending.push_back({g.first + at, end - at});
            } else if (end - at > 1) {
                std::sort(part + at, part + end,
                          [](const Entry& x, const Entry& y) { return x.index < y.index; });
                orderRun(part + at, end - at, lines, c, kind, descending, scratch, tails, order,
                         equal ? equal + g.first + at : nullptr);
            }
            at = end;
        }
    }
}

// Orders the lines after a sort on the first sixteen bytes of their heads:
// each group that those bytes leave equal by the rest of the heads, then each
// run of equal heads by the whole keys. Sorted apart, each group's rests are
// gathered once, and the large sort never reads the rests' scattered bytes.
// The groups are shared among the cores. Places whose key is that of the place
// before are marked in equal, when given: only lines of one group can be.
void orderEqualStarts(Entry* entries, size_t n, Lines lines, const platform::Collator& collator,
                      KeyKind kind, bool descending, platform::Progress* progress, char* equal) {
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
        std::vector<Group> pending;
        std::vector<Entry> local;
        for (size_t g = first; g < last; ++g) {
            Entry* const group = entries + groups[g].first;
            const size_t size = groups[g].second;
            // The rests gathered first: the sort then reads them close together.
            rests.clear();
            local.assign(group, group + size);
            for (size_t k = 0; k < size; ++k) {
                if (k + 8 < size)
                    __builtin_prefetch(reinterpret_cast<const char*>(local[k + 8].rest));
                Entry& e = local[k];
                const std::string_view rest = e.restBytes();
                e.rest = rests.size();
                rests.append(rest);
            }
            for (Entry& e : local)
                e.rest += reinterpret_cast<uintptr_t>(rests.data());
            orderGroup(local.data(), size, lines, c, kind, descending, scratch, tails, order,
                       pending, equal ? equal + groups[g].first : nullptr);
            // Only the lines' places are read from here on.
            std::copy(local.begin(), local.end(), group);
            if (g % 4096 == 4095)
                platform::advance(progress);
        }
    });
}

// Orders all entries by the first sixteen bytes of their heads, equal ones in
// no particular order. The buckets of the first bytes part the work into
// pieces that fit the caches, and the cores take the pieces, the largest first.
void sortStarts(Entry* entries, size_t n, bool descending, platform::Progress* progress) {
    struct Piece {
        size_t begin;
        size_t size;
        unsigned depth;
    };
    std::vector<Piece> pieces, large;
    if (n > 1) // distribute reads the first entry
        large.push_back({0, n, 0});
    const size_t shared = std::max<size_t>(n / 16, comparedPiece);
    // Pieces too large to share well are parted further here.
    while (!large.empty()) {
        const Piece p = large.back();
        large.pop_back();
        size_t ends[256];
        const unsigned depth = distribute(entries + p.begin, p.size, p.depth, descending, ends);
        platform::advance(progress);
        if (depth == 16)
            continue;
        size_t begin = 0;
        for (unsigned b = 0; b < 256; ++b) {
            const Piece bucket{p.begin + begin, ends[b] - begin, depth + 1};
            if (bucket.size > shared)
                large.push_back(bucket);
            else if (bucket.size > 1)
                pieces.push_back(bucket);
            begin = ends[b];
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const Piece& a, const Piece& b) { return a.size > b.size; });
    std::atomic<size_t> next = 0;
    platform::forEachRange(n, [&](size_t, size_t, size_t) {
        for (size_t k = next++; k < pieces.size(); k = next++)
            sortPiece(entries + pieces[k].begin, pieces[k].size, pieces[k].depth, descending,
                      progress);
    });
    platform::advance(progress, n);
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
                                        platform::Progress* progress, Direction direction,
                                        std::vector<char>* equalToPrevious) {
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
    sortStarts(entries.get(), n, descending, progress);
    platform::advance(progress, n);
    if (equalToPrevious)
        equalToPrevious->assign(n, 0);
    orderEqualStarts(entries.get(), n, input, collator, kind, descending, progress,
                     equalToPrevious ? equalToPrevious->data() : nullptr);
    // The heads are let go before the result takes its room.
    rests.clear();
    std::vector<std::string_view> sorted;
    sorted.reserve(n);
    // The lines' places are read in sorted order, scattered: asked for ahead.
    constexpr size_t ahead = 16;
    for (size_t place = 0; place < n; ++place) {
        if (place + ahead < n)
            __builtin_prefetch(&input[entries[place + ahead].index]);
        sorted.push_back(input[entries[place].index]);
    }
    return sorted;
}

} // namespace lists
