#pragma once
// The prefix and suffix tool over a list file's bytes as they come, block by
// block, in the file's encoding, so that a list of any length passes through a small buffer. The
// bytes it gives are those of reading the whole file and saving the tool's result: every line as
// prefix + line + suffix, followed by the file's first line break (CR LF when that is CR LF,
// otherwise LF).

#include "ListFile.h"
#include "platform/Failure.h"

#include <optional>

#include <string>
#include <string_view>

namespace lists {

class AffixStream {
  public:
    // shownPath names the file in a failure's message; encoding is the file's.
    AffixStream(std::string_view prefix, std::string_view suffix, std::string shownPath,
                platform::TextEncoding encoding = {});

    // Takes the next bytes of the file and appends to out the result of every
    // line they end. Throws platform::Failure when the bytes hold a NUL, as
    // opening the file would; out then holds nothing of the block.
    void feed(std::string_view bytes, std::string& out);
    // The end of the file: appends the result of a last line without a break.
    void finish(std::string& out);

    // The file's format, once finished.
    ListFormat format() const { return decoder_.format(); }

  private:
    void take(std::string_view text, std::string& out);
    void emit(std::string_view line, std::string& out);

    std::string prefix_;
    std::string suffix_;
    ListFileDecoder decoder_; // the file's bytes as a list area's text: LF breaks
    std::string partial_;     // the start of a line that no block has ended yet
    std::string firstLine_;   // ended by a CR at a block's end, before the break is known
    bool firstLineWaits_ = false;
    bool affixesBroken_ = false; // the affixes' LFs are the file's break already
};

// The stream's result in an output format, block by block, as a command writes
// it. A line the format cannot hold is reported only at the end, once the whole
// input is read: input that is no text is refused first, as opening it would be.
// The report names the file's line that gave it.
class EncodedAffixStream {
  public:
    EncodedAffixStream(std::string_view prefix, std::string_view suffix, std::string shownPath,
                       platform::TextEncoding input, const platform::TextEncoding& output);

    // Appends to out the bytes of every line the block ends; nothing more once
    // a line could not be encoded.
    void feed(std::string_view bytes, std::string& out);
    // Appends the last line's bytes, or throws the first line that could not
    // be encoded.
    void finish(std::string& out);

  private:
    void put(std::string& out);

    AffixStream stream_;
    ListFileEncoder encoder_;
    std::string shownPath_;
    std::string encodingName_;
    size_t linesPerLine_;
    std::string block_;
    std::optional<platform::Failure> unencodable_;
};

} // namespace lists
