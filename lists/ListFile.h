#pragma once
// List files: plain text read into a list area's text and written from one.

#include "ListText.h"

#include <string>
#include <string_view>

namespace lists {

// A list file as a list area holds it.
struct ListFileText {
    std::string text;                    // LF after every line that had a break
    LineBreak lineBreak = LineBreak::Lf; // the file's first line break
};

// The text of a file's bytes: CR LF, a lone CR and a lone LF each end a line and
// become LF. The line break is CR LF when the first break is CR LF, else LF.
// Throws platform::Failure naming shownPath when the bytes hold a NUL, which no
// line can carry (binary data or UTF-16 text).
ListFileText parseListBytes(std::string bytes, const std::string& shownPath);

// Throws the refusal above when piece, some bytes of a file that starts with
// fileStart, holds a NUL.
void refuseNul(std::string_view piece, std::string_view fileStart, const std::string& shownPath);

// Reads a list file. Throws platform::Failure ("Cannot open file <path>", or the
// refusals above); shownPath is the path as the user should see it.
ListFileText readListFile(const std::string& path);
ListFileText readListFile(const std::string& path, const std::string& shownPath);

// The bytes of a file holding text: every LF becomes lineBreak, nothing else changes.
std::string listFileBytes(std::string_view text, LineBreak lineBreak);

// Writes the text with its line breaks as lineBreak, atomically. Throws platform::Failure.
void writeListFile(const std::string& path, std::string_view text, LineBreak lineBreak);

} // namespace lists
