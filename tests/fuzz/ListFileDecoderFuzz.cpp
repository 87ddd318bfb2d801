// The list-file decoder: any bytes, cut into pieces anywhere, give the text and
// format of the whole file read at once, or the same refusal; saved in that
// format and read again, the text comes back.

#include "FuzzCheck.h"
#include "lists/EncodingDetection.h"
#include "lists/ListFile.h"
#include "platform/Encoding.h"
#include "platform/Failure.h"

#include <optional>
#include <string>

namespace {

struct Result {
    std::string text;
    lists::ListFormat format;
    std::optional<std::string> failure;
};

Result whole(std::string_view bytes) {
    Result r;
    try {
        lists::ListDocument file = lists::parseListBytes(std::string(bytes), "f");
        r.text = std::move(file.text);
        r.format = file.format;
    } catch (const platform::Failure& f) {
        r.failure = f.what();
    }
    return r;
}

// The file read as the window reads it: the encoding found in a first pass,
// then the pieces decoded.
Result pieces(std::string_view bytes, unsigned step) {
    Result r;
    try {
        lists::EncodingDetector detector;
        for (size_t at = 0; at < bytes.size(); at += step)
            detector.feed(bytes.substr(at, step));
        lists::ListFileDecoder decoder(
            "f", detector.result("f", platform::legacyEncodingFromEnvironment()));
        for (size_t at = 0; at < bytes.size(); at += step)
            r.text.append(decoder.decode(bytes.substr(at, step)));
        r.text.append(decoder.finish());
        r.format = decoder.format();
    } catch (const platform::Failure& f) {
        r.failure = f.what();
        r.text.clear();
    }
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const unsigned step = 1 + data[0] % 16;
    const std::string_view bytes = fuzz::bytesOf(data + 1, size - 1);
    const Result a = whole(bytes), b = pieces(bytes, step);
    fuzz::check(a.failure == b.failure, "the same refusal whole and in pieces");
    if (a.failure)
        return 0;
    fuzz::check(a.text == b.text, "the same text whole and in pieces");
    fuzz::check(a.format == b.format, "the same format whole and in pieces");
    fuzz::check(a.text.find('\r') == std::string::npos, "no CR left in the text");
    // Saved in its format and read in that encoding again, the text is the same.
    const std::string saved = lists::listFileBytes(a.text, a.format);
    const lists::ListDocument again = lists::parseListBytes(saved, "f", a.format.encoding);
    fuzz::check(again.text == a.text, "save and read give the text back");
    return 0;
}
