#include "MemoryFailure.h"

namespace lists {

std::string groupedCount(size_t count, char separator) {
    std::string digits = std::to_string(count);
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, separator);
    return digits;
}

platform::Failure notEnoughMemoryFor(std::string_view task,
                                     std::span<const std::string_view> texts) {
    // Counted without taking memory: there is none to spare.
    size_t lines = 0;
    size_t bytes = 0;
    for (std::string_view text : texts) {
        lines += static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        lines += !text.empty() && text.back() != '\n'; // a last line without a break
        bytes += text.size();
    }
    return platform::Failure::notEnoughMemory(task, lines, bytes);
}

} // namespace lists
