// The comparison: every action (the union too) under a few locales gives what a plain
// quadratic walk gives, asking the collator about each pair of lines.

#include "CollatorChoice.h"
#include "FuzzCheck.h"
#include "lists/Compare.h"

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string_view>;

// The lines of from that are (or are not) equal to some line of other.
Lines walk(const Lines& from, const Lines& other, bool wanted, const platform::Collator& c) {
    Lines out;
    for (const std::string_view line : from) {
        bool found = false;
        for (const std::string_view o : other)
            if (c.equal(line, o)) {
                found = true;
                break;
            }
        if (found == wanted)
            out.push_back(line);
    }
    return out;
}

Lines model(lists::CompareAction action, const Lines& a, const Lines& b,
            const platform::Collator& c) {
    switch (action) {
    case lists::CompareAction::OnlyInFirst:
        return walk(a, b, false, c);
    case lists::CompareAction::OnlyInSecond:
        return walk(b, a, false, c);
    case lists::CompareAction::InBoth:
        return walk(a, b, true, c);
    case lists::CompareAction::InOnlyOne: {
        Lines out = walk(a, b, false, c);
        const Lines second = walk(b, a, false, c);
        out.insert(out.end(), second.begin(), second.end());
        return out;
    }
    case lists::CompareAction::Union: {
        // Each line unless an earlier line of either list equals it.
        Lines all = a, out;
        all.insert(all.end(), b.begin(), b.end());
        for (const std::string_view line : all)
            if (walk({line}, out, false, c).size() == 1)
                out.push_back(line);
        return out;
    }
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096)
        return 0;
    const auto action = static_cast<lists::CompareAction>(data[0] % 5);
    const platform::Collator& collator = fuzz::collatorFor(data[0] >> 2);
    const auto texts = fuzz::parts(fuzz::bytesOf(data + 1, size - 1), '\x1E', 2);
    const Lines a = lists::splitLines(texts[0]).lines;
    const Lines b = lists::splitLines(texts.size() > 1 ? texts[1] : std::string_view()).lines;
    const Lines got = lists::compareLists(action, a, b, collator);
    const Lines want = model(action, a, b, collator);
    fuzz::check(got.size() == want.size(), "as many lines as the quadratic walk");
    for (size_t i = 0; i < got.size(); ++i)
        fuzz::check(got[i].data() == want[i].data() && got[i] == want[i],
                    "the very lines of the quadratic walk, in its order");
    return 0;
}
