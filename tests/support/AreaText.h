#pragma once
// The text of a list area as the logic sees it: bytes with LF line breaks.

#include "widgets/ListArea.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

inline std::string areaText(const widgets::ListArea* area) {
    return std::string(area->text());
}

inline void setAreaText(widgets::ListArea* area, std::string_view text) {
    area->setText(text);
}

// The area's lines; the empty piece after a final break is no line.
inline std::vector<std::string> areaLines(const widgets::ListArea* area) {
    const std::string text = areaText(area);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace testing_support
