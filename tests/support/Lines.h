#pragma once
// Between the owned lines that tests write and the views the list tools read.

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::vector<std::string_view> views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

inline std::vector<std::string> strings(const std::vector<std::string_view>& lines) {
    return {lines.begin(), lines.end()};
}

} // namespace testing_support
