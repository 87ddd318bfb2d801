// Lists in the encodings their files come in: which encoding a file opens as,
// that every one of them comes back byte for byte, and that the logic sees
// letters whatever encoding each list had.
#include "lists/Compare.h"
#include "lists/ListFile.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "support/Failures.h"
#include "support/Lines.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <tuple>

using lists::LineBreak;
using lists::ListFormat;
using platform::Encoding;
using platform::TextEncoding;
using testing_support::failureOf;
using testing_support::TempDir;

namespace {

// Widens each byte into one little-endian unit with a zero high byte, so each byte stands for the
// code point of the same value: "ab" gives 'a',0,'b',0, and "\xF1" gives F1 00.
std::string utf16le(std::string_view ascii) {
    std::string out;
    for (const char c : ascii)
        out += std::string{c, '\0'};
    return out;
}

// Seed 7 is fixed, so every run makes the same bytes. Each byte is drawn from 1 to 255, so none is
// NUL (a NUL would get the file refused). LF may still appear.
std::string randomBytesWithoutNul(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, ' ');
    for (char& c : bytes)
        do
            c = static_cast<char>(1 + random() % 255);
        while (c == '\r'); // a lone CR would be saved as LF
    return bytes;
}

// The suite runs under es_ES: the legacy page is Windows-1252.
TEST(EncodingDetection, OneRuleForEveryFile) {
    // One file per row: its bytes, the encoding and mark that detection must report, and the UTF-8
    // text with CRLF read as LF.
    struct Row {
        const char* name;
        std::string bytes;
        platform::TextEncoding encoding;
        std::optional<std::string> text; // when the row shows the text too
    };
    // Detection leans on content. A stray byte in otherwise valid UTF-8 keeps the file UTF-8, and
    // that byte stays in the text as it was. One valid UTF-8 pair among legacy bytes does not make
    // a file UTF-8, so each of its bytes decodes as its own Windows-1252 letter.
    const Row rows[] = {
        {"pure ASCII", "casa\r\nperro\r\n", {Encoding::Utf8, false}, "casa\nperro\n"},
        {"UTF-8",
         "\xC3\x81rbol\nca\xC3\xB1"
         "a\n",
         {Encoding::Utf8, false},
         "\xC3\x81rbol\nca\xC3\xB1"
         "a\n"},
        {"UTF-8 with a mark", "\xEF\xBB\xBFuno\n", {Encoding::Utf8, true}, "uno\n"},
        {"a Spanish word list in Windows-1252",
         "canci\xF3n\r\nni\xF1o\r\n\xC1RBOL\r\n\x80uro\r\n",
         {Encoding::Windows1252, false},
         "canci\xC3\xB3n\nni\xC3\xB1o\n\xC3\x81RBOL\n\xE2\x82\xAC"
         "uro\n"},
        {"a UTF-8 list with one stray byte",
         "\xC3\xA1rbol\nni\xC3\xB1o\n\xFF\n",
         {Encoding::Utf8, false},
         "\xC3\xA1rbol\nni\xC3\xB1o\n\xFF\n"},
        {"a file of one accented byte", "\xE1", {Encoding::Windows1252, false}, "\xC3\xA1"},
        {"Windows-1252 holding one valid UTF-8 pair",
         "Espa\xF1"
         "a\nA\xC3\xB1o\ncami\xF3n\n",
         {Encoding::Windows1252, false},
         "Espa\xC3\xB1"
         "a\nA\xC3\x83\xC2\xB1o\ncami\xC3\xB3n\n"},
        {"random bytes", randomBytesWithoutNul(4096), {Encoding::Windows1252, false}, {}},
        {"UTF-16 LE with a mark",
         "\xFF\xFE" + utf16le("ca\xF1"
                              "a\r\n"),
         {Encoding::Utf16Le, true},
         "ca\xC3\xB1"
         "a\n"},
        {"UTF-16 BE with a mark",
         std::string("\xFE\xFF\0a\0\n\x20\xAC", 8),
         {Encoding::Utf16Be, true},
         "a\n\xE2\x82\xAC"},
        {"plainly UTF-16 LE", utf16le("uno\ndos\n"), {Encoding::Utf16Le, false}, "uno\ndos\n"},
        {"plainly UTF-16 BE", std::string("\0u\0n\0o\0\n", 8), {Encoding::Utf16Be, false}, "uno\n"},
    };
    for (const Row& row : rows) {
        // Windows-1252 is passed as the legacy page, the fallback when content is not Unicode.
        EXPECT_EQ(lists::detectEncoding(row.bytes, "f.txt", Encoding::Windows1252), row.encoding)
            << row.name;
        // A fresh directory for each row, so no row reads a file an earlier row left.
        TempDir dir;
        const std::string in = dir.file("in.txt"), out = dir.file("out.txt");
        TempDir::write(in, row.bytes);
        // readListFile detects the encoding on its own, so its answer must agree with
        // detectEncoding above.
        const lists::ListDocument file = lists::readListFile(in);
        EXPECT_EQ(file.format.encoding, row.encoding.encoding) << row.name;
        // Only the random-bytes row leaves text unset.
        if (row.text) {
            EXPECT_EQ(file.text, *row.text) << row.name;
        }
        // Nothing is lost: the file comes back as it was.
        lists::writeListFile(out, file.text, file.format);
        // Compared with == inside EXPECT_TRUE, so a failure does not print both byte strings, one
        // of them 4096 bytes long.
        EXPECT_TRUE(TempDir::read(out) == row.bytes) << row.name;
    }
}

