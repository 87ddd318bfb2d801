#pragma once
// What the fuzz targets share: a check that stops at the first broken
// property (libFuzzer then keeps the input), and a cut of the input into parts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

inline void check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The input as text.
inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input taken apart at a separator byte: "a\x1E" "b" gives "a" and "b".
inline std::vector<std::string_view> parts(std::string_view bytes, char separator, size_t most) {
    std::vector<std::string_view> out;
    while (out.size() + 1 < most) {
        const size_t at = bytes.find(separator);
        if (at == std::string_view::npos)
            break;
        out.push_back(bytes.substr(0, at));
        bytes.remove_prefix(at + 1);
    }
    out.push_back(bytes);
    return out;
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
