#include "Preview.h"

namespace tree {

PreviewNode buildPreview(const TreeTemplate& t) {
    const EffectiveAffixes affixes = effectiveAffixes(t);
    PreviewNode top{levelName(affixes.level1, t.baseName), {}};

    // The level-3 nodes are the same under every level-2 node: build them once.
    std::vector<PreviewNode> level3;
    for (int j = 0; j < t.level3.Count(); ++j)
        if (const auto name = cleanName(t.level3.Strings(j)))
            level3.push_back({levelName(affixes.level3, *name), {}});

    for (int i = 0; i < t.level2.Count(); ++i)
        if (const auto name = cleanName(t.level2.Strings(i)))
            top.children.push_back({levelName(affixes.level2, *name), level3});
    return top;
}

} // namespace tree
