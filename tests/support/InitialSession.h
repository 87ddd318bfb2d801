#pragma once
// The session file the initial tree template gives, byte for byte: what the
// program writes when nothing was changed.

#include <string>

namespace testing_support {

inline const std::string initialSessionBytes =
    "base\r\npre1\r\npost1\r\npre2\r\npost2\r\npre3\r\npost3\r\n"
    "item1\r\nitem2\r\nitem3\r\nitem4\r\n"
    "*-*-*-*-*-*-*-*-*-*-*\r\n"
    "subitem1\r\nsubitem2\r\nsubitem3\r\n";

} // namespace testing_support
