#pragma once
// A list as one value: its text as the logic reads it, and how its file holds
// it (encoding, byte-order mark, line break), so that saving writes back the
// bytes it came from. The window's areas and the command line carry the same
// value, so they cannot disagree on what a save writes.

#include "ListText.h"
#include "platform/Encoding.h"

#include <string>

namespace lists {

// The encoding and its mark are one value, which a format is and adds its break to.
struct ListFormat : platform::TextEncoding {
    LineBreak lineBreak = LineBreak::Lf;

    bool operator==(const ListFormat&) const = default;
};

// What a person reads of a format: "Windows-1252, CR LF", "UTF-8 con BOM, LF".
std::string describeFormat(const ListFormat& format);
// The encoding alone: "UTF-16 LE con BOM".
std::string describeEncoding(const platform::TextEncoding& encoding);

struct ListDocument {
    std::string text; // UTF-8, LF after every line that had a break
    ListFormat format;
};

} // namespace lists
