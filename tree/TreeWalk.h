#pragma once
// The creation of a tree of names of any depth under a root: its order, its
// stop rule and its refusals, apart from what happens to each directory.

#include "Preview.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tree {

// Walks the names under root depth first, each directory after its parent,
// giving ready each one's directory path (as directoryPath composes it) and
// depth (1 right under root). Where ready says no, the walk
// goes neither below that directory nor on to its later siblings, but on with
// its parent's next sibling: at the three levels of a template that is the
// window's "Crear directorios", whose level-1 and level-2 stops end the walk
// and whose level-3 stop goes on with the next level-2 name.
void walkTree(const std::string& root, const std::vector<PreviewNode>& top,
              const std::function<bool(const std::string& path, int depth)>& ready);

// A name that would take its directory out of the root.
struct Escape {
    std::string name;
    std::string path;         // its directory's path
    bool throughLink = false; // through a symbolic link that exists; else a ".." part
};

// The first name of the tree, in the walk's order, with a ".." part, or whose
// directory lies outside root once the symbolic links of the part of its path
// that exists are followed (the walk would make its subdirectories there).
std::optional<Escape> firstEscape(const std::string& root, const std::vector<PreviewNode>& top);

} // namespace tree
