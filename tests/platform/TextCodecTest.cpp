/*
 * Checks that decodeBytes and encodeUtf16 are inverses for a table of byte cases. These include
 * cases where bad bytes become one escape unit each. It also checks that encodedSize predicts
 * encodeUtf16's output length, even for UTF-16 that decoding never produces. Random byte strings
 * must survive a trip through QString.
 */
#include "platform/TextCodec.h"
#include "platform/QtText.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct CodecCase {
    const char* name;
    std::string bytes;
    std::u16string utf16;
    friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
};

class TextCodec : public testing::TestWithParam<CodecCase> {};

// Each case is checked in both directions, so every escape made for a bad byte must turn back into
// that same byte.
TEST_P(TextCodec, DecodesAndEncodesBack) {
    const auto& c = GetParam();
    std::u16string decoded;
    platform::decodeBytes(c.bytes, decoded);
    EXPECT_EQ(decoded, c.utf16);
    std::string encoded;
    platform::encodeUtf16(decoded, encoded);
    EXPECT_EQ(encoded, c.bytes);
    // For "accents", the 7 UTF-16 units encode to 9 bytes, and encodedSize must give 9 without
    // encoding.
    EXPECT_EQ(platform::encodedSize(decoded), encoded.size());
}

// Each byte outside a valid sequence decodes to 0xDC00 plus the byte, so 0xE1 gives 0xDCE1.
// Overlong forms and encoded surrogates are split into one such unit per byte rather than decoded.
// Separators, noncharacters and a leading byte-order mark stay ordinary characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextCodec,
    testing::Values(CodecCase{"ascii", "casa", u"casa"},
                    CodecCase{"accents", "\xC3\xA1rbol \xC3\xB1", u"\u00E1rbol \u00F1"},
                    CodecCase{"noBreakSpace", "a\xC2\xA0z", u"a\u00A0z"},
                    CodecCase{"astral", "\xF0\x9F\x98\x80", u"\U0001F600"},
                    CodecCase{"latin1Byte", "a\xE1z", u"a\xDCE1z"},
                    CodecCase{"truncatedSequence", "\xC3", u"\xDCC3"},
                    CodecCase{"overlongSlash", "\xC0\xAF", u"\xDCC0\xDCAF"},
                    CodecCase{"encodedSurrogate", "\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
                    CodecCase{"paragraphSeparatorIsACharacter", "a\xE2\x80\xA9z", u"a\u2029z"},
                    CodecCase{"nonCharactersAreCharacters", "\xEF\xB7\x90\xEF\xB7\x91",
                              u"\uFDD0\uFDD1"},
                    CodecCase{"byteOrderMark", "\xEF\xBB\xBFx", u"\uFEFFx"}),
    testing_support::rowName);

TEST(TextCodecProperty, EncodedSizeIsTheSizeOfAnyUtf16TextsBytes) {
    // Text no decoding gave too: stray surrogates of both halves, a pair cut
    // by the end, low surrogates below the escaped bytes.
    std::mt19937 random(11);
    // 0x7F/0x80, 0x7FF/0x800 and 0xFFFF are the edges where UTF-8 grows from one to two to three
    // bytes. 0xD800, 0xDBFF, 0xDC00 and 0xDFFF end the two surrogate ranges. 0xDC7F and 0xDD00 sit
    // just outside 0xDC80–0xDCFF, where the escapes above fall.
    const char16_t units[] = {u'a',   u'\r',  0x7F,   0x80,   0x7FF,  0x800,
                              0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDC7F, 0xDC80,
                              0xDCFF, 0xDD00, 0xDFFF, 0xE000, 0xFFFF};
    // Lengths 0 to 24 include the empty text. A high surrogate picked last is left with no
    // partner.
    std::uniform_int_distribution<size_t> pick(0, std::size(units) - 1), length(0, 24);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (size_t n = length(random); n > 0; --n)
            text.push_back(units[pick(random)]);
        std::string encoded;
        platform::encodeUtf16(text, encoded);
        // ASSERT stops at the first text whose size is mispredicted instead of reporting up to
        // 2000.
        ASSERT_EQ(platform::encodedSize(text), encoded.size());
    }
}

TEST(TextCodecProperty, AnyBytesSurviveTheTrip) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
    // Any byte string from 0 to 64 bytes long must come back unchanged, including bytes that are
    // not valid UTF-8. Seed 7 repeats the same 2000 strings on each run.
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        const int n = length(random);
        for (int i = 0; i < n; ++i)
            bytes.push_back(static_cast<char>(byte(random)));
        ASSERT_EQ(platform::fromQString(platform::toQString(bytes)), bytes);
    }
}

} // namespace
