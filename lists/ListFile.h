#pragma once
// List files: their bytes, in whatever encoding they came, read into a list
// area's text (UTF-8, LF-broken), and that text written back in a list's format.

#include "EncodingDetection.h"
#include "ListDocument.h"
#include "platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Progress;
}

namespace lists {

// How a file's bytes are read: by the detection rule, or in an encoding the
// user chose (a byte-order mark of that encoding at the start is then the
// file's, not text).
using ReadEncoding = std::optional<platform::Encoding>;

// The encoding of bytes that begin with fileStart when the user chose encoding.
platform::TextEncoding chosenEncoding(platform::Encoding encoding, std::string_view fileStart);

// A list file's bytes turned into a list area's text piece by piece as they
// are read, so that a large file need not be held whole on the way: the
// byte-order mark dropped, the encoding decoded, and CR LF, a lone CR and a
// lone LF each ending a line as LF. The line break is CR LF when the file's
// first break is CR LF, else LF.
class ListFileDecoder {
  public:
    ListFileDecoder(std::string shownPath, platform::TextEncoding encoding);

    // The text of the next piece of the file; it may be empty. A view into
    // piece or into the decoder, valid until the next call. Throws
    // platform::Failure naming the file when the text holds a NUL, which no
    // line can carry.
    std::string_view decode(std::string_view piece);
    // The text that a character cut at the file's end left; call once, last.
    std::string_view finish();
    // The file's first line break, once every piece is decoded.
    LineBreak lineBreak() const { return break_.value_or(LineBreak::Lf); }
    // The file's first line break as soon as the pieces so far settle it.
    std::optional<LineBreak> firstBreak() const { return break_; }
    // The file's format, once every piece is decoded.
    ListFormat format() const { return {encoding_, lineBreak()}; }

  private:
    std::string_view breakLines(std::string_view text);

    std::string shownPath_;
    platform::TextEncoding encoding_;
    platform::Decoder decoder_;
    size_t markLeft_;     // bytes of the byte-order mark still to drop
    std::string decoded_; // the last piece's text, when it was not UTF-8
    std::string text_;    // the last piece's text, when it had a CR to turn
    std::optional<LineBreak> break_;
    bool afterCr_ = false; // the last piece ended with a CR: a first LF belongs to it
    bool crFirst_ = false; // that CR is the file's first break
};

// A list file read into text piece by piece: a first pass over the file finds
// its encoding, the second decodes it.
class ListFileReader {
  public:
    // Throws platform::Failure as platform::FileReader does, and the NUL refusal.
    // Finding the encoding takes a pass over the file, which progress follows
    // (in bytes) and may cancel.
    ListFileReader(const std::string& path, const std::string& shownPath,
                   ReadEncoding encoding = std::nullopt, platform::Progress* progress = nullptr);

    // The file's size in bytes.
    size_t size() const { return file_.size(); }
    // About how many bytes of text the file gives, to make room for them.
    size_t expectedTextSize() const;
    // The next text, empty at the end. Valid until the next call.
    std::string_view next();
    // The file's format, once next() has given its empty end.
    ListFormat format() const { return decoder_.format(); }

  private:
    platform::FileReader file_;
    ListFileDecoder decoder_;
    bool finished_ = false;
};

// The text of a file's bytes held whole.
ListDocument parseListBytes(std::string bytes, const std::string& shownPath,
                            ReadEncoding encoding = std::nullopt);

// Reads a list file. Throws platform::Failure ("Cannot open file <path>", or the
// refusals above); shownPath is the path as the user should see it.
ListDocument readListFile(const std::string& path, ReadEncoding encoding = std::nullopt);
ListDocument readListFile(const std::string& path, const std::string& shownPath,
                          ReadEncoding encoding = std::nullopt);

// A character that a list's format cannot hold: its line (from 1) over every
// piece encoded, and the character as a message names it.
struct Unencodable {
    size_t line = 0;
    std::string character;
};

// Text written in a list's format piece by piece: the byte-order mark first,
// every LF as the line break, every character in the encoding. Each piece must
// end between two characters (a line's end does). read is the encoding the
// text was read in (see platform::encode), the format's own by default.
class ListFileEncoder {
  public:
    explicit ListFileEncoder(const ListFormat& format,
                             std::optional<platform::Encoding> read = std::nullopt);
    // Text whose line breaks are already the file's: every byte as it is.
    explicit ListFileEncoder(const platform::TextEncoding& encoding,
                             std::optional<platform::Encoding> read = std::nullopt)
        : ListFileEncoder(ListFormat{encoding, LineBreak::Lf}, read) {}
    // Appends the bytes of text to out. Throws platform::Failure naming the
    // line and the first character that the encoding cannot hold.
    void encode(std::string_view text, std::string& out);
    // The same without throwing: the first character the encoding cannot
    // hold, out then holding the bytes before it.
    std::optional<Unencodable> append(std::string_view text, std::string& out);

  private:
    ListFormat format_;
    platform::Encoding read_;
    bool started_ = false;
    size_t lines_ = 0; // line breaks in the pieces before
    std::string broken_;
};

// The line (from 1) of the first character in text (typed, not read from a
// file) that the encoding cannot hold, or nothing when it holds them all.
std::optional<size_t> firstUnencodableLine(std::string_view text, platform::Encoding encoding);

// The bytes of a file holding text in format. Throws as ListFileEncoder.
std::string listFileBytes(std::string_view text, const ListFormat& format);
// The same, or the first character that format cannot hold (read as above).
std::optional<Unencodable> appendListFileBytes(std::string_view text, const ListFormat& format,
                                               platform::Encoding read, std::string& out);

// Writes text in format, atomically. Throws platform::Failure. Progress, when
// given, counts the text's bytes as they are encoded and written; a cancel
// (platform::Cancelled) before the file is whole leaves the previous file as
// it was and no temporary file.
// read is the encoding the text was read in, as for ListFileEncoder.
void writeListFile(const std::string& path, std::string_view text, const ListFormat& format,
                   platform::Progress* progress = nullptr,
                   std::optional<platform::Encoding> read = std::nullopt);
// The same, encoding the text once, but where the encoding cannot hold a
// character it writes nothing and gives that character's line (from 1).
std::optional<size_t>
writeListFileIfEncodable(const std::string& path, std::string_view text, const ListFormat& format,
                         platform::Progress* progress = nullptr,
                         std::optional<platform::Encoding> read = std::nullopt);

} // namespace lists
