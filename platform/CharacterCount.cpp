#include "CharacterCount.h"

#include "TextCodec.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

namespace platform {
namespace {

// Below U+0300 no character joins the one before it (the combining accents
// start there): every code point is a character, but CR LF, which is one.
constexpr char32_t firstJoining = 0x300;

} // namespace

CharacterCounter::CharacterCounter() {
    UErrorCode status = U_ZERO_ERROR;
    breaks_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        breaks_.reset();
}

CharacterCounter::~CharacterCounter() = default;

size_t CharacterCounter::count(std::string_view line) {
    // Most text lies below U+0300 and needs no rules.
    size_t characters = 0;
    bool joins = false;
    for (size_t i = 0; i < line.size();) {
        char32_t cp = 0;
        const size_t length = utf8Sequence(line, i, cp);
        joins = joins || (length != 0 && cp >= firstJoining);
        if (!(line[i] == '\n' && i > 0 && line[i - 1] == '\r'))
            ++characters;
        i += length != 0 ? length : 1;
        if (joins && breaks_)
            break;
    }
    if (!joins || !breaks_)
        return characters;
    text_.clear();
    decodeBytes(line, text_);
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUChars(&text, text_.data(), static_cast<int64_t>(text_.size()), &status);
    breaks_->setText(&text, status);
    characters = 0;
    if (U_SUCCESS(status))
        while (breaks_->next() != icu::BreakIterator::DONE)
            ++characters;
    utext_close(&text);
    return characters;
}

} // namespace platform
