#pragma once
// The tree command: the window's "Crear directorios" from a shell, over the
// session file's template or over an outline of any depth, with a dry run.

#include "Tools.h"

namespace cli {

// Makes the tree under command.root, or with dryRun writes it to standard
// output. Throws BadInput for a tree refused before anything is made (a bad
// outline, a name that leads out of the root), platform::Failure for a file
// that cannot be read or, once the walk is over, for the first directory
// that could not be made.
void makeTree(const Command& command, const ToolContext& context);

} // namespace cli
