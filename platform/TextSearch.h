#pragma once
// Finding a text in a list as a reader would: by the locale's collation at
// primary strength, so that neither case nor accents count ("jose" finds
// "José" and "JOSÉ") while the letters a language has of its own do (under
// Spanish "pena" does not find "peña"). Spaces and punctuation count. A match
// lies within one line. ICU's collation-based search decides every match; a
// cheap folding of the text first skips the lines that cannot hold one.

#include "Progress.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TextSearch {
  public:
    struct Match {
        size_t begin; // byte offsets in the text searched
        size_t end;
        bool operator==(const Match&) const = default;
    };

    // pattern: bytes as the logic keeps them. icuLocale: as Collator takes it.
    // Throws Failure when no collator can be had.
    TextSearch(const std::string& icuLocale, std::string_view pattern);
    ~TextSearch();
    TextSearch(const TextSearch&) = delete;
    TextSearch& operator=(const TextSearch&) = delete;

    // The first match in text (LF-broken lines) that begins at or after from,
    // or nothing. An empty pattern matches nothing.
    std::optional<Match> next(std::string_view text, size_t from,
                              Progress* progress = nullptr) const;
    // The last match that begins before before, or nothing.
    std::optional<Match> previous(std::string_view text, size_t before,
                                  Progress* progress = nullptr) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
