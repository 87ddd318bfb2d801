#pragma once
// The ordered lines of a text area, with the operations every tool uses.
// The text is the lines joined by CR LF, plus a final CR LF when finalBreak()
// is set; the empty text after a final line break is not a line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Collator;
}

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

    int Count() const { return static_cast<int>(lines_.size()); }
    // Line i, whole; the empty text for an index outside the list.
    const std::string& Strings(int i) const;
    // Appends s as the last line and gives its index.
    int Add(std::string s);
    void Clear();
    // The lowest index whose line equals s under the collator, or -1.
    int IndexOf(std::string_view s, const platform::Collator& collator) const;
    void Assign(const LineList& other);
    // Replaces the lines by those of a list file. Throws platform::Failure.
    void LoadFromFile(const std::string& path);
    // Writes the text to a file, atomically. Throws platform::Failure.
    void SaveToFile(const std::string& path) const;

    // The whole text, with CR LF line breaks.
    std::string Text() const;
    const std::vector<std::string>& lines() const { return lines_; }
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
