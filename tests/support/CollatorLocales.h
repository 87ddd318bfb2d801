#pragma once
// What the collator property tests share: the UTF-8 bytes of one character,
// and a locale row that says whether the collator keeps its shortcut there.

#include "platform/TextCodec.h"

#include <cctype>
#include <ostream>
#include <string>

namespace testing_support {

inline std::string utf8(char32_t c) {
    std::string out;
    platform::appendCodePoint(c, out);
    return out;
}

struct LocaleRow {
    const char* locale; // an ICU locale id; "" is the root order
    bool keeps;         // whether the shortcut under test is kept there
    friend void PrintTo(const LocaleRow& row, std::ostream* os) { *os << row.locale; }
};

// A test name for a locale row: its id with every other character as "_".
inline std::string localeRowName(const LocaleRow& row) {
    std::string name = *row.locale ? row.locale : "root";
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace testing_support
