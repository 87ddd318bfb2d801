// The list-file decoder: any bytes, cut into pieces anywhere, give the text and
// line break of the whole file read at once, or the same refusal.

#include "FuzzCheck.h"
#include "lists/ListFile.h"
#include "platform/Failure.h"

#include <optional>
#include <string>

namespace {

struct Result {
    std::string text;
    lists::LineBreak lineBreak = lists::LineBreak::Lf;
    std::optional<std::string> failure;
};

Result whole(std::string_view bytes) {
    Result r;
    try {
        lists::ListFileText file = lists::parseListBytes(std::string(bytes), "f");
        r.text = std::move(file.text);
        r.lineBreak = file.lineBreak;
    } catch (const platform::Failure& f) {
        r.failure = f.what();
    }
    return r;
}

Result pieces(std::string_view bytes, unsigned step) {
    Result r;
    lists::ListFileDecoder decoder("f");
    try {
        for (size_t at = 0; at < bytes.size(); at += step)
            r.text.append(decoder.decode(bytes.substr(at, step)));
        r.lineBreak = decoder.lineBreak();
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
    fuzz::check(a.lineBreak == b.lineBreak, "the same line break whole and in pieces");
    fuzz::check(a.text.find('\r') == std::string::npos, "no CR left in the text");
    // Saved with its break and read again, the text is the same.
    const Result again = whole(lists::listFileBytes(a.text, a.lineBreak));
    fuzz::check(!again.failure && again.text == a.text, "save and read give the text back");
    return 0;
}
