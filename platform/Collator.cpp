#include "Collator.h"

#include "Failure.h"
#include "TextCodec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <strings.h>
#include <tuple>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {
// Latin, Greek and Cyrillic with their extensions, general punctuation,
// currency signs and letter-like symbols: what lists in these scripts hold.
constexpr char32_t simpleLimit = 0x2150;

bool inSimpleBlocks(char32_t c) {
    return c < 0x530 || (c >= 0x1D00 && c < simpleLimit);
}
} // namespace

// For every code point below limit: the first code point that compares equal
// to it, or 0 when it is not in the simple alphabet. Every such code point is
// below limit, so it fits in 16 bits.
struct Collator::SimpleAlphabet {
    static constexpr char32_t limit = simpleLimit;
    std::array<char16_t, limit> representative{};
    // The weights of every member (primary, big-endian, then its secondaries)
    // and its representative: what a line outside the alphabet is read back
    // with, when it equals a line inside.
    std::unordered_map<std::string, char16_t> byWeights;
};

// For every code point below the simple alphabet's limit: the weights its order
// key is made of, or no primary bytes when it has none.
struct Collator::OrderTable {
    static constexpr size_t maxSecondaries = 4;
    struct Weights {
        std::array<uint8_t, 2> primary{}; // the code of the primary weight
        uint8_t primaryLength = 0;        // 1 or 2 bytes; 0 for no weights
        uint8_t secondaryCount = 0;
        std::array<uint8_t, maxSecondaries> secondaries{};
    };
    // Primaries are coded so that keys compare as the weights do: the common
    // ones (those of Latin-1) in one byte, the others in two bytes whose first
    // byte lies between the one-byte codes around them. No code is the start of
    // another, and every first byte is above the separator, so a line that is
    // the beginning of another orders first.
    static constexpr char separator = 1;
    size_t maxSecondaryCount = 0;
    // Bytes of key a byte of line may take at most.
    size_t roomPerByte = 0;
    std::array<Weights, SimpleAlphabet::limit> weights{};

    // Under numeric collation a run of ASCII digits weighs as its number, in
    // segments of at most maxSegment digits, each without its leading zeros
    // (as the collator reads them). A segment's code is the numbers' code,
    // coded like a primary where the numbers' primaries lie, its digit count
    // plus one, then its digits: fewer digits first, then the digits. Every
    // element of a number has the common secondary; lines whose primaries are
    // equal have their numbers in the same places with as many elements, so
    // one secondary a run orders the secondaries as the elements do.
    static constexpr size_t maxSegment = 254;
    bool numeric = false;
    uint8_t numberCodeLength = 0;
    std::array<uint8_t, 2> numberCode{};
    uint8_t numberSecondary = 0;

    template <bool numbers> char* write(std::string_view line, bool reversed, char* to) const;
    size_t numberPrimaries(const unsigned char* digits, size_t count, bool reversed,
                           char* to) const;
};

namespace {

// nextSimpleCandidate beyond ASCII.
char32_t nextMultibyteCandidate(const unsigned char* from, size_t n, size_t& i) {
    const char32_t c = from[i];
    if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (from[i + 1] & 0xC0) == 0x80) {
        i += 2;
        return ((c & 0x1F) << 6) | (from[i - 1] & 0x3F);
    }
    // Three bytes: no overlong form (E0 80..9F) and no surrogate (ED A0..BF).
    if (c >= 0xE0 && c <= 0xEF && i + 2 < n && (from[i + 1] & 0xC0) == 0x80 &&
        (from[i + 2] & 0xC0) == 0x80 && (c != 0xE0 || from[i + 1] >= 0xA0) &&
        (c != 0xED || from[i + 1] < 0xA0)) {
        const char32_t code = ((c & 0x0F) << 12) | ((from[i + 1] & 0x3F) << 6) | (from[i + 2] & 0x3F);
        i += 3;
        return std::min(code, simpleLimit);
    }
    ++i;
    return simpleLimit;
}

