#include "ListFile.h"

#include "platform/Failure.h"
#include "platform/Progress.h"

#include <algorithm>
#include <cstring>

namespace lists {
namespace {

using platform::Encoding;

// Where the first CR or LF is: two scans at memchr's speed, where a look-up in
// a set of two would cost a call a byte.
size_t firstBreakAt(std::string_view text) {
    const auto* lf = static_cast<const char*>(std::memchr(text.data(), '\n', text.size()));
    const size_t lfAt = lf ? static_cast<size_t>(lf - text.data()) : text.size();
    const auto* cr = static_cast<const char*>(std::memchr(text.data(), '\r', lfAt));
    if (cr)
        return static_cast<size_t>(cr - text.data());
    return lf ? lfAt : std::string_view::npos;
}

// The encoding of a file on disk: a pass over its bytes, or only its start
// when the user chose the encoding.
platform::TextEncoding encodingOfFile(const std::string& path, const std::string& shownPath,
                                      ReadEncoding encoding, platform::Progress* progress) {
    platform::FileReader file(path, shownPath);
    if (encoding)
        return chosenEncoding(*encoding, file.next());
    if (progress)
        progress->addTotal(file.size());
    EncodingDetector detector;
    for (std::string_view piece = file.next(); !piece.empty(); piece = file.next()) {
        platform::advance(progress, piece.size());
        detector.feed(piece);
        if (detector.markFound())
            break; // a byte-order mark settles it
    }
    return detector.result(shownPath, platform::legacyEncodingFromEnvironment());
}

} // namespace

platform::TextEncoding chosenEncoding(Encoding encoding, std::string_view fileStart) {
    const std::string_view mark = platform::byteOrderMark(encoding);
    return {encoding, !mark.empty() && fileStart.starts_with(mark)};
}

ListFileDecoder::ListFileDecoder(std::string shownPath, platform::TextEncoding encoding)
    : shownPath_(std::move(shownPath)), encoding_(encoding), decoder_(encoding.encoding),
      markLeft_(encoding.byteOrderMark ? platform::byteOrderMark(encoding.encoding).size() : 0) {}

std::string_view ListFileDecoder::decode(std::string_view piece) {
    const size_t mark = std::min(markLeft_, piece.size());
    piece.remove_prefix(mark);
    markLeft_ -= mark;
    if (encoding_.encoding != Encoding::Utf8) {
        decoded_.clear();
        decoder_.decode(piece, decoded_);
        piece = decoded_;
    }
    return breakLines(piece);
}

std::string_view ListFileDecoder::finish() {
    decoded_.clear();
    decoder_.finish(decoded_);
    return breakLines(decoded_);
}

std::string_view ListFileDecoder::breakLines(std::string_view piece) {
    // Loading only up to a NUL would drop the rest of the file without a word.
    if (std::memchr(piece.data(), '\0', piece.size()) != nullptr)
        throw platform::Failure::notAText(shownPath_);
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
        const size_t at = firstBreakAt(piece);
        if (at != std::string_view::npos && piece[at] == '\n')
            break_ = LineBreak::Lf;
        else if (at != std::string_view::npos && at + 1 < piece.size())
            break_ = piece[at + 1] == '\n' ? LineBreak::CrLf : LineBreak::Lf;
        else if (at != std::string_view::npos)
            crFirst_ = true; // the next piece tells whether an LF follows
    }
    if (!std::memchr(piece.data(), '\r', piece.size()))
        return piece; // most files: nothing to turn, nothing to copy
    text_.clear();
    text_.reserve(piece.size());
    afterCr_ = appendWithLfBreaks(piece, text_);
    return text_;
}

ListFileReader::ListFileReader(const std::string& path, const std::string& shownPath,
                               ReadEncoding encoding, platform::Progress* progress)
    : file_(path, shownPath),
      decoder_(shownPath, encodingOfFile(path, shownPath, encoding, progress)) {}

size_t ListFileReader::expectedTextSize() const {
    const Encoding encoding = decoder_.format().encoding;
    if (platform::isUtf16(encoding))
        return file_.size() / 2 + file_.size() / 8; // mostly Latin text: one byte a unit, some two
    if (platform::isLegacy(encoding))
        return file_.size() + file_.size() / 8; // some letters take two bytes
    return file_.size();
}

std::string_view ListFileReader::next() {
    while (!finished_) {
        const std::string_view piece = file_.next();
        if (piece.empty()) {
            finished_ = true;
            return decoder_.finish();
        }
        if (const std::string_view text = decoder_.decode(piece); !text.empty())
            return text;
    }
    return {};
}

ListDocument parseListBytes(std::string bytes, const std::string& shownPath,
                            ReadEncoding encoding) {
    const platform::TextEncoding detected =
        encoding ? chosenEncoding(*encoding, bytes)
                 : detectEncoding(bytes, shownPath, platform::legacyEncodingFromEnvironment());
    ListFileDecoder decoder(shownPath, detected);
    const std::string_view text = decoder.decode(bytes);
    ListDocument document;
    if (text.data() == bytes.data() && text.size() == bytes.size()) {
        document.text = std::move(bytes); // UTF-8 with LF breaks: nothing to copy
    } else {
        document.text.assign(text);
    }
    document.text.append(decoder.finish());
    document.format = decoder.format();
    return document;
}

ListDocument readListFile(const std::string& path, ReadEncoding encoding) {
    return readListFile(path, path, encoding);
}