// Short lists where a few letters of a legacy page happen to make valid UTF-8
// pairs, beside UTF-8 lists with a few damaged bytes.
TEST(EncodingDetection, ShortLegacyListsAndDamagedUtf8) {
    // Unlike the first table, each row names its own legacy page, and the encoding expected back
    // may differ from it.
    struct Row {
        const char* name;
        std::string bytes;
        Encoding legacy;
        Encoding read;
        std::string text;
    };
    // The legacy rows are short and some of their byte pairs are valid UTF-8, yet they must still
    // read as the page. The damaged UTF-8 rows must stay UTF-8 even when a legacy page would
    // decode them, and their bad bytes are kept raw in the text.
    const Row rows[] = {
        {"Polish in Windows-1250", "\xAF\xD3\xA3W\r\n\xAF\xD3\xA3TY\r\n", Encoding::Windows1250,
         Encoding::Windows1250, "ŻÓŁW\nŻÓŁTY\n"},
        {"Russian in Windows-1251", "\xC2\xA8\xCB\r\n", Encoding::Windows1251,
         Encoding::Windows1251, "ВЁЛ\n"},
        {"Ukrainian in Windows-1251", "\xC2\xB2\xCD\n\xAF\xC6\xC0\xCA\n", Encoding::Windows1251,
         Encoding::Windows1251, "ВІН\nЇЖАК\n"},
        {"Spanish in Windows-1252", "A\xD1O\nNI\xD1O\n", Encoding::Windows1252,
         Encoding::Windows1252, "AÑO\nNIÑO\n"},
        {"Greek in Windows-1253", "\xCF\xC4\xBC\xD3\n", Encoding::Windows1253,
         Encoding::Windows1253, "ΟΔΌΣ\n"},
        {"Turkish in Windows-1254", "\xDE\xDD\xDEL\xDD\n", Encoding::Windows1254,
         Encoding::Windows1254, "ŞİŞLİ\n"},
        {"Hebrew in Windows-1255", "\xF9\xEC\xE5\xED\n", Encoding::Windows1255,
         Encoding::Windows1255, "שלום\n"},
        {"Persian in Windows-1256", "\xD3\x90\n\xD3\xE1\xC7\xE3\n\x98\xCA\xC7\xC8\n",
         Encoding::Windows1256, Encoding::Windows1256, "سگ\nسلام\nکتاب\n"},
        {"Lithuanian in Windows-1257", "\xDE\xC0SIS\n", Encoding::Windows1257,
         Encoding::Windows1257, "ŽĄSIS\n"},
        {"Vietnamese in Windows-1258", "Vi\xEA\xF2t\n", Encoding::Windows1258,
         Encoding::Windows1258, "Vi\xC3\xAA\xCC\xA3t\n"},
        // After Vietnamese: each page decodes by a table of its own.
        {"Thai in Windows-874", "\xA1\xD1\xB9\n", Encoding::Windows874, Encoding::Windows874,
         "กัน\n"},
        {"UTF-8 Russian, a continuation byte lost", "кошка\nсобака\nк\xD0т\n",
         Encoding::Windows1251, Encoding::Utf8, "кошка\nсобака\nк\xD0т\n"},
        {"UTF-8 Polish, two Windows-1250 letters typed in",
         "żółw\nłódź\nźrebię\ng\xEAsi\nmąka\n\xB3\xB9ka\n", Encoding::Windows1250, Encoding::Utf8,
         "żółw\nłódź\nźrebię\ng\xEAsi\nmąka\n\xB3\xB9ka\n"},
        {"UTF-8 cut inside its last letter", "café\nniño\ncami\xC3", Encoding::Windows1252,
         Encoding::Utf8, "café\nniño\ncami\xC3"},
    };
    for (const Row& row : rows) {
        // None of these files has a mark, so the expected result always has mark false.
        EXPECT_EQ(lists::detectEncoding(row.bytes, "f.txt", row.legacy),
                  (platform::TextEncoding{row.read, false}))
            << row.name;
        // However the file is cut into pieces, the rule reads it the same.
        for (size_t cut = 1; cut < row.bytes.size(); ++cut) {
            // Cuts run from 1 to size − 1, so both pieces are non-empty. Cuts inside a multibyte
            // letter check that the detector carries partial sequences from one feed to the next.
            lists::EncodingDetector detector;
            detector.feed(std::string_view(row.bytes).substr(0, cut));
            detector.feed(std::string_view(row.bytes).substr(cut));
            // The result is asked for only after every byte is fed. The name and legacy page are
            // given then, not at construction.
            EXPECT_EQ(detector.result("f.txt", row.legacy),
                      (platform::TextEncoding{row.read, false}))
                << row.name << ", cut at " << cut;
        }
        // The encoding is given outright, so this checks decoding apart from detection.
        const lists::ListDocument file = lists::parseListBytes(row.bytes, "f.txt", row.read);
        EXPECT_EQ(file.text, row.text) << row.name;
        // listFileBytes encodes in memory: the text must go back to the very bytes, CRLF and raw
        // bytes included.
        EXPECT_TRUE(lists::listFileBytes(file.text, file.format) == row.bytes) << row.name;
    }
}

