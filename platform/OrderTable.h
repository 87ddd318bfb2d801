#pragma once
// The order table of a collator: for every character of its simple alphabet,
// the primary and secondary weights its order key is made of, coded in few
// bytes. Where a collator's order is the plain concatenation of those weights
// (no backwards accents, no case level, no reordered scripts), comparing two
// order keys as bytes gives the sign of comparing the sort keys; the collator
// checks that against its sort keys before it trusts the table.

#include "SimpleAlphabet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::collation {

// For every code point below the simple alphabet's limit: the weights its order
// key is made of, or no primary bytes when it has none.
struct OrderTable {
    static constexpr size_t maxSecondaries = 4;
    struct Weights {
        std::array<uint8_t, 2> primary{}; // the code of the primary weight
        uint8_t primaryLength = 0;        // 1 or 2 bytes; 0 for no weights
        uint8_t secondaryCount = 0;
        std::array<uint8_t, maxSecondaries> secondaries{};
    };
    // Primaries are coded so that keys compare as the weights do: the common
    // ones (those of Latin-1) in one byte, the others in two bytes whose first
    // byte lies between the one-byte codes around them. No code is the start of
    // another, and every first byte is above the separator, so a line that is
    // the beginning of another orders first.
    static constexpr char separator = 1;
    size_t maxSecondaryCount = 0;
    // Bytes of key a byte of line may take at most.
    size_t roomPerByte = 0;
    std::array<Weights, SimpleAlphabet::limit> weights{};

    // Under numeric collation a run of ASCII digits weighs as its number, in
    // segments of at most maxSegment digits, each without its leading zeros
    // (as the collator reads them). A segment's code is the numbers' code,
    // coded like a primary where the numbers' primaries lie, its digit count
    // plus one, then its digits: fewer digits first, then the digits. Every
    // element of a number has the common secondary; lines whose primaries are
    // equal have their numbers in the same places with as many elements, so
    // one secondary a run orders the secondaries as the elements do.
    static constexpr size_t maxSegment = 254;
    bool numeric = false;
    uint8_t numberCodeLength = 0;
    std::array<uint8_t, 2> numberCode{};
    uint8_t numberSecondary = 0;

    // The table of a collator whose order is the plain concatenation of its
    // characters' weights over an alphabet; null for any other.
    static std::shared_ptr<const OrderTable> read(icu::Collator& collator,
                                                  const SimpleAlphabet& alphabet);
    // Writes the order key of a line of the alphabet at to (room(line.size())
    // bytes at most) and returns its end; nullptr for any other line.
    char* writeKey(std::string_view line, bool reversed, char* to) const {
        return numeric ? write<true>(line, reversed, to) : write<false>(line, reversed, to);
    }
    size_t room(size_t lineSize) const { return lineSize * roomPerByte + 1; }
    // Whether a character has weights of its own in the keys.
    bool weighs(char32_t c) const {
        return c < SimpleAlphabet::limit && weights[c].primaryLength != 0;
    }

  private:
    template <bool numbers> char* write(std::string_view line, bool reversed, char* to) const;
    size_t numberPrimaries(const unsigned char* digits, size_t count, bool reversed,
                           char* to) const;
};

} // namespace platform::collation
