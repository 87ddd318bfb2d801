#include "platform/Collator.h"
#include "support/CollatorLocales.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>

namespace {

using testing_support::utf8;

int sign(int value) {
    return (value > 0) - (value < 0);
}

// The order key of a line read either way, after "kept", which it must leave as
// it was.
std::optional<std::string> orderKey(const platform::Collator& collator, const std::string& line,
                                    bool reversed = false) {
    std::string out = "kept";
    const bool made =
        reversed ? collator.appendReversedOrderKey(line, out) : collator.appendOrderKey(line, out);
    EXPECT_EQ(out.rfind("kept", 0), 0u);
    if (!made) {
        EXPECT_EQ(out, "kept") << "a line without a key leaves the output as it was";
        return std::nullopt;
    }
    return out.substr(4);
}

std::string sortKey(const platform::Collator& collator, const std::string& line, bool reversed) {
    std::string key;
    if (reversed)
        collator.appendReversedSortKey(line, key);
    else
        collator.appendSortKey(line, key);
    return key;
}

// A row keeps the order keys unless the order is more than all primaries then
// all secondaries (accents compared from the end, a case level), or the simple
// alphabet is given up.
using testing_support::LocaleRow;

class OrderKeys : public testing::TestWithParam<LocaleRow> {};

// The keys stand in for sort keys in a sort only if every two lines compare the
// same way with both, equality included; check that against the collator.
TEST_P(OrderKeys, OrderLinesExactlyAsTheSortKeysDo) {
    const platform::Collator collator(GetParam().locale);
    std::vector<char32_t> simple;
    for (char32_t c = 1; c < 0x250; ++c)
        if (orderKey(collator, utf8(c)))
            simple.push_back(c);
    if (GetParam().keeps) {
        ASSERT_GT(simple.size(), 300u) << "most Latin letters have weights";
    } else {
        ASSERT_TRUE(simple.empty()) << simple.size() << " characters keep a key";
        return;
    }

    // Random lines over the alphabet, each beside a near copy (two neighbours
    // swapped, one left out or added, the case of a letter changed), and words
    // of real languages whose accents and letters order differently by locale.
    std::vector<std::string> lines = {
        "",         "casa",   "Casa",    "cas",      "casa ",    "árbol",    "arbol",
        "arbusto",  "ñu",     "nz",      "oso",      "côte",     "coté",     "côté",
        "cote",     "Straße", "Strasse", "çay",      "cay",      "ılık",     "ilik",
        "İstanbul", "Ärger",  "Aerger",  "Zürich",   "Zurich",   "chata",    "hrad",
        "cukr",     "čaj",    "řeka",    "Åse",      "Aase",     "Øl",       "ol",
        "æble",     "cz",     "csak",    "dzsungel", "1ª calle", "4º dcha.", "a-b",
        "a b",      "ab",     "O'Brien", "obrien",   "10",       "9",        "e-mail",
        // Punctuation, currency and other scripts; lines that are not simple
        // but equal simple ones; lines equal to none.
        "\xE2\x82\xAC 5", "$ 5", "\xE2\x80\x94 x", "- x", "\xE2\x80\x9Cx\xE2\x80\x9D", "\"x\"",
        "\xCE\xB1\xCE\xB2", "\xD0\xB6\xD1\x83\xD0\xBA", "cafe\xCC\x81", "soft\xC2\xAD" "hyphen",
        "softhyphen", "\xEF\xAC\x81n", "fin", "\xE6\x97\xA5", "stra\xC3\x9F" "e",
    };
    std::mt19937 random(5);
    std::uniform_int_distribution<size_t> pick(0, simple.size() - 1);
    std::uniform_int_distribution<int> length(0, 9), change(0, 3);
    for (int round = 0; round < 300; ++round) {
        std::u32string x;
        for (int n = length(random); n > 0; --n)
            x += simple[pick(random)];
        std::u32string y = x;
        const size_t at = y.empty() ? 0 : random() % y.size();
        switch (y.empty() ? 2 : change(random)) {
        case 0:
            if (at + 1 < y.size())
                std::swap(y[at], y[at + 1]);
            break;
        case 1:
            y.erase(at, 1);
            break;
        case 2:
            y.insert(at, 1, simple[pick(random)]);
            break;
        default:
            if (y[at] < 0x80)
                y[at] = static_cast<char32_t>(std::toupper(static_cast<int>(y[at])));
        }
        for (const auto& text : {x, y}) {
            std::string line;
            for (char32_t c : text)
                line += utf8(c);
            lines.push_back(line);
        }
    }

    for (bool reversed : {false, true}) {
        std::vector<std::string> orderKeys, sortKeys;
        for (const auto& line : lines) {
            const auto key = orderKey(collator, line, reversed);
            // Real words may hold letters outside the alphabet (ß in most locales).
            orderKeys.push_back(key ? *key : std::string());
            sortKeys.push_back(key ? sortKey(collator, line, reversed) : std::string());
        }
        size_t compared = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = 0; j < lines.size(); ++j) {
                if (sortKeys[i].empty() || sortKeys[j].empty())
                    continue;
                ++compared;
                ASSERT_EQ(sign(orderKeys[i].compare(orderKeys[j])),
                          sign(sortKeys[i].compare(sortKeys[j])))
                    << "\"" << lines[i] << "\" / \"" << lines[j] << "\" reversed " << reversed;
            }
        EXPECT_GT(compared, lines.size() * lines.size() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, OrderKeys,
    testing::Values(LocaleRow{"es_ES", true}, LocaleRow{"", true}, LocaleRow{"tr_TR", true},
                    LocaleRow{"da_DK", true}, LocaleRow{"cs_CZ", true}, LocaleRow{"hu_HU", true},
                    LocaleRow{"de_DE", true}, LocaleRow{"fr_FR", true}, LocaleRow{"sv_SE", true},
                    LocaleRow{"th_TH", false}, LocaleRow{"fr_CA", false},
                    LocaleRow{"en@colCaseLevel=yes", false},
                    LocaleRow{"en@colAlternate=shifted", false},
                    LocaleRow{"en@colNumeric=yes", false}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

TEST(OrderKey, ReadsTheLineEitherWayAndLeavesOutWhatItCannotWeigh) {
    const platform::Collator spanish("es_ES");
    struct Row {
        const char* line;
        bool forward;  // whether the line has a key
        bool reversed; // whether the line read from the right has one
    };
    const Row rows[] = {
        {"Pingüino ÁRBOL 1ª, 4º dcha.", true, true},
        {"", true, true},
        {"\xE2\x80\x9C" "comillas" "\xE2\x80\x9D \xE2\x80\x94 5 \xE2\x82\xAC", true, true},
        {"a\xC3", false, false},                          // invalid UTF-8
        {"\xE6\x97\xA5", false, false},                  // Han
        {"cafe\xCC\x81", true, false}, // an accent, which read from the right stands first
    };
    for (const auto& [line, forward, reversed] : rows) {
        EXPECT_EQ(orderKey(spanish, line).has_value(), forward) << line;
        EXPECT_EQ(orderKey(spanish, line, true).has_value(), reversed) << line;
    }
    EXPECT_EQ(orderKey(spanish, "cafe\xCC\x81"), orderKey(spanish, "CAFÉ"));
    EXPECT_EQ(orderKey(spanish, "Casa"), orderKey(spanish, "CASA"));
    EXPECT_LT(*orderKey(spanish, "arbol"), *orderKey(spanish, "árbol"));
    EXPECT_LT(*orderKey(spanish, "árbol"), *orderKey(spanish, "arbusto"));
    EXPECT_EQ(orderKey(spanish, "sol", true), orderKey(spanish, "los"));
    EXPECT_EQ(orderKey(spanish, "canción", true), orderKey(spanish, "nóicnac"));
}

} // namespace
