#pragma once
// List files: plain text read into a list area's text and written from one.

#include "ListText.h"

#include <optional>
#include <string>
#include <string_view>

namespace lists {

// A list file as a list area holds it.
struct ListFileText {
    std::string text;                    // LF after every line that had a break
    LineBreak lineBreak = LineBreak::Lf; // the file's first line break
};

// The text of a file's bytes: CR LF, a lone CR and a lone LF each end a line and
// become LF. The line break is CR LF when the first break is CR LF, else LF.
// Throws platform::Failure naming shownPath when the bytes hold a NUL, which no
// line can carry (binary data or UTF-16 text).
ListFileText parseListBytes(std::string bytes, const std::string& shownPath);

// A list file's bytes turned into a list area's text piece by piece as they
// are read, so that a large file need not be held whole on the way: the rules
// of parseListBytes, across the edges of the pieces.
class ListFileDecoder {
  public:
    explicit ListFileDecoder(std::string shownPath);

    // The text of the next piece of the file; it may be empty. A view into
    // piece or into the decoder, valid until the next call. Throws the NUL
    // refusals of parseListBytes.
    std::string_view decode(std::string_view piece);
    // The file's first line break, once every piece is decoded.
    LineBreak lineBreak() const { return break_.value_or(LineBreak::Lf); }
    // The file's first line break as soon as the pieces so far settle it.
    std::optional<LineBreak> firstBreak() const { return break_; }

  private:
    std::string shownPath_;
    std::string start_; // the file's first two bytes, to name UTF-16 text
    std::string text_;  // the last piece's text, when it had a CR to turn
    std::optional<LineBreak> break_;
    bool afterCr_ = false; // the last piece ended with a CR: a first LF belongs to it
    bool crFirst_ = false; // that CR is the file's first break
};

// Throws the refusal above when piece, some bytes of a file that starts with
// fileStart, holds a NUL.
void refuseNul(std::string_view piece, std::string_view fileStart, const std::string& shownPath);

// Reads a list file. Throws platform::Failure ("Cannot open file <path>", or the
// refusals above); shownPath is the path as the user should see it.
ListFileText readListFile(const std::string& path);
ListFileText readListFile(const std::string& path, const std::string& shownPath);

// The bytes of a file holding text: every LF becomes lineBreak, nothing else changes.
std::string listFileBytes(std::string_view text, LineBreak lineBreak);

// Writes the text with its line breaks as lineBreak, atomically. Throws platform::Failure.
void writeListFile(const std::string& path, std::string_view text, LineBreak lineBreak);

} // namespace lists
