#include "Encoding.h"

#include "TextCodec.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// One legacy page both ways. Bytes below 0x80 are ASCII in every page.
struct SingleByteTable {
    std::array<char32_t, 128> upper{};                           // bytes 0x80..0xFF
    std::vector<short> byteOf = std::vector<short>(0x10000, -1); // BMP code point -> byte
};

// The page as ICU maps it. A byte that the page leaves unassigned decodes, as
// browsers decode Windows-1252, to the C1 control or Latin-1 letter of the
// same number, or where that is taken to a private-use character: every byte
// has a character of its own and comes back as itself.
std::unique_ptr<SingleByteTable> buildTable(Encoding encoding) {
    auto table = std::make_unique<SingleByteTable>();
    const std::string name = "windows-" + std::to_string(static_cast<int>(encoding));
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name.c_str(), &status);
    std::array<bool, 128> assigned{};
    if (U_SUCCESS(status)) {
        ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            UChar unit[2];
            UErrorCode s = U_ZERO_ERROR;
            ucnv_reset(converter);
            const int32_t n = ucnv_toUChars(converter, unit, 2, &byte, 1, &s);
            if (U_SUCCESS(s) && n == 1 && table->byteOf[unit[0]] < 0) {
                table->upper[b - 0x80] = unit[0];
                table->byteOf[unit[0]] = static_cast<short>(b);
                assigned[b - 0x80] = true;
            }
        }
        ucnv_close(converter);
    }
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (assigned[b - 0x80])
            continue;
        char32_t c = static_cast<char32_t>(b);
        if (table->byteOf[c] >= 0)
            c = 0xF700 + static_cast<char32_t>(b);
        table->upper[b - 0x80] = c;
        table->byteOf[c] = static_cast<short>(b);
    }
    return table;
}

const SingleByteTable& tableOf(Encoding encoding) {
    static std::mutex mutex;
    static std::array<std::unique_ptr<SingleByteTable>, 10> tables;
    // 874 first, then 1250..1258.
    const size_t slot = encoding == Encoding::Windows874 ? 0 : static_cast<size_t>(encoding) - 1249;
    const std::lock_guard lock(mutex);
    if (!tables[slot])
        tables[slot] = buildTable(encoding);
    return *tables[slot];
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void appendUnit(char16_t unit, bool bigEndian, std::string& out) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out.push_back(bigEndian ? high : low);
    out.push_back(bigEndian ? low : high);
}

// A UTF-16 unit without its pair, in the three bytes that would encode it.
void appendLoneUnit(char16_t unit, std::string& out) {
    out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
    out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
}

// The unit that appendLoneUnit wrote at text[i], if it is there.
std::optional<char16_t> loneUnitAt(std::string_view text, size_t i) {
    if (i + 3 > text.size())
        return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[i]);
    const auto b1 = static_cast<unsigned char>(text[i + 1]);
    const auto b2 = static_cast<unsigned char>(text[i + 2]);
    if (b0 != 0xED || b1 < 0xA0 || b1 > 0xBF || (b2 & 0xC0) != 0x80)
        return std::nullopt;
    return static_cast<char16_t>(0xD000 | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
}

// The odd last byte of a UTF-16 file, which no unit holds. It must read back
// as that byte alone: a byte from 0x80 stays itself (never valid UTF-8 there),
// an ASCII byte takes the two-byte overlong form, which no valid text has.
void appendOddByte(unsigned char byte, std::string& out) {
    if (byte >= 0x80) {
        out.push_back(static_cast<char>(byte));
        return;
    }
    out.push_back(static_cast<char>(0xC0 | (byte >> 6)));
    out.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
}

