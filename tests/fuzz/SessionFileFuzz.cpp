// The session file reader: any bytes either are refused as a list file is, or
// give a template that, written as a session and read again, is the same.

#include "FuzzCheck.h"
#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "tree/SessionFile.h"

#include <optional>
#include <string>

namespace {

std::optional<tree::TreeTemplate> read(const std::string& bytes) {
    lists::ListFileText file;
    try {
        file = lists::parseListBytes(bytes, std::string(tree::sessionFileName));
    } catch (const platform::Failure&) {
        return std::nullopt;
    }
    tree::TreeTemplate t;
    if (!tree::applySessionLines(lists::LineList::fromSplitText(lists::splitLines(file.text)), t))
        return std::nullopt;
    return t;
}

bool same(const tree::TreeTemplate& a, const tree::TreeTemplate& b) {
    return a.baseName == b.baseName && a.prefix1 == b.prefix1 && a.suffix1 == b.suffix1 &&
           a.prefix2 == b.prefix2 && a.suffix2 == b.suffix2 && a.prefix3 == b.prefix3 &&
           a.suffix3 == b.suffix3 && a.level2.lines() == b.level2.lines() &&
           a.level3.lines() == b.level3.lines();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<tree::TreeTemplate> first = read(std::string(fuzz::bytesOf(data, size)));
    if (!first)
        return 0;
    const std::optional<tree::TreeTemplate> again = read(tree::sessionLines(*first).Text());
    fuzz::check(again.has_value(), "a written session is read again");
    fuzz::check(same(*first, *again), "the template survives a write and a read");
    return 0;
}
