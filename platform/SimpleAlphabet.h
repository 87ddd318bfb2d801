#pragma once
// The simple alphabet of a collator: the Latin, Greek and Cyrillic letters,
// digits, punctuation, currency signs and spaces that weigh as one collation
// element each and start no contraction, each with the first character that
// compares equal to it. A line of the alphabet has an equality form (every
// character replaced by that first one); the collator checks the forms
// against its sort keys before it trusts them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <unicode/umachine.h>
#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
class RuleBasedCollator;
U_NAMESPACE_END

namespace platform::collation {

// Latin, Greek and Cyrillic with their extensions, general punctuation,
// currency signs and letter-like symbols: what lists in these scripts hold.
constexpr char32_t simpleLimit = 0x2150;

// nextSimpleCandidate beyond ASCII.
char32_t nextMultibyteCandidate(const unsigned char* from, size_t n, size_t& i);

// The code point of the character at i, moving i past it; the alphabet's limit
// for any character at or above it (four-byte sequences included) or an
// invalid sequence, whose bytes are characters of their own. ASCII, the most of
// every line, takes the short way.
inline char32_t nextSimpleCandidate(const unsigned char* from, size_t n, size_t& i) {
    const char32_t c = from[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    return nextMultibyteCandidate(from, n, i);
}

// The weights of one character of the simple alphabet, in the order of its
// collation elements: the primary of the first, then the secondary of every
// element that has one. False when they do not take that shape.
bool letterWeights(icu::RuleBasedCollator& collator, UChar32 c, uint16_t& primary,
                   std::vector<uint8_t>& secondaries);

// For every code point below limit: the first code point that compares equal
// to it, or 0 when it is not in the simple alphabet. Every such code point is
// below limit, so it fits in 16 bits.
struct SimpleAlphabet {
    static constexpr char32_t limit = simpleLimit;
    std::array<char16_t, limit> representative{};
    // The weights of every member (primary, big-endian, then its secondaries)
    // and its representative: what a line outside the alphabet is read back
    // with, when it equals a line inside.
    std::unordered_map<std::string, char16_t> byWeights;

    // The alphabet as a collator's tables give it; null where a setting makes
    // characters weigh nothing after that (shifted spaces and punctuation,
    // leading zeros of numbers) or the rules cannot be read.
    static std::shared_ptr<const SimpleAlphabet> read(icu::Collator& collator);
    // Writes the equality form of a line of the alphabet at to (at most
    // line.size() bytes: a representative is never above its character) and
    // returns its end; nullptr, having written within that room, for any other
    // line.
    char* writeForm(std::string_view line, char* to) const;
    // Appends the line of the alphabet equal to text (UTF-16), when there is
    // one; false, leaving out as it was, otherwise.
    bool appendEquivalent(const icu::RuleBasedCollator& collator, const std::u16string& text,
                          std::string& out) const;
};

} // namespace platform::collation