// The code point of the character at i, moving i past it; the alphabet's limit
// for any character at or above it (four-byte sequences included) or an
// invalid sequence, whose bytes are characters of their own. ASCII, the most of
// every line, takes the short way.
inline char32_t nextSimpleCandidate(const unsigned char* from, size_t n, size_t& i) {
    const char32_t c = from[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    return nextMultibyteCandidate(from, n, i);
}

bool isCandidate(UChar32 c) {
    // The codec keeps the paragraph separator as three escaped bytes.
    return c > 0 && c < static_cast<UChar32>(simpleLimit) && !(c >= 0x7F && c < 0xA0) &&
           c != 0x2029 && inSimpleBlocks(static_cast<char32_t>(c));
}

// The key of a character's weights in SimpleAlphabet::byWeights.
std::string weightsKey(uint16_t primary, const uint8_t* secondaries, size_t count) {
    std::string key;
    key.reserve(2 + count);
    key += static_cast<char>(primary >> 8);
    key += static_cast<char>(primary & 0xFF);
    key.append(reinterpret_cast<const char*>(secondaries), count);
    return key;
}

// One code point of every contraction made only of candidates, the highest
// (the rarer one, as "·" in "l·"): leaving it out of the simple alphabet means
// the contraction can never fire inside a simple line. Contractions that need
// any other character (a combining mark, say) cannot fire there either.
icu::UnicodeSet contractionBreakers(const icu::Collator& collator, bool& known) {
    icu::UnicodeSet result;
    const auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(&collator);
    icu::UnicodeSet contractions, expansions;
    UErrorCode status = U_ZERO_ERROR;
    if (rules)
        ucol_getContractionsAndExpansions(rules->toUCollator(), contractions.toUSet(),
                                          expansions.toUSet(), true, &status);
    known = rules && U_SUCCESS(status);
    icu::UnicodeSetIterator it(contractions);
    while (it.next()) {
        if (!it.isString())
            continue;
        const icu::UnicodeString& text = it.getString();
        bool allCandidates = true;
        UChar32 highest = 0;
        for (int32_t k = 0; k < text.length(); k = text.moveIndex32(k, 1)) {
            allCandidates = allCandidates && isCandidate(text.char32At(k));
            highest = std::max(highest, text.char32At(k));
        }
        if (allCandidates)
            result.add(highest);
    }
    return result;
}

// The weights of one character of the simple alphabet, in the order of its
// collation elements: the primary of the first, then the secondary of every
// element that has one. False when they do not take that shape.
bool letterWeights(icu::RuleBasedCollator& collator, UChar32 c, uint16_t& primary,
                   std::vector<uint8_t>& secondaries) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::CollationElementIterator> it(
        collator.createCollationElementIterator(icu::UnicodeString(c)));
    if (!it)
        return false;
    primary = 0;
    secondaries.clear();
    bool first = true;
    for (int32_t ce = it->next(status);
         U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = it->next(status), first = false) {
        const auto p = static_cast<uint16_t>(icu::CollationElementIterator::primaryOrder(ce));
        const auto s = static_cast<uint8_t>(icu::CollationElementIterator::secondaryOrder(ce));
        if ((ce & 0xC0) == 0xC0 || (first ? p == 0 || s == 0 : p != 0))
            return false; // a longer weight, or a second letter
        if (first)
            primary = p;
        if (s != 0)
            secondaries.push_back(s);
    }
    return U_SUCCESS(status) && primary != 0;
}

// Whether a character weighs as one element with a primary weight and the
// common secondary weight, followed only by elements that add an uncommon
// secondary weight (an accent): then every character of a string starts a new
// run at the secondary level, and the key tells the characters apart.
bool weighsAsOneLetter(icu::RuleBasedCollator& collator, UChar32 c, int32_t commonSecondary,
                       uint16_t& primary, std::vector<uint8_t>& secondaries) {
    return letterWeights(collator, c, primary, secondaries) &&
           secondaries.front() == commonSecondary &&
           std::find(secondaries.begin() + 1, secondaries.end(), commonSecondary) ==
               secondaries.end();
}