// The byte that appendOddByte wrote at text[i] and the length of its form, if
// it is there and ends the text, or in text read from UTF-16 (where a tool may
// have moved its line) ends a line.
struct OddByte {
    unsigned char byte;
    size_t length;
};
std::optional<OddByte> oddByteAt(std::string_view text, size_t i, bool readAsUtf16) {
    const auto endsAt = [&](size_t end) {
        return end == text.size() ||
               (readAsUtf16 && end < text.size() && (text[end] == '\n' || text[end] == '\r'));
    };
    const auto b0 = static_cast<unsigned char>(text[i]);
    if ((b0 == 0xC0 || b0 == 0xC1) && i + 2 <= text.size() && endsAt(i + 2)) {
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        if ((b1 & 0xC0) == 0x80)
            return OddByte{static_cast<unsigned char>(((b0 & 1) << 6) | (b1 & 0x3F)), 2};
    }
    if (b0 >= 0x80 && endsAt(i + 1))
        return OddByte{b0, 1};
    return std::nullopt;
}

// Writes the UTF-8 bytes of c at to; returns the end.
char* putCodePoint(char32_t c, char* to) {
    if (c < 0x80) {
        *to++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *to++ = static_cast<char>(0xC0 | (c >> 6));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *to++ = static_cast<char>(0xE0 | (c >> 12));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *to++ = static_cast<char>(0xF0 | (c >> 18));
        *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *to++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return to;
}

void decodeUtf16(std::string_view bytes, bool bigEndian, std::string& pending, std::string& out) {
    // A unit or pair cut by the last piece's edge goes on in this one.
    std::string joined;
    if (!pending.empty()) {
        joined = std::move(pending);
        joined.append(bytes);
        bytes = joined;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    const auto unitAt = [&](size_t i) -> char16_t {
        return static_cast<char16_t>(bigEndian ? (p[i] << 8) | p[i + 1] : (p[i + 1] << 8) | p[i]);
    };
    // Room made once, to size: an ASCII unit gives one byte, any other at
    // most three (a pair four).
    size_t wide = 0;
    for (size_t i = 0; i + 2 <= n; i += 2)
        wide += unitAt(i) >= 0x80;
    const size_t start = out.size();
    out.resize(start + n / 2 + 2 * wide);
    char* to = out.data() + start;
    size_t i = 0;
    while (i + 2 <= n) {
        const char16_t unit = unitAt(i);
        if (unit < 0x80) {
            *to++ = static_cast<char>(unit);
            i += 2;
        } else if (unit < 0xD800 || unit > 0xDFFF) {
            to = putCodePoint(unit, to);
            i += 2;
        } else if (unit <= 0xDBFF && i + 4 > n) {
            break; // its pair may come in the next piece
        } else if (const char16_t next = unit <= 0xDBFF ? unitAt(i + 2) : 0;
                   next >= 0xDC00 && next <= 0xDFFF) {
            to = putCodePoint(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (next - 0xDC00), to);
            i += 4;
        } else {
            to = putCodePoint(unit, to); // a unit without its pair, as its three bytes
            i += 2;
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
    pending.assign(bytes.substr(i));
}

void decodeLegacy(std::string_view bytes, const SingleByteTable& table, std::string& out) {
    // Room made once, to size: a byte from 0x80 gives at most three.
    const size_t high = static_cast<size_t>(std::count_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    const size_t start = out.size();
    out.resize(start + bytes.size() + 2 * high);
    char* to = out.data() + start;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            *to++ = c;
        else
            to = putCodePoint(table.upper[b - 0x80], to);
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

std::optional<size_t> encodeUtf16(std::string_view text, bool bigEndian, bool readAsUtf16,
                                  std::string& out) {
    out.reserve(out.size() + text.size() * 2);
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        char32_t c;
        const size_t len = utf8Sequence(text, i, c);
        if (len == 0) {
            if (const std::optional<char16_t> lone = loneUnitAt(text, i)) {
                appendUnit(*lone, bigEndian, out);
                i += 3;
                continue;
            }
            if (const std::optional<OddByte> odd = oddByteAt(text, i, readAsUtf16)) {
                out.push_back(static_cast<char>(odd->byte));
                i += odd->length;
                continue;
            }
            return i;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            appendUnit(static_cast<char16_t>(0xD800 + (c >> 10)), bigEndian, out);
            appendUnit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)), bigEndian, out);
        } else {
            appendUnit(static_cast<char16_t>(c), bigEndian, out);
        }
        i += len;
    }
    return std::nullopt;
}

// Text read from UTF-16 into UTF-8: copied, up to a unit without its pair.
std::optional<size_t> encodeUtf8FromUtf16(std::string_view text, std::string& out) {
    size_t from = 0;
    while (true) {
        const auto* ed =
            static_cast<const char*>(std::memchr(text.data() + from, '\xED', text.size() - from));
        if (!ed)
            break;
        const auto at = static_cast<size_t>(ed - text.data());
        if (loneUnitAt(text, at)) {
            out.append(text.substr(0, at));
            return at;
        }
        from = at + 1;
    }
    out.append(text);
    return std::nullopt;
}

std::optional<size_t> encodeLegacy(std::string_view text, const SingleByteTable& table,
                                   std::string& out) {
    out.reserve(out.size() + text.size());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const size_t run = i;
        while (i < n && static_cast<unsigned char>(text[i]) < 0x80)
            ++i;
        out.append(text.substr(run, i - run));
        if (i == n)
            break;
        char32_t c;
        const size_t len = utf8Sequence(text, i, c);
        if (len == 0 || c >= 0x10000 || table.byteOf[c] < 0)
            return i;
        out.push_back(static_cast<char>(table.byteOf[c]));
        i += len;
    }
    return std::nullopt;
}

} // namespace

