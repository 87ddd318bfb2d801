#include "AffixStream.h"

#include <cstring>

namespace lists {

AffixStream::AffixStream(std::string_view prefix, std::string_view suffix, std::string shownPath,
                         platform::TextEncoding encoding)
    : prefix_(prefix), suffix_(suffix), decoder_(std::move(shownPath), encoding) {}

void AffixStream::emit(std::string_view line, std::string& out) {
    // Called once the break is known, or at the end, where an unknown one is LF.
    // A line break inside an affix is a break of the result as well: saved, it
    // is the file's break, as every other one.
    if (!affixesBroken_) {
        affixesBroken_ = true;
        const ListFormat breaksOnly{platform::Encoding::Utf8, false, decoder_.lineBreak()};
        prefix_ = listFileBytes(prefix_, breaksOnly);
        suffix_ = listFileBytes(suffix_, breaksOnly);
    }
    out.append(prefix_).append(line).append(suffix_).append(lineBreakBytes(decoder_.lineBreak()));
}

void AffixStream::feed(std::string_view bytes, std::string& out) {
    take(decoder_.decode(bytes), out);
}

void AffixStream::take(std::string_view text, std::string& out) {
    if (firstLineWaits_ && decoder_.firstBreak()) {
        firstLineWaits_ = false;
        emit(firstLine_, out);
    }
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const auto* brk = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!brk) {
            partial_.append(p, end);
            return;
        }
        std::string_view line(p, brk - p);
        if (!partial_.empty()) {
            partial_.append(line);
            line = partial_;
        }
        if (decoder_.firstBreak()) {
            emit(line, out);
        } else {
            // The file's first break is a CR at the block's end: whether an LF
            // follows, and so which break every line gets, the next block says.
            firstLine_.assign(line);
            firstLineWaits_ = true;
        }
        partial_.clear();
        p = brk + 1;
    }
}

void AffixStream::finish(std::string& out) {
    take(decoder_.finish(), out);
    if (firstLineWaits_)
        emit(firstLine_, out);
    if (!partial_.empty())
        emit(partial_, out);
    firstLineWaits_ = false;
    partial_.clear();
}

EncodedAffixStream::EncodedAffixStream(std::string_view prefix, std::string_view suffix,
                                       std::string shownPath, platform::TextEncoding input,
                                       const platform::TextEncoding& output)
    : stream_(prefix, suffix, shownPath, input), encoder_(output, input.encoding),
      shownPath_(std::move(shownPath)), encodingName_(platform::encodingName(output.encoding)),
      linesPerLine_(1 + countBreaks(prefix) + countBreaks(suffix)) {}

void EncodedAffixStream::put(std::string& out) {
    if (!unencodable_) {
        // Each line of the file gives linesPerLine_ lines of the result.
        if (const std::optional<Unencodable> refused = encoder_.append(block_, out))
            unencodable_ =
                platform::Failure::unencodable((refused->line - 1) / linesPerLine_ + 1,
                                               refused->character, encodingName_, shownPath_);
    }
    block_.clear();
}

void EncodedAffixStream::feed(std::string_view bytes, std::string& out) {
    stream_.feed(bytes, block_);
    put(out);
}

void EncodedAffixStream::finish(std::string& out) {
    stream_.finish(block_);
    put(out);
    if (unencodable_)
        throw *unencodable_;
}

} // namespace lists
