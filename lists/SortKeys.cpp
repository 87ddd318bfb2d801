#include "SortKeys.h"

#include "platform/Collator.h"
#include "platform/Parallel.h"
#include "platform/Progress.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>

namespace lists {

char* SortKeys::Chunk::room(size_t n) {
    if (size + n > capacity) {
        const size_t grown = std::max(size + n, capacity + capacity / 2);
        auto moved = std::make_unique_for_overwrite<char[]>(grown);
        if (size > 0)
            std::memcpy(moved.get(), bytes.get(), size);
        bytes = std::move(moved);
        capacity = grown;
    }
    return bytes.get() + size;
}

SortKeys::SortKeys(Lines lines, const platform::Collator& collator, Kind kind,
                   platform::Progress* progress)
    : size_(lines.size()) {
    const bool lookedUp = kind == Kind::Lookup;
    if (lookedUp)
        hashes_.resize(lines.size());
    const size_t ranges = platform::rangeCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + ranges - 1) / ranges);

    // Fills the keys on every core: write(collator, line, chunk) adds the key
    // of one line at the chunk's end, or gives false when the line has none,
    // and then the keys must be made again another way.
    auto fill = [&](auto write, size_t bytesPerLineByte) {
        std::atomic<bool> incomplete = false;
        chunks_.clear();
        chunks_.resize(ranges);
        platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
            // ICU collators are not shared across threads: the others use a copy.
            std::optional<platform::Collator> own;
            if (range > 0)
                own.emplace(collator);
            const platform::Collator& coll = own ? *own : collator;
            Chunk& chunk = chunks_[range];
            chunk.ends.reserve(last - first);
            size_t lineBytes = 0;
            for (size_t i = first; i < last; ++i)
                lineBytes += lines[i].size();
            chunk.room(lineBytes * bytesPerLineByte + (last - first) + 64);
            const std::hash<std::string_view> hash;
            for (size_t i = first; i < last; ++i) {
                const size_t begin = chunk.size;
                if (!write(coll, lines[i], chunk)) {
                    incomplete = true;
                    return;
                }
                if (i % 4096 == 4095) {
                    if (incomplete)
                        return; // another range has given up already
                    platform::advance(progress, 4096);
                }
                chunk.ends.push_back(chunk.size);
                if (lookedUp)
                    hashes_[i] = hash(std::string_view(chunk.bytes.get() + begin, chunk.size - begin));
            }
        });
        return !incomplete;
    };
    // A key made into a string, for the lines off the fast paths.
    auto add = [](Chunk& chunk, const std::string& key) {
        std::memcpy(chunk.room(key.size()), key.data(), key.size());
        chunk.size += key.size();
    };

    const auto lookupKey = [&add](const platform::Collator& c, std::string_view line, Chunk& chunk) {
        if (char* end = c.writeSimpleEqualityForm(line, chunk.room(line.size()))) {
            chunk.size = static_cast<size_t>(end - chunk.bytes.get());
            return true;
        }
        thread_local std::string key;
        key.clear();
        c.appendLookupKey(line, key);
        add(chunk, key);
        return true;
    };
    // Order keys, where a line has none, give way to sort keys for the whole
    // list: the two do not order against each other.
    const auto orderKey = [&add](bool reversed) {
        return [&add, reversed](const platform::Collator& c, std::string_view line, Chunk& chunk) {
            if (char* end = c.writeSimpleOrderKey(line, reversed,
                                                  chunk.room(c.simpleOrderKeyRoom(line.size())))) {
                chunk.size = static_cast<size_t>(end - chunk.bytes.get());
                return true;
            }
            thread_local std::string key;
            key.clear();
            if (!(reversed ? c.appendReversedOrderKey(line, key) : c.appendOrderKey(line, key)))
                return false;
            add(chunk, key);
            return true;
        };
    };
    const auto sortKey = [&add](bool reversed) {
        return [&add, reversed](const platform::Collator& c, std::string_view line, Chunk& chunk) {
            thread_local std::string key;
            key.clear();
            if (reversed)
                c.appendReversedSortKey(line, key);
            else
                c.appendSortKey(line, key);
            add(chunk, key);
            return true;
        };
    };
    switch (kind) {
    case Kind::Lookup:
        fill(lookupKey, 1);
        break;
    case Kind::Order:
    case Kind::ReversedOrder: {
        const bool reversed = kind == Kind::ReversedOrder;
        if (!fill(orderKey(reversed), 2))
            fill(sortKey(reversed), 3);
        break;
    }
    }
}

} // namespace lists
