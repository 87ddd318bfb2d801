#pragma once
// Lossless conversion between the bytes the logic keeps and UTF-16 text, as
// ICU and the widgets (QtText.h) take it. Valid UTF-8 decodes as usual; every byte of an invalid
// sequence becomes the lone surrogate U+DC80+byte and encodes back to that byte,
// so any file survives a trip through a text widget unchanged.

#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-16 form of bytes to out.
void decodeBytes(std::string_view bytes, std::u16string& out);
// Appends the byte form of UTF-16 text to out (the inverse of decodeBytes).
void encodeUtf16(std::u16string_view text, std::string& out);
// The number of bytes encodeUtf16 gives for text.
size_t encodedSize(std::u16string_view text);

// Length in bytes of the character that starts at bytes[i] (i < size): a valid
// UTF-8 sequence as decodeBytes reads it, else 1, since each byte of an invalid
// sequence is a character of its own.
size_t characterLength(std::string_view bytes, size_t i);

// Length of the well-formed UTF-8 sequence at bytes[i] (i < size), its code
// point in cp; 0 when the bytes there are no such sequence.
size_t utf8Sequence(std::string_view bytes, size_t i, char32_t& cp);

// Appends the UTF-8 bytes of one code point.
void appendCodePoint(char32_t c, std::string& out);

} // namespace platform
