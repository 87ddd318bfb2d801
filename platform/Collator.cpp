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
#include <stdexcept>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uloc.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <utility>
#include <vector>

namespace platform {

namespace {
constexpr char32_t simpleLimit = 0x250; // Basic Latin to Latin Extended-B
}

// For every code point below limit: the first code point that compares equal
// to it, or 0 when it is not in the simple alphabet.
struct Collator::SimpleAlphabet {
    static constexpr char32_t limit = simpleLimit;
    std::array<char32_t, limit> representative{};
};

// For every code point below the simple alphabet's limit: the weights its order
// key is made of, or a primary of 0 when it has none.
struct Collator::OrderTable {
    static constexpr size_t maxSecondaries = 4;
    struct Weights {
        uint16_t primary = 0; // the rank of the primary weight, big-endian in the key
        uint8_t secondaryCount = 0;
        std::array<uint8_t, maxSecondaries> secondaries{};
    };
    // Primaries take one byte when the alphabet has few enough of them; every
    // primary byte is above the separator, so a line that is the beginning of
    // another orders first.
    static constexpr char separator = 1;
    int primaryWidth = 1;
    size_t maxSecondaryCount = 0;
    std::array<Weights, SimpleAlphabet::limit> weights{};
};

namespace {

// The code point of the character at i, moving i past it; the alphabet's limit
// for any character outside Latin (three- and four-byte sequences) or an
// invalid sequence.
char32_t nextSimpleCandidate(const unsigned char* from, size_t n, size_t& i) {
    char32_t c = from[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (from[i + 1] & 0xC0) == 0x80) {
        i += 2;
        return ((c & 0x1F) << 6) | (from[i - 1] & 0x3F);
    }
    ++i;
    return simpleLimit;
}

bool isCandidate(UChar32 c) {
    return c > 0 && c < static_cast<UChar32>(simpleLimit) && !(c >= 0x7F && c < 0xA0);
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

// Whether a character weighs as one element with a primary weight and the
// common secondary weight, followed only by elements that add an uncommon
// secondary weight (an accent): then every character of a string starts a new
// run at the secondary level, and the key tells the characters apart.
bool weighsAsOneLetter(icu::RuleBasedCollator& collator, UChar32 c, int32_t commonSecondary) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::CollationElementIterator> it(
        collator.createCollationElementIterator(icu::UnicodeString(c)));
    if (!it)
        return false;
    int count = 0;
    for (int32_t ce = it->next(status);
         U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = it->next(status), ++count) {
        if (icu::CollationElementIterator::isIgnorable(ce) && count > 0)
            continue;
        const int32_t primary = icu::CollationElementIterator::primaryOrder(ce);
        const int32_t secondary = icu::CollationElementIterator::secondaryOrder(ce);
        const bool continuation = (ce & 0xC0) == 0xC0;
        if (continuation)
            return false;
        if (count == 0 ? (primary == 0 || secondary != commonSecondary)
                       : (primary != 0 || secondary == 0 || secondary == commonSecondary))
            return false;
    }
    return U_SUCCESS(status) && count > 0;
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
    if (base.empty() || (at != std::string_view::npos && modifier.empty()))
        return std::string(name);
    if (modifier.find('=') != std::string_view::npos)
        return std::string(base) + "@" + std::string(modifier);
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
    icu_->setStrength(options.caseSensitive ? icu::Collator::TERTIARY : icu::Collator::SECONDARY);
    if (options.numeric)
        icu_->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    // The cheap forms stand for keys of secondary strength; other settings
    // take the sort keys themselves.
    if (options.caseSensitive || options.numeric)
        return;
    buildSimpleAlphabet();
    buildOrderTable();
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
    std::map<std::string, char32_t> firstWithKey;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c) {
        const auto code = static_cast<UChar32>(c);
        if (!isCandidate(code) || contracting.contains(code) ||
            !weighsAsOneLetter(*rules, code, commonSecondary))
            continue;
        std::string text;
        appendCodePoint(c, text);
        alphabet->representative[c] = firstWithKey.emplace(sortKey(text), c).first->second;
    }
    simple_ = alphabet;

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
    if (U_FAILURE(status) || backwards || caseLevel)
        return;
    const int32_t reorderCodes = icu_->getReorderCodes(nullptr, 0, status);
    if (reorderCodes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR))
        return;