// Splits each 16-bit unit into its high and low byte and orders them by bigEndian. U+0430 gives 04
// 30 big-endian and 30 04 little-endian. A character above U+FFFF is already two units in a u""
// literal, so its surrogates come out as written.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string out;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

// Without a mark, UTF-16 of any script shows itself by its line breaks and
// its paired surrogates, not only Latin text by its NUL high bytes.
TEST(EncodingDetection, Utf16WithoutAMarkInAnyScript) {
    struct Row {
        const char* name;
        std::string bytes;
        std::optional<Encoding> read; // nothing: refused
        std::string text;
    };
    // None of these files has a mark. A lone surrogate, a NUL unit, no line break at all, or an
    // odd byte count each gets the file refused.
    const Row rows[] = {
        {"Russian, LE", utf16(u"привет\r\nмир\r\n", false), Encoding::Utf16Le, "привет\nмир\n"},
        {"Greek, BE", utf16(u"αλφα\nβήτα\n", true), Encoding::Utf16Be, "αλφα\nβήτα\n"},
        {"Hebrew, LE", utf16(u"שלום\nעולם", false), Encoding::Utf16Le, "שלום\nעולם"},
        {"Arabic, BE", utf16(u"سلام\r\n", true), Encoding::Utf16Be, "سلام\n"},
        {"Thai, LE", utf16(u"สวัสดี\nกัน\n", false), Encoding::Utf16Le, "สวัสดี\nกัน\n"},
        {"a pair of surrogates, LE", utf16(u"ok \U0001F600\n\U0001F600\n", false),
         Encoding::Utf16Le, "ok \U0001F600\n\U0001F600\n"},
        {"a pair of surrogates, BE", utf16(u"\U0001F600\n", true), Encoding::Utf16Be,
         "\U0001F600\n"},
        {"a first surrogate alone",
         utf16(u"привет\n\xD83D"
               u"мир\n",
               false),
         std::nullopt, ""},
        {"a second surrogate alone", utf16(u"\xDE00привет\n", true), std::nullopt, ""},
        {"a NUL unit", utf16(std::u16string(u"привет\n\0мир\n", 12), false), std::nullopt, ""},
        {"no line break", utf16(u"привет мир", false), std::nullopt, ""},
        {"an odd size", utf16(u"привет\n", false) + "x", std::nullopt, ""},
    };
    for (const Row& row : rows) {
        if (!row.read) {
            // failureOf runs the lambda, and its result must equal the same message that plain
            // NUL-byte files get.
            EXPECT_EQ(failureOf([&] {
                          lists::detectEncoding(row.bytes, "f.txt", Encoding::Windows1251);
                      }),
                      "Cannot open file f.txt: it holds NUL bytes and is not a text file")
                << row.name;
            continue;
        }
        // Cuts run from 0 to size inclusive, so either piece may be empty.
        for (size_t cut = 0; cut <= row.bytes.size(); ++cut) {
            lists::EncodingDetector detector;
            detector.feed(std::string_view(row.bytes).substr(0, cut));
            // Called after any prefix of an accepted file, refuseEarly must not refuse it or
            // change what result later reports.
            detector.refuseEarly("f.txt");
            detector.feed(std::string_view(row.bytes).substr(cut));
            // Windows-1251 is passed but never chosen, since every accepted row is UTF-16.
            EXPECT_EQ(detector.result("f.txt", Encoding::Windows1251),
                      (platform::TextEncoding{*row.read, false}))
                << row.name << ", cut at " << cut;
        }
        // No encoding is given here, so parsing detects it and must find the same UTF-16 as the
        // detector did.
        const lists::ListDocument file = lists::parseListBytes(row.bytes, "f.txt");
        EXPECT_EQ(file.text, row.text) << row.name;
        EXPECT_TRUE(lists::listFileBytes(file.text, file.format) == row.bytes) << row.name;
    }
    // The command line says how to read such a file all the same.
    try {
        lists::detectEncoding(utf16(u"привет мир", false), "f.txt", Encoding::Windows1251);
        // Reached only if detection returned instead of throwing.
        ADD_FAILURE() << "not refused";
    } catch (const platform::Failure& failure) {
        // The command-line form is lowercase, quotes the name, and adds the two --encoding options
        // to try.
        EXPECT_EQ(failure.commandLineMessage(),
                  "cannot open 'f.txt': it holds NUL bytes and is not a text file (if it is "
                  "UTF-16, read it with --encoding utf-16le or --encoding utf-16be)");
    }
}

