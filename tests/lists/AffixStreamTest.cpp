/*
 * Tests that the streaming affix tool, fed a list file's bytes in blocks of any size, writes
 * exactly what the whole-file path writes: open, add the affixes, save in the file's format.
 * wholeFileResult is that reference, built from parseListBytes, addAffixes and listFileBytes.
 * streamed detects the encoding once over all the bytes, then feeds an EncodedAffixStream the
 * blocks between the given cuts and finishes it. The tests compare the two over fixed rows at
 * every cut, over random bytes and random blocks, and over inputs both must refuse with matching
 * messages.
 */
#include "lists/AffixStream.h"
#include "lists/Affix.h"
#include "lists/ListFile.h"
#include "support/Failures.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::failureOf;

namespace {

// The bytes the window saves for a list file's bytes: open, the tool, save.
std::string wholeFileResult(const std::string& bytes, const std::string& prefix,
                            const std::string& suffix) {
    // The name "list.txt" appears in refusal messages, and the refusal tests compare those
    // messages word for word.
    const lists::ListDocument file = lists::parseListBytes(bytes, "list.txt");
    return lists::listFileBytes(
        lists::addAffixes(prefix, suffix, lists::splitLines(file.text).lines), file.format);
}

// The stream's bytes for the same file, cut into blocks at the given ends.
std::string streamed(const std::string& bytes, const std::vector<size_t>& cuts,
                     const std::string& prefix, const std::string& suffix) {
    // The encoding is found over all the bytes before any block is fed, so every way of cutting
    // sees the same encoding.
    const platform::TextEncoding encoding =
        lists::detectEncoding(bytes, "list.txt", platform::legacyEncodingFromEnvironment());
    // The detected encoding is given for both encoding arguments. This matches wholeFileResult,
    // which saves in the format it read.
    lists::EncodedAffixStream stream(prefix, suffix, "list.txt", encoding, encoding);
    std::string out;
    size_t start = 0;
    // Cuts are ascending absolute offsets, and each block runs from the previous cut to this one.
    // For example, cuts {2, 5} on 7 bytes give blocks of 2, 3 and 2 bytes. A cut at 0 or at the
    // size gives an empty block.
    for (size_t cut : cuts) {
        stream.feed(std::string_view(bytes).substr(start, cut - start), out);
        start = cut;
    }
    stream.feed(std::string_view(bytes).substr(start), out);
    // finish writes whatever the last block left open, such as a final line without a break or a
    // trailing CR.
    stream.finish(out);
    return out;
}

TEST(AffixStream, GivesTheSavedResultOfTheWholeFileWhereverTheBlocksEnd) {
    // The rows cover each break form, missing and trailing breaks, bytes invalid as UTF-8, byte
    // order marks, a single-byte legacy encoding and UTF-16 with and without a mark. A cut can
    // therefore fall inside a CR LF pair, a multibyte character or a UTF-16 unit.
    const std::pair<const char*, std::string> rows[] = {
        {"empty file", ""},
        {"one break", "\n"},
        {"no final break", "a\nb"},
        {"no break at all", "abc"},
        {"LF", "uno\ndos\n\ntres\n"},
        {"CR LF", "uno\r\ndos\r\n\r\ntres"},
        {"CR LF first, LF after", "a\r\nb\nc\rd"},
        {"lone CR first", "a\rb\r\nc"},
        {"lone CR at the end", "a\r"},
        {"CR LF at the end", "a\r\n"},
        {"invalid bytes", "\xC3\n\x80\xC3\xA1\r\n\xFF"},
        {"mostly UTF-8", "\xC3\xA1\xC3\xA9\r\n\xFF"},
        {"UTF-8 with a mark", "\xEF\xBB\xBF\xC3\xA1\r\nb"},
        {"Windows-1252", "\xC1RBOL\r\nca\xF1"
                         "a\r\n"},
        {"UTF-16 with a mark", std::string("\xFF\xFE"
                                           "a\0\r\0\n\0\xF1\0",
                                           10)},
        {"UTF-16 without a mark", std::string("\0a\0\n\0\xF1\0b", 8)},
    };
    // A line break inside an affix becomes the file's break, as the window saves it.
    const std::pair<std::string, std::string> affixes[] = {{"<", ">"}, {"x\ny", "\n"}};
    for (const auto& [name, bytes] : rows) {
        for (const auto& [prefix, suffix] : affixes) {
            // The reference is computed once per row and affix pair. Every cut from 0 to the size
            // inclusive is then checked against it, including an empty first or last block.
            const std::string want = wholeFileResult(bytes, prefix, suffix);
            // Every single cut, and every byte a block of its own.
            for (size_t cut = 0; cut <= bytes.size(); ++cut)
                EXPECT_EQ(streamed(bytes, {cut}, prefix, suffix), want)
                    << name << ", cut at " << cut;
            // Cuts 1 to size - 1 give one byte per block. For an empty or one-byte file the list
            // is empty and the file goes in as a single block.
            std::vector<size_t> everyByte;
            for (size_t i = 1; i < bytes.size(); ++i)
                everyByte.push_back(i);
            EXPECT_EQ(streamed(bytes, everyByte, prefix, suffix), want) << name << ", byte by byte";
        }
    }
}

TEST(AffixStream, AgreesWithTheWholeFileOnRandomBytesAndBlocks) {
    // A fixed seed makes the 2000 rounds the same on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(11);
    // The alphabet holds CR, LF, a two-byte UTF-8 letter and a lone continuation byte. Random
    // strings therefore mix break forms with valid and invalid UTF-8.
    const std::string alphabet = "aB \r\n\r\n\xC3\xA1\x80-";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 40, ' ');
        for (char& c : bytes)
            c = alphabet[random() % alphabet.size()];
        std::vector<size_t> cuts;
        // Steps of 0 to 6 bytes give ascending cuts that can repeat, which makes an empty block,
        // and all stay below the size. An empty string gets no cuts.
        for (size_t at = 0; bytes.size() > 0 && (at += random() % 7) < bytes.size();)
            cuts.push_back(at);
        // The affixes vary by round. Round 0 has no prefix and a suffix that is only a break,
        // since 0 % 3 and 0 % 5 are both zero; round 1 has "p-" and "-s".
        const std::string prefix = round % 3 ? "p-" : "", suffix = round % 5 ? "-s" : "\n";
        ASSERT_EQ(streamed(bytes, cuts, prefix, suffix), wholeFileResult(bytes, prefix, suffix))
            << "round " << round;
    }
}

