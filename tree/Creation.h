#pragma once
// The creation of the directories of a tree template under a root directory,
// depth first, asking before it goes on below a directory that already exists.

#include "TreeTemplate.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"

#include <string>
#include <string_view>

namespace tree {

// Creates the tree under root (a full path). A directory that exists is not
// created again: the user is asked whether to go on below it. A directory that
// is refused or cannot be created stops the walk by its level's rule: level 1
// shows "No se pudo crear el directorio <path>" and ends; level 2 ends; level 3
// goes on with the next level-2 name. When a level-2 or level-3 directory could
// not be created, the same message names the first of them once, at the end.
// Nothing is ever removed. A name whose path holds a ".." part, or leads out
// of root through a symbolic link that exists, would leave root: it is named
// in a message and nothing is created.
void createTree(const std::string& root, const TreeTemplate& t, platform::FileSystem& fileSystem,
                platform::Dialogs& dialogs);

// The rule createTree refuses a name by: one of its parts between slashes is
// "..", so that the directory would lie outside its parent.
bool climbsOutOfItsParent(std::string_view levelName);

} // namespace tree
