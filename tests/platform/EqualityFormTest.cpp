/*
 * Tests the equality forms and look-up keys of platform::Collator, with its sort keys as the
 * reference. Two lines must have equal forms or keys exactly when their sort keys are equal. The
 * form helper wraps appendEqualityForm and checks that it appends after existing text, and that it
 * leaves the output untouched when a line has no form. Parameterised suites repeat the checks
 * across locales, with LocaleRow's keeps telling whether a locale should produce forms at all.
 * Random lines come from fixed seeds, so every run sees the same cases.
 */
#include "platform/Collator.h"
#include "support/CollatorLocales.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

using testing_support::utf8;

// Returns only the appended part. The buffer starts as "kept", so a call that clears or overwrites
// its output is caught. A false return means the line has no form.
std::optional<std::string> form(const platform::Collator& collator, const std::string& line) {
    std::string out = "kept";
    if (!collator.appendEqualityForm(line, out)) {
        EXPECT_EQ(out, "kept") << "a line without a form leaves the output as it was";
        return std::nullopt;
    }
    // rfind at position 0 acts as a starts-with test, and substr(4) then drops the four-character
    // prefix.
    EXPECT_EQ(out.rfind("kept", 0), 0u);
    return out.substr(4);
}

// A row keeps the forms unless a setting changes what the collation elements
// give (numbers); spaces and punctuation weigh in every locale, Thai too, and
// whatever the locale's keywords ask.
using testing_support::LocaleRow;

class EqualityForms : public testing::TestWithParam<LocaleRow> {};

// The forms stand in for sort keys only if equal forms mean equal lines and
// different forms different lines; check that against the collator itself.
TEST_P(EqualityForms, TellLinesEqualExactlyAsTheSortKeysDo) {
    // The locale id from the row is used directly, without going through localeFromName.
    const platform::Collator collator(GetParam().locale);
    // Lines that differ only by spaces and punctuation, which some locales ignore.
    const std::pair<std::string, std::string> pairs[] = {
        {"", "\xC2\xBB"},    {"\xC2\xA0", ""},      {"Strae", "Strae:"},
        {"e-mail", "EMAIL"}, {"O'Brien", "obrien"}, {"nueva york", "Nueva York"},
        {"1", "01"},
    };
    for (const auto& [x, y] : pairs) {
        const auto formX = form(collator, x), formY = form(collator, y);
        // A pair where either side has no form is skipped, since the check only applies to lines
        // that both have forms.
        if (formX && formY) {
            EXPECT_EQ(*formX == *formY, collator.sortKey(x) == collator.sortKey(y))
                << "\"" << x << "\" / \"" << y << "\"";
        }
    }

    std::vector<char32_t> simple;
    std::vector<std::string> forms, keys;
    // Collects each code point from U+0001 to U+214F that has a form and that
    // writeSimpleEqualityForm accepts into an eight-byte buffer. These simple characters are what
    // the random lines below are built from.
    for (char32_t c = 1; c < 0x2150; ++c)
        if (const auto f = form(collator, utf8(c));
            f && collator.writeSimpleEqualityForm(utf8(c), std::string(8, ' ').data())) {
            simple.push_back(c);
            forms.push_back(*f);
            keys.push_back(collator.sortKey(utf8(c)));
        }
    // Locales that keep forms need more than 300 simple characters plus the listed signs. The
    // numeric locale must have none at all.
    if (GetParam().keeps) {
        ASSERT_GT(simple.size(), 300u) << "most Latin letters are simple";
        for (const char* sign : {"\xE2\x82\xAC", "\xE2\x80\x94", "\xE2\x80\x9C", "\xE2\x80\x9D",
                                 "\xCE\xB1", "\xD0\x96"})
            EXPECT_TRUE(collator.writeSimpleEqualityForm(sign, std::string(8, ' ').data()))
                << "euro, dash, quotes, Greek and Cyrillic letters are simple: " << sign;
    } else {
        ASSERT_TRUE(simple.empty()) << simple.size() << " characters keep a form";
    }

    // Checks every ordered pair, each character with itself included, so single-character forms
    // must match sort-key equality before any longer line is tried. With n simple characters that
    // is n squared checks.
    for (size_t a = 0; a < simple.size(); ++a)
        for (size_t b = 0; b < simple.size(); ++b)
            ASSERT_EQ(forms[a] == forms[b], keys[a] == keys[b])
                << std::hex << "U+" << static_cast<uint32_t>(simple[a]) << " / U+"
                << static_cast<uint32_t>(simple[b]);
    if (simple.empty())
        return;

    // Seed 3 makes the 20000 rounds identical on every run. Lengths run from 0 to 8, so empty
    // lines occur too.
    std::mt19937 random(3);
    std::uniform_int_distribution<size_t> pick(0, simple.size() - 1);
    std::uniform_int_distribution<int> length(0, 8), change(0, 4);
    for (int round = 0; round < 20000; ++round) {
        std::string x, y;
        const int n = length(random);
        for (int i = 0; i < n; ++i) {
            const char32_t c = simple[pick(random)];
            x += utf8(c);
            // The other line mostly keeps the character or changes its case; now
            // and then it has another one or none.
            const int how = change(random);
            // change yields 0 to 4. A 0 puts in another simple character, and a 1 uppercases an
            // ASCII character. A 2 drops the character only at positions 0, 3, 6. The rest keep
            // it, so most pairs come out equal or nearly so.
            y += how == 0 ? utf8(simple[pick(random)])
                 : how == 1
                     ? utf8(c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c)
                 : how == 2 && i % 3 == 0 ? ""
                                          : utf8(c);
        }
        // Every character is simple, so both forms are expected to exist and are dereferenced
        // without a check.
        ASSERT_EQ(*form(collator, x) == *form(collator, y),
                  collator.sortKey(x) == collator.sortKey(y))
            << x << " / " << y;
    }
}

