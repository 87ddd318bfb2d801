#include "OrderTable.h"

#include <algorithm>
#include <cstring>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <vector>

namespace platform::collation {

namespace {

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

bool isAsciiDigit(unsigned char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

} // namespace

std::shared_ptr<const OrderTable> OrderTable::read(icu::Collator& collator,
                                                   const SimpleAlphabet& alphabet) {
    // The sort key compares all primaries, then all secondaries; settings that
    // compare the secondaries from the end, add the case between them, or move
    // whole scripts do not show in the elements of single characters.
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(&collator);
    if (!rules)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const bool backwards = collator.getAttribute(UCOL_FRENCH_COLLATION, status) == UCOL_ON;
    const bool caseLevel = collator.getAttribute(UCOL_CASE_LEVEL, status) == UCOL_ON;
    const bool numeric = collator.getAttribute(UCOL_NUMERIC_COLLATION, status) == UCOL_ON;
    if (U_FAILURE(status) || backwards || caseLevel)
        return nullptr;
    const int32_t reorderCodes = collator.getReorderCodes(nullptr, 0, status);
    if (reorderCodes != 0 || (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR))
        return nullptr;

    auto table = std::make_shared<OrderTable>();
    table->numeric = numeric;
    uint8_t numberLead = 0;
    if (numeric) {
        if (!numberWeights(*rules, numberLead, table->numberSecondary))
            return nullptr;
        // A character the alphabet has read with the numbers' lead byte could
        // stand for a number in a line read back through its weights.
        for (const auto& [weights, member] : alphabet.byWeights)
            if (static_cast<uint8_t>(weights[0]) == numberLead)
                return nullptr;
    }
    std::vector<char32_t> members;
    std::vector<uint16_t> primaries(SimpleAlphabet::limit);
    std::vector<uint8_t> secondaries;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c) {
        if (alphabet.representative[c] == 0 ||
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
        return nullptr;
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
    return table;
}

size_t OrderTable::numberPrimaries(const unsigned char* digits, size_t count, bool reversed,
                                   char* to) const {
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
char* OrderTable::write(std::string_view line, bool reversed, char* to) const {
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

template char* OrderTable::write<true>(std::string_view, bool, char*) const;
template char* OrderTable::write<false>(std::string_view, bool, char*) const;

} // namespace platform::collation