    auto table = std::make_shared<OrderTable>();
    std::vector<char32_t> members;
    std::vector<uint16_t> primaries(SimpleAlphabet::limit);
    std::vector<uint8_t> secondaries;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c) {
        if (simple_->representative[c] == 0 ||
            !letterWeights(*rules, static_cast<UChar32>(c), primaries[c], secondaries) ||
            secondaries.size() > OrderTable::maxSecondaries)
            continue;
        auto& weights = table->weights[c];
        weights.secondaryCount = static_cast<uint8_t>(secondaries.size());
        table->maxSecondaryCount = std::max(table->maxSecondaryCount, secondaries.size());
        std::copy(secondaries.begin(), secondaries.end(), weights.secondaries.begin());
        members.push_back(c);
    }
    if (members.empty())
        return;
    // Ranks keep the primaries' order in fewer bytes.
    std::vector<uint16_t> distinct;
    for (char32_t c : members)
        distinct.push_back(primaries[c]);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    table->primaryWidth = distinct.size() <= 0xFF - OrderTable::separator ? 1 : 2;
    const unsigned base = table->primaryWidth == 1 ? OrderTable::separator + 1u : 0x100u;
    for (char32_t c : members)
        table->weights[c].primary = static_cast<uint16_t>(
            base +
            (std::lower_bound(distinct.begin(), distinct.end(), primaries[c]) - distinct.begin()));
    order_ = table;

    // The keys rest on the order being that concatenation; check every pair of
    // characters and a sample of strings against the sort keys, and give the
    // keys up on any disagreement.
    auto agree = [this](const std::string& a, const std::string& b) {
        std::string orderA, orderB;
        return appendOrderKey(a, orderA) && appendOrderKey(b, orderB) &&
               sign(orderA.compare(orderB)) == sign(sortKey(a).compare(sortKey(b)));
    };
    std::vector<std::string> texts, orderKeys, sortKeys;
    for (char32_t c : members) {
        std::string text;
        appendCodePoint(c, text);
        texts.push_back(text);
        sortKeys.push_back(sortKey(text));
        orderKeys.emplace_back();
        appendOrderKey(text, orderKeys.back());
    }
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = 0; j < members.size(); ++j)
            if (sign(orderKeys[i].compare(orderKeys[j])) !=
                sign(sortKeys[i].compare(sortKeys[j]))) {
                order_.reset();
                return;
            }
    uint32_t seed = 54321;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 600; ++round) {
        std::vector<char32_t> a;
        for (int length = static_cast<int>(next() % 9); length > 0; --length)
            a.push_back(members[next() % members.size()]);
        // The other string swaps two neighbours, leaves one out, adds one, or
        // replaces one with an equal or any other character.
        std::vector<char32_t> b = a;
        for (int edits = 1 + static_cast<int>(next() % 2); edits > 0; --edits) {
            const size_t at = b.empty() ? 0 : next() % b.size();
            const char32_t other = members[next() % members.size()];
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
                if (table->weights[simple_->representative[b[at]]].primary != 0)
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
    : icu_(other.icu_->clone()), simple_(other.simple_), order_(other.order_) {}

void Collator::appendSortKey(std::string_view line, std::string& out) const {
    thread_local std::u16string text;
    text.clear();
    decodeBytes(line, text);
    appendKeyOfText(text, out);
}

void Collator::appendReversedSortKey(std::string_view line, std::string& out) const {
    // Reversed in UTF-16 after decoding, so that an escaped byte stays a
    // character of its own: reversed bytes read again could join into a letter.
    thread_local std::u16string text;
    text.clear();
    decodeBytes(line, text);
    std::reverse(text.begin(), text.end());
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i + 1] >= 0xD800 &&
            text[i + 1] <= 0xDBFF) {
            std::swap(text[i], text[i + 1]); // a surrogate pair back in its order
            ++i;
        }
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

bool Collator::appendEqualityForm(std::string_view line, std::string& out) const {
    if (!simple_)
        return false;
    const auto& representative = simple_->representative;
    // A representative is never above its character, so the form is never
    // longer than the line: write it in place and cut it to size.
    const size_t start = out.size();
    const size_t n = line.size();
    out.resize(start + n);
    char* to = out.data() + start;
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    for (size_t i = 0; i < n;) {
        const char32_t c = nextSimpleCandidate(from, n, i);
        const char32_t r = c < SimpleAlphabet::limit ? representative[c] : 0;
        if (r == 0) {
            out.resize(start);
            return false;
        }
        if (r < 0x80) {
            *to++ = static_cast<char>(r);
        } else {
            *to++ = static_cast<char>(0xC0 | (r >> 6));
            *to++ = static_cast<char>(0x80 | (r & 0x3F));
        }
    }
    out.resize(static_cast<size_t>(to - out.data()));
    return true;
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
    const auto& weights = order_->weights;
    const auto width = static_cast<size_t>(order_->primaryWidth);
    const size_t n = line.size();
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    // All the primaries, then all the secondaries: the order of the sort key.
    // Room for the longest key of n bytes, cut to size at the end.
    const size_t start = out.size();
    out.resize(start + n * (width + order_->maxSecondaryCount) + 1);
    char* const primaries = out.data() + start;
    char* to = primaries;
    size_t secondaryCount = 0;
    for (size_t i = 0; i < n;) {
        const char32_t c = nextSimpleCandidate(from, n, i);
        if (c >= SimpleAlphabet::limit || weights[c].primary == 0) {
            out.resize(start);
            return false;
        }
        if (width == 2)
            *to++ = static_cast<char>(weights[c].primary >> 8);
        *to++ = static_cast<char>(weights[c].primary & 0xFF);
        secondaryCount += weights[c].secondaryCount;
    }
    if (reversed) {
        std::reverse(primaries, to);
        if (width == 2)
            for (char* p = primaries; p < to; p += 2)
                std::swap(p[0], p[1]); // each primary big-endian again
    }
    *to++ = OrderTable::separator;
    // Each character's secondaries keep their order; read from the right, the
    // characters' groups fill the room from its end.
    char* const secondaries = to;
    char* back = secondaries + secondaryCount;
    for (size_t i = 0; i < n;) {
        const auto& w = weights[nextSimpleCandidate(from, n, i)];
        char* group =
            reversed ? (back -= w.secondaryCount) : std::exchange(to, to + w.secondaryCount);
        std::memcpy(group, w.secondaries.data(), w.secondaryCount);
    }
    out.resize(static_cast<size_t>(secondaries - out.data()) + secondaryCount);
    return true;
}

bool Collator::equal(std::string_view a, std::string_view b) const {
    return sortKey(a) == sortKey(b);
}

} // namespace platform
