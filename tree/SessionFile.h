#pragma once
// The session file "Tarnelv1.INI": the tree template's seven fields and two
// lists, one line each, the lists divided by a separator line. The file lives in
// the directory the program was started in.

#include "TreeTemplate.h"
#include "lists/LineList.h"
#include "platform/Encoding.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tree {

inline constexpr std::string_view sessionFileName = "Tarnelv1.INI";
inline constexpr std::string_view separatorLine = "*-*-*-*-*-*-*-*-*-*-*";

// The file's lines: base name, the six affixes (level 1, 2, 3; prefix before
// suffix), the level-2 lines, the separator line, the level-3 lines. The check
// boxes are not kept. A line break inside a field becomes a space, since the
// field must stay one line for every later line to keep its place.
lists::LineList sessionLines(const TreeTemplate& t);

// Puts the lines of a session file into t: lines 1 to 7 into the fields (past
// the end, empty), then level-2 names up to the first separator line and level-3
// names after it. False, with t unchanged, when there are fewer than 3 lines.
bool applySessionLines(const lists::LineList& lines, TreeTemplate& t);

// What the tab shows of a session: the seven fields, and the two name lists as
// list-area texts (an LF after every line).
struct SessionTexts {
    std::array<std::string, 7> fields;
    std::string level2;
    std::string level3;
};

// The rules of applySessionLines over a session's text (LF breaks), taken from
// the text in place without a string per line, so that a large file starts as
// fast as a list opens. Nothing when there are fewer than 3 lines.
std::optional<SessionTexts> sessionTexts(std::string_view text);

// The session file's path in directory.
std::string sessionFilePath(const std::string& directory);

// A session file's text (LF breaks), and the encoding it was written in:
// UTF-8, or the legacy page of a file written on Windows, read as a list file
// is read.
struct SessionText {
    std::string text;
    platform::TextEncoding encoding;
};
// A session file's lines, and its encoding.
struct SessionFile {
    lists::LineList lines;
    platform::TextEncoding encoding;
};

// The session file in directory, or nothing when it holds no such file (a
// directory of that name is no file). Throws platform::Failure naming the file
// as "Tarnelv1.INI".
std::optional<SessionText> readSessionText(const std::string& directory);
std::optional<SessionFile> readSessionFile(const std::string& directory);

// Moves the session file in directory aside, to the first free name of
// "Tarnelv1.INI.bak", "Tarnelv1.INI.bak.2", ..., so that writing a new one loses
// nothing of a file that could not be read, and a file that may not be written
// is out of its way. Gives that name; "" when there is no file. Throws
// platform::Failure when it cannot be moved.
std::string keepSessionFileAside(const std::string& directory);

// The bytes of a session file of lines in encoding; in UTF-8 when that
// encoding cannot hold every character.
std::string sessionFileBytes(const lists::LineList& lines, platform::TextEncoding encoding);

// Replaces the session file in directory atomically, in encoding; in UTF-8
// when that encoding cannot hold every character. Throws platform::Failure
// naming the file as "Tarnelv1.INI".
void writeSessionFile(const std::string& directory, const lists::LineList& lines,
                      platform::TextEncoding encoding = {});

} // namespace tree
