#include "LocaleName.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unicode/ucol.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>

namespace platform {

std::string localeFromEnvironment() {
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        value = std::getenv(name);
        if (value && *value)
            break;
        value = nullptr;
    }
    const std::string id = value ? localeFromName(value) : std::string();
    // A name the system would not take either gives the plain order, as it does.
    return knownLocale(id) ? id : std::string();
}

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The script or variant a glibc modifier names ("sr_RS@latin"); "" for one that
// changes nothing ICU orders by ("@euro").
std::string_view modifierScript(std::string_view modifier) {
    if (modifier == "latin" || modifier == "iqtelif")
        return "Latn";
    if (modifier == "cyrillic")
        return "Cyrl";
    if (modifier == "devanagari")
        return "Deva";
    return {};
}

// language[_territory] with a script put after the language.
std::string withScript(std::string_view base, std::string_view script) {
    const size_t underscore = base.find('_');
    std::string id(base.substr(0, underscore));
    id.append("_").append(script);
    if (underscore != std::string_view::npos)
        id.append(base.substr(underscore));
    return id;
}

// Whether the collation an id names, when it names one, is among the
// locale's: ICU would give its standard order for any other
// ("es@collation=bogus", "es@collation=phonebook").
bool collationKeywordKnown(const std::string& icuLocale) {
    char value[ULOC_KEYWORDS_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getKeywordValue(icuLocale.c_str(), "collation", value, sizeof value, &status);
    if (U_FAILURE(status) || length >= static_cast<int32_t>(sizeof value))
        return false;
    if (length == 0)
        return true;
    UEnumeration* values =
        ucol_getKeywordValuesForLocale("collation", icuLocale.c_str(), false, &status);
    bool known = false;
    while (U_SUCCESS(status) && !known) {
        const char* each = uenum_next(values, nullptr, &status);
        if (!each)
            break;
        known = strcasecmp(each, value) == 0;
    }
    uenum_close(values);
    return known;
}

} // namespace

std::string localeFromName(std::string_view name) {
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX" || name == "root" || name == "und")
        return {};
    // Anything but letters, digits and the separators of the forms is no
    // locale name: kept as it is, for knownLocale to refuse.
    if (name.empty() ||
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789_-.@=;") != std::string_view::npos)
        return std::string(name);
    if (name.find('-') != std::string_view::npos &&
        name.find_first_of("_@.") == std::string_view::npos) {
        // A BCP 47 tag: "es-u-co-trad", "sr-Latn-RS".
        char id[ULOC_FULLNAME_CAPACITY];
        int32_t parsed = 0;
        UErrorCode status = U_ZERO_ERROR;
        const std::string tag(name);
        uloc_forLanguageTag(tag.c_str(), id, sizeof id, &parsed, &status);
        if (U_FAILURE(status) || parsed != static_cast<int32_t>(tag.size()))
            return tag;
        return std::strcmp(id, "und") == 0 || id[0] == '\0' ? std::string() : std::string(id);
    }
    // glibc's language[_territory][.codeset][@modifier], or ICU's
    // language[_Script][_territory][@key=value;...]: the code set says nothing
    // of the order; a glibc modifier names a script or variant, ICU's keywords
    // (collation=phonebook) stay.
    const size_t at = name.find('@');
    const std::string_view modifier =
        at == std::string_view::npos ? std::string_view() : name.substr(at + 1);
    const size_t dot = name.find('.');
    const std::string_view codeset =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1, at - dot - 1);
    if (base.empty() || (at != std::string_view::npos && modifier.empty()) ||
        (dot != std::string_view::npos && (codeset.empty() || codeset.find('.') != codeset.npos)) ||
        (dot != std::string_view::npos && at != std::string_view::npos && dot > at))
        return std::string(name);
    if (modifier.find('=') != std::string_view::npos)
        return std::string(base) + "@" + std::string(modifier);
    // A glibc modifier is one word ("latin", "euro"); anything else stays for
    // knownLocale to refuse.
    if (modifier.find_first_not_of(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") !=
        std::string_view::npos)
        return std::string(name);
    if (modifier == "valencia")
        return std::string(base) + "_VALENCIA";
    const std::string_view script = modifierScript(modifier);
    return script.empty() ? std::string(base) : withScript(base, script);
}

bool knownLocale(const std::string& icuLocale) {
    // ICU takes any id and falls back to the root order: only a well-formed id
    // whose language ICU knows names rules of its own.
    if (icuLocale.empty())
        return true;
    if (!isAsciiLetter(icuLocale.front()) ||
        icuLocale.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    "0123456789_@=;-") != std::string::npos)
        return false;
    const size_t at = icuLocale.find('@');
    if (at != std::string::npos && icuLocale.find('=', at) == std::string::npos)
        return false; // "es_ES@" or a glibc modifier left unread
    if (at != std::string::npos && icuLocale.find('@', at + 1) != std::string::npos)
        return false;
    if (!collationKeywordKnown(icuLocale))
        return false;
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_toLanguageTag(icuLocale.c_str(), tag, sizeof tag, true, &status);
    if (U_FAILURE(status))
        return false;
    // ICU knows every two-letter language; of the three-letter ones (glibc's
    // agr_PE, cmn_TW) only some, and the rest have the root order anyway.
    char language[ULOC_LANG_CAPACITY];
    const int32_t length = uloc_getLanguage(icuLocale.c_str(), language, sizeof language, &status);
    return U_SUCCESS(status) && (*uloc_getISO3Language(icuLocale.c_str()) != '\0' || length == 3);
}

} // namespace platform
