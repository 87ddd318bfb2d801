/*
 * Converts bytes to UTF-16 and back so that every byte string makes the round trip unchanged.
 * utf8Sequence is the one validator: decodeBytes and characterLength use it to tell a well-formed
 * sequence from a byte to escape as U+DC80..U+DCFF. encodeUtf16 turns those escapes back into
 * single bytes before appendCodePoint writes everything else as UTF-8. encodedSize counts what
 * encodeUtf16 would write without writing it, so the two must change together.
 */
#include "TextCodec.h"

namespace platform {

size_t utf8Sequence(std::string_view s, size_t i, char32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid, and its lead byte is then escaped
    // alone.
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Example: E0 80 80 builds 0, below min 0x800, so it is refused as overlong; ED A0 80 builds
    // 0xD800, a surrogate, and is refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

namespace {

constexpr char16_t escapeBase = 0xDC00; // U+DC80..U+DCFF stand for bytes 0x80..0xFF

} // namespace

void decodeBytes(std::string_view bytes, std::u16string& out) {
    // No byte gives more than one UTF-16 unit (four bytes give two), so the
    // text is written into room made once and cut to size at the end.
    const size_t start = out.size();
    out.resize(start + bytes.size());
    char16_t* to = out.data() + start;
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *to++ = b;
            ++i;
            continue;
        }
        char32_t cp;
        const size_t len = utf8Sequence(bytes, i, cp);
        if (len == 0) {
            *to++ = static_cast<char16_t>(escapeBase + b);
            ++i;
        } else if (cp >= 0x10000) {
            // Example: U+1F600 becomes 0xF600, split into the pair D83D DE00.
            cp -= 0x10000;
            *to++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *to++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            i += len;
        } else {
            *to++ = static_cast<char16_t>(cp);
            i += len;
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

void appendCodePoint(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void encodeUtf16(std::u16string_view text, std::string& out) {
    out.reserve(out.size() + text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char32_t c = text[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xDC80 && c <= 0xDCFF) {
            out.push_back(static_cast<char>(c - escapeBase)); // an escaped byte
            continue;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a stray surrogate that no decoding produced
        }
        appendCodePoint(c, out);
    }
}

size_t encodedSize(std::u16string_view text) {
    size_t size = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = text[i];
        if (c < 0x80 || (c >= 0xDC80 && c <= 0xDCFF)) {
            size += 1; // ASCII, or an escaped byte
        } else if (c < 0x800) {
            size += 2;
        } else if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            size += 4;
            ++i;
        } else {
            size += 3; // the rest of the plane, and U+FFFD for a stray surrogate
        }
    }
    return size;
}

size_t characterLength(std::string_view bytes, size_t i) {
    char32_t cp;
    const size_t len = utf8Sequence(bytes, i, cp);
    // An invalid byte counts as one character, matching the single escape unit decodeBytes writes
    // for it.
    return len == 0 ? 1 : len;
}

} // namespace platform
