// The streamed prefix and suffix tool gives, block by block, the bytes the
// window saves after opening the whole file and running the tool.

#include "FuzzCheck.h"
#include "lists/Affix.h"
#include "lists/AffixStream.h"
#include "lists/EncodingDetection.h"
#include "platform/Encoding.h"
#include "platform/Failure.h"

#include <functional>
#include <optional>
#include <string>

namespace {

std::optional<std::string> refusalOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const platform::Failure& f) {
        return std::string(f.what());
    }
    return std::nullopt;
}

// The stream names the file's line of a character its encoding cannot hold,
// the window the result's: past the line, the refusals say the same.
std::optional<std::string> pastTheLine(std::optional<std::string> refusal) {
    if (refusal && refusal->find(" cannot hold; ") != std::string::npos)
        refusal->erase(0, refusal->find(": "));
    return refusal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const unsigned step = 1 + data[0] % 32;
    const auto p = fuzz::parts(fuzz::bytesOf(data + 1, size - 1), '\x1E', 3);
    const std::string_view prefix = p.size() == 3 ? p[0] : "", suffix = p.size() == 3 ? p[1] : "";
    const std::string_view file = p.back();

    std::string window;
    const auto windowRefusal = refusalOf([&] {
        const lists::ListDocument text = lists::parseListBytes(std::string(file), "f");
        window = lists::listFileBytes(
            lists::addAffixes(prefix, suffix, lists::splitLines(text.text).lines), text.format);
    });
    // As the command line streams a file: its encoding found in a first pass,
    // then each block's lines encoded as they come.
    std::string streamed;
    const auto streamRefusal = refusalOf([&] {
        lists::EncodingDetector detector;
        for (size_t at = 0; at < file.size(); at += step)
            detector.feed(file.substr(at, step));
        const platform::TextEncoding encoding =
            detector.result("f", platform::legacyEncodingFromEnvironment());
        lists::EncodedAffixStream stream(prefix, suffix, "f", encoding, encoding);
        for (size_t at = 0; at < file.size(); at += step)
            stream.feed(file.substr(at, step), streamed);
        stream.finish(streamed);
    });
    fuzz::check(pastTheLine(windowRefusal) == pastTheLine(streamRefusal),
                "the same refusal as the window");
    if (!windowRefusal)
        fuzz::check(streamed == window, "the bytes the window saves");
    return 0;
}
