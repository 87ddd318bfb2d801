#pragma once
// The preview of a tree template: the level names nested as the directories
// would be, without a path and without asking the file system anything.

#include "TreeTemplate.h"

#include <string>
#include <vector>

namespace tree {

struct PreviewNode {
    std::string text;
    std::vector<PreviewNode> children;
    friend bool operator==(const PreviewNode&, const PreviewNode&) = default;
};

// One top node, the level-1 name, always; under it a node per non-blank level-2
// name, each holding a node per non-blank level-3 name, in list order.
PreviewNode buildPreview(const TreeTemplate& t);

} // namespace tree