// The lead byte of the numbers' primary weights and their secondary, as the
// collator gives them to the ASCII digits alone: the lead byte, then 2 plus
// the digit's value. False when they do not take that shape.
bool numberWeights(icu::RuleBasedCollator& collator, uint8_t& lead, uint8_t& secondary) {
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::CollationElementIterator> it(
            collator.createCollationElementIterator(icu::UnicodeString(digit)));
        if (!it)
            return false;
        const int32_t ce = it->next(status);
        if (U_FAILURE(status) || ce == icu::CollationElementIterator::NULLORDER ||
            it->next(status) != icu::CollationElementIterator::NULLORDER || U_FAILURE(status))
            return false;
        const auto p = static_cast<uint16_t>(icu::CollationElementIterator::primaryOrder(ce));
        const auto s = static_cast<uint8_t>(icu::CollationElementIterator::secondaryOrder(ce));
        if (digit == u'0') {
            lead = static_cast<uint8_t>(p >> 8);
            secondary = s;
        }
        if (lead == 0 || s == 0 || s != secondary || p != ((lead << 8) | (2 + digit - u'0')))
            return false;
    }
    return true;
}

int sign(int value) {
    return (value > 0) - (value < 0);
}

// Whether every setting keeps each character's weight as its collation
// elements give it.
bool ignoresNothing(const icu::Collator& collator) {
    UErrorCode status = U_ZERO_ERROR;
    const bool nonIgnorable =
        collator.getAttribute(UCOL_ALTERNATE_HANDLING, status) == UCOL_NON_IGNORABLE;
    const bool numeric = collator.getAttribute(UCOL_NUMERIC_COLLATION, status) == UCOL_ON;
    return U_SUCCESS(status) && nonIgnorable && !numeric;
}

} // namespace

std::string Collator::localeFromEnvironment() {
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

std::string Collator::localeFromName(std::string_view name) {
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX" || name == "root" || name == "und")
        return {};
    // Anything but letters, digits and the separators of the forms is no
    // locale name: kept as it is, for knownLocale to refuse.
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                               "0123456789_-.@=;") != std::string_view::npos)
        return std::string(name);
    if (name.find('-') != std::string_view::npos && name.find_first_of("_@.") == std::string_view::npos) {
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

bool Collator::knownLocale(const std::string& icuLocale) {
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
    return U_SUCCESS(status) &&
           (*uloc_getISO3Language(icuLocale.c_str()) != '\0' || length == 3);
}

Collator::Collator(const std::string& icuLocale, CollatorOptions options) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale.empty() ? icu::Locale::getRoot()
                                                 : icu::Locale::createCanonical(icuLocale.c_str());
    icu_.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !icu_) {
        status = U_ZERO_ERROR;
        icu_.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status) || !icu_)
            throw Failure::noCollator();
    }
    // Punctuation and spaces count in every locale: where a locale's rules
    // shift them to nothing (Thai), "1.5" and "15" would be one line.
    icu_->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    if (U_FAILURE(status))
        throw Failure::noCollator();
    icu_->setStrength(options.caseSensitive ? icu::Collator::TERTIARY : icu::Collator::SECONDARY);
    if (options.caseSensitive) {
        // The cheap forms stand for keys of secondary strength; other settings
        // take the sort keys themselves.
        if (options.numeric)
            icu_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return;
    }
    // Every collator of a locale has the same rules: the tables built for one
    // serve the next (the window makes a numeric collator for every natural
    // sort). The alphabet is read without numbers, so both settings share it.
    static std::mutex builtMutex;
    static std::map<std::pair<std::string, bool>, Tables> built;
    bool haveAlphabet = false;
    bool haveOrder = false;
    {
        const std::lock_guard lock(builtMutex);
        if (const auto found = built.find({icuLocale, options.numeric}); found != built.end()) {
            std::tie(simple_, forms_, order_) = found->second;
            haveAlphabet = haveOrder = true;
        } else if (const auto plain = built.find({icuLocale, false}); plain != built.end()) {
            simple_ = std::get<0>(plain->second);
            forms_ = std::get<1>(plain->second);
            haveAlphabet = true;
        }
    }
    if (!haveAlphabet)
        buildSimpleAlphabet();
    if (options.numeric) {
        icu_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        if (U_FAILURE(status))
            throw Failure::noCollator();
        // Equality forms would tell "01" from "1".
        forms_.reset();
    }
    if (haveOrder)
        return;
    buildOrderTable();
    const std::lock_guard lock(builtMutex);
    built.try_emplace({icuLocale, options.numeric}, simple_, forms_, order_);
}

