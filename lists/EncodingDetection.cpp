#include "EncodingDetection.h"

#include "platform/Failure.h"

#include <bit>
#include <cstring>

namespace lists {
namespace {

constexpr uint64_t highBits = 0x8080808080808080ull;

} // namespace

bool EncodingDetector::markFound() const {
    const std::string_view start = start_;
    return start.starts_with("\xEF\xBB\xBF") || start.starts_with("\xFF\xFE") ||
           start.starts_with("\xFE\xFF");
}

void EncodingDetector::feed(std::string_view piece) {
    if (start_.size() < 3)
        start_.append(piece.substr(0, 3 - start_.size()));
    if (markFound())
        return; // nothing more to count
    countNuls(piece);
    countSequences(piece);
    size_ += piece.size();
    if (!piece.empty()) {
        lastByte_ = static_cast<unsigned char>(piece.back());
        evenNulEndedPiece_ = lastByte_ == 0 && (size_ - 1) % 2 == 0;
    }
}

void EncodingDetector::countNuls(std::string_view piece) {
    if (evenNulEndedPiece_ && !piece.empty())
        noteUnitAfterEvenNul(static_cast<unsigned char>(piece[0]));
    const char* nul = static_cast<const char*>(std::memchr(piece.data(), '\0', piece.size()));
    if (!nul)
        return; // most files
    for (size_t i = static_cast<size_t>(nul - piece.data()); i < piece.size(); ++i) {
        if (piece[i] != '\0')
            continue;
        if ((size_ + i) % 2 == 0) {
            ++nulsAtEven_;
            if (i + 1 < piece.size())
                noteUnitAfterEvenNul(static_cast<unsigned char>(piece[i + 1]));
        } else {
            ++nulsAtOdd_;
            // A NUL high byte after CR or LF: a line break in UTF-16 LE.
            const auto before = static_cast<unsigned char>(i > 0 ? piece[i - 1] : lastByte_);
            if (before == '\n' || before == '\r')
                ++little_.breaks;
        }
    }
}

// The unit whose first byte is a NUL at an even offset: a NUL unit, which no
// line holds, or in UTF-16 BE maybe a line break.
void EncodingDetector::noteUnitAfterEvenNul(unsigned char next) {
    if (next == 0) {
        little_.broken = true;
        big_.broken = true;
    } else if (next == '\n' || next == '\r') {
        ++big_.breaks;
    }
}

// A surrogate's high byte stands at odd offsets in UTF-16 LE, at even ones in
// BE; a high surrogate's low partner must come in the very next unit.
void EncodingDetector::noteSurrogateByte(unsigned char b, uint64_t at) {
    const bool surrogate = b >= 0xD8 && b <= 0xDF;
    for (Utf16Signs* signs : {&little_, &big_}) {
        if (signs->broken || (!surrogate && signs->lowSurrogateAt == 0))
            continue;
        if (signs->lowSurrogateAt != 0 && at > signs->lowSurrogateAt) {
            signs->broken = true; // the partner's place held no surrogate
            continue;
        }
        const bool highBytePlace = (at % 2 == 1) == (signs == &little_);
        if (!highBytePlace)
            continue;
        const bool partner = signs->lowSurrogateAt != 0 && signs->lowSurrogateAt == at;
        if (b >= 0xD8 && b <= 0xDB && !partner)
            signs->lowSurrogateAt = at + 2;
        else if (b >= 0xDC && b <= 0xDF && partner)
            signs->lowSurrogateAt = 0;
        else
            signs->broken = true;
    }
}

bool EncodingDetector::mayBeUtf16(const Utf16Signs& signs) const {
    return !signs.broken && (signs.lowSurrogateAt == 0 || signs.lowSurrogateAt >= size_);
}

bool EncodingDetector::isUtf16(const Utf16Signs& signs) const {
    return !signs.broken && signs.lowSurrogateAt == 0 && signs.breaks > 0 && size_ % 2 == 0;
}

std::optional<platform::Encoding> EncodingDetector::plainlyUtf16() const {
    // Three units in four or more have a NUL as their high byte, and hardly
    // any has one as its low byte.
    const uint64_t units = size_ / 2;
    const auto plainly = [&](uint64_t highNuls, uint64_t lowNuls) {
        return size_ % 2 == 0 && highNuls * 4 >= units * 3 && lowNuls * 8 <= highNuls;
    };
    if (plainly(nulsAtOdd_, nulsAtEven_))
        return platform::Encoding::Utf16Le;
    if (plainly(nulsAtEven_, nulsAtOdd_))
        return platform::Encoding::Utf16Be;
    return std::nullopt;
}

void EncodingDetector::countSequences(std::string_view piece) {
    const auto* const begin = reinterpret_cast<const unsigned char*>(piece.data());
    const auto* p = begin;
    const auto* const end = p + piece.size();
    // The state in locals, which the compiler keeps in registers: a byte
    // written through p could otherwise be any member.
    unsigned needs = sequenceNeeds_, bytes = sequenceBytes_;
    unsigned char secondLow = secondLow_, secondHigh = secondHigh_;
    bool inRun = inRun_, damaged = runDamaged_;
    uint64_t validRuns = validRuns_, damagedRuns = damagedRuns_;
    while (p < end) {
        if (needs > 0) {
            const bool second = bytes == 1;
            const unsigned char low = second ? secondLow : 0x80;
            const unsigned char high = second ? secondHigh : 0xBF;
            if (*p >= low && *p <= high) {
                ++bytes;
                ++p;
                if (--needs == 0)
                    bytes = 0;
                continue;
            }
            // A broken sequence: its bytes so far are stray, and this byte
            // is read afresh, as the text codec reads it.
            damaged = true;
            bytes = 0;
            needs = 0;
        }
        // ASCII, eight bytes at a time, up to the first byte that is not.
        const auto* const ascii = p;
        bool found = false;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (const uint64_t high = word & highBits) {
                p += std::countr_zero(high) / 8; // bytes are in little-endian order
                found = true;
                break;
            }
            p += 8;
        }
        while (!found && p < end && *p < 0x80)
            ++p;
        if (p != ascii && inRun) { // ASCII ends a run
            ++(damaged ? damagedRuns : validRuns);
            inRun = false;
            damaged = false;
        }
        if (p == end)
            break;
        const unsigned char b = *p++;
        inRun = true;
        if ((b >= 0xD8 && b <= 0xDF) || little_.lowSurrogateAt != 0 || big_.lowSurrogateAt != 0)
            noteSurrogateByte(b, size_ + static_cast<uint64_t>(p - 1 - begin));
        secondLow = 0x80;
        secondHigh = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            needs = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            needs = 2;
            if (b == 0xE0)
                secondLow = 0xA0; // no overlong forms
            else if (b == 0xED)
                secondHigh = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            needs = 3;
            if (b == 0xF0)
                secondLow = 0x90;
            else if (b == 0xF4)
                secondHigh = 0x8F; // nothing past U+10FFFF
        } else {
            damaged = true;
            continue;
        }
        bytes = 1;
    }
    sequenceNeeds_ = needs;
    sequenceBytes_ = bytes;
    secondLow_ = secondLow;
    secondHigh_ = secondHigh;
    inRun_ = inRun;
    runDamaged_ = damaged;
    validRuns_ = validRuns;
    damagedRuns_ = damagedRuns;
}

