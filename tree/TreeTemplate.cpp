/*
 * Builds the tab's starting template and the naming rules both commands share: effectiveAffixes
 * sets what each level puts around its names, cleanName turns a list line into a name or nothing,
 * and levelName and directoryPath join these into each directory's path.
 */
#include "TreeTemplate.h"

namespace tree {

TreeTemplate initialTemplate() {
    TreeTemplate t;
    t.baseName = "base";
    t.prefix1 = "pre1";
    t.suffix1 = "post1";
    t.prefix2 = "pre2";
    t.suffix2 = "post2";
    t.prefix3 = "pre3";
    t.suffix3 = "post3";
    t.level2 = lists::LineList::fromAddedLines({"item1", "item2", "item3", "item4"});
    t.level3 = lists::LineList::fromAddedLines({"subitem1", "subitem2", "subitem3"});
    return t;
}

EffectiveAffixes effectiveAffixes(const TreeTemplate& t) {
    EffectiveAffixes a;
    a.level1 = {t.prefix1, t.suffix1};
    // With prefix1 "pre1", suffix1 "post1", prefix2 "pre2" and suffix2 "post2", inheriting gives
    // "pre1pre2" and "post2post1", so the level-1 affixes wrap the level's own.
    a.level2 = t.inherit2 ? Affixes{a.level1.prefix + t.prefix2, t.suffix2 + a.level1.suffix}
                          : Affixes{t.prefix2, t.suffix2};
    // Level 3 builds on the effective level-2 affixes, so with both boxes checked its prefix is
    // "pre1pre2pre3".
    a.level3 = t.inherit3 ? Affixes{a.level2.prefix + t.prefix3, t.suffix3 + a.level2.suffix}
                          : Affixes{t.prefix3, t.suffix3};
    return a;
}

std::optional<std::string> cleanName(std::string_view line) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0;
    size_t last = line.size();
    while (first < last && blank(line[first]))
        ++first;
    // This loop stops at first, so a line of only blank bytes leaves first equal to last and gives
    // nothing.
    while (last > first && blank(line[last - 1]))
        --last;
    if (first == last)
        return std::nullopt;
    return std::string(line.substr(first, last - first));
}

std::string levelName(const Affixes& affixes, std::string_view name) {
    std::string result;
    result.reserve(affixes.prefix.size() + name.size() + affixes.suffix.size());
    result += affixes.prefix;
    result += name;
    result += affixes.suffix;
    return result;
}

std::string directoryPath(std::string_view parent, std::string_view levelName) {
    std::string path(parent);
    path += '/';
    path += levelName;
    return path;
}

} // namespace tree
