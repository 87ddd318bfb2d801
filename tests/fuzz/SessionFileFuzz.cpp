// The session file reader: any bytes either are refused as a list file is, or
// give a template that, written as a session and read again, is the same.

#include "FuzzCheck.h"
#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "tree/SessionFile.h"

#include <optional>
#include <string>

namespace {

struct Read {
    tree::TreeTemplate t;
    platform::TextEncoding encoding;
};

// A session file's bytes as the window reads them at start.
std::optional<Read> read(const std::string& bytes) {
    lists::ListDocument file;
    try {
        file = lists::parseListBytes(bytes, std::string(tree::sessionFileName));
    } catch (const platform::Failure&) {
        return std::nullopt;
    }
    Read r;
    r.encoding = file.format;
    if (!tree::applySessionLines(lists::LineList::fromSplitText(lists::splitLines(file.text)), r.t))
        return std::nullopt;
    return r;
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
    const std::string bytes(fuzz::bytesOf(data, size));
    const std::optional<Read> first = read(bytes);
    checkTexts(bytes, first ? std::optional<tree::TreeTemplate>(first->t) : std::nullopt);
    if (!first)
        return 0;
    // Written back as the window writes it at close, in the encoding it came in.
    const std::optional<Read> again =
        read(tree::sessionFileBytes(tree::sessionLines(first->t), first->encoding));
    fuzz::check(again.has_value(), "a written session is read again");
    fuzz::check(same(first->t, again->t), "the template survives a write and a read");
    return 0;
}
