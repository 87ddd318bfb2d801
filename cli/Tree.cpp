/*
 * Reads a tree from an outline file or from a session file's template, refuses it when any name
 * would lead out of the root, then either prints it as a dry run or makes its directories. Both
 * readers decode the file through readText, as every list is read. The dry run and the real run
 * share tree::walkTree, whose callback answers true only for a path that is, or in the dry run
 * would be, newly made. A directory that cannot be made does not stop the walk: only the first
 * failure is thrown once the walk is over.
 */
#include "Tree.h"

#include "Input.h"
#include "Output.h"
#include "lists/LineList.h"
#include "lists/ListFile.h"
#include "platform/Failure.h"
#include "platform/FileSystem.h"
#include "tree/Outline.h"
#include "tree/SessionFile.h"
#include "tree/TreeWalk.h"

#include <cerrno>
#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace cli {
namespace {

std::string quoted(std::string_view text) {
    return platform::quotedPath(text);
}

// The text of an outline or a session file, read as every list is.
lists::ListDocument readText(const std::string& name, const Command& command, std::string& shown) {
    const Input input(name);
    // shown is handed back so that callers can name the file in a BadInput message.
    shown = input.shown();
    return lists::parseListBytes(readInput(input, command), input.shown(), command.encoding);
}

std::vector<tree::PreviewNode> outlineTree(const std::string& name, const Command& command) {
    std::string shown;
    const lists::ListDocument text = readText(name, command, shown);
    tree::Outline outline = tree::parseOutline(text.text);
    if (outline.error)
        throw BadInput(shown + ":" + std::to_string(outline.error->line) + ": " +
                       outline.error->reason);
    return std::move(outline.top);
}

// The template of a session file as the window would read it at start, with
// both "heredar" boxes unchecked, as every start leaves them.
std::vector<tree::PreviewNode> sessionTree(const std::string& name, const Command& command) {
    std::string shown;
    const lists::ListDocument text = readText(name, command, shown);
    tree::TreeTemplate t = tree::initialTemplate();
    // The session's lines are applied over the initial template; a false answer means the file
    // holds too few lines for a template.
    if (!tree::applySessionLines(lists::LineList::fromSplitText(lists::splitLines(text.text)), t))
        throw BadInput(quoted(shown) + " holds no tree template: it has fewer than 3 lines");
    // The template builds one node, so the tree has a single top entry.
    return {tree::buildPreview(t)};
}

void note(const std::string& text) {
    const std::string line = "tarnel: " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

// Something at path that is no directory: a file, or a link to nothing.
bool somethingElseAt(const std::string& path) {
    // Called only after directoryExists found no directory; lstat does not follow links, so it
    // also succeeds on a link to nothing.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void writeDryRun(const std::string& root, const std::vector<tree::PreviewNode>& top) {
    Output output(std::nullopt);
    // A name repeated under the same parent is listed as "(exists)" the second time, as the real
    // run would find it then.
    std::set<std::string> made; // as the run would have made them by then
    tree::walkTree(root, top, [&](const std::string& path, int depth) {
        // Two spaces per level below the first: a path at depth 3 gets 4 spaces.
        std::string line(2 * static_cast<size_t>(depth - 1), ' ');
        line += path;
        bool ready = false;
        if (platform::directoryExists(path) || made.count(path)) {
            line += " (exists)";
        } else if (somethingElseAt(path)) {
            line += " (not a directory: cannot be made)";
        } else {
            made.insert(path);
            ready = true;
        }
        output.write(line + "\n");
        return ready;
    });
    output.commit();
}

void makeDirectories(const std::string& root, const std::vector<tree::PreviewNode>& top) {
    // Only the first failing path and its errno are kept; later failures are passed over.
    std::optional<std::pair<std::string, int>> firstFailure;
    tree::walkTree(root, top, [&](const std::string& path, int) {
        if (platform::directoryExists(path)) {
            note(quoted(path) + " exists; left as it is");
            return false;
        }
        if (platform::createDirectory(path))
            return true;
        // errno is read at once, before any other call can overwrite it.
        const int error = errno;
        if (!firstFailure)
            firstFailure.emplace(path, error);
        return false;
    });
    if (firstFailure)
        throw platform::Failure::cannotCreate(firstFailure->first, firstFailure->second);
}

} // namespace

void makeTree(const Command& command, const ToolContext&) {
    std::string root = command.root;
    // A lone "/" is kept as the root: "a//" becomes "a", "/" stays "/".
    while (root.size() > 1 && root.ends_with('/'))
        root.pop_back(); // the walk puts a "/" before every name
    const std::vector<tree::PreviewNode> top =
        command.outline
            ? outlineTree(*command.outline, command)
            : sessionTree(command.session.value_or(std::string(tree::sessionFileName)), command);
    // The escape check runs before the dry run or the walk, so a refused tree makes nothing.
    if (const auto escape = tree::firstEscape(root, top))
        throw BadInput(escape->throughLink
                           ? quoted(escape->path) + " leads out of " + quoted(root) +
                                 " through a symbolic link; nothing was made"
                           : "the name " + quoted(escape->name) + " would leave " + quoted(root) +
                                 "; nothing was made");
    if (command.dryRun)
        writeDryRun(root, top);
    else
        makeDirectories(root, top);
}

} // namespace cli