TEST(EncodingDetection, NulBytesOutsideUtf16AreRefused) {
    // Each row has a NUL but none passes as UTF-16, so every one gets the plain refusal.
    const std::string rows[] = {
        std::string("a\r\nb\0c\r\n", 8),
        std::string("ab\0\0cd\0\0", 8), // NULs at both places: no UTF-16
        std::string("a\0b\n", 4),       // too few to be plainly UTF-16
    };
    // PrintToString shows the row's bytes with escapes, so a failure points to its row.
    for (const std::string& bytes : rows)
        EXPECT_EQ(failureOf([&] { lists::detectEncoding(bytes, "f.bin", Encoding::Windows1252); }),
                  "Cannot open file f.bin: it holds NUL bytes and is not a text file")
            << testing::PrintToString(bytes);
}

// With no encoding given and no Unicode found, the legacy page comes from the LC_ALL locale's
// language.
TEST(EncodingDetection, TheLegacyPageIsTheUsersLanguages) {
    const char* const saved = std::getenv("LC_ALL");
    ::setenv("LC_ALL", "pl_PL.UTF-8", 1);
    const lists::ListDocument file = lists::parseListBytes("\xB3\xF3"
                                                           "d\x9F\n",
                                                           "f.txt");
    // The locale is put back right after the parse, so later tests see the value they started
    // with, or none.
    saved ? ::setenv("LC_ALL", saved, 1) : ::unsetenv("LC_ALL");
    // Under pl_PL the page is Windows-1250, not the suite's Windows-1252.
    EXPECT_EQ(file.format.encoding, Encoding::Windows1250);
    EXPECT_EQ(file.text, "\xC5\x82\xC3\xB3"
                         "d\xC5\xBA\n"); // łódź
}

