/*
 * Walks the names of a preview tree as paths under a root, depth first, and finds the first name
 * that would lead out of the root. walkTree hands each path and its depth, 1 for the top names, to
 * a caller's ready test, which decides whether the walk goes below it. firstEscape checks each
 * name first by its written ".." parts, then by resolving its path through existing links against
 * the resolved root.
 */
#include "TreeWalk.h"

#include "Creation.h"
#include "TreeTemplate.h"

#include <cstdlib>
#include <memory>

namespace tree {
namespace {

void walkLevel(const std::string& parent, const std::vector<PreviewNode>& nodes, int depth,
               const std::function<bool(const std::string&, int)>& ready) {
    for (const PreviewNode& node : nodes) {
        const std::string path = directoryPath(parent, node.text);
        if (!ready(path, depth))
            return; // the later siblings too: the parent's list ends here
        walkLevel(path, node.children, depth + 1, ready);
    }
}

// An embedded NUL would cut the C string short, so such a path is treated as not resolving; an
// empty result always means that.
std::string realPath(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        return {};
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

// Where path leads: the longest start of it that resolves, its links
// followed, then the parts after it as they are written.
std::string resolved(const std::string& path) {
    std::string head = path;
    std::string tail;
    // With "/a/b/c", where only "/a" exists and resolves to "/x", head shrinks to "/a/b" and then
    // "/a", tail grows to "b/c", and the result is "/x/b/c".
    for (;;) {
        if (std::string real = realPath(head); !real.empty())
            return tail.empty() ? real : (real == "/" ? real : real + "/") + tail;
        const size_t slash = head.find_last_of('/');
        // A path whose starts never resolve, down to its first part, is kept as written.
        if (slash == std::string::npos || slash == 0)
            return path;
        tail = head.substr(slash + 1) + (tail.empty() ? "" : "/" + tail);
        head.erase(slash);
    }
}

bool liesWithin(const std::string& path, const std::string& root) {
    if (root == "/")
        return path.starts_with('/');
    // The slash check makes root "/r" hold "/r/s" but not "/rs".
    return path == root || (path.starts_with(root) && path[root.size()] == '/');
}

} // namespace

void walkTree(const std::string& root, const std::vector<PreviewNode>& top,
              const std::function<bool(const std::string& path, int depth)>& ready) {
    walkLevel(root, top, 1, ready);
}

std::optional<Escape> firstEscape(const std::string& root, const std::vector<PreviewNode>& top) {
    const std::string realRoot = resolved(root);
    std::optional<Escape> escape;
    std::function<void(const std::string&, const std::vector<PreviewNode>&)> check =
        [&](const std::string& parent, const std::vector<PreviewNode>& nodes) {
            for (const PreviewNode& node : nodes) {
                // Only the first escape is kept, so the search ends once one is found.
                if (escape)
                    return;
                std::string path = directoryPath(parent, node.text);
                if (climbsOutOfItsParent(node.text))
                    escape = Escape{node.text, std::move(path), false};
                else if (!liesWithin(resolved(path), realRoot))
                    escape = Escape{node.text, std::move(path), true};
                else
                    check(path, node.children);
            }
        };
    check(root, top);
    return escape;
}

} // namespace tree
