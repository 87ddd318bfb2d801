#include "TextSearch.h"

#include "Failure.h"
#include "Parallel.h"
#include "TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string.h>
#include <unicode/coleitr.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>
#include <vector>

namespace platform {
namespace {

// Characters of one or two UTF-8 bytes: Latin, Greek, Cyrillic, Hebrew, Arabic.
constexpr char32_t foldLimit = 0x800;
// Stands for a character that folding cannot judge: its line goes to ICU.
constexpr char unsure = '\x01';
// Text is folded and scanned in pieces of about this size, cut at line ends.
constexpr size_t pieceSize = size_t{4} << 20;

} // namespace

struct TextSearch::Impl {
    std::unique_ptr<icu::RuleBasedCollator> collator;
    icu::UnicodeString pattern;
    bool empty = true;
    // For every character below foldLimit, the first one whose collation
    // elements at primary strength are its own, when it has exactly one and
    // starts no contraction; else 0.
    std::array<char32_t, foldLimit> fold{};
    // ICU's search, made once: making one costs more than searching a line.
    // Only the thread that asks uses it.
    mutable std::unique_ptr<icu::StringSearch> search;
    std::array<char, 0x80> asciiFold{}; // fold of ASCII as bytes, unsure where none
    bool foldsToCapitals = false;       // printable ASCII folds as toupper does
    bool folds = false;                 // the pattern folds, so the text may be folded
    std::string foldedPattern;          // in UTF-8

