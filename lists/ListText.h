#pragma once
// A list as a text area holds it: one text whose lines end with LF, read as
// views into that text, so that reading a million lines allocates no string.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Progress;
}

namespace lists {

// The lines a command reads and gives back: views into texts someone else owns.
using Lines = std::span<const std::string_view>;

// What a list area writes after each line when it is saved: LF, or CR LF when
// the file last opened into it had CR LF as its first break.
enum class LineBreak { Lf, CrLf };

std::string_view lineBreakBytes(LineBreak lineBreak);

// The lines of a text split at LF. The empty piece after a final LF is no line.
struct SplitText {
    std::vector<std::string_view> lines;
    bool finalBreak = false; // the text ends with LF
};
// separator: NUL for the NUL-ended lines of file-name lists. Progress, when
// given, is looked at every platform::linesPerLook lines (no units counted): a
// cancel throws platform::Cancelled.
SplitText splitLines(std::string_view text, char separator = '\n',
                     platform::Progress* progress = nullptr);

// How many times separator occurs in text: the line breaks of a text.
size_t countBreaks(std::string_view text, char separator = '\n');

// Appends text with CR LF and a lone CR each turned into LF, copying the runs
// between CRs whole. Returns whether text ends with a CR: an LF that starts
// the next piece of the same text then belongs to it.
bool appendWithLfBreaks(std::string_view text, std::string& out);

// The number of lines of a list file's bytes or a list area's text: CR LF, a
// lone CR and a lone LF each end one, and a last line without a break counts.
// Fast: whole words at a time, nothing allocated.
size_t countLines(std::string_view bytes);

// countLines over bytes that come in pieces, a CR LF split between two pieces
// ending one line. With NUL as the separator, only NUL ends a line (the lines
// of splitLines with NUL).
class LineCounter {
  public:
    explicit LineCounter(char separator = '\n') : separator_(separator) {}
    void feed(std::string_view piece);
    // The lines of every piece so far, a last one without its end too.
    size_t lines() const { return ends_ + (openLine_ ? 1 : 0); }

  private:
    char separator_;
    size_t ends_ = 0;
    bool afterCr_ = false;  // the last piece ended with a CR
    bool openLine_ = false; // bytes after the last end
};

// How many of lines are views into text (a result's lines that came from one
// of its lists). Progress as for splitLines.
size_t linesWithin(Lines lines, std::string_view text, platform::Progress* progress = nullptr);

// A list and, for each of its lines, whether it is kept (1) or not (0).
struct MarkedLines {
    Lines lines;
    const std::vector<char>& marks;
};
// The kept lines of each list in turn, in their order, in room taken once.
// Progress as for splitLines.
std::vector<std::string_view> keptLines(std::initializer_list<MarkedLines> lists,
                                        platform::Progress* progress = nullptr);

// The text of a command's result: every line followed by LF. Progress as for
// splitLines.
std::string joinLines(Lines lines, platform::Progress* progress = nullptr);

} // namespace lists
