#include "Translation.h"

#include <atomic>
#include <cstring>

namespace platform {
namespace {

std::atomic<TextLookup> installed{nullptr};

// The contexts of the catalogue.
constexpr const char* messages = "platform::Failure";
constexpr const char* reasons = "platform::Reason";

std::string textOf(TextLookup lookup, const char* context, const char* source) {
    return lookup ? lookup(context, source) : std::string(source);
}

std::string reasonOf(TextLookup lookup, int error) {
    if (error == 0)
        return {};
    const std::string english = englishReason(error);
    if (!lookup)
        return english;
    const std::string text = lookup(reasons, english.c_str());
    if (text != english)
        return text;
    // A reason the catalogue lacks is the system's, in its own words, where
    // the window speaks another language than English; the process's locale
    // alone does not say which language the window speaks.
    const bool translating = lookup(messages, "Out of memory") != std::string("Out of memory");
    return translating ? std::string(std::strerror(error)) : english;
}

// The message of parts with its texts looked up (English when lookup is null).
std::string compose(const Failure::Parts& parts, TextLookup lookup) {
    using Kind = Failure::Argument::Kind;
    const std::string source = textOf(lookup, messages, parts.source);
    std::string message;
    for (size_t i = 0; i < source.size(); ++i) {
        const size_t n = i + 1 < source.size() ? static_cast<size_t>(source[i + 1] - '1') : 9;
        if (source[i] != '%' || n >= parts.arguments.size()) {
            message += source[i];
            continue;
        }
        const Failure::Argument& argument = parts.arguments[n];
        std::string text = argument.kind == Kind::Word
                               ? textOf(lookup, messages, argument.text.c_str())
                               : argument.text;
        if (argument.kind == Kind::Count) {
            // The language's thousands separator is the catalogue's text for ",".
            const std::string separator = textOf(lookup, messages, ",");
            for (size_t at = text.size(); at > 3; at -= 3)
                text.insert(at - 3, separator);
        }
        message += text;
        ++i;
    }
    const std::string reason =
        parts.reason ? textOf(lookup, messages, parts.reason) : reasonOf(lookup, parts.error);
    if (!reason.empty())
        message += ": " + reason;
    return message;
}

} // namespace

void setTextLookup(TextLookup lookup) {
    installed.store(lookup);
}

std::string translated(const char* context, const char* source) {
    return textOf(installed.load(), context, source);
}

std::string localReason(int error) {
    return reasonOf(installed.load(), error);
}

std::string englishMessage(const Failure::Parts& parts) {
    return compose(parts, nullptr);
}

std::string localMessage(const Failure& failure) {
    return compose(failure.parts(), installed.load());
}

} // namespace platform