namespace {

// Every encoding once, in the order a user is offered them: the name a person
// reads, the name the command line takes, and the byte-order mark.
struct EncodingNames {
    Encoding encoding;
    std::string_view name;
    std::string_view key;
    std::string_view mark;
};

constexpr EncodingNames encodingTable[] = {
    {Encoding::Utf8, "UTF-8", "utf-8", "\xEF\xBB\xBF"},
    {Encoding::Utf16Le, "UTF-16 LE", "utf-16le", "\xFF\xFE"},
    {Encoding::Utf16Be, "UTF-16 BE", "utf-16be", "\xFE\xFF"},
    {Encoding::Windows1252, "Windows-1252", "windows-1252", ""},
    {Encoding::Windows1250, "Windows-1250", "windows-1250", ""},
    {Encoding::Windows1251, "Windows-1251", "windows-1251", ""},
    {Encoding::Windows1253, "Windows-1253", "windows-1253", ""},
    {Encoding::Windows1254, "Windows-1254", "windows-1254", ""},
    {Encoding::Windows1255, "Windows-1255", "windows-1255", ""},
    {Encoding::Windows1256, "Windows-1256", "windows-1256", ""},
    {Encoding::Windows1257, "Windows-1257", "windows-1257", ""},
    {Encoding::Windows1258, "Windows-1258", "windows-1258", ""},
    {Encoding::Windows874, "Windows-874", "windows-874", ""},
};

const EncodingNames& namesOf(Encoding encoding) {
    for (const EncodingNames& names : encodingTable)
        if (names.encoding == encoding)
            return names;
    return encodingTable[0]; // every value of the enumeration is in the table
}

// A name without case, dashes, underscores or spaces: "UTF_16 le" -> "utf16le".
std::string spellingKey(std::string_view name) {
    std::string key = lower(name);
    std::erase_if(key, [](char c) { return c == '-' || c == '_' || c == ' '; });
    return key;
}

} // namespace

const std::vector<Encoding>& allEncodings() {
    static const std::vector<Encoding> all = [] {
        std::vector<Encoding> encodings;
        for (const EncodingNames& names : encodingTable)
            encodings.push_back(names.encoding);
        return encodings;
    }();
    return all;
}

bool isUtf16(Encoding encoding) {
    return encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
}

bool isLegacy(Encoding encoding) {
    return encoding != Encoding::Utf8 && !isUtf16(encoding);
}

std::string encodingName(Encoding encoding) {
    return std::string(namesOf(encoding).name);
}

std::string encodingKey(Encoding encoding) {
    return std::string(namesOf(encoding).key);
}

std::optional<Encoding> encodingFromName(std::string_view name) {
    std::string key = spellingKey(name);
    // "cp1252" is the other usual spelling of a Windows page.
    if (key.starts_with("cp"))
        key = "windows" + key.substr(2);
    for (const EncodingNames& names : encodingTable)
        if (key == spellingKey(names.key))
            return names.encoding;
    return std::nullopt;
}