// Every encoding, break and mark: open, then save with no edit, gives the
// file's bytes; the text is the same letters in each.
TEST(ListFileEncodings, OpenThenSaveIsByteExactForEveryFormat) {
    // Every letter here, including the euro sign and curly quotes, exists in Windows-1252, so all
    // four encodings can hold this text.
    const std::string text = "\xC3\x81rbol\nca\xC3\xB1"
                             "a\n\xE2\x82\xAC"
                             "uro\n\xE2\x80\x9C"
                             "x\xE2\x80\x9D\n";
    // 4 encodings × 2 breaks × 2 marks, less the two Windows-1252 cases with a mark, gives 14
    // formats.
    for (const Encoding encoding :
         {Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Windows1252})
        for (const LineBreak lineBreak : {LineBreak::Lf, LineBreak::CrLf})
            for (const bool mark : {false, true}) {
                // Windows-1252 is tested without a mark only.
                if (mark && encoding == Encoding::Windows1252)
                    continue;
                const ListFormat format{encoding, mark, lineBreak};
                // The file is built by the writer, so reading back checks detection against bytes
                // the program itself produces.
                const std::string bytes = lists::listFileBytes(text, format);
                TempDir dir;
                TempDir::write(dir.file("in.txt"), bytes);
                // Windows-1252 is recognised here through the suite's Spanish legacy page.
                const lists::ListDocument file = lists::readListFile(dir.file("in.txt"));
                const std::string name = lists::describeFormat(format);
                EXPECT_EQ(file.text, text) << name;
                // Format equality covers encoding, mark and line break together, so detection must
                // recover all three.
                EXPECT_EQ(file.format, format) << name;
                lists::writeListFile(dir.file("out.txt"), file.text, file.format);
                EXPECT_TRUE(TempDir::read(dir.file("out.txt")) == bytes) << name;
            }
}

