/*
 * Holds a list's lines with a flag for a final CR LF, built from text, split text or vectors, and
 * joined back into CR LF text by Text(), so fromText and Text() give back text whose breaks are CR
 * LF.
 */
#include "LineList.h"

namespace lists {

LineList::LineList(std::vector<std::string> lines, bool finalBreak)
    : lines_(std::move(lines)), finalBreak_(finalBreak) {}

LineList LineList::fromAddedLines(std::vector<std::string> lines) {
    return LineList(std::move(lines), true);
}

LineList LineList::fromText(std::string_view text) {
    LineList list;
    size_t start = 0;
    for (;;) {
        // Only CR LF breaks a line: a lone CR or LF stays inside it, so "a\r\nb" gives lines a and
        // b with no final break.
        const size_t brk = text.find("\r\n", start);
        if (brk == std::string_view::npos)
            break;
        list.lines_.emplace_back(text.substr(start, brk - start));
        start = brk + 2;
    }
    // Empty text sets the flag with no lines, and finalBreak() still reports false then.
    list.finalBreak_ = start == text.size();
    if (start < text.size())
        list.lines_.emplace_back(text.substr(start));
    return list;
}

LineList LineList::fromSplitText(const SplitText& split) {
    return LineList(std::vector<std::string>(split.lines.begin(), split.lines.end()),
                    split.finalBreak);
}

const std::string& LineList::Strings(int i) const {
    static const std::string empty;
    return i >= 0 && i < Count() ? lines_[static_cast<size_t>(i)] : empty;
}

int LineList::Add(std::string s) {
    // After an unterminated last line the new line is joined with CR LF before
    // it and the text stays unterminated, as in a text area.
    if (lines_.empty())
        finalBreak_ = true;
    lines_.push_back(std::move(s));
    return Count() - 1;
}

void LineList::Clear() {
    lines_.clear();
    finalBreak_ = false;
}

std::string LineList::Text() const {
    size_t size = 0;
    // Two bytes a line cover the n-1 joins and a possible final break.
    for (const auto& line : lines_)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines_[i];
    }
    if (finalBreak())
        text += "\r\n";
    return text;
}

} // namespace lists
