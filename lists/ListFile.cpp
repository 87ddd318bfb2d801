#include "ListFile.h"

#include "platform/Failure.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstring>

namespace lists {
namespace {

bool startsWithUtf16Mark(std::string_view bytes) {
    return bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                 (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
}

} // namespace

void refuseNul(std::string_view piece, std::string_view fileStart, const std::string& shownPath) {
    // Loading only up to a NUL would drop the rest of the file without a word.
    if (std::memchr(piece.data(), '\0', piece.size()) != nullptr) {
        if (startsWithUtf16Mark(fileStart))
            throw platform::Failure::utf16Text(shownPath);
        throw platform::Failure::notAText(shownPath);
    }
}

ListFileDecoder::ListFileDecoder(std::string shownPath) : shownPath_(std::move(shownPath)) {}

std::string_view ListFileDecoder::decode(std::string_view piece) {
    if (start_.size() < 2)
        start_.append(piece.substr(0, 2 - start_.size()));
    refuseNul(piece, start_, shownPath_);
    if (piece.empty())
        return piece;
    if (afterCr_) {
        afterCr_ = false;
        const bool lf = piece.front() == '\n';
        if (crFirst_)
            break_ = lf ? LineBreak::CrLf : LineBreak::Lf;
        crFirst_ = false;
        if (lf)
            piece.remove_prefix(1);
    }
    if (!break_ && !crFirst_) {
        const size_t at = piece.find_first_of("\r\n");
        if (at != std::string_view::npos && piece[at] == '\n')
            break_ = LineBreak::Lf;
        else if (at != std::string_view::npos && at + 1 < piece.size())
            break_ = piece[at + 1] == '\n' ? LineBreak::CrLf : LineBreak::Lf;
        else if (at != std::string_view::npos)
            crFirst_ = true; // the next piece tells whether an LF follows
    }
    const auto* firstCr = static_cast<const char*>(std::memchr(piece.data(), '\r', piece.size()));
    if (!firstCr)
        return piece; // most files: nothing to turn, nothing to copy
    // CR LF and a lone CR become LF.
    text_.assign(piece.data(), firstCr);
    const char* const end = piece.data() + piece.size();
    for (const char* p = firstCr; p < end; ++p) {
        if (*p != '\r') {
            text_ += *p;
            continue;
        }
        text_ += '\n';
        if (p + 1 == end)
            afterCr_ = true;
        else if (p[1] == '\n')
            ++p;
    }
    return text_;
}

ListFileText parseListBytes(std::string bytes, const std::string& shownPath) {
    ListFileDecoder decoder(shownPath);
    const std::string_view text = decoder.decode(bytes);
    ListFileText file;
    file.lineBreak = decoder.lineBreak();
    file.text = text.data() == bytes.data() ? std::move(bytes) : std::string(text);
    return file;
}

ListFileText readListFile(const std::string& path) {
    return readListFile(path, path);
}

ListFileText readListFile(const std::string& path, const std::string& shownPath) {
    return parseListBytes(platform::readWholeFile(path, shownPath), shownPath);
}

std::string listFileBytes(std::string_view text, LineBreak lineBreak) {
    if (lineBreak == LineBreak::Lf)
        return std::string(text);
    const size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    std::string bytes;
    bytes.reserve(text.size() + breaks);
    for (char c : text) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

void writeListFile(const std::string& path, std::string_view text, LineBreak lineBreak) {
    if (lineBreak == LineBreak::Lf)
        platform::writeFileAtomically(path, text);
    else
        platform::writeFileAtomically(path, listFileBytes(text, lineBreak));
}

} // namespace lists