platform::TextEncoding EncodingDetector::result(const std::string& shownPath,
                                                platform::Encoding legacy) const {
    using platform::Encoding;
    const std::string_view start = start_;
    if (start.starts_with("\xEF\xBB\xBF"))
        return {Encoding::Utf8, true};
    if (start.starts_with("\xFF\xFE"))
        return {Encoding::Utf16Le, true};
    if (start.starts_with("\xFE\xFF"))
        return {Encoding::Utf16Be, true};
    if (nulsAtEven_ + nulsAtOdd_ > 0) {
        if (const std::optional<Encoding> plainly = plainlyUtf16())
            return {*plainly, false};
        const bool little = isUtf16(little_), big = isUtf16(big_);
        if (little && (!big || little_.breaks >= big_.breaks))
            return {Encoding::Utf16Le, false};
        if (big)
            return {Encoding::Utf16Be, false};
        throw platform::Failure::notATextNorUtf16(shownPath);
    }
    // The last run, and a sequence the file cut short.
    const bool lastDamaged = runDamaged_ || sequenceBytes_ > 0;
    const uint64_t valid = validRuns_ + (inRun_ && !lastDamaged);
    const uint64_t damaged = damagedRuns_ + (inRun_ && lastDamaged);
    if (valid >= damaged)
        return {Encoding::Utf8, false};
    return {legacy, false};
}

void EncodingDetector::refuseEarly(const std::string& shownPath) const {
    if (nulsAtEven_ + nulsAtOdd_ > 0 && !mayBeUtf16(little_) && !mayBeUtf16(big_) &&
        !plainlyUtf16())
        throw platform::Failure::notATextNorUtf16(shownPath);
}

platform::TextEncoding detectEncoding(std::string_view bytes, const std::string& shownPath,
                                      platform::Encoding legacy) {
    EncodingDetector detector;
    detector.feed(bytes);
    return detector.result(shownPath, legacy);
}

} // namespace lists