TEST(AffixStream, RefusesANulInAnyBlockAsOpeningTheFileWould) {
    // The second row's bytes after the mark are read as UTF-16 LE units, so its two zero bytes
    // form one NUL unit rather than standing beside letters.
    const std::pair<std::string, platform::TextEncoding> rows[] = {
        {std::string("ab\ncd\0e", 7), {}},
        {std::string("\xFF\xFEh\0\0\0i\0", 8), {platform::Encoding::Utf16Le, true}},
    };
    const std::string message =
        "Cannot open file list.txt: it holds NUL bytes and is not a text file";
    for (const auto& row : rows) {
        const std::string& bytes = row.first; // lambdas cannot capture structured bindings in clang
        const platform::TextEncoding& encoding = row.second;
        // Each cut from 1 to size - 1 splits the bytes into two non-empty blocks. The NUL can
        // therefore fall in the first or the second, and the same refusal is expected either way.
        for (size_t cut = 1; cut < bytes.size(); ++cut) {
            // Here the stream gets the row's encoding directly, with no detection, and is never
            // finished, so the refusal must come from feed alone.
            lists::AffixStream stream("", "", "list.txt", encoding);
            std::string out;
            EXPECT_EQ(failureOf([&] {
                          stream.feed(std::string_view(bytes).substr(0, cut), out);
                          stream.feed(std::string_view(bytes).substr(cut), out);
                      }),
                      message)
                << "cut at " << cut;
        }
    }
}

// Where the window refuses, the stream refuses the same, wherever the blocks
// end: a file that is no text before a line its encoding cannot hold. The
// stream names the file's line, the window the result's.
TEST(AffixStream, RefusesWhatTheWindowRefusesInItsOrder) {
    // refusal is the stream's message and windowRefusal the whole-file path's. They differ only in
    // naming the file, and in counting lines in the file rather than in the result.
    struct Row {
        const char* name;
        std::string bytes;
        std::string prefix;
        std::string suffix;
        std::string refusal;
        std::string windowRefusal;
    };
    const std::string notAText =
        "Cannot open file list.txt: it holds NUL bytes and is not a text file";
    const Row rows[] = {
        {"a NUL after a line the suffix cannot join",
         std::string("\xFF\xFE"
                     "a\0\n\0"
                     "b\0\0\0",
                     10),
         "", "\xFF!", notAText, notAText},
        {"the odd last byte of UTF-16 followed by a suffix",
         std::string("\xFF\xFE"
                     "a\0\n\0"
                     "b",
                     7),
         "", "!", "'list.txt' line 2: byte 0x62, which UTF-16 LE cannot hold; nothing was written",
         "Line 2: byte 0x62, which UTF-16 LE cannot hold; nothing was written"},
        {"a stray byte before a prefix with a break",
         std::string("\xFF\xFE"
                     "a\0\n\0"
                     "b\0",
                     8),
         "x\n", "\xFF!",
         "'list.txt' line 1: byte 0xFF, which UTF-16 LE cannot hold; nothing was written",
         "Line 2: byte 0xFF, which UTF-16 LE cannot hold; nothing was written"},
    };
    for (const Row& row : rows) {
        // failureOf returns the message of the failure the call raises. The whole-file message is
        // checked once, then the stream's at every two-block cut.
        EXPECT_EQ(failureOf([&] { wholeFileResult(row.bytes, row.prefix, row.suffix); }),
                  row.windowRefusal)
            << row.name;
        for (size_t cut = 1; cut < row.bytes.size(); ++cut)
            EXPECT_EQ(failureOf([&] { streamed(row.bytes, {cut}, row.prefix, row.suffix); }),
                      row.refusal)
                << row.name << ", cut at " << cut;
    }
}

// The odd last byte of a UTF-16 file, which no unit holds, ends its line and
// is written back as itself there.
TEST(AffixStream, TheOddLastByteOfUtf16ComesBackAtItsLinesEnd) {
    // After the mark come "a" and LF as two units, then one lone byte that no UTF-16 LE unit can
    // hold.
    const std::string bytes("\xFF\xFE"
                            "a\0\n\0"
                            "x",
                            7);
    // Each line gains the "<" unit. The lone byte follows as itself, not widened to a unit, and
    // the LF unit comes after it: 2 + 6 + 5 = 13 bytes.
    const std::string saved("\xFF\xFE"
                            "<\0a\0\n\0"
                            "<\0x\n\0",
                            13);
    EXPECT_TRUE(wholeFileResult(bytes, "<", "") == saved);
    for (size_t cut = 1; cut < bytes.size(); ++cut)
        EXPECT_TRUE(streamed(bytes, {cut}, "<", "") == saved) << "cut at " << cut;
}

} // namespace
