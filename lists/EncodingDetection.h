#pragma once
// Which encoding a list file's bytes are in, by one rule everywhere a list is
// read, the same on every run:
//   a byte-order mark                 UTF-8 or UTF-16 LE/BE, with the mark
//   plainly UTF-16 (text where every  UTF-16 LE/BE without a mark
//   other byte is NUL), or UTF-16 of
//   any script: units that hold a line
//   break, no NUL unit, every
//   surrogate paired
//   valid UTF-8 (ASCII included)      UTF-8
//   mostly valid UTF-8: the runs of   UTF-8, the stray bytes kept as they are
//   non-ASCII bytes that are wholly
//   valid are at least as many as
//   those holding a stray byte
//   anything else                     the legacy page of the user's language
//   NUL bytes, not UTF-16             refused: no line can carry them
// Runs rather than bytes: in a legacy page two letters often make a valid
// UTF-8 pair, but seldom does every letter of a word take part in one, while a
// damaged UTF-8 text has whole words of valid characters around the damage.

#include "platform/Encoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lists {

// Reads a file's bytes piece by piece, in order, and then decides.
class EncodingDetector {
  public:
    void feed(std::string_view piece);
    // Whether the bytes so far begin with a byte-order mark, which settles the
    // encoding whatever follows.
    bool markFound() const;
    // Throws platform::Failure naming shownPath for NUL bytes in a file that
    // is not UTF-16. legacy is the page for a file that is not Unicode.
    platform::TextEncoding result(const std::string& shownPath, platform::Encoding legacy) const;
    // Throws as result() once the bytes so far hold a NUL and no bytes that
    // may follow can make them UTF-16: a stream that never ends stops there.
    void refuseEarly(const std::string& shownPath) const;

  private:
    // What UTF-16 in one byte order has shown so far.
    struct Utf16Signs {
        uint64_t breaks = 0;         // units CR or LF
        bool broken = false;         // a NUL unit, or a surrogate without its pair
        uint64_t lowSurrogateAt = 0; // offset of the high byte a paired low surrogate needs; 0 none
    };

    void countNuls(std::string_view piece);
    void countSequences(std::string_view piece);
    void noteUnitAfterEvenNul(unsigned char next);
    void noteSurrogateByte(unsigned char b, uint64_t at);
    bool mayBeUtf16(const Utf16Signs& signs) const;
    bool isUtf16(const Utf16Signs& signs) const;
    std::optional<platform::Encoding> plainlyUtf16() const;

    std::string start_; // the first bytes, for a byte-order mark
    uint64_t size_ = 0;
    uint64_t nulsAtEven_ = 0;
    uint64_t nulsAtOdd_ = 0;
    Utf16Signs little_, big_;
    unsigned char lastByte_ = 0;     // the previous piece's last byte
    bool evenNulEndedPiece_ = false; // it was a NUL at an even offset
    uint64_t validRuns_ = 0;         // runs of non-ASCII bytes that are valid UTF-8
    uint64_t damagedRuns_ = 0;       // runs holding a stray byte
    bool inRun_ = false;
    bool runDamaged_ = false;
    // A UTF-8 sequence begun in an earlier piece.
    unsigned sequenceBytes_ = 0;                         // its bytes so far; 0 outside a sequence
    unsigned sequenceNeeds_ = 0;                         // the continuation bytes still to come
    unsigned char secondLow_ = 0x80, secondHigh_ = 0xBF; // what its second byte may be
};

// The rule over bytes held whole.
platform::TextEncoding detectEncoding(std::string_view bytes, const std::string& shownPath,
                                      platform::Encoding legacy);

} // namespace lists
