#pragma once
// A few collators, built once: building one costs far more than a fuzz input.

#include "platform/Collator.h"

#include <array>
#include <cstdint>
#include <memory>

namespace fuzz {

inline const platform::Collator& collatorFor(uint8_t choice) {
    static const std::array<const char*, 5> locales{"", "es_ES", "de@collation=phonebook", "th",
                                                    "sr_Latn_RS"};
    static std::array<std::unique_ptr<platform::Collator>, locales.size()> built;
    const size_t i = choice % locales.size();
    if (!built[i])
        built[i] = std::make_unique<platform::Collator>(locales[i]);
    return *built[i];
}

} // namespace fuzz
