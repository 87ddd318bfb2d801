#pragma once
// Characters as a reader counts them: ICU's grapheme clusters, so that a letter
// with its combining accents, a flag or an emoji sequence is one character.

#include <memory>
#include <string>
#include <string_view>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace platform {

// Counts the characters of lines, bytes as the text codec reads them: each
// escaped byte of an invalid sequence is a character of its own. One counter
// serves one thread.
class CharacterCounter {
  public:
    CharacterCounter();
    ~CharacterCounter();
    CharacterCounter(const CharacterCounter&) = delete;
    CharacterCounter& operator=(const CharacterCounter&) = delete;

    size_t count(std::string_view line);

  private:
    // Nothing when ICU has no rules: then code points count.
    std::unique_ptr<icu::BreakIterator> breaks_;
    std::u16string text_;
};

} // namespace platform