ListDocument readListFile(const std::string& path, const std::string& shownPath,
                          ReadEncoding encoding) {
    return parseListBytes(platform::readWholeFile(path, shownPath), shownPath, encoding);
}

ListFileEncoder::ListFileEncoder(const ListFormat& format, std::optional<Encoding> read)
    : format_(format), read_(read.value_or(format.encoding)) {}

void ListFileEncoder::encode(std::string_view text, std::string& out) {
    if (const std::optional<Unencodable> refused = append(text, out))
        throw platform::Failure::unencodable(refused->line, refused->character,
                                             platform::encodingName(format_.encoding));
}

std::optional<Unencodable> ListFileEncoder::append(std::string_view text, std::string& out) {
    if (!started_) {
        started_ = true;
        if (format_.byteOrderMark)
            out.append(platform::byteOrderMark(format_.encoding));
    }
    std::string_view broken = text;
    if (format_.lineBreak == LineBreak::CrLf) {
        broken_.clear();
        broken_.reserve(text.size() + text.size() / 8);
        for (const char c : text) {
            if (c == '\n')
                broken_ += '\r';
            broken_ += c;
        }
        broken = broken_;
    }
    if (const std::optional<size_t> at = platform::encode(format_.encoding, broken, out, read_))
        return Unencodable{lines_ + countBreaks(broken.substr(0, *at)) + 1,
                           platform::describeCharacter(broken, *at, read_)};
    lines_ += countBreaks(text);
    return std::nullopt;
}

std::optional<size_t> firstUnencodableLine(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return std::nullopt;
    std::string bytes;
    if (const std::optional<Unencodable> refused =
            ListFileEncoder(platform::TextEncoding{encoding}, Encoding::Utf8).append(text, bytes))
        return refused->line;
    return std::nullopt;
}

std::string listFileBytes(std::string_view text, const ListFormat& format) {
    std::string bytes;
    ListFileEncoder(format).encode(text, bytes);
    return bytes;
}

std::optional<Unencodable> appendListFileBytes(std::string_view text, const ListFormat& format,
                                               Encoding read, std::string& out) {
    return ListFileEncoder(format, read).append(text, out);
}

namespace {

// Bytes encoded or written between two looks at the progress.
constexpr size_t bytesPerLook = size_t{1} << 22;

// The text in pieces of about bytesPerLook, each ending at a line's end (or
// the text's), looking at the progress before each, while take gives true.
// An empty text is one empty piece: its file may still hold a byte-order mark.
template <class Take>
void inLinePieces(std::string_view text, platform::Progress* progress, Take&& take) {
    do {
        platform::advance(progress);
        size_t end = text.size();
        if (text.size() > bytesPerLook) {
            const size_t brk = text.find('\n', bytesPerLook);
            end = brk == std::string_view::npos ? text.size() : brk + 1;
        }
        if (!take(text.substr(0, end)))
            return;
        text.remove_prefix(end);
    } while (!text.empty());
}

// Writes bytes to file in pieces, counting units (the text's bytes that they
// stand for) as they go; a cancel leaves the file uncommitted.
void writeInPieces(platform::AtomicFile& file, std::string_view bytes, uint64_t units,
                   platform::Progress* progress) {
    uint64_t counted = 0;
    for (size_t at = 0; at < bytes.size(); at += bytesPerLook) {
        platform::advance(progress);
        const std::string_view piece = bytes.substr(at, bytesPerLook);
        file.write(piece);
        const uint64_t reached = units * (at + piece.size()) / bytes.size();
        platform::advance(progress, reached - counted);
        counted = reached;
    }
}

} // namespace

namespace {

// The file written, or the first character that format cannot hold.
std::optional<Unencodable> writeIfEncodable(const std::string& path, std::string_view text,
                                            const ListFormat& format, platform::Progress* progress,
                                            std::optional<Encoding> read) {
    std::string bytes;
    std::string_view written = text; // the text is the file: no copy
    if (format != ListFormat{} || (read && platform::isUtf16(*read))) {
        // Half the units for encoding, half for writing.
        if (progress)
            progress->addTotal(text.size());
        ListFileEncoder encoder(format, read);
        std::optional<Unencodable> unencodable;
        inLinePieces(text, progress, [&](std::string_view piece) {
            unencodable = encoder.append(piece, bytes);
            platform::advance(progress, piece.size());
            return !unencodable;
        });
        if (unencodable)
            return unencodable;
        written = bytes;
    }
    if (progress)
        progress->addTotal(text.size());
    platform::AtomicFile file(path);
    writeInPieces(file, written, text.size(), progress);
    platform::advance(progress); // the last look: past it the save is done
    file.commit();
    return std::nullopt;
}

} // namespace

std::optional<size_t> writeListFileIfEncodable(const std::string& path, std::string_view text,
                                               const ListFormat& format,
                                               platform::Progress* progress,
                                               std::optional<Encoding> read) {
    if (const std::optional<Unencodable> refused =
            writeIfEncodable(path, text, format, progress, read))
        return refused->line;
    return std::nullopt;
}

void writeListFile(const std::string& path, std::string_view text, const ListFormat& format,
                   platform::Progress* progress, std::optional<Encoding> read) {
    if (const std::optional<Unencodable> refused =
            writeIfEncodable(path, text, format, progress, read))
        throw platform::Failure::unencodable(refused->line, refused->character,
                                             platform::encodingName(format.encoding));
}

} // namespace lists