    void buildFold();
    // The pattern's matches in one line, in ICU's order; offsets in the line.
    std::vector<Match> matchesIn(std::string_view line) const;
    // Folds text (lines ending in LF) into out, line for line: a character
    // folding cannot judge becomes unsure.
    void foldText(std::string_view text, std::string& out) const;
    // Offsets in piece of the starts of the lines that may hold a match, in
    // order.
    std::vector<size_t> candidateLines(std::string_view piece) const;
};

void TextSearch::Impl::buildFold() {
    UErrorCode status = U_ZERO_ERROR;
    std::vector<std::pair<int32_t, char32_t>> firstByPrimary;
    for (char32_t c = 0; c < foldLimit; ++c) {
        if ((c < 0x20 && c != '\t') || c == '\n')
            continue;
        const icu::UnicodeString text(static_cast<UChar32>(c));
        std::unique_ptr<icu::CollationElementIterator> elements(
            collator->createCollationElementIterator(text));
        int32_t primary = 0, count = 0;
        for (int32_t e = elements->next(status); e != icu::CollationElementIterator::NULLORDER;
             e = elements->next(status)) {
            if (icu::CollationElementIterator::primaryOrder(e) == 0)
                continue; // an accent's weight: no letter of its own
            primary = e;
            ++count;
        }
        if (U_FAILURE(status) || count != 1)
            continue;
        primary = static_cast<int32_t>(icu::CollationElementIterator::primaryOrder(primary));
        const auto found = std::find_if(firstByPrimary.begin(), firstByPrimary.end(),
                                        [&](const auto& p) { return p.first == primary; });
        if (found == firstByPrimary.end()) {
            firstByPrimary.emplace_back(primary, c);
            fold[c] = c;
        } else {
            fold[c] = found->second;
        }
    }
    // A character that begins a contraction weighs with what follows it ("ch"
    // in traditional Spanish): it cannot be folded alone. A contraction whose
    // next character cannot be folded either (a combining accent) needs no
    // care: that character sends its line to ICU anyway.
    icu::UnicodeSet contractions;
    ucol_getContractionsAndExpansions(collator->toUCollator(), contractions.toUSet(), nullptr,
                                      false, &status);
    std::vector<char32_t> starters;
    for (icu::UnicodeSetIterator it(contractions); it.next();) {
        const icu::UnicodeString& s = it.getString();
        if (s.length() < 2)
            continue;
        const UChar32 first = s.char32At(0);
        const UChar32 second = s.char32At(s.moveIndex32(0, 1));
        if (first >= 0 && static_cast<char32_t>(first) < foldLimit && second >= 0 &&
            static_cast<char32_t>(second) < foldLimit && fold[static_cast<size_t>(second)] != 0)
            starters.push_back(static_cast<char32_t>(first));
    }
    for (const char32_t c : starters)
        fold[c] = 0;
    for (char32_t c = 0; c < 0x80; ++c)
        asciiFold[c] = c == '\n' ? '\n' : fold[c] == 0 ? unsure : static_cast<char>(fold[c]);
    foldsToCapitals = true;
    for (char32_t c = 0x20; c < 0x7F; ++c)
        foldsToCapitals = foldsToCapitals && fold[c] == (c >= 'a' && c <= 'z' ? c - 0x20 : c);
}

void TextSearch::Impl::foldText(std::string_view text, std::string& out) const {
    // Sized without being filled: every byte is written before it is read.
    if (out.capacity() < text.size())
        out.reserve(text.size());
    out.resize(text.size());
    char* to = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    while (p < end) {
        // Printable ASCII eight bytes at a time: where its fold is to capitals,
        // by arithmetic on the whole word, else by the table.
        constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
        while (end - p >= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            const uint64_t control = (word - 0x20 * ones) & ~word & highs;
            const uint64_t del = (word ^ 0x7F * ones);
            if ((word & highs) || control || ((del - ones) & ~del & highs))
                break;
            if (foldsToCapitals) {
                const uint64_t small = ((word + 0x1F * ones) ^ (word + 0x05 * ones)) & highs;
                word -= small >> 2;
                std::memcpy(to, &word, 8);
            } else {
                for (int k = 0; k < 8; ++k)
                    to[k] = asciiFold[p[k]];
            }
            to += 8;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char b = *p;
        if (b < 0x80) {
            *to++ = asciiFold[b];
            ++p;
            continue;
        }
        char32_t c = 0;
        const size_t length = utf8Sequence(
            text, static_cast<size_t>(p - reinterpret_cast<const unsigned char*>(text.data())), c);
        const char32_t folded = length == 2 ? fold[c] : 0;
        if (folded == 0) {
            *to++ = unsure;
        } else if (folded < 0x80) {
            *to++ = static_cast<char>(folded);
        } else {
            *to++ = static_cast<char>(0xC0 | (folded >> 6));
            *to++ = static_cast<char>(0x80 | (folded & 0x3F));
        }
        p += length == 0 ? 1 : length;
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

std::vector<size_t> TextSearch::Impl::candidateLines(std::string_view piece) const {
    std::vector<size_t> lines;
    if (!folds) {
        // Every line may hold a match.
        for (size_t at = 0; at < piece.size();) {
            lines.push_back(at);
            const size_t end = piece.find('\n', at);
            at = end == std::string_view::npos ? piece.size() : end + 1;
        }
        return lines;
    }
    thread_local std::string folded;
    foldText(piece, folded);
    // Walks the folded lines and the piece's lines together: they are as many.
    size_t foldedLine = 0, line = 0;
    const auto toLine = [&](size_t foldedAt) {
        while (true) {
            const size_t foldedEnd = folded.find('\n', foldedLine);
            if (foldedEnd == std::string::npos || foldedEnd >= foldedAt)
                return;
            foldedLine = foldedEnd + 1;
            line = piece.find('\n', line) + 1;
        }
    };
    const std::string_view f(folded);
    const std::string_view p(foldedPattern);
    // The next hit of the pattern and the next unsure character, each looked
    // for again only once the walk has passed it.
    const auto hitFrom = [&](size_t from) {
        const void* found = ::memmem(f.data() + from, f.size() - from, p.data(), p.size());
        return found ? static_cast<size_t>(static_cast<const char*>(found) - f.data())
                     : std::string_view::npos;
    };
    size_t hit = hitFrom(0);
    size_t doubt = f.find(unsure);
    while (true) {
        const size_t at = std::min(hit, doubt);
        if (at == std::string_view::npos)
            break;
        toLine(at);
        lines.push_back(line);
        const size_t end = f.find('\n', at);
        if (end == std::string_view::npos)
            break;
        if (hit != std::string_view::npos && hit <= end)
            hit = hitFrom(end + 1);
        if (doubt != std::string_view::npos && doubt <= end)
            doubt = f.find(unsure, end + 1);
    }
    return lines;
}

std::vector<TextSearch::Match> TextSearch::Impl::matchesIn(std::string_view line) const {
    std::vector<Match> matches;
    std::u16string text;
    decodeBytes(line, text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString target(false, text.data(), static_cast<int32_t>(text.size()));
    if (target.isEmpty())
        return matches;
    if (!search)
        search =
            std::make_unique<icu::StringSearch>(pattern, target, collator.get(), nullptr, status);
    else
        search->setText(target, status);
    if (U_FAILURE(status))
        return matches;
    const std::u16string_view view(text);
    for (int32_t at = search->first(status); U_SUCCESS(status) && at != USEARCH_DONE;
         at = search->next(status)) {
        const auto begin = static_cast<size_t>(at);
        const auto length = static_cast<size_t>(search->getMatchedLength());
        const size_t byteBegin = encodedSize(view.substr(0, begin));
        matches.push_back({byteBegin, byteBegin + encodedSize(view.substr(begin, length))});
    }
    return matches;
}

TextSearch::TextSearch(const std::string& icuLocale, std::string_view pattern)
    : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icuLocale.empty() ? icu::Locale::getRoot()
                                                 : icu::Locale::createCanonical(icuLocale.c_str());
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(locale, status));
    auto* rules = dynamic_cast<icu::RuleBasedCollator*>(made.get());
    if (U_FAILURE(status) || !rules)
        throw Failure::noCollator();
    made.release();
    impl_->collator.reset(rules);
    impl_->collator->setStrength(icu::Collator::PRIMARY);
    impl_->collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    std::u16string text;
    decodeBytes(pattern, text);
    impl_->pattern = icu::UnicodeString(text.data(), static_cast<int32_t>(text.size()));
    impl_->empty = pattern.empty() || pattern.find('\n') != std::string_view::npos;
    impl_->buildFold();
    impl_->foldText(pattern, impl_->foldedPattern);
    impl_->folds = impl_->foldedPattern.find(unsure) == std::string::npos;
}

TextSearch::~TextSearch() = default;

namespace {

// The end of the line that holds text[at - 1]'s successor: the offset after
// the first LF at or after at, or the text's end.
size_t lineEnd(std::string_view text, size_t at) {
    const size_t lf = text.find('\n', at);
    return lf == std::string_view::npos ? text.size() : lf + 1;
}

size_t lineStart(std::string_view text, size_t at) {
    const size_t lf = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return lf == std::string_view::npos ? 0 : lf + 1;
}

} // namespace

std::optional<TextSearch::Match> TextSearch::next(std::string_view text, size_t from,
                                                  Progress* progress) const {
    if (impl_->empty || from > text.size())
        return std::nullopt;
    const auto inLine = [&](size_t start, size_t after) -> std::optional<Match> {
        const size_t end = lineEnd(text, start);
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        for (const Match& m : impl_->matchesIn(line))
            if (start + m.begin >= after)
                return Match{start + m.begin, start + m.end};
        return std::nullopt;
    };
    if (auto found = inLine(lineStart(text, from), from))
        return found;
    // The pieces after from's line, two at a time side by side.
    size_t at = lineEnd(text, from);
    if (progress)
        progress->addTotal(text.size() - at);
    while (at < text.size()) {
        std::array<std::string_view, 2> pieces;
        std::array<std::vector<size_t>, 2> candidates;
        size_t next = at;
        for (auto& piece : pieces) {
            const size_t end =
                next + pieceSize >= text.size() ? text.size() : lineEnd(text, next + pieceSize);
            piece = text.substr(next, end - next);
            next = end;
        }
        bothAtOnce(
            !pieces[1].empty(), [&] { candidates[1] = impl_->candidateLines(pieces[1]); },
            [&] { candidates[0] = impl_->candidateLines(pieces[0]); });
        size_t pieceStart = at;
        for (size_t p = 0; p < pieces.size(); ++p) {
            for (const size_t line : candidates[p])
                if (auto found = inLine(pieceStart + line, 0))
                    return found;
            pieceStart += pieces[p].size();
        }
        advance(progress, next - at);
        at = next;
    }
    return std::nullopt;
}

std::optional<TextSearch::Match> TextSearch::previous(std::string_view text, size_t before,
                                                      Progress* progress) const {
    if (impl_->empty || text.empty())
        return std::nullopt;
    before = std::min(before, text.size());
    const auto inLine = [&](size_t start, size_t limit) -> std::optional<Match> {
        const size_t end = lineEnd(text, start);
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        std::optional<Match> last;
        for (const Match& m : impl_->matchesIn(line))
            if (start + m.begin < limit)
                last = Match{start + m.begin, start + m.end};
        return last;
    };
    const size_t first = lineStart(text, before == 0 ? 0 : before - 1);
    if (before > 0)
        if (auto found = inLine(first, before))
            return found;
    if (progress)
        progress->addTotal(first);
    size_t at = first; // everything before at is left to search
    while (at > 0) {
        const size_t start = at > pieceSize ? lineStart(text, at - pieceSize) : 0;
        const std::string_view piece = text.substr(start, at - start);
        const std::vector<size_t> candidates = impl_->candidateLines(piece);
        for (auto line = candidates.rbegin(); line != candidates.rend(); ++line)
            if (auto found = inLine(start + *line, at))
                return found;
        advance(progress, at - start);
        at = start;
    }
    return std::nullopt;
}

} // namespace platform
