#pragma once
// Locale names as users and the system write them, read into the ICU locale
// ids that collators are made for.

#include <string>
#include <string_view>

namespace platform {

// The ICU locale id for LC_ALL, else LC_COLLATE, else LANG; "" (root order)
// for C, POSIX, nothing set or a name knownLocale refuses.
std::string localeFromEnvironment();
// The ICU locale id for a locale name as users write it: glibc's
// language[_territory][.codeset][@modifier] ("sr_RS.UTF-8@latin" gives
// "sr_Latn_RS"), ICU's ids ("de@collation=phonebook"), BCP 47 tags
// ("es-u-co-trad"); "" for C, POSIX, root and und. Anything else comes back
// unchanged, for knownLocale to refuse.
std::string localeFromName(std::string_view name);
// Whether an ICU locale id is well formed, names a language ICU knows and, if
// it names a collation, one the language has; "" (root) is known.
bool knownLocale(const std::string& icuLocale);

} // namespace platform