void Collator::buildSimpleAlphabet() {
    // The forms read the collation elements as the tables give them; settings
    // that make characters weigh nothing after that (shifted spaces and
    // punctuation, leading zeros of numbers) do not show there.
    if (!ignoresNothing(*icu_))
        return;
    auto alphabet = std::make_shared<SimpleAlphabet>();
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(icu_.get());
    bool known = false;
    const icu::UnicodeSet contracting = contractionBreakers(*icu_, known);
    if (!rules || !known)
        return;
    int32_t commonSecondary = -1;
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::CollationElementIterator> it(
            rules->createCollationElementIterator(icu::UnicodeString(u'a')));
        if (it)
            commonSecondary = icu::CollationElementIterator::secondaryOrder(it->next(status));
        if (U_FAILURE(status) || commonSecondary <= 0)
            return;
    }
    // Equal weights are equal sort keys: the first character with the weights
    // stands for every other.
    uint16_t primary = 0;
    std::vector<uint8_t> secondaries;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c) {
        const auto code = static_cast<UChar32>(c);
        if (!isCandidate(code) || contracting.contains(code) ||
            !weighsAsOneLetter(*rules, code, commonSecondary, primary, secondaries))
            continue;
        alphabet->representative[c] =
            alphabet->byWeights
                .emplace(weightsKey(primary, secondaries.data(), secondaries.size()),
                         static_cast<char16_t>(c))
                .first->second;
    }
    simple_ = alphabet;
    forms_ = alphabet;

    // The forms rest on each simple character weighing as one element; check a
    // sample of strings against the sort keys and give the forms up on any doubt.
    std::vector<char32_t> members;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c)
        if (alphabet->representative[c] != 0)
            members.push_back(c);
    if (members.empty())
        return;
    // A character that weighs nothing would make a line equal to the line
    // without it, while the forms differ in length.
    const std::string emptyKey = sortKey({});
    for (char32_t c : members) {
        std::string text;
        appendCodePoint(c, text);
        if (sortKey(text) == emptyKey) {
            simple_.reset();
            forms_.reset();
            return;
        }
    }
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 400; ++round) {
        std::string a, b, formA, formB;
        const int length = 1 + static_cast<int>(next() % 6);
        for (int i = 0; i < length; ++i) {
            const char32_t c = members[next() % members.size()];
            appendCodePoint(c, a);
            // The other string keeps the character, an equal one, any other, or
            // leaves it out.
            const uint32_t choice = next() % 4;
            if (choice < 3)
                appendCodePoint(choice == 0   ? c
                                : choice == 1 ? alphabet->representative[c]
                                              : members[next() % members.size()],
                                b);
        }
        if (!appendEqualityForm(a, formA) || !appendEqualityForm(b, formB) ||
            (formA == formB) != (sortKey(a) == sortKey(b))) {
            simple_.reset();
            forms_.reset();
            return;
        }
    }
}

