// The text codec: any bytes survive the trip through UTF-16 unchanged, and the
// character lengths walk the bytes as the decoding does.

#include "FuzzCheck.h"
#include "platform/QtText.h"
#include "platform/TextCodec.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    std::u16string text;
    platform::decodeBytes(bytes, text);
    std::string back;
    platform::encodeUtf16(text, back);
    fuzz::check(back == bytes, "bytes -> UTF-16 -> bytes is the identity");

    // Each character, decoded alone, is the same UTF-16 as within the whole.
    std::u16string joined;
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = platform::characterLength(bytes, i);
        fuzz::check(length >= 1 && length <= 4 && i + length <= bytes.size(),
                    "a character lies inside the bytes");
        platform::decodeBytes(bytes.substr(i, length), joined);
        i += length;
    }
    fuzz::check(joined == text, "characters decode one by one as in the whole");
    fuzz::check(platform::fromQString(platform::toQString(bytes)) == bytes,
                "bytes -> QString -> bytes is the identity");
    return 0;
}
