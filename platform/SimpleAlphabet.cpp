#include "SimpleAlphabet.h"

#include "TextCodec.h"

#include <algorithm>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace platform::collation {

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
        const char32_t code =
            ((c & 0x0F) << 12) | ((from[i + 1] & 0x3F) << 6) | (from[i + 2] & 0x3F);
        i += 3;
        return std::min(code, simpleLimit);
    }
    ++i;
    return simpleLimit;
}

namespace {

bool inSimpleBlocks(char32_t c) {
    return c < 0x530 || (c >= 0x1D00 && c < simpleLimit);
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

std::shared_ptr<const SimpleAlphabet> SimpleAlphabet::read(icu::Collator& collator) {
    // The forms read the collation elements as the tables give them; settings
    // that make characters weigh nothing after that (shifted spaces and
    // punctuation, leading zeros of numbers) do not show there.
    if (!ignoresNothing(collator))
        return nullptr;
    auto alphabet = std::make_shared<SimpleAlphabet>();
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(&collator);
    bool known = false;
    const icu::UnicodeSet contracting = contractionBreakers(collator, known);
    if (!rules || !known)
        return nullptr;
    int32_t commonSecondary = -1;
    {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::CollationElementIterator> it(
            rules->createCollationElementIterator(icu::UnicodeString(u'a')));
        if (it)
            commonSecondary = icu::CollationElementIterator::secondaryOrder(it->next(status));
        if (U_FAILURE(status) || commonSecondary <= 0)
            return nullptr;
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
    return alphabet;
}

char* SimpleAlphabet::writeForm(std::string_view line, char* to) const {
    const size_t n = line.size();
    const auto* from = reinterpret_cast<const unsigned char*>(line.data());
    for (size_t i = 0; i < n;) {
        const char32_t c = nextSimpleCandidate(from, n, i);
        const char32_t r = c < limit ? representative[c] : 0;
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

bool SimpleAlphabet::appendEquivalent(const icu::RuleBasedCollator& collator,
                                      const std::u16string& text, std::string& out) const {
    // Two lines are equal when their primary weights and their secondary
    // weights are, each in order. Cut the line's weights into runs of one
    // primary and the accents after it; when every run is the weights of a
    // simple character, those characters make an equal simple line.
    std::unique_ptr<icu::CollationElementIterator> it(collator.createCollationElementIterator(
        icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.data()),
                           static_cast<int32_t>(text.size()))));
    if (!it)
        return false;
    const size_t start = out.size();
    std::string run;
    auto endRun = [&] {
        if (run.empty())
            return true;
        const auto found = byWeights.find(run);
        if (found == byWeights.end())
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

} // namespace platform::collation