void Collator::buildOrderTable() {
    // The sort key compares all primaries, then all secondaries; settings that
    // compare the secondaries from the end, add the case between them, or move
    // whole scripts do not show in the elements of single characters.
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(icu_.get());
    if (!simple_ || !rules)
        return;
    UErrorCode status = U_ZERO_ERROR;
    const bool backwards = icu_->getAttribute(UCOL_FRENCH_COLLATION, status) == UCOL_ON;
    const bool caseLevel = icu_->getAttribute(UCOL_CASE_LEVEL, status) == UCOL_ON;
    const bool numeric = icu_->getAttribute(UCOL_NUMERIC_COLLATION, status) == UCOL_ON;
    if (U_FAILURE(status) || backwards || caseLevel)
        return;
    const int32_t reorderCodes = icu_->getReorderCodes(nullptr, 0, status);
    if (reorderCodes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR))
        return;

    auto table = std::make_shared<OrderTable>();
    table->numeric = numeric;
    uint8_t numberLead = 0;
    if (numeric) {
        if (!numberWeights(*rules, numberLead, table->numberSecondary))
            return;
        // A character the alphabet has read with the numbers' lead byte could
        // stand for a number in a line read back through its weights.
        for (const auto& [weights, member] : simple_->byWeights)
            if (static_cast<uint8_t>(weights[0]) == numberLead)
                return;
    }
    std::vector<char32_t> members;
    std::vector<uint16_t> primaries(SimpleAlphabet::limit);
    std::vector<uint8_t> secondaries;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c) {
        if (simple_->representative[c] == 0 ||
            !letterWeights(*rules, static_cast<UChar32>(c), primaries[c], secondaries) ||
            secondaries.size() > OrderTable::maxSecondaries)
            continue;
        // Digits weigh in their numbers: ASCII ones in the runs the keys read,
        // others in none (no key). Superscripts and the like keep their weights.
        if (numeric && (u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER ||
                        primaries[c] >> 8 == numberLead))
            continue;
        auto& weights = table->weights[c];
        weights.secondaryCount = static_cast<uint8_t>(secondaries.size());
        table->maxSecondaryCount = std::max(table->maxSecondaryCount, secondaries.size());
        std::copy(secondaries.begin(), secondaries.end(), weights.secondaries.begin());
        members.push_back(c);
    }
    if (members.empty())
        return;
    // Codes keep the primaries' order in few bytes. The numbers take one code
    // of their own where their lead byte lies: every other primary is below or
    // above all of theirs.
    const auto numbersAt = static_cast<uint16_t>(numberLead << 8);
    std::vector<uint16_t> distinct;
    std::vector<uint16_t> common;
    for (char32_t c : members) {
        distinct.push_back(primaries[c]);
        if (c < 0x100)
            common.push_back(primaries[c]);
    }
    if (numeric) {
        distinct.push_back(numbersAt);
        common.push_back(numbersAt);
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::sort(common.begin(), common.end());
    std::vector<std::array<uint8_t, 3>> codes(distinct.size()); // length, bytes
    unsigned lead = OrderTable::separator + 1;
    size_t i = 0;
    for (; i < distinct.size() && lead <= 0xFF; ++lead) {
        if (std::binary_search(common.begin(), common.end(), distinct[i])) {
            codes[i++] = {1, static_cast<uint8_t>(lead), 0};
            continue;
        }
        for (unsigned second = 0; i < distinct.size() && second <= 0xFF &&
                                  !std::binary_search(common.begin(), common.end(), distinct[i]);
             ++second)
            codes[i++] = {2, static_cast<uint8_t>(lead), static_cast<uint8_t>(second)};
    }
    if (i < distinct.size()) {
        // Too many runs for one-byte codes: two bytes each, above the separator.
        for (i = 0; i < distinct.size(); ++i)
            codes[i] = {2, static_cast<uint8_t>((0x200 + i) >> 8),
                        static_cast<uint8_t>((0x200 + i) & 0xFF)};
    }
    const auto codeOf = [&](uint16_t primary) {
        return codes[static_cast<size_t>(
            std::lower_bound(distinct.begin(), distinct.end(), primary) - distinct.begin())];
    };
    for (char32_t c : members) {
        const auto& code = codeOf(primaries[c]);
        auto& weights = table->weights[c];
        weights.primaryLength = code[0];
        weights.primary = {code[1], code[2]};
    }
    table->roomPerByte = 2 + table->maxSecondaryCount;
    if (numeric) {
        const auto& code = codeOf(numbersAt);
        table->numberCodeLength = code[0];
        table->numberCode = {code[1], code[2]};
        // A lone digit: the code, its count and itself, and a secondary.
        table->roomPerByte = std::max<size_t>(table->roomPerByte, code[0] + 3u);
    }
    order_ = table;

    // The keys rest on the order being that concatenation; check every pair of
    // characters and a sample of strings against the sort keys, and give the
    // keys up on any disagreement.
    auto agree = [this](const std::string& a, const std::string& b) {
        std::string orderA, orderB;
        return appendOrderKey(a, orderA) && appendOrderKey(b, orderB) &&
               sign(orderA.compare(orderB)) == sign(sortKey(a).compare(sortKey(b)));
    };
    // Both orders are total: when the characters in sort-key order are also in
    // order-key order, neighbour by neighbour and ties alike, every pair agrees.
    // Numbers stand beside them at each size of their weights, with leading
    // zeros and past a segment.
    std::vector<std::string> texts;
    for (char32_t c : members) {
        texts.emplace_back();
        appendCodePoint(c, texts.back());
    }
    if (numeric)
        for (const char* number : {"0", "00", "1", "01", "9", "73", "074", "10233", "10234",
                                   "1042489", "1042490", "99999999", "100000000", "1000000000001"})
            texts.emplace_back(number);
    if (numeric)
        for (size_t digits :
             {OrderTable::maxSegment - 1, OrderTable::maxSegment, OrderTable::maxSegment + 1})
            for (const char* end : {"", "0", "1", "01"})
                texts.push_back(std::string(digits, '9') + end);
    std::vector<std::pair<std::string, std::string>> keys; // sort key, order key
    for (const std::string& text : texts) {
        keys.emplace_back(sortKey(text), std::string());
        if (!appendOrderKey(text, keys.back().second)) {
            order_.reset();
            return;
        }
    }
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (sign(keys[i].second.compare(keys[i + 1].second)) !=
            sign(keys[i].first.compare(keys[i + 1].first))) {
            order_.reset();
            return;
        }
    // The random strings draw digits as often as all other characters, so
    // that they make runs, leading zeros among them.
    std::vector<char32_t> pool = members;
    if (numeric)
        for (size_t k = 0; k < members.size(); ++k)
            pool.push_back(U'0' + static_cast<char32_t>(k % 10));
    uint32_t seed = 54321;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 600; ++round) {
        std::vector<char32_t> a;
        for (int length = static_cast<int>(next() % 9); length > 0; --length)
            a.push_back(pool[next() % pool.size()]);
        // The other string swaps two neighbours, leaves one out, adds one, or
        // replaces one with an equal or any other character.
        std::vector<char32_t> b = a;
        for (int edits = 1 + static_cast<int>(next() % 2); edits > 0; --edits) {
            const size_t at = b.empty() ? 0 : next() % b.size();
            const char32_t other = pool[next() % pool.size()];
            switch (b.empty() ? 2 : next() % 5) {
            case 0:
                if (at + 1 < b.size())
                    std::swap(b[at], b[at + 1]);
                break;
            case 1:
                b.erase(b.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 2:
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), other);
                break;
            case 3:
                if (table->weights[simple_->representative[b[at]]].primaryLength != 0)
                    b[at] = simple_->representative[b[at]];
                break;
            default:
                b[at] = other;
            }
        }
        std::string textA, textB;
        for (char32_t c : a)
            appendCodePoint(c, textA);
        for (char32_t c : b)
            appendCodePoint(c, textB);
        if (!agree(textA, textB)) {
            order_.reset();
            return;
        }
    }
}

