#include "Collator.h"

#include "TextCodec.h"

#include <cstdlib>
#include <stdexcept>
#include <unicode/coll.h>
#include <unicode/locid.h>

namespace platform {

std::string Collator::localeFromEnvironment() {
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        value = std::getenv(name);
        if (value && *value)
            break;
        value = nullptr;
    }
    if (!value)
        return {};
    std::string id(value);
    id = id.substr(0, id.find_first_of(".@")); // drop the code set and modifier
    if (id == "C" || id == "POSIX")
        return {};
    return id;
}

Collator::Collator(const std::string& icuLocale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale.empty() ? icu::Locale::getRoot()
                                                 : icu::Locale::createCanonical(icuLocale.c_str());
    icu_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !icu_) {
        status = U_ZERO_ERROR;
        icu_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !icu_)
            throw std::runtime_error("No collator available");
    }
    icu_->setStrength(icu::Collator::SECONDARY);
}

Collator::~Collator() = default;

Collator::Collator(const Collator& other) : icu_(other.icu_->clone()) {}

void Collator::appendSortKey(std::string_view line, std::string& out) const {
    thread_local std::u16string text;
    text.clear();
    decodeBytes(line, text);
    const auto* chars = reinterpret_cast<const UChar*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    const size_t start = out.size();
    int32_t room = static_cast<int32_t>(text.size() * 3 + 16);
    for (;;) {
        out.resize(start + static_cast<size_t>(room));
        const int32_t needed =
            icu_->getSortKey(chars, length, reinterpret_cast<uint8_t*>(out.data() + start), room);
        if (needed <= room) {
            out.resize(start +
                       static_cast<size_t>(needed > 0 ? needed - 1 : 0)); // drop the final 0
            return;
        }
        room = needed;
    }
}

std::string Collator::sortKey(std::string_view line) const {
    std::string key;
    appendSortKey(line, key);
    return key;
}

bool Collator::equal(std::string_view a, std::string_view b) const {
    return sortKey(a) == sortKey(b);
}

} // namespace platform
