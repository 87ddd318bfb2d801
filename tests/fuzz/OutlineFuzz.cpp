// The outline reader: any text is refused at one of its lines, or gives a tree
// of clean names that, written back as an outline indented by tabs, reads as
// the same tree.

#include "FuzzCheck.h"
#include "tree/Outline.h"
#include "tree/TreeTemplate.h"

#include <algorithm>
#include <string>

namespace {

void check(const std::vector<tree::PreviewNode>& nodes) {
    for (const tree::PreviewNode& node : nodes) {
        fuzz::check(tree::cleanName(node.text) == node.text, "a name is a clean name");
        fuzz::check(node.text.find('/') == std::string::npos && node.text != "..",
                    "a name stays inside its parent");
        check(node.children);
    }
}

void write(const std::vector<tree::PreviewNode>& nodes, size_t depth, std::string& out) {
    for (const tree::PreviewNode& node : nodes) {
        out += std::string(depth, '\t') + node.text + "\n";
        write(node.children, depth + 1, out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::bytesOf(data, size);
    const tree::Outline outline = tree::parseOutline(text);
    if (outline.error) {
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        fuzz::check(outline.error->line >= 1 && outline.error->line <= lines,
                    "a refusal names a line of the text");
        fuzz::check(!outline.error->reason.empty(), "a refusal says why");
        fuzz::check(outline.top.empty(), "a refused outline gives no names");
        return 0;
    }
    check(outline.top);
    std::string again;
    write(outline.top, 0, again);
    const tree::Outline reread = tree::parseOutline(again);
    fuzz::check(!reread.error && reread.top == outline.top, "the tree written back reads the same");
    return 0;
}