// Only the numeric row expects no forms. The shifted-alternates row still expects them, because
// punctuation counts in every locale.
INSTANTIATE_TEST_SUITE_P(
    Locales, EqualityForms,
    testing::Values(LocaleRow{"es_ES", true}, LocaleRow{"", true}, LocaleRow{"tr_TR", true},
                    LocaleRow{"da_DK", true}, LocaleRow{"cs_CZ", true}, LocaleRow{"hu_HU", true},
                    LocaleRow{"de_DE", true}, LocaleRow{"fr_FR", true}, LocaleRow{"sv_SE", true},
                    LocaleRow{"th_TH", true}, LocaleRow{"en@colAlternate=shifted", true},
                    LocaleRow{"en@colNumeric=yes", false}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

TEST(EqualityForm, ExistsExactlyForLinesEqualToSimpleLines) {
    const platform::Collator spanish("es_ES");
    struct Row {
        const char* line;
        const char* equalSimpleLine; // nullptr when the line has no form
    };
    // Each row pairs a line with a line of simple characters it must equal, or with nullptr when
    // it may have no form.
    const Row rows[] = {
        {"Pingüino ÁRBOL 1ª, 4º dcha.", "pingüino árbol 1ª, 4º DCHA."},
        {"", ""},
        {"\xE2\x80\x9C"
         "comillas"
         "\xE2\x80\x9D \xE2\x80\x94 5 \xE2\x82\xAC",
         "\xE2\x80\x9C"
         "COMILLAS"
         "\xE2\x80\x9D \xE2\x80\x94 5 \xE2\x82\xAC"}, // punctuation, currency
        {"cafe\xCC\x81", "café"},                     // a combining accent
        {"stra\xC3\x9F"
         "e",
         nullptr}, // ß: two letters, one with a weight of its own
        {"soft\xC2\xAD"
         "hyphen",
         "softhyphen"},                        // ignorable
        {"\xEF\xAC\x81n", "FIN"},              // a ligature
        {"a\xC3", nullptr},                    // invalid UTF-8
        {"\xE6\x97\xA5\xE6\x9C\xAC", nullptr}, // Han
        {"\xF0\x9F\x98\x80", nullptr},         // beyond the Basic Multilingual Plane
        {"e\xCC\x81\xCC\x81", nullptr},        // two accents, where no letter has both
    };
    for (const auto& [line, equal] : rows) {
        const auto got = form(spanish, line);
        EXPECT_EQ(got.has_value(), equal != nullptr) << line;
        if (got && equal) {
            // Comparing with the form of the simple line, not with a literal, keeps the test
            // independent of how a form's bytes are laid out.
            EXPECT_EQ(*got, form(spanish, equal)) << line;
        }
    }
    EXPECT_EQ(form(spanish, "Casa"), form(spanish, "CASA"));
    EXPECT_NE(form(spanish, "arbol"), form(spanish, "árbol"));
    EXPECT_NE(form(platform::Collator("tr_TR"), "I"), form(platform::Collator("tr_TR"), "i"))
        << "in Turkish I is not the capital of i";
}

TEST(EqualityForm, NumericCollationHasNoneAndItsLookupKeysTakeNumbersByValue) {
    // Options are positional here: not case-sensitive, numeric.
    const platform::Collator natural("es_ES", {false, true});
    const auto lookupKey = [&](const std::string& line) {
        std::string key;
        natural.appendLookupKey(line, key);
        return key;
    };
    // Numeric collation gives no line a form, not even the empty one.
    for (const char* line : {"", "img", "img1"})
        EXPECT_FALSE(form(natural, line)) << line;
    // img01 and IMG1 share a key because case and leading zeros do not count. img2 and img10
    // differ as the numbers 2 and 10 do.
    EXPECT_EQ(lookupKey("img01"), lookupKey("IMG1"));
    EXPECT_NE(lookupKey("img2"), lookupKey("img10"));
}

// Look-up keys are what the comparison hashes: forms where lines have them,
// tagged sort keys elsewhere. Lines of both kinds must still compare as ICU
// compares them.
class LookupKeys : public testing::TestWithParam<LocaleRow> {};

TEST_P(LookupKeys, TellMixedLinesEqualExactlyAsTheSortKeysDo) {
    const platform::Collator collator(GetParam().locale);
    // Pieces of lines: simple characters, and characters that are not simple
    // but may make a line equal to a simple one (accents, ß, a ligature,
    // ignorables), or not (Han, an emoji, invalid bytes).
    const std::vector<std::string> pieces = {"a",
                                             "A",
                                             "e",
                                             "\xC3\xA9",
                                             "s",
                                             "ss",
                                             "S",
                                             "i",
                                             "I",
                                             "\xC4\xB1",
                                             "n",
                                             "\xC3\xB1",
                                             "l",
                                             "\xC2\xB7",
                                             "c",
                                             "h",
                                             "f",
                                             "fi",
                                             " ",
                                             "-",
                                             "\xE2\x82\xAC",
                                             "\xE2\x80\x94",
                                             "\xE2\x80\x9C",
                                             "\xCE\xB1",
                                             "\xD0\x96",
                                             "\xD0\xB6",
                                             "\xCC\x81",
                                             "\xCC\x83",
                                             "\xC3\x9F",
                                             "\xEF\xAC\x81",
                                             "\xC2\xAD",
                                             "\xE2\x80\x8B",
                                             "\xE6\x97\xA5",
                                             "\xF0\x9F\x98\x80",
                                             "\xC3",
                                             "\xE2\x80"};
    // Seed 11 and zero to five pieces per line. The 400 random lines follow eight fixed ones that
    // pair spellings which may collate equal.
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 5);
    std::vector<std::string> lines = {"",
                                      "strasse",
                                      "STRASSE",
                                      "stra\xC3\x9F"
                                      "e",
                                      "caf\xC3\xA9",
                                      "cafe\xCC\x81",
                                      "fin",
                                      "\xEF\xAC\x81n"};
    for (int round = 0; round < 400; ++round) {
        std::string line;
        for (int n = length(random); n > 0; --n)
            line += pieces[pick(random)];
        lines.push_back(line);
    }
    std::vector<std::string> lookupKeys, sortKeys;
    size_t withForm = 0;
    for (const auto& line : lines) {
        std::string key = "kept";
        // The prefix check confirms that appendLookupKey appends rather than replaces.
        collator.appendLookupKey(line, key);
        ASSERT_EQ(key.rfind("kept", 0), 0u);
        lookupKeys.push_back(key.substr(4));
        sortKeys.push_back(collator.sortKey(line));
        // A key that does not start with lookupSortKeyTag came from a form. A form must never
        // equal a tagged sort key, or the pairwise check below would merge lines of different
        // kinds.
        withForm += lookupKeys.back().rfind(platform::Collator::lookupSortKeyTag, 0) != 0;
    }
    if (GetParam().keeps) {
        // More than a quarter of the lines must take the form path, so the mix tests both kinds of
        // key.
        EXPECT_GT(withForm, lines.size() / 4);
    }
    // All 408 lines (8 fixed plus 400 random) are compared against all 408.
    for (size_t i = 0; i < lines.size(); ++i)
        for (size_t j = 0; j < lines.size(); ++j)
            ASSERT_EQ(lookupKeys[i] == lookupKeys[j], sortKeys[i] == sortKeys[j])
                << "\"" << lines[i] << "\" / \"" << lines[j] << "\"";
}

// Every row here expects forms. ca_ES, ru_RU and el_GR take the place of hu_HU, sv_SE and the
// numeric row.
INSTANTIATE_TEST_SUITE_P(
    Locales, LookupKeys,
    testing::Values(LocaleRow{"es_ES", true}, LocaleRow{"", true}, LocaleRow{"tr_TR", true},
                    LocaleRow{"da_DK", true}, LocaleRow{"cs_CZ", true}, LocaleRow{"ca_ES", true},
                    LocaleRow{"de_DE", true}, LocaleRow{"fr_FR", true}, LocaleRow{"ru_RU", true},
                    LocaleRow{"el_GR", true}, LocaleRow{"th_TH", true},
                    LocaleRow{"en@colAlternate=shifted", true}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

} // namespace
