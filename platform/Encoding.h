#pragma once
// The encodings a list file may come in, and the conversion of their bytes to
// and from the UTF-8 that the logic keeps. The legacy code pages are the
// Windows ANSI pages: each of them decodes every byte to a character of its
// own, so a file read in one and written back in it comes back byte for byte.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A legacy page is numbered as Windows numbers it.
enum class Encoding : unsigned short {
    Utf8 = 0,
    Utf16Le = 1,
    Utf16Be = 2,
    Windows874 = 874,
    Windows1250 = 1250,
    Windows1251 = 1251,
    Windows1252 = 1252,
    Windows1253 = 1253,
    Windows1254 = 1254,
    Windows1255 = 1255,
    Windows1256 = 1256,
    Windows1257 = 1257,
    Windows1258 = 1258,
};

// Every encoding, in the order a user is offered them.
const std::vector<Encoding>& allEncodings();

bool isUtf16(Encoding encoding);
bool isLegacy(Encoding encoding);

// The name a person reads: "UTF-8", "UTF-16 LE", "Windows-1252".
std::string encodingName(Encoding encoding);
// The name the command line takes and prints: "utf-8", "utf-16le", "windows-1252".
std::string encodingKey(Encoding encoding);
// An encoding by any usual spelling of its name ("UTF8", "utf-16le",
// "cp1252", "windows-1252"), case ignored.
std::optional<Encoding> encodingFromName(std::string_view name);

// The byte-order mark of an encoding; empty for the legacy pages.
std::string_view byteOrderMark(Encoding encoding);

// An encoding as a file holds it: with its byte-order mark or without.
struct TextEncoding {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;

    bool operator==(const TextEncoding&) const = default;
};

// The ANSI page of a language, from a locale name such as "pl_PL.UTF-8":
// Windows-1252 unless the language has a page of its own.
Encoding legacyEncodingOf(std::string_view localeName);
// The same for the user's locale (LC_ALL, else LC_CTYPE, else LANG).
Encoding legacyEncodingFromEnvironment();

// Turns a file's bytes into UTF-8 piece by piece; a character may be cut
// between two pieces. Lossless: a UTF-16 unit without its pair becomes the
// three bytes that encode it as if it were a character, which are invalid
// UTF-8 and are written back as that unit.
class Decoder {
  public:
    explicit Decoder(Encoding encoding);
    // Appends the text of bytes to out.
    void decode(std::string_view bytes, std::string& out);
    // Appends what a cut character left at the end of the file.
    void finish(std::string& out);

  private:
    Encoding encoding_;
    std::string pending_; // bytes of a UTF-16 unit or pair that the next piece completes
};

// Appends text (UTF-8) in encoding to out. Returns the byte offset in text of
// the first character that the encoding cannot hold (out then holds a part),
// or nothing when every character was written. read is the encoding the text
// was read in. Text read from UTF-16 holds its units without a pair and its
// odd last byte in the forms the Decoder gives them: back into UTF-16 they go
// as they came, a unit wherever it stands, the odd byte where it ends a line;
// UTF-8 holds no such unit. Otherwise bytes that are not UTF-8 are copied into
// UTF-8 as they are and fit no other encoding, but for an odd byte that ends
// the text.
std::optional<size_t> encode(Encoding encoding, std::string_view text, std::string& out,
                             Encoding read);
inline std::optional<size_t> encode(Encoding encoding, std::string_view text, std::string& out) {
    return encode(encoding, text, out, encoding);
}

// The character at text[i] as a message names it: "'ł' (U+0142)", "U+0085" for
// a control character, "U+D800" for a UTF-16 unit without its pair (when
// read is UTF-16), "byte 0xFF" for a byte of no UTF-8 sequence.
std::string describeCharacter(std::string_view text, size_t i, Encoding read);

} // namespace platform