// Every non-NUL byte value except LF and CR, 253 bytes on one line, so each page decodes its whole
// range.
TEST(ListFileEncodings, EveryByteOfEveryLegacyPageComesBack) {
    std::string bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            bytes += static_cast<char>(b);
    for (const Encoding encoding : platform::allEncodings()) {
        if (!platform::isLegacy(encoding))
            continue;
        // The legacy page is named outright, so detection plays no part.
        const lists::ListDocument file = lists::parseListBytes(bytes, "f", encoding);
        // One character a byte, none of them a stray byte.
        EXPECT_EQ(
            std::count_if(file.text.begin(), file.text.end(),
                          [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
            static_cast<long>(bytes.size()))
            << platform::encodingName(encoding);
        // A stray byte kept raw would stop UTF-16 (see the U+D800 test below), so none found means
        // every byte decoded to a real character.
        EXPECT_EQ(lists::firstUnencodableLine(file.text, Encoding::Utf16Le), std::nullopt)
            << platform::encodingName(encoding);
        // Encoding back through the page restores all 253 bytes.
        EXPECT_TRUE(lists::listFileBytes(file.text, file.format) == bytes)
            << platform::encodingName(encoding);
    }
}

// A file cut anywhere still saves back to the bytes it had.
TEST(ListFileEncodings, UnpairedUtf16UnitsAndAnOddLastByteComeBack) {
    const std::string rows[] = {
        std::string("\xFF\xFE"
                    "a\0\x00\xD8\n\0",
                    8), // a first unit alone
        std::string("\xFF\xFE\x00\xDC"
                    "b\0",
                    6),                        // a second unit alone
        std::string("\xFE\xFF\0a\xD8\x3D", 6), // cut at the file's end
        std::string("\xFE\xFF\0a\0\nb", 7),    // an odd ASCII byte last
        std::string("\xFF\xFE"
                    "a\0\r\0\n\0\xFF",
                    9),                         // an odd high byte last
        std::string("\xFE\xFF\xD8\x3D\xC1", 5), // a unit alone, then an odd byte
    };
    // The name "f" has no extension, and these files are detected by their marks.
    for (const std::string& bytes : rows) {
        const lists::ListDocument file = lists::parseListBytes(bytes, "f");
        // Lone surrogates and odd trailing bytes must survive the trip back.
        EXPECT_TRUE(lists::listFileBytes(file.text, file.format) == bytes)
            << testing::PrintToString(bytes);
    }
}

TEST(ListFileEncodings, ACharacterTheEncodingCannotHoldIsNeverReplaced) {
    // The second line holds an arrow, U+2192, which Windows-1252 lacks.
    const std::string text = "uno\ndos \xE2\x86\x92\ntres\n";
    // Lines count from 1, so the arrow's line is 2.
    EXPECT_EQ(lists::firstUnencodableLine(text, Encoding::Windows1252), 2u);
    EXPECT_EQ(lists::firstUnencodableLine(text, Encoding::Utf16Le), std::nullopt);
    // A raw stray byte has no code point, so UTF-16 cannot hold it.
    EXPECT_EQ(lists::firstUnencodableLine("a\n\xFF\n", Encoding::Utf16Le), 2u); // a stray byte
    EXPECT_EQ(lists::firstUnencodableLine(text, Encoding::Utf8), std::nullopt);

    TempDir dir;
    // Old contents are written first, to show that a refused save leaves the file untouched.
    TempDir::write(dir.file("out.txt"), "previous");
    EXPECT_EQ(
        failureOf([&] {
            // The check runs before any byte is written, so the message can say nothing was
            // written.
            lists::writeListFile(dir.file("out.txt"), text,
                                 {Encoding::Windows1252, false, LineBreak::CrLf});
        }),
        "Line 2: '\xE2\x86\x92' (U+2192), which Windows-1252 cannot hold; nothing was written");
    // The earlier contents are still there.
    EXPECT_EQ(TempDir::read(dir.file("out.txt")), "previous");
}

// A UTF-16 unit without its pair is kept as three bytes that are no UTF-8:
// back into UTF-16 they go, into UTF-8 they do not. The same bytes read from a
// UTF-8 file are that file's own and go back as they are.
TEST(ListFileEncodings, AUnitWithoutItsPairIsNoUtf8) {
    // A mark, 'a', LF, then a lone first surrogate D800 and LF: 10 bytes in all.
    const std::string bytes("\xFF\xFE"
                            "a\0\n\0\x00\xD8\n\0",
                            10);
    // The FF FE mark makes this read as UTF-16 LE.
    const lists::ListDocument file = lists::parseListBytes(bytes, "f");
    const ListFormat utf8{Encoding::Utf8, false, LineBreak::Lf};
    std::string out;
    // The third argument is the encoding the text was read from. It decides whether those three
    // bytes count as the unit U+D800 or as the file's own raw bytes.
    const std::optional<lists::Unencodable> refused =
        lists::appendListFileBytes(file.text, utf8, Encoding::Utf16Le, out);
    // ASSERT stops here if nothing was refused, since the next lines dereference the result.
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->line, 2u);
    EXPECT_EQ(refused->character, "U+D800");
    EXPECT_EQ(failureOf([&] {
                  std::string ignored;
                  // The encoder throws on the same character where appendListFileBytes returns it.
                  lists::ListFileEncoder(utf8, Encoding::Utf16Le).encode(file.text, ignored);
              }),
              "Line 2: U+D800, which UTF-8 cannot hold; nothing was written");
    out.clear();
    // Read as UTF-8's own bytes, the same text passes through unchanged and nothing is refused.
    EXPECT_EQ(lists::appendListFileBytes(file.text, utf8, Encoding::Utf8, out), std::nullopt);
    EXPECT_EQ(out, file.text);
    // Back into UTF-16 the lone unit returns as its two bytes.
    EXPECT_TRUE(lists::listFileBytes(file.text, file.format) == bytes);
}

// describeCharacter names the character at offset 0. A printable letter is quoted with its code
// point, a control such as U+0085 gets only its code point, and bytes that are not a character are
// named as a byte.
TEST(ListFileEncodings, ACharacterIsNamedAsTheUserReadsIt) {
    const std::tuple<std::string, Encoding, std::string> rows[] = {
        {"ł", Encoding::Utf8, "'ł' (U+0142)"},
        {"\xF0\x9F\x98\x80", Encoding::Utf8, "'\xF0\x9F\x98\x80' (U+1F600)"},
        {"\xC2\x85", Encoding::Utf8, "U+0085"},
        {"\xFF", Encoding::Utf8, "byte 0xFF"},
        {"\xED\xA0\x80", Encoding::Utf16Le, "U+D800"},
        {"\xED\xA0\x80", Encoding::Utf8, "byte 0xED"},
        {"\xC1\xA2", Encoding::Utf16Le, "byte 0x62"}, // an odd last byte, 'b'
        {"\xC1\xA2", Encoding::Utf8, "byte 0xC1"},
    };
    // The same bytes name differently by the encoding read from: from UTF-16 the three bytes are a
    // code point, from UTF-8 only their first byte is named.
    for (const auto& [text, read, name] : rows)
        EXPECT_EQ(platform::describeCharacter(text, 0, read), name) << name;
}

// The lines of a Windows list and of a UTF-8 list are the same letters.
TEST(ListFileEncodings, CompareAndSortSeeLettersAcrossEncodings) {
    // The Spanish collator decides both matching and order for the compare and sort below.
    const platform::Collator spanish("es_ES");
    // Each document has a different name and no encoding, so all three are detected from their
    // bytes: Windows-1252 here, UTF-8 next, and UTF-16 LE by its mark.
    const lists::ListDocument windows = lists::parseListBytes("\xC1RBOL\r\nca\xF1"
                                                              "a\r\n",
                                                              "a");
    const lists::ListDocument utf8 = lists::parseListBytes("\xC3\xA1rbol\nCA\xC3\x91"
                                                           "A\n",
                                                           "b");
    const lists::ListDocument utf16 =
        lists::parseListBytes("\xFF\xFE" + utf16le("zapato\r\n\xC1RBOL\r\n"), "c");
    // splitLines drops the breaks, so CRLF and LF lines compare alike.
    const auto lines = [](const lists::ListDocument& d) { return lists::splitLines(d.text).lines; };
    // ÁRBOL matches árbol and caña matches CAÑA, so case does not keep lines apart. Each result
    // takes the spelling of the first list given.
    EXPECT_EQ(testing_support::strings(lists::compareLists(lists::CompareAction::InBoth,
                                                           lines(windows), lines(utf8), spanish)),
              (std::vector<std::string>{"\xC3\x81RBOL", "ca\xC3\xB1"
                                                        "a"}));
    // Only ÁRBOL is in both, and its UTF-16 copy, widened from one Windows-1252 byte, equals the
    // Windows list's letter.
    EXPECT_EQ(testing_support::strings(lists::compareLists(lists::CompareAction::InBoth,
                                                           lines(utf16), lines(windows), spanish)),
              (std::vector<std::string>{"\xC3\x81RBOL"}));
    // Text order through the collator puts ÁRBOL before zapato.
    EXPECT_EQ(
        testing_support::strings(lists::sortLines(lists::SortOrder::Text, lines(utf16), spanish)),
        (std::vector<std::string>{"\xC3\x81RBOL", "zapato"}));
}

} // namespace

