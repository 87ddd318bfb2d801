#pragma once
// The platform's texts in the user's language. The window installs a lookup
// into its translation catalogue; without one (the command line, or a locale
// the catalogue does not cover) every text stays English.

#include "Failure.h"

#include <string>

namespace platform {

// Gives the text for an English source in context, or the source itself.
using TextLookup = std::string (*)(const char* context, const char* source);
// Installs the lookup; nullptr removes it.
void setTextLookup(TextLookup lookup);

std::string translated(const char* context, const char* source);

// The system's reason for an error number in the user's language: the
// catalogue's text for the English one, else the system's own under the
// process's locale.
std::string localReason(int error);

// The window's message of a failure in the user's language.
std::string localMessage(const Failure& failure);

} // namespace platform
