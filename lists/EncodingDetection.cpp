#include "EncodingDetection.h"

#include "platform/Failure.h"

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
}

void EncodingDetector::countNuls(std::string_view piece) {
    const char* nul = static_cast<const char*>(std::memchr(piece.data(), '\0', piece.size()));
    if (!nul)
        return; // most files
    for (size_t i = static_cast<size_t>(nul - piece.data()); i < piece.size(); ++i) {
        if (piece[i] != '\0')
            continue;
        if ((size_ + i) % 2 == 0)
            ++nulsAtEven_;
        else
            ++nulsAtOdd_;
    }
}

void EncodingDetector::countSequences(std::string_view piece) {
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    const auto* const end = p + piece.size();
    while (p < end) {
        if (sequenceNeeds_ > 0) {
            const bool second = sequenceBytes_ == 1;
            const unsigned char low = second ? secondLow_ : 0x80;
            const unsigned char high = second ? secondHigh_ : 0xBF;
            if (*p >= low && *p <= high) {
                ++sequenceBytes_;
                ++p;
                if (--sequenceNeeds_ == 0) {
                    multiByteBytes_ += sequenceBytes_;
                    sequenceBytes_ = 0;
                }
                continue;
            }
            // A broken sequence: its bytes so far are stray, and this byte
            // is read afresh, as the text codec reads it.
            strayBytes_ += sequenceBytes_;
            sequenceBytes_ = 0;
            sequenceNeeds_ = 0;
        }
        // ASCII, eight bytes at a time.
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (word & highBits)
                break;
            p += 8;
        }
        while (p < end && *p < 0x80)
            ++p;
        if (p == end)
            break;
        const unsigned char b = *p++;
        secondLow_ = 0x80;
        secondHigh_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            sequenceNeeds_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            sequenceNeeds_ = 2;
            if (b == 0xE0)
                secondLow_ = 0xA0; // no overlong forms
            else if (b == 0xED)
                secondHigh_ = 0x9F; // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            sequenceNeeds_ = 3;
            if (b == 0xF0)
                secondLow_ = 0x90;
            else if (b == 0xF4)
                secondHigh_ = 0x8F; // nothing past U+10FFFF
        } else {
            ++strayBytes_;
            continue;
        }
        sequenceBytes_ = 1;
    }
}

DetectedEncoding EncodingDetector::result(const std::string& shownPath,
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
        // Plainly UTF-16: three units in four or more have a NUL as their
        // high byte, and hardly any has one as its low byte.
        const uint64_t units = size_ / 2;
        const auto plainly = [&](uint64_t highNuls, uint64_t lowNuls) {
            return size_ % 2 == 0 && highNuls * 4 >= units * 3 && lowNuls * 8 <= highNuls;
        };
        if (plainly(nulsAtOdd_, nulsAtEven_))
            return {Encoding::Utf16Le, false};
        if (plainly(nulsAtEven_, nulsAtOdd_))
            return {Encoding::Utf16Be, false};
        throw platform::Failure::notAText(shownPath);
    }
    const uint64_t stray = strayBytes_ + sequenceBytes_; // a sequence the file cut short
    if (stray == 0 || multiByteBytes_ >= 2 * stray)
        return {Encoding::Utf8, false};
    return {legacy, false};
}

DetectedEncoding detectEncoding(std::string_view bytes, const std::string& shownPath,
                                platform::Encoding legacy) {
    EncodingDetector detector;
    detector.feed(bytes);
    return detector.result(shownPath, legacy);
}

} // namespace lists
