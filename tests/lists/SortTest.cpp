#include "lists/Sort.h"
#include "platform/Collator.h"
#include "support/Lines.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>

using lists::SortOrder;
using testing_support::strings;
using testing_support::views;
using Lines = std::vector<std::string>;

namespace {

struct ReverseCase {
    const char* name;
    std::string line;
    std::string reversed;
};
// Rows show by name in test output.
void PrintTo(const ReverseCase& c, std::ostream* os) {
    *os << c.name;
}

class ReverseCharacters : public testing::TestWithParam<ReverseCase> {};

TEST_P(ReverseCharacters, ReversesWholeCharactersAndTwiceGivesTheLineBack) {
    const auto& c = GetParam();
    EXPECT_EQ(lists::reverseCharacters(c.line), c.reversed);
    EXPECT_EQ(lists::reverseCharacters(lists::reverseCharacters(c.line)), c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReverseCharacters,
    testing::Values(ReverseCase{"empty", "", ""}, ReverseCase{"ascii", "casa ", " asac"},
                    ReverseCase{"twoByteCharacters", "canción", "nóicnac"},
                    ReverseCase{"threeByteCharacter", "1€x", "x€1"},
                    ReverseCase{"fourByteCharacter", "a😀b", "b😀a"},
                    ReverseCase{"invalidByte",
                                "a\xff"
                                "b",
                                "b\xff"
                                "a"},
                    ReverseCase{"truncatedSequenceAtTheEnd", "ab\xc3",
                                "\xc3"
                                "ba"},
                    ReverseCase{"overlongSequenceIsTwoCharacters", "\xc0\xaf", "\xaf\xc0"},
                    ReverseCase{"paragraphSeparator", "x\xe2\x80\xa9", "\xe2\x80\xa9x"}),
    testing_support::rowName);

struct SortCase {
    const char* name;
    SortOrder mode;
    Lines input;
    Lines expected;
};
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SortLines : public testing::TestWithParam<SortCase> {
  protected:
    const platform::Collator collator{"es_ES"};
};

TEST_P(SortLines, GivesEveryLineUnchangedInTheModesOrder) {
    const auto& c = GetParam();
    EXPECT_EQ(strings(lists::sortLines(c.mode, views(c.input), collator)), c.expected);
}

constexpr SortOrder plain = SortOrder::Text;
constexpr SortOrder reversed = SortOrder::ReversedText;

INSTANTIATE_TEST_SUITE_P(
    Plain, SortLines,
    testing::Values(
        SortCase{"example",
                 plain,
                 {"casa", "perro", "taza", "carro"},
                 {"carro", "casa", "perro", "taza"}},
        SortCase{"emptyInput", plain, {}, {}},
        SortCase{"emptyLinesFirst", plain, {"b", "", "a", ""}, {"", "", "a", "b"}},
        SortCase{"duplicatesAdjacent", plain, {"b", "a", "b"}, {"a", "b", "b"}},
        SortCase{"caseDoesNotSplitTheOrder", plain, {"b", "A", "C"}, {"A", "b", "C"}},
        SortCase{"equalIgnoringCaseKeepInputOrder",
                 plain,
                 {"casa", "Casa", "abc", "CASA", "casa"},
                 {"abc", "casa", "Casa", "CASA", "casa"}},
        SortCase{"beginningOfALineFirst", plain, {"abcd", "abc"}, {"abc", "abcd"}},
        SortCase{"trailingSpaceAfterTheBareLine", plain, {"casa ", "casa"}, {"casa", "casa "}},
        SortCase{"enyeAfterN", plain, {"ñu", "oso", "nz"}, {"nz", "ñu", "oso"}},
        SortCase{"accentAfterTheBareLetterBeforeTheNextLetter",
                 plain,
                 {"árbol", "arbusto", "arbol"},
                 {"arbol", "árbol", "arbusto"}},
        SortCase{"multibyteLinesUnchanged",
                 plain,
                 {"pingüino", "camión", "canción"},
                 {"camión", "canción", "pingüino"}}),
    testing_support::rowName);

INSTANTIATE_TEST_SUITE_P(
    Reversed, SortLines,
    testing::Values(
        SortCase{"example",
                 reversed,
                 {"casa", "perro", "taza", "carro"},
                 {"casa", "taza", "carro", "perro"}},
        SortCase{"emptyInput", reversed, {}, {}},
        SortCase{"emptyLinesFirst", reversed, {"ar", "", "b", ""}, {"", "", "b", "ar"}},
        SortCase{"duplicatesAdjacent", reversed, {"mar", "sol", "mar"}, {"sol", "mar", "mar"}},
        SortCase{
            "caseDoesNotSplitTheOrder", reversed, {"pesO", "mano", "uvA"}, {"uvA", "mano", "pesO"}},
        SortCase{"equalIgnoringCaseKeepInputOrder",
                 reversed,
                 {"MAR", "sol", "mar"},
                 {"sol", "MAR", "mar"}},
        SortCase{"endingOfALineFirst", reversed, {"mar", "ar"}, {"ar", "mar"}},
        SortCase{"trailingSpaceIsTheFirstCharacterOfTheKey",
                 reversed,
                 {"casa", "casa "},
                 {"casa ", "casa"}},
        SortCase{"enyeAfterN", reversed, {"uo", "uñ", "un"}, {"un", "uñ", "uo"}},
        SortCase{"multibyteLinesUnchanged",
                 reversed,
                 {"pingüino", "canción", "camión"},
                 {"canción", "camión", "pingüino"}},
        // Reversing bytes would put the two bytes of 'á' first and sort them as garbage.
        SortCase{"accentedEndingSortsAsItsLetter", reversed, {"xb", "xá"}, {"xá", "xb"}},
        // Reversed, an invalid sequence stays escaped bytes, which sort after
        // letters; read again as bytes, \xC3\x80 would be 'À' and \xE9\x80\x80 U+9000.
        SortCase{
            "invalidBytesDoNotJoinIntoALetter", reversed, {"z", "\x80\xC3"}, {"z", "\x80\xC3"}},
        SortCase{"invalidBytesDoNotJoinIntoALetterWhateverTheInputOrder",
                 reversed,
                 {"\x80\xC3", "z"},
                 {"z", "\x80\xC3"}},
        SortCase{"invalidBytesDoNotJoinIntoAnIdeograph",
                 reversed,
                 {"\x80\x80\xE9", "\x80"},
                 {"\x80", "\x80\x80\xE9"}}),
    testing_support::rowName);

TEST(SortLinesBytes, InvalidSequencesComeBackUnchanged) {
    const platform::Collator collator("es_ES");
    // Read again as bytes, the first line reversed would be the valid 'À', the
    // same as the second line; every line must still come back as given.
    const Lines input = {"\x80\xc3", "\xc3\x80", "a\xff", "b"};
    for (SortOrder mode : {plain, reversed}) {
        Lines result = strings(lists::sortLines(mode, views(input), collator));
        std::sort(result.begin(), result.end());
        Lines expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(result, expected) << "reversed " << (mode == reversed);
    }
}

// The result must match a plain stable sort on single keys, in both orders and
// both directions.
void expectAStableSortOnKeys(const Lines& input, const platform::Collator& collator,
                             const std::string& what) {
    for (SortOrder mode : {plain, reversed}) {
        std::vector<std::string> keys;
        for (const auto& line : input)
            keys.push_back(collator.sortKey(mode == plain ? line : lists::reverseCharacters(line)));
        // Descending too: the order backwards, equal lines still in input order.
        for (const bool descending : {false, true}) {
            std::vector<size_t> order(input.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
                return descending ? keys[b] < keys[a] : keys[a] < keys[b];
            });
            Lines expected;
            for (size_t i : order)
                expected.push_back(input[i]);

            std::vector<char> equal;
            const Lines result = strings(lists::sortLines(
                mode, views(input), collator, nullptr,
                descending ? lists::Direction::Descending : lists::Direction::Ascending, &equal));
            ASSERT_EQ(result.size(), input.size());
            EXPECT_TRUE(result == expected) << "reversed " << (mode == reversed) << ", descending "
                                            << descending << ", " << what;
            // Each place is marked equal to the one before exactly when their keys are.
            ASSERT_EQ(equal.size(), input.size());
            size_t wrongMarks = 0;
            for (size_t k = 0; k < order.size(); ++k)
                wrongMarks += equal[k] != (k > 0 && keys[order[k]] == keys[order[k - 1]]);
            EXPECT_EQ(wrongMarks, 0u) << "reversed " << (mode == reversed) << ", descending "
                                      << descending << ", " << what;
        }
    }
}

// Many lines, many of them equal under the collator, across the chunks that the
// keys are computed in: the result must match a plain stable sort on single keys.
// Every line begins with start.
void expectAStableSortOnKeysComputedOneByOne(const std::vector<std::string>& pieces,
                                             const std::string& start = "",
                                             platform::CollatorOptions options = {}) {
    const platform::Collator collator("es_ES", options);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    Lines input(70000, start);
    for (auto& line : input)
        for (uint32_t k = next() % 6; k > 0; --k)
            line += pieces[next() % pieces.size()];

    expectAStableSortOnKeys(input, collator,
                            "start " + start + ", numeric " + std::to_string(options.numeric));
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysComputedOneByOne) {
    // An invalid byte leaves some lines without an order key: all take sort keys.
    expectAStableSortOnKeysComputedOneByOne(
        {"a", "A", "b", "n", "ñ", "Ñ", "á", " ", "o", "ó", "\xff"});
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysWhenEveryLineHasAnOrderKey) {
    expectAStableSortOnKeysComputedOneByOne(
        {"a", "A", "b", "n", "ñ", "Ñ", "á", " ", "o", "ó", "-", "1", "ü", "ª"});
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysWithPunctuationAndLinesEqualToSimpleOnes) {
    // Euro, dash and quotes are simple; ß, a combining accent and a ligature
    // are not, but their lines equal simple ones.
    expectAStableSortOnKeysComputedOneByOne({"a", "s", "ss", "S", "\xC3\x9F", "e", "\xC3\xA9",
                                             "e\xCC\x81", "f", "i", "\xEF\xAC\x81", " ",
                                             "\xE2\x82\xAC", "\xE2\x80\x94", "\xE2\x80\x9C"});
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysWhenLinesShareLongBeginnings) {
    // Beginnings as long as a key's inline bytes and longer, around which
    // lines differ in their letters, their accents or their letter case only.
    for (const std::string start : {"abcdefghijklmnop", "Calle de la montaña "})
        expectAStableSortOnKeysComputedOneByOne({"a", "A", "á", "b", "n", "ñ", " ", "-", "1"},
                                                start);
    expectAStableSortOnKeysComputedOneByOne({"a", "A", "á", "n", "ñ", "\xff"},
                                            "Calle de la montaña ");
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysWhenLinesShareAMillionCharacters) {
    // Far more sixteen-byte steps than a stack of calls could take, one each:
    // in order keys, in sort keys (case-sensitive) and in numbers.
    const platform::CollatorOptions plainOrder, caseSensitive{true, false}, numeric{false, true};
    const std::pair<char, platform::CollatorOptions> rows[] = {
        {'a', plainOrder}, {'a', caseSensitive}, {'a', numeric}, {'9', numeric}};
    for (const auto& [character, options] : rows) {
        const std::string shared(1'000'000, character);
        const Lines input = {shared + "y", shared + "x", shared + "X", shared, shared + "x", "b"};
        expectAStableSortOnKeys(input, platform::Collator("es_ES", options),
                                std::string("a million of ") + character + ", case-sensitive " +
                                    std::to_string(options.caseSensitive) + ", numeric " +
                                    std::to_string(options.numeric));
    }
}

TEST(SortLinesLarge, MatchesAStableSortOnKeysWhereTheBucketsOfTheFirstBytesDoNotPart) {
    // Enough lines for the buckets to be parted among the cores, in inputs that
    // leave them nothing to part, or part them only far into the lines.
    const platform::Collator collator("es_ES");
    uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const size_t n = 50000;
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
    const std::vector<std::string> sameLetters = {"casa", "Casa", "CASA", "c\xC3\xA1sa",
                                                  "C\xC3\xA1sa"};
    struct Case {
        const char* name;
        std::function<std::string(size_t)> line;
    } cases[] = {
        {"all lines equal", [](size_t) { return std::string("casa"); }},
        {"all lines empty", [](size_t) { return std::string(); }},
        {"all heads equal", [&](size_t) { return sameLetters[next() % sameLetters.size()]; }},
        {"empty lines among others",
         [&](size_t i) {
             return i % 3 == 0 ? std::string() : alphabet.substr(next() % 26, next() % 5);
         }},
        {"one bucket, lines parting far in",
         [&](size_t) {
             std::string line(40, 'a');
             for (uint32_t k = next() % 4; k > 0; --k)
                 line += sameLetters[next() % sameLetters.size()];
             return line;
         }},
        {"beginnings of one another around sixteen and thirty-two letters",
         [&](size_t) {
             std::string line = alphabet.substr(0, 10 + next() % 30);
             if (next() % 2)
                 line[next() % line.size()] = 'A';
             return line;
         }},
    };
    for (const Case& c : cases) {
        Lines input;
        for (size_t i = 0; i < n; ++i)
            input.push_back(c.line(i));
        expectAStableSortOnKeys(input, collator, c.name);
    }
}

TEST(SortLinesLarge, NaturalOrderMatchesAStableSortOnKeysComputedOneByOne) {
    const platform::CollatorOptions numeric{false, true};
    // Numbers with leading zeros, past 20 digits and past a segment of 254,
    // beside superscripts, which weigh as digits do outside numbers.
    const std::string longRun = "0012345678901234567890123";
    const std::string longerRun = std::string(253, '9') + "0071";
    const std::vector<std::string> pieces = {"a",  "A",   "b",        "\xC3\xB1", "\xC3\xA1", " ",
                                             "-",  "0",   "1",        "01",       "2",        "9",
                                             "10", "007", "\xC2\xB2", longRun,    longerRun};
    expectAStableSortOnKeysComputedOneByOne(pieces, "", numeric);
    expectAStableSortOnKeysComputedOneByOne(pieces, "img 000000000042 ", numeric);
    // Lines without order keys, one equal to a simple line (a combining accent)
    // and one with an Arabic-Indic digit, among lines with them.
    std::vector<std::string> mixed = pieces;
    mixed.push_back("e\xCC\x81");
    mixed.push_back("\xD9\xA3");
    expectAStableSortOnKeysComputedOneByOne(mixed, "", numeric);
}

} // namespace
