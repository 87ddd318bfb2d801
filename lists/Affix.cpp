#include "Affix.h"

namespace lists {

std::string addAffixes(std::string_view prefix, std::string_view suffix, Lines input) {
    size_t size = 0;
    for (std::string_view line : input)
        size += prefix.size() + line.size() + suffix.size() + 1;
    std::string text;
    text.reserve(size);
    for (std::string_view line : input)
        text.append(prefix).append(line).append(suffix).push_back('\n');
    return text;
}

} // namespace lists
