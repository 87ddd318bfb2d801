/*
 * Sums every line's final length first so the result string is reserved once, then appends prefix,
 * line, suffix and LF for each line.
 */
#include "Affix.h"

#include "platform/Progress.h"

namespace lists {

std::string addAffixes(std::string_view prefix, std::string_view suffix, Lines input,
                       platform::Progress* progress) {
    if (progress)
        progress->addTotal(input.size());
    size_t size = 0;
    for (std::string_view line : input)
        size += prefix.size() + line.size() + suffix.size() + 1;
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < input.size(); ++i) {
        text.append(prefix).append(input[i]).append(suffix).push_back('\n');
        // Progress moves in steps of 4096 lines; a last block of fewer lines is not reported here.
        if (i % 4096 == 4095)
            platform::advance(progress, 4096);
    }
    return text;
}

} // namespace lists
