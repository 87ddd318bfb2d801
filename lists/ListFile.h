#pragma once
// List files: plain text read into a line list and written from one.

#include "LineList.h"

#include <string>
#include <string_view>

namespace lists {

// The lines of a file's bytes: CR LF, a lone CR and a lone LF each end a line.
// Throws platform::Failure naming path when the bytes hold a NUL, which no line
// can carry (binary data or UTF-16 text).
LineList parseListBytes(std::string_view bytes, const std::string& path);

// Reads a list file. Throws platform::Failure ("Cannot open file <path>", or
// the NUL refusal above).
LineList readListFile(const std::string& path);

// Writes the list's text byte for byte (CR LF between lines, a final CR LF when
// the text has one), atomically. Throws platform::Failure.
void writeListFile(const std::string& path, const LineList& list);

} // namespace lists
