#include "SortKeys.h"

#include "platform/Collator.h"
#include "platform/Parallel.h"

#include <atomic>
#include <functional>
#include <optional>

namespace lists {

SortKeys::SortKeys(Lines lines, const platform::Collator& collator, Kind kind)
    : size_(lines.size()) {
    const bool lookedUp = kind == Kind::SortKey || kind == Kind::Equality;
    if (lookedUp)
        hashes_.resize(lines.size());
    const size_t ranges = platform::rangeCount(lines.size());
    chunkSize_ = std::max<size_t>(1, (lines.size() + ranges - 1) / ranges);

    // Fills the keys with append(collator, line, out) on every core; false when
    // a line had no key, and then the keys must be made again another way.
    auto fill = [&](auto append) {
        std::atomic<bool> incomplete = false;
        chunks_.assign(ranges, Chunk());
        platform::forEachRange(lines.size(), [&](size_t range, size_t first, size_t last) {
            // ICU collators are not shared across threads: the others use a copy.
            std::optional<platform::Collator> own;
            if (range > 0)
                own.emplace(collator);
            const platform::Collator& coll = own ? *own : collator;
            Chunk& chunk = chunks_[range];
            chunk.ends.reserve(last - first);
            chunk.bytes.reserve((last - first) * 48);
            const std::hash<std::string_view> hash;
            for (size_t i = first; i < last; ++i) {
                const size_t begin = chunk.bytes.size();
                if (!append(coll, lines[i], chunk.bytes)) {
                    incomplete = true;
                    return;
                }
                if (i % 4096 == 0 && incomplete)
                    return; // another range has given up already
                chunk.ends.push_back(chunk.bytes.size());
                if (lookedUp)
                    hashes_[i] = hash(std::string_view(chunk.bytes).substr(begin));
            }
        });
        return !incomplete;
    };

    // The cheap keys serve only when every line has one: they do not order
    // against sort keys.
    const auto sortKey = [](const platform::Collator& c, std::string_view line, std::string& out) {
        c.appendSortKey(line, out);
        return true;
    };
    switch (kind) {
    case Kind::SortKey:
        fill(sortKey);
        break;
    case Kind::Order:
        if (!fill([](const platform::Collator& c, std::string_view line, std::string& out) {
                return c.appendOrderKey(line, out);
            }))
            fill(sortKey);
        break;
    case Kind::ReversedOrder:
        if (!fill([](const platform::Collator& c, std::string_view line, std::string& out) {
                return c.appendReversedOrderKey(line, out);
            }))
            fill([](const platform::Collator& c, std::string_view line, std::string& out) {
                c.appendReversedSortKey(line, out);
                return true;
            });
        break;
    case Kind::Equality:
        complete_ = fill([](const platform::Collator& c, std::string_view line, std::string& out) {
            return c.appendEqualityForm(line, out);
        });
        break;
    }
}

} // namespace lists
