#include "platform/Collator.h"
#include "support/CollatorLocales.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

using testing_support::utf8;

std::optional<std::string> form(const platform::Collator& collator, const std::string& line) {
    std::string out = "kept";
    if (!collator.appendEqualityForm(line, out)) {
        EXPECT_EQ(out, "kept") << "a line without a form leaves the output as it was";
        return std::nullopt;
    }
    EXPECT_EQ(out.rfind("kept", 0), 0u);
    return out.substr(4);
}

// A row keeps the forms unless a character can weigh nothing at the secondary
// level (spaces and punctuation in Thai, say).
using testing_support::LocaleRow;

class EqualityForms : public testing::TestWithParam<LocaleRow> {};

// The forms stand in for sort keys only if equal forms mean equal lines and
// different forms different lines; check that against the collator itself.
TEST_P(EqualityForms, TellLinesEqualExactlyAsTheSortKeysDo) {
    const platform::Collator collator(GetParam().locale);
    // Lines that differ only by spaces and punctuation, which some locales ignore.
    const std::pair<std::string, std::string> pairs[] = {
        {"", "\xC2\xBB"},    {"\xC2\xA0", ""},      {"Strae", "Strae:"},
        {"e-mail", "EMAIL"}, {"O'Brien", "obrien"}, {"nueva york", "Nueva York"},
        {"1", "01"},
    };
    for (const auto& [x, y] : pairs) {
        const auto formX = form(collator, x), formY = form(collator, y);
        if (formX && formY) {
            EXPECT_EQ(*formX == *formY, collator.sortKey(x) == collator.sortKey(y))
                << "\"" << x << "\" / \"" << y << "\"";
        }
    }

    std::vector<char32_t> simple;
    for (char32_t c = 1; c < 0x250; ++c)
        if (form(collator, utf8(c)))
            simple.push_back(c);
    if (GetParam().keeps) {
        ASSERT_GT(simple.size(), 300u) << "most Latin letters are simple";
    } else {
        ASSERT_TRUE(simple.empty()) << simple.size() << " characters keep a form";
    }

    for (char32_t a : simple)
        for (char32_t b : simple)
            ASSERT_EQ(*form(collator, utf8(a)) == *form(collator, utf8(b)),
                      collator.sortKey(utf8(a)) == collator.sortKey(utf8(b)))
                << std::hex << "U+" << static_cast<uint32_t>(a) << " / U+"
                << static_cast<uint32_t>(b);
    if (simple.empty())
        return;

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
            y += how == 0 ? utf8(simple[pick(random)])
                 : how == 1
                     ? utf8(c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c)
                 : how == 2 && i % 3 == 0 ? ""
                                          : utf8(c);
        }
        ASSERT_EQ(*form(collator, x) == *form(collator, y),
                  collator.sortKey(x) == collator.sortKey(y))
            << x << " / " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, EqualityForms,
    testing::Values(LocaleRow{"es_ES", true}, LocaleRow{"", true}, LocaleRow{"tr_TR", true},
                    LocaleRow{"da_DK", true}, LocaleRow{"cs_CZ", true}, LocaleRow{"hu_HU", true},
                    LocaleRow{"de_DE", true}, LocaleRow{"fr_FR", true}, LocaleRow{"sv_SE", true},
                    LocaleRow{"th_TH", false}, LocaleRow{"en@colAlternate=shifted", false},
                    LocaleRow{"en@colNumeric=yes", false}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

TEST(EqualityForm, LeavesOutWhatDoesNotWeighAsOneLetter) {
    const platform::Collator spanish("es_ES");
    const std::pair<const char*, bool> rows[] = {
        {"Pingüino ÁRBOL 1ª, 4º dcha.", true},
        {"", true},
        {"a\xC3", false},        // invalid UTF-8
        {"cafe\xCC\x81", false}, // a combining accent
        {"\xE2\x80\x9C"
         "comillas"
         "\xE2\x80\x9D",
         false}, // beyond Latin
        {"stra\xC3\x9F"
         "e",
         false},                    // ß weighs as two letters
        {"col\xC2\xB7legi", false}, // · would contract with l
        {"soft\xC2\xAD"
         "hyphen",
         false}, // ignorable
    };
    for (const auto& [line, hasForm] : rows)
        EXPECT_EQ(form(spanish, line).has_value(), hasForm) << line;
    EXPECT_EQ(form(spanish, "Casa"), form(spanish, "CASA"));
    EXPECT_NE(form(spanish, "arbol"), form(spanish, "árbol"));
    EXPECT_NE(form(platform::Collator("tr_TR"), "I"), form(platform::Collator("tr_TR"), "i"))
        << "in Turkish I is not the capital of i";
}

} // namespace