Collator::~Collator() = default;

Collator::Collator(const Collator& other)
    : icu_(other.icu_->clone()), simple_(other.simple_), forms_(other.forms_),
      order_(other.order_) {}

void Collator::appendSortKey(std::string_view line, std::string& out) const {
    thread_local std::u16string text;
    text.clear();
    decodeBytes(line, text);
    appendKeyOfText(text, out);
}

namespace {

// The UTF-16 text of a line read from right to left. Reversed after decoding,
// so that an escaped byte stays a character of its own: reversed bytes read
// again could join into a letter.
void decodeReversed(std::string_view line, std::u16string& text) {
    text.clear();
    decodeBytes(line, text);
    std::reverse(text.begin(), text.end());
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i + 1] >= 0xD800 &&
            text[i + 1] <= 0xDBFF) {
            std::swap(text[i], text[i + 1]); // a surrogate pair back in its order
            ++i;
        }
}

} // namespace

void Collator::appendReversedSortKey(std::string_view line, std::string& out) const {
    thread_local std::u16string text;
    decodeReversed(line, text);
    appendKeyOfText(text, out);
}

void Collator::appendKeyOfText(const std::u16string& text, std::string& out) const {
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

bool Collator::simpleEquivalent(const std::u16string& text, std::string& out) const {
    // Two lines are equal when their primary weights and their secondary
    // weights are, each in order. Cut the line's weights into runs of one
    // primary and the accents after it; when every run is the weights of a
    // simple character, those characters make an equal simple line.
    auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(icu_.get());
    if (!simple_ || !rules)
        return false;
    std::unique_ptr<icu::CollationElementIterator> it(rules->createCollationElementIterator(
        icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.data()),
                           static_cast<int32_t>(text.size()))));
    if (!it)
        return false;
    const size_t start = out.size();
    std::string run;
    auto endRun = [&] {
        if (run.empty())
            return true;
        const auto found = simple_->byWeights.find(run);
        if (found == simple_->byWeights.end())
            return false;
        appendCodePoint(found->second, out);
        return true;
    };
    UErrorCode status = U_ZERO_ERROR;
    for (int32_t ce = it->next(status);
         U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = it->next(status)) {
        // A continuation carries weight bytes that no simple character has.
        if ((ce & 0xC0) == 0xC0) {
            out.resize(start);
            return false;
        }
        const auto primary = static_cast<uint16_t>(icu::CollationElementIterator::primaryOrder(ce));
        const auto secondary =
            static_cast<uint8_t>(icu::CollationElementIterator::secondaryOrder(ce));
        if (primary == 0 && secondary == 0)
            continue; // weighs nothing at these strengths
        if (primary != 0) {
            if (!endRun()) {
                out.resize(start);
                return false;
            }
            const uint8_t first = secondary;
            run = weightsKey(primary, &first, 1);
        } else if (run.empty()) {
            out.resize(start); // an accent before any letter
            return false;
        } else {
            run += static_cast<char>(secondary);
        }
    }
    if (U_FAILURE(status) || !endRun()) {
        out.resize(start);
        return false;
    }
    return true;
}

