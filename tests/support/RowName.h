#pragma once
// Names the instances of a table test after their row's `name`, so that ctest
// lists "Cases/LoadTest.Run/crlf" rather than ".../3".

#include <string>

namespace testing_support {

inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

} // namespace testing_support
