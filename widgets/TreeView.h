#pragma once
// The preview tree in a tree widget.

#include "tree/Preview.h"

class QTreeWidget;

namespace widgets {

// Replaces every node of view by top and its descendants, all expanded. Nodes
// can be edited in place; nothing reads them back.
void showTree(QTreeWidget& view, const tree::PreviewNode& top);

} // namespace widgets
