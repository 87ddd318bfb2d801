#include "Outline.h"

#include "TreeTemplate.h"
#include "platform/Failure.h"

#include <algorithm>

namespace tree {
namespace {

// The level of a name by its indent, into level; else why the indent gives
// none. The first indented line sets kind and unit for the lines after it.
std::optional<std::string> levelOf(std::string_view indent, char& kind, size_t& unit,
                                   size_t& level) {
    if (indent.empty()) {
        level = 0;
        return std::nullopt;
    }
    const bool tabs = indent.find(' ') == std::string_view::npos;
    if (!tabs && indent.find('\t') != std::string_view::npos)
        return "its indent mixes tabs and spaces";
    const char found = tabs ? '\t' : ' ';
    if (kind == 0) {
        kind = found;
        unit = tabs ? 1 : indent.size();
    }
    if (found != kind)
        return kind == '\t' ? "it is indented with spaces, the lines before with tabs"
                            : "it is indented with tabs, the lines before with spaces";
    if (indent.size() % unit != 0)
        return "it is indented by " + std::to_string(indent.size()) +
               " spaces, not a multiple of " + std::to_string(unit) + " (the spaces of one level)";
    level = indent.size() / unit;
    return std::nullopt;
}

} // namespace

Outline parseOutline(std::string_view text) {
    Outline outline;
    // open[d]: where the names of level d go; the last is below the name before.
    std::vector<std::vector<PreviewNode>*> open{&outline.top};
    char kind = 0;   // '\t' or ' ', once a line is indented
    size_t unit = 0; // characters of one level
    auto fail = [&](size_t line, std::string reason) {
        outline.top.clear();
        outline.error = OutlineError{line, std::move(reason)};
        return std::move(outline);
    };
    size_t lineNumber = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::optional<std::string> name = cleanName(line);
        if (!name)
            continue;
        const std::string_view indent = line.substr(0, line.find_first_not_of(" \t"));
        size_t level = 0;
        if (auto error = levelOf(indent, kind, unit, level))
            return fail(lineNumber, std::move(*error));
        if (level >= open.size())
            return fail(lineNumber, open.size() == 1
                                        ? "the first name is indented"
                                        : "it is indented more than one level below the name "
                                          "before it");
        if (name->find('/') != std::string::npos)
            return fail(lineNumber, "the name " + platform::quotedPath(*name) + " holds a slash");
        if (*name == "..")
            return fail(lineNumber, "the name .. would leave the directory above it");
        open.resize(level + 1);
        open[level]->push_back({*name, {}});
        open.push_back(&open[level]->back().children);
    }
    return outline;
}

} // namespace tree
