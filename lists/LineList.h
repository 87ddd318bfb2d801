#pragma once
// An ordered list of owned lines, as the session file and the tree template
// keep them. The text is the lines joined by CR LF, plus a final CR LF when
// finalBreak() is set; the empty text after a final line break is not a line.

#include "ListText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lists {

class LineList {
  public:
    LineList() = default;
    // Lines as a text area holds them; finalBreak says whether its text ends with CR LF.
    LineList(std::vector<std::string> lines, bool finalBreak);
    // Lines as Add after Clear leaves them: each followed by CR LF.
    static LineList fromAddedLines(std::vector<std::string> lines);
    // The lines of a text whose line breaks are CR LF.
    static LineList fromText(std::string_view text);
    // Owned copies of lines read from a list area.
    static LineList fromSplitText(const SplitText& split);

    int Count() const { return static_cast<int>(lines_.size()); }
    // Line i, whole; the empty text for an index outside the list.
    const std::string& Strings(int i) const;
    // Appends s as the last line and gives its index.
    int Add(std::string s);
    void Clear();

    // The whole text, with CR LF line breaks.
    std::string Text() const;
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines as views, for the tools that read lists.
    std::vector<std::string_view> views() const { return {lines_.begin(), lines_.end()}; }
    std::vector<std::string>& lines() { return lines_; }
    bool finalBreak() const { return finalBreak_ && !lines_.empty(); }

    friend bool operator==(const LineList& a, const LineList& b) {
        return a.lines_ == b.lines_ && a.finalBreak() == b.finalBreak();
    }

  private:
    std::vector<std::string> lines_;
    bool finalBreak_ = false;
};

} // namespace lists