namespace {

// Names match in either case, with hyphen, underscore or no separator, and with the cp prefix.
// Unlisted names such as latin1 or cp1259, and the empty name, match nothing.
TEST(EncodingNames, UsualSpellingsAndTheLanguagesPages) {
    const std::pair<const char*, std::optional<Encoding>> names[] = {
        {"UTF8", Encoding::Utf8},
        {"utf-8", Encoding::Utf8},
        {"UTF-16LE", Encoding::Utf16Le},
        {"utf_16be", Encoding::Utf16Be},
        {"cp1252", Encoding::Windows1252},
        {"Windows-1251", Encoding::Windows1251},
        {"windows-874", Encoding::Windows874},
        {"latin1", std::nullopt},
        {"cp1259", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, encoding] : names)
        EXPECT_EQ(platform::encodingFromName(name), encoding) << name;
    // encodingKey gives a name that encodingFromName takes back, for every encoding.
    for (const Encoding encoding : platform::allEncodings())
        EXPECT_EQ(platform::encodingFromName(platform::encodingKey(encoding)), encoding);

    // The page follows the locale's language. Serbian takes Windows-1250 with @latin and
    // Windows-1251 without it, and C or an empty locale falls back to Windows-1252.
    const std::pair<const char*, Encoding> locales[] = {
        {"es_ES.UTF-8", Encoding::Windows1252}, {"pl_PL.UTF-8", Encoding::Windows1250},
        {"ru_RU", Encoding::Windows1251},       {"el_GR.UTF-8", Encoding::Windows1253},
        {"tr_TR", Encoding::Windows1254},       {"sr_RS@latin", Encoding::Windows1250},
        {"sr_RS.UTF-8", Encoding::Windows1251}, {"th_TH", Encoding::Windows874},
        {"C", Encoding::Windows1252},           {"", Encoding::Windows1252},
    };
    for (const auto& [locale, encoding] : locales)
        EXPECT_EQ(platform::legacyEncodingOf(locale), encoding) << locale;
}

} // namespace
