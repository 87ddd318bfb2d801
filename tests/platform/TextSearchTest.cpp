// Finding a text in a list by the locale, neither case nor accents counting.

#include "platform/TextSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Match = platform::TextSearch::Match;

TEST(TextSearch, FindsByTheLocaleForwardAndBackward) {
    // Offsets count bytes. "José" takes 5, so the lines start at 0, 13, 17, 33 and 39, and the
    // list is 45 bytes long.
    const std::string list = "Jos\xC3\xA9 P\xC3\xA9rez\n" // 0: José Pérez
                             "ana\n"                      // 13
                             "JOS\xC3\x89 luis jose\n"    // 17: JOSÉ luis jose
                             "pe\xC3\xB1"
                             "a\n"      // 33: peña
                             "jo se\n"; // 39
    const struct {
        const char* name;
        const char* locale;
        const char* pattern;
        size_t from;
        std::optional<Match> next;
        // previous gives the last match that begins before from, even one that runs past it: from
        // 18 still finds 17–22.
        std::optional<Match> previous; // before from
    } rows[] = {
        {"accents and case do not count", "es", "jose", 0, Match{0, 5}, std::nullopt},
        {"the next after the first", "es", "jose", 1, Match{17, 22}, Match{0, 5}},
        {"within a line", "es", "jose", 18, Match{28, 32}, Match{17, 22}},
        {"from the end backward", "es", "JOSE", 45, std::nullopt, Match{28, 32}},
        {"an accented pattern finds the plain", "es", "P\xC3\x89REZ", 0, Match{6, 12},
         std::nullopt},
        {"ñ is a letter of its own in Spanish", "es", "pena", 0, std::nullopt, std::nullopt},
        {"ñ finds ñ", "es",
         "PE\xC3\x91"
         "A",
         0, Match{33, 38}, std::nullopt},
        {"under the root order ñ is n", "", "pena", 0, Match{33, 38}, std::nullopt},
        {"spaces count", "es", "jo se", 0, Match{39, 44}, std::nullopt},
        {"no match spans two lines", "es", "ana JOS", 0, std::nullopt, std::nullopt},
        {"an empty pattern matches nothing", "es", "", 0, std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const platform::TextSearch search(row.locale, row.pattern);
        // next gives the first match that begins at from or later. From 0 that is 0–5, and from 1
        // it is 17–22.
        EXPECT_EQ(search.next(list, row.from), row.next);
        EXPECT_EQ(search.previous(list, row.from), row.previous);
    }
}

// A list larger than the pieces it is scanned in, with lines the folding
// cannot judge (a stray byte, CJK, a combining accent): the match is found
// wherever it lies, and only there.
TEST(TextSearch, FindsAcrossPiecesAndInLinesFoldingCannotJudge) {
    std::string list;
    // Repeats the 22-byte line until the list reaches 9 << 20 = 9437184 bytes, so the later lines
    // lie past any piece boundary.
    while (list.size() < (size_t{9} << 20))
        list += "cliente n\xC3\xBAmero 12345\n";
    list += "\xE6\x9D\xB1\xE4\xBA\xAC \xFF\n";
    // The 9-byte line before this one holds six bytes, a space, a stray byte and the break. That
    // line therefore begins at combining - 9, as the cjk check at the end expects.
    const size_t combining = list.size();
    list += "Jose\xCC\x81 Garci\xCC\x81"
            "a\n"; // decomposed accents
    const size_t last = list.size();
    list += "\xE5\x8C\x97\xE4\xBA\xAC GARC\xC3\x8D"
            "A\n";
    const platform::TextSearch search("es", "garcia");
    const auto first = search.next(list, 0);
    ASSERT_TRUE(first);
    // The match starts after "Jose", the two-byte combining mark and a space: 4 + 2 + 1 = 7 bytes
    // into the line.
    EXPECT_EQ(first->begin, combining + 7);
    // Starting one byte past a match's begin skips that match. From second->begin + 1 nothing is
    // left.
    const auto second = search.next(list, first->begin + 1);
    ASSERT_TRUE(second);
    // The last line also opens with six bytes and a space, so its match begins 7 bytes in.
    EXPECT_EQ(second->begin, last + 7);
    EXPECT_EQ(search.next(list, second->begin + 1), std::nullopt);
    EXPECT_EQ(search.previous(list, list.size()), second);
    // previous from a match's own begin leaves that match out. Walking backward therefore visits
    // both matches and then stops.
    EXPECT_EQ(search.previous(list, second->begin), first);
    EXPECT_EQ(search.previous(list, first->begin), std::nullopt);
    const platform::TextSearch cjk("es", "\xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(cjk.previous(list, list.size())->begin, combining - 9);
}

} // namespace
