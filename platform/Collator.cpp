#include "Collator.h"

#include "Failure.h"
#include "OrderTable.h"
#include "SimpleAlphabet.h"
#include "TextCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <utility>
#include <vector>

namespace platform {

using collation::OrderTable;
using collation::SimpleAlphabet;

namespace {

int sign(int value) {
    return (value > 0) - (value < 0);
}

bool isAsciiDigit(unsigned char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

} // namespace

Collator::Collator(const std::string& icuLocale, CollatorOptions options)
    : locale_(icuLocale), options_(options) {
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
    std::shared_ptr<const SimpleAlphabet> alphabet = SimpleAlphabet::read(*icu_);
    if (!alphabet)
        return;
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
    if (!simple_)
        return;
    std::shared_ptr<const OrderTable> table = OrderTable::read(*icu_, *simple_);
    if (!table)
        return;
    order_ = table;
    const bool numeric = table->numeric;
    std::vector<char32_t> members;
    for (char32_t c = 1; c < SimpleAlphabet::limit; ++c)
        if (table->weighs(c))
            members.push_back(c);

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
                if (table->weighs(simple_->representative[b[at]]))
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
    : locale_(other.locale_), options_(other.options_), icu_(other.icu_->clone()),
      simple_(other.simple_), forms_(other.forms_), order_(other.order_) {}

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
    const auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(icu_.get());
    return simple_ && rules && simple_->appendEquivalent(*rules, text, out);
}

char* Collator::writeSimpleEqualityForm(std::string_view line, char* to) const {
    return forms_ ? forms_->writeForm(line, to) : nullptr;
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
    return order_ ? order_->room(lineSize) : 0;
}

char* Collator::writeSimpleOrderKey(std::string_view line, bool reversed, char* to) const {
    if (!order_)
        return nullptr;
    return order_->writeKey(line, reversed, to);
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