std::string_view byteOrderMark(Encoding encoding) {
    return namesOf(encoding).mark;
}

Encoding legacyEncodingOf(std::string_view localeName) {
    const std::string language = lower(localeName.substr(0, localeName.find_first_of("_-.@")));
    struct Page {
        Encoding encoding;
        std::vector<std::string_view> languages;
    };
    static const std::vector<Page> pages = {
        {Encoding::Windows1250, {"pl", "cs", "sk", "hu", "sl", "hr", "ro", "sq", "bs"}},
        {Encoding::Windows1251, {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "tg", "mn"}},
        {Encoding::Windows1253, {"el"}},
        {Encoding::Windows1254, {"tr", "az"}},
        {Encoding::Windows1255, {"he", "yi"}},
        {Encoding::Windows1256, {"ar", "fa", "ur"}},
        {Encoding::Windows1257, {"et", "lv", "lt"}},
        {Encoding::Windows1258, {"vi"}},
        {Encoding::Windows874, {"th"}},
    };
    // Serbian written in Latin letters has the Central European page.
    if (language == "sr" && lower(localeName).find("latin") != std::string::npos)
        return Encoding::Windows1250;
    for (const Page& page : pages)
        if (std::find(page.languages.begin(), page.languages.end(), language) !=
            page.languages.end())
            return page.encoding;
    return Encoding::Windows1252;
}

Encoding legacyEncodingFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return legacyEncodingOf(value);
    }
    return Encoding::Windows1252;
}

Decoder::Decoder(Encoding encoding) : encoding_(encoding) {}

void Decoder::decode(std::string_view bytes, std::string& out) {
    switch (encoding_) {
    case Encoding::Utf8:
        out.append(bytes);
        return;
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        decodeUtf16(bytes, encoding_ == Encoding::Utf16Be, pending_, out);
        return;
    default:
        decodeLegacy(bytes, tableOf(encoding_), out);
    }
}

void Decoder::finish(std::string& out) {
    if (pending_.size() >= 2) {
        // A first unit of a pair that no second unit followed.
        const auto* p = reinterpret_cast<const unsigned char*>(pending_.data());
        const bool big = encoding_ == Encoding::Utf16Be;
        appendLoneUnit(static_cast<char16_t>(big ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0]), out);
        pending_.erase(0, 2);
    }
    if (!pending_.empty())
        appendOddByte(static_cast<unsigned char>(pending_[0]), out);
    pending_.clear();
}

std::optional<size_t> encode(Encoding encoding, std::string_view text, std::string& out,
                             Encoding read) {
    switch (encoding) {
    case Encoding::Utf8:
        if (isUtf16(read))
            return encodeUtf8FromUtf16(text, out);
        out.append(text);
        return std::nullopt;
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return encodeUtf16(text, encoding == Encoding::Utf16Be, isUtf16(read), out);
    default:
        return encodeLegacy(text, tableOf(encoding), out);
    }
}

std::string describeCharacter(std::string_view text, size_t i, Encoding read) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const auto codePoint = [](char32_t c) {
        std::string name = "U+";
        const int digits = c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4;
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            name += hex[(c >> shift) & 0xF];
        return name;
    };
    const auto byteName = [](unsigned char byte) {
        return std::string("byte 0x") + hex[byte >> 4] + hex[byte & 0xF];
    };
    if (isUtf16(read)) {
        if (const std::optional<char16_t> lone = loneUnitAt(text, i))
            return codePoint(*lone);
        if (const std::optional<OddByte> odd = oddByteAt(text.substr(0, i + 2), i, false))
            return byteName(odd->byte); // the odd last byte, wherever a tool put it
    }
    char32_t c;
    if (const size_t length = utf8Sequence(text, i, c)) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            return codePoint(c);
        return "'" + std::string(text.substr(i, length)) + "' (" + codePoint(c) + ")";
    }
    return byteName(static_cast<unsigned char>(text[i]));
}

} // namespace platform
