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
    lists::ListDocument file;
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

// The texts the tab shows, read in place, agree with the template's lines.
void checkTexts(const std::string& bytes, const std::optional<tree::TreeTemplate>& t) {
    std::string text;
    try {
        text = lists::parseListBytes(bytes, "f").text;
    } catch (const platform::Failure&) {
        return;
    }
    const std::optional<tree::SessionTexts> texts = tree::sessionTexts(text);
    fuzz::check(texts.has_value() == t.has_value(), "texts exactly where lines apply");
    if (!texts)
        return;
    const std::string* fields[] = {&t->baseName, &t->prefix1, &t->suffix1, &t->prefix2,
                                   &t->suffix2,  &t->prefix3, &t->suffix3};
    for (size_t k = 0; k < texts->fields.size(); ++k)
        fuzz::check(texts->fields[k] == *fields[k], "the fields of the lines");
    fuzz::check(texts->level2 == lists::joinLines(t->level2.views()), "the level-2 text");
    fuzz::check(texts->level3 == lists::joinLines(t->level3.views()), "the level-3 text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<tree::TreeTemplate> first = read(std::string(fuzz::bytesOf(data, size)));
    checkTexts(std::string(fuzz::bytesOf(data, size)), first);
    if (!first)
        return 0;
    const std::optional<tree::TreeTemplate> again = read(tree::sessionLines(*first).Text());
    fuzz::check(again.has_value(), "a written session is read again");
    fuzz::check(same(*first, *again), "the template survives a write and a read");
    return 0;
}
