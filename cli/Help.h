#pragma once
// The texts the command line prints: the usage lines, the helps, the version.

#include "Arguments.h"

#include <optional>
#include <string>

namespace cli {

// "Usage: ..." lines: those of the tool, or of every way to start tarnel.
std::string usageText(std::optional<Tool> tool);

// The help of a tool, or the general help.
std::string helpText(std::optional<Tool> tool);

// "tarnel <version>".
std::string versionText();

} // namespace cli
