#pragma once
// Which encoding a list file's bytes are in, by one rule everywhere a list is
// read, the same on every run:
//   a byte-order mark                 UTF-8 or UTF-16 LE/BE, with the mark
//   plainly UTF-16 (text where every  UTF-16 LE/BE without a mark
//   other byte is NUL)
//   valid UTF-8 (ASCII included)      UTF-8
//   mostly valid UTF-8: its valid     UTF-8, the stray bytes kept as they are
//   multi-byte sequences hold at least
//   twice the bytes that belong to none
//   anything else                     the legacy page of the user's language
//   NUL bytes, not UTF-16             refused: no line can carry them

#include "platform/Encoding.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lists {

struct DetectedEncoding {
    platform::Encoding encoding = platform::Encoding::Utf8;
    bool byteOrderMark = false;

    bool operator==(const DetectedEncoding&) const = default;
};

// Reads a file's bytes piece by piece, in order, and then decides.
class EncodingDetector {
  public:
    void feed(std::string_view piece);
    // Whether the bytes so far begin with a byte-order mark, which settles the
    // encoding whatever follows.
    bool markFound() const;
    // Throws platform::Failure naming shownPath for NUL bytes in a file that
    // is not UTF-16. legacy is the page for a file that is not Unicode.
    DetectedEncoding result(const std::string& shownPath, platform::Encoding legacy) const;

  private:
    void countNuls(std::string_view piece);
    void countSequences(std::string_view piece);

    std::string start_; // the first bytes, for a byte-order mark
    uint64_t size_ = 0;
    uint64_t nulsAtEven_ = 0;
    uint64_t nulsAtOdd_ = 0;
    uint64_t multiByteBytes_ = 0; // bytes of valid UTF-8 sequences of two bytes or more
    uint64_t strayBytes_ = 0;     // bytes of no valid UTF-8 sequence
    // A UTF-8 sequence begun in an earlier piece.
    unsigned sequenceBytes_ = 0; // its bytes so far; 0 outside a sequence
    unsigned sequenceNeeds_ = 0; // the continuation bytes still to come
    unsigned char secondLow_ = 0x80, secondHigh_ = 0xBF; // what its second byte may be
};

// The rule over bytes held whole.
DetectedEncoding detectEncoding(std::string_view bytes, const std::string& shownPath,
                                platform::Encoding legacy);

} // namespace lists
