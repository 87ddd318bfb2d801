// The sort: every line comes back once, each adjacent pair in the order of the
// collator's sort keys, and lines with equal keys in their input order.

#include "CollatorChoice.h"
#include "FuzzCheck.h"
#include "lists/Sort.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Empty input leaves no byte to choose the order and collator from, and inputs over 8192 bytes are
// skipped, so each run keeps to a bounded sort and key count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 8192)
        return 0;
    // The first byte picks both settings: its low bit the order and the other seven bits the
    // collator. For example, 0x05 gives a reversed sort with collatorFor(2).
    const bool reversed = data[0] & 1;
    const platform::Collator& collator = fuzz::collatorFor(data[0] >> 1);
    const std::string_view text = fuzz::bytesOf(data + 1, size - 1);
    const std::vector<std::string_view> lines = lists::splitLines(text).lines;
    const std::vector<std::string_view> sorted = lists::sortLines(
        reversed ? lists::SortOrder::ReversedText : lists::SortOrder::Text, lines, collator);

    fuzz::check(sorted.size() == lines.size(), "every line comes back");
    // The data pointers are compared, not the contents. This shows that every returned view is one
    // of the input views itself, each used once, and not merely an equal copy.
    std::vector<const char*> given, back;
    for (const std::string_view line : lines)
        given.push_back(line.data());
    for (const std::string_view line : sorted)
        back.push_back(line.data());
    std::sort(given.begin(), given.end(), std::less<>());
    std::sort(back.begin(), back.end(), std::less<>());
    fuzz::check(given == back, "each line exactly once, unchanged");

    auto key = [&](std::string_view line) {
        std::string k;
        if (reversed)
            collator.appendReversedSortKey(line, k);
        else
            collator.appendSortKey(line, k);
        return k;
    };
    for (size_t i = 1; i < sorted.size(); ++i) {
        const std::string before = key(sorted[i - 1]), after = key(sorted[i]);
        fuzz::check(before <= after, "adjacent lines in the order of their sort keys");
        // The lines are views into one text, so a lower data address means an earlier input line.
        // This is what makes the address test a check of stability.
        if (before == after)
            fuzz::check(sorted[i - 1].data() < sorted[i].data(), "equal lines keep their order");
    }
    return 0;
}
