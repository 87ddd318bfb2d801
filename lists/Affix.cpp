#include "Affix.h"

namespace lists {

LineList addAffixes(const std::string& prefix, const std::string& suffix, const LineList& input) {
    std::vector<std::string> result;
    result.reserve(input.lines().size());
    for (const auto& line : input.lines()) {
        std::string joined;
        joined.reserve(prefix.size() + line.size() + suffix.size());
        joined.append(prefix).append(line).append(suffix);
        result.push_back(std::move(joined));
    }
    return LineList::fromAddedLines(std::move(result));
}

} // namespace lists