char* Collator::writeSimpleEqualityForm(std::string_view line, char* to) const {
    if (!forms_)
        return nullptr;
    const auto& representative = forms_->representative;
    const size_t n = line.size();
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    for (size_t i = 0; i < n;) {
        const char32_t c = nextSimpleCandidate(from, n, i);
        const char32_t r = c < SimpleAlphabet::limit ? representative[c] : 0;
        if (r == 0)
            return nullptr;
        if (r < 0x80) {
            *to++ = static_cast<char>(r);
        } else if (r < 0x800) {
            *to++ = static_cast<char>(0xC0 | (r >> 6));
            *to++ = static_cast<char>(0x80 | (r & 0x3F));
        } else {
            *to++ = static_cast<char>(0xE0 | (r >> 12));
            *to++ = static_cast<char>(0x80 | ((r >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (r & 0x3F));
        }
    }
    return to;
}

bool Collator::appendEqualityForm(std::string_view line, std::string& out) const {
    if (!forms_)
        return false;
    // A representative is never above its character, so the form is never
    // longer than the line.
    const size_t start = out.size();
    out.resize(start + line.size());
    if (char* end = writeSimpleEqualityForm(line, out.data() + start)) {
        out.resize(static_cast<size_t>(end - out.data()));
        return true;
    }
    out.resize(start);
    thread_local std::u16string text;
    text.clear();
    decodeBytes(line, text);
    return simpleEquivalent(text, out);
}

void Collator::appendLookupKey(std::string_view line, std::string& out) const {
    if (appendEqualityForm(line, out))
        return;
    // No form is valid UTF-8 with this byte in it.
    out += lookupSortKeyTag;
    appendSortKey(line, out);
}

size_t Collator::simpleOrderKeyRoom(size_t lineSize) const {
    return order_ ? lineSize * order_->roomPerByte + 1 : 0;
}

namespace {
bool isAsciiDigit(unsigned char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}
} // namespace

size_t Collator::OrderTable::numberPrimaries(const unsigned char* digits, size_t count,
                                             bool reversed, char* to) const {
    const auto digit = [&](size_t k) { return reversed ? digits[count - 1 - k] : digits[k]; };
    size_t size = 0;
    size_t at = 0;
    do {
        while (at + 1 < count && digit(at) == '0')
            ++at;
        const size_t length = std::min(count - at, maxSegment);
        size += numberCodeLength + 1 + length;
        if (to) {
            std::memcpy(to, numberCode.data(), numberCodeLength);
            to += numberCodeLength;
            *to++ = static_cast<char>(length + 1);
            for (size_t k = 0; k < length; ++k)
                *to++ = static_cast<char>(digit(at + k));
        }
        at += length;
    } while (at < count);
    return size;
}

template <bool numbers>
char* Collator::OrderTable::write(std::string_view line, bool reversed, char* to) const {
    const size_t n = line.size();
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    // The end of the run of digits from i on.
    const auto runEnd = [&](size_t i) {
        while (i < n && isAsciiDigit(from[i]))
            ++i;
        return i;
    };
    // All the primaries, then all the secondaries: the order of the sort key.
    // Read from the right, each character's codes fill the room from its end.
    size_t primaryBytes = 0;
    size_t secondaryCount = 0;
    for (size_t i = 0; i < n;) {
        if (numbers && isAsciiDigit(from[i])) {
            const size_t end = runEnd(i);
            primaryBytes += numberPrimaries(from + i, end - i, reversed, nullptr);
            ++secondaryCount;
            i = end;
            continue;
        }
        const char32_t c = nextSimpleCandidate(from, n, i);
        if (c >= SimpleAlphabet::limit || weights[c].primaryLength == 0)
            return nullptr;
        primaryBytes += weights[c].primaryLength;
        secondaryCount += weights[c].secondaryCount;
    }
    char* primaries = to;
    char* secondaries = to + primaryBytes + 1;
    char* const end = secondaries + secondaryCount;
    primaries[primaryBytes] = separator;
    if (reversed) {
        primaries += primaryBytes;
        secondaries = end;
    }
    for (size_t i = 0; i < n;) {
        if (numbers && isAsciiDigit(from[i])) {
            const size_t runEnds = runEnd(i);
            if (reversed) {
                primaries -= numberPrimaries(from + i, runEnds - i, true, nullptr);
                numberPrimaries(from + i, runEnds - i, true, primaries);
                *--secondaries = static_cast<char>(numberSecondary);
            } else {
                primaries += numberPrimaries(from + i, runEnds - i, false, primaries);
                *secondaries++ = static_cast<char>(numberSecondary);
            }
            i = runEnds;
            continue;
        }
        const auto& w = weights[nextSimpleCandidate(from, n, i)];
        if (reversed) {
            primaries -= w.primaryLength;
            secondaries -= w.secondaryCount;
        }
        std::memcpy(primaries, w.primary.data(), w.primaryLength);
        std::memcpy(secondaries, w.secondaries.data(), w.secondaryCount);
        if (!reversed) {
            primaries += w.primaryLength;
            secondaries += w.secondaryCount;
        }
    }
    return end;
}

char* Collator::writeSimpleOrderKey(std::string_view line, bool reversed, char* to) const {
    if (!order_)
        return nullptr;
    return order_->numeric ? order_->write<true>(line, reversed, to)
                           : order_->write<false>(line, reversed, to);
}

bool Collator::appendOrderKey(std::string_view line, std::string& out) const {
    return appendOrderKeyOf(line, false, out);
}

bool Collator::appendReversedOrderKey(std::string_view line, std::string& out) const {
    // Every character of a simple line is a whole, valid sequence: reversing
    // the characters is reversing the line.
    return appendOrderKeyOf(line, true, out);
}

bool Collator::appendOrderKeyOf(std::string_view line, bool reversed, std::string& out) const {
    if (!order_)
        return false;
    const size_t start = out.size();
    out.resize(start + simpleOrderKeyRoom(line.size()));
    if (char* end = writeSimpleOrderKey(line, reversed, out.data() + start)) {
        out.resize(static_cast<size_t>(end - out.data()));
        return true;
    }
    // A line equal to a simple line orders as that line does.
    out.resize(start);
    thread_local std::u16string text;
    thread_local std::string equivalent;
    text.clear();
    if (reversed)
        decodeReversed(line, text);
    else
        decodeBytes(line, text);
    equivalent.clear();
    if (!simpleEquivalent(text, equivalent))
        return false;
    // A digit there stands for a character that weighs as the digit does
    // alone ("②" as "2"), where the key would read it as a number.
    if (order_->numeric && std::any_of(equivalent.begin(), equivalent.end(), [](char c) {
            return isAsciiDigit(static_cast<unsigned char>(c));
        }))
        return false;
    out.resize(start + simpleOrderKeyRoom(equivalent.size()));
    char* end = writeSimpleOrderKey(equivalent, false, out.data() + start);
    out.resize(end ? static_cast<size_t>(end - out.data()) : start);
    return end != nullptr;
}

bool Collator::equal(std::string_view a, std::string_view b) const {
    return sortKey(a) == sortKey(b);
}

} // namespace platform
