#pragma once
// The collator a range of parallel work uses: ICU collators are not shared
// across threads, so the first range uses the one given and the others a copy.

#include "platform/Collator.h"

#include <cstddef>
#include <optional>

namespace lists {

class RangeCollator {
  public:
    RangeCollator(const platform::Collator& shared, size_t range) : shared_(shared) {
        if (range > 0)
            own_.emplace(shared);
    }
    const platform::Collator& get() const { return own_ ? *own_ : shared_; }

  private:
    const platform::Collator& shared_;
    std::optional<platform::Collator> own_;
};

} // namespace lists
