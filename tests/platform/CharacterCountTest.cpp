/*
 * Checks platform::CharacterCounter against the counts a reader would see. A table of lines gives
 * the expected counts. A sweep over every code point below U+0300 then confirms that none of them
 * joins a neighbour, which is the precondition the counter's shortcut for that range relies on.
 * ICU's grapheme cluster break property is the reference for that precondition.
 */
#include "platform/CharacterCount.h"
#include "support/CollatorLocales.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>

namespace {

// Each row pairs a line with its expected count. CR LF counts as one character, and every invalid
// byte counts as one of its own, so a truncated or encoded-surrogate sequence is counted byte by
// byte.
TEST(CharacterCount, CountsWhatAReaderSeesAsOneCharacter) {
    const struct {
        const char* name;
        std::string line;
        size_t characters;
    } rows[] = {
        {"empty", "", 0},
        {"ASCII", "casa 12", 7},
        {"precomposed accents", "canci\xC3\xB3n", 7},
        {"a letter and its combining accent", "cafe\xCC\x81", 4},
        {"two combining accents on one letter", "e\xCC\x81\xCC\x81x", 2},
        {"a flag, two regional indicators", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", 1},
        {"two flags", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2},
        {"an emoji with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1},
        {"a family joined by zero-width joiners",
         "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},
        {"Hangul jamo making one syllable", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 1},
        {"Devanagari with a vowel sign", "\xE0\xA4\x95\xE0\xA4\xBF", 1},
        {"Han", "\xE6\x97\xA5\xE6\x9C\xAC", 2},
        {"CR LF is one", "a\r\nb", 3},
        {"a lone CR and tab", "a\rb\t", 4},
        {"each invalid byte is one",
         "a\xFF\xFE"
         "b",
         4},
        {"a truncated sequence", "ab\xC3", 3},
        {"a combining accent joins an invalid byte as any other", "\xFF\xCC\x81", 1},
        {"an encoded surrogate is three bytes", "\xED\xA0\x80", 3},
    };
    // One counter is reused for every row, so each expectation also checks that a count does not
    // depend on the lines counted before it.
    platform::CharacterCounter counter;
    for (const auto& row : rows)
        EXPECT_EQ(counter.count(row.line), row.characters) << row.name;
}

// The counter counts code points below U+0300 without the rules: none of them
// may join the character before it.
TEST(CharacterCount, NoCharacterBelowTheCombiningAccentsJoinsAnother) {
    platform::CharacterCounter counter;
    // Code point 0 is skipped. Every other one up to U+02FF must have a break property of Other,
    // Control, CR or LF, none of which extends the cluster before it.
    for (UChar32 c = 1; c < 0x300; ++c) {
        const auto kind = static_cast<UGraphemeClusterBreak>(
            u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK));
        EXPECT_TRUE(kind == U_GCB_OTHER || kind == U_GCB_CONTROL || kind == U_GCB_CR ||
                    kind == U_GCB_LF)
            << std::hex << c;
        if (c != '\r' && c != '\n') {
            // With and without a combining accent after it: the rules, then the count alone.
            const std::string character = testing_support::utf8(static_cast<char32_t>(c));
            // For each c, the expected count is 1 for c plus 1 for the accented e, so c must end
            // its own cluster even when the rules are applied.
            EXPECT_EQ(counter.count(character + "e\xCC\x81"), 2u) << std::hex << c;
            EXPECT_EQ(counter.count(character + "e"), 2u) << std::hex << c;
        }
    }
}

} // namespace
