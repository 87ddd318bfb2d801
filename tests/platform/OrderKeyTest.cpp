#include "platform/Collator.h"
#include "support/CollatorLocales.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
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
        "",
        "casa",
        "Casa",
        "cas",
        "casa ",
        "árbol",
        "arbol",
        "arbusto",
        "ñu",
        "nz",
        "oso",
        "côte",
        "coté",
        "côté",
        "cote",
        "Straße",
        "Strasse",
        "çay",
        "cay",
        "ılık",
        "ilik",
        "İstanbul",
        "Ärger",
        "Aerger",
        "Zürich",
        "Zurich",
        "chata",
        "hrad",
        "cukr",
        "čaj",
        "řeka",
        "Åse",
        "Aase",
        "Øl",
        "ol",
        "æble",
        "cz",
        "csak",
        "dzsungel",
        "1ª calle",
        "4º dcha.",
        "a-b",
        "a b",
        "ab",
        "O'Brien",
        "obrien",
        "10",
        "9",
        "e-mail",
        // Punctuation, currency and other scripts; lines that are not simple
        // but equal simple ones; lines equal to none.
        "\xE2\x82\xAC 5",
        "$ 5",
        "\xE2\x80\x94 x",
        "- x",
        "\xE2\x80\x9Cx\xE2\x80\x9D",
        "\"x\"",
        "\xCE\xB1\xCE\xB2",
        "\xD0\xB6\xD1\x83\xD0\xBA",
        "cafe\xCC\x81",
        "soft\xC2\xAD"
        "hyphen",
        "softhyphen",
        "\xEF\xAC\x81n",
        "fin",
        "\xE6\x97\xA5",
        "stra\xC3\x9F"
        "e",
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
                    LocaleRow{"en@colAlternate=shifted", true},
                    LocaleRow{"en@colNumeric=yes", false}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

// Under numeric collation a run of digits weighs as its number: leading zeros
// count for nothing, a longer number comes later, and the collator reads a run
// in segments of 254 digits. Only runs of ASCII digits have keys; a line with
// other digits has none.
class NumericOrderKeys : public testing::TestWithParam<LocaleRow> {};

// Random digits, count of them, after zeros leading ones.
std::string digitRun(std::mt19937& random, size_t zeros, size_t count) {
    std::string run(zeros, '0');
    for (size_t k = 0; k < count; ++k)
        run += static_cast<char>('0' + random() % 10);
    return run;
}

TEST_P(NumericOrderKeys, OrderLinesExactlyAsTheSortKeysDo) {
    const platform::Collator collator(GetParam().locale, {false, true});
    std::mt19937 random(7);
    // What a piece of a line says of the line's key: a number or a superscript
    // leaves it to the rest, digits of other scripts leave it none, and a
    // letter leaves it to the rest when it has a key of its own in the fast
    // path (Danish reads "a" through its weights, and "aa" as one letter).
    enum Kind { Letter, Number, OtherDigits };
    struct Piece {
        std::string text;
        Kind kind;
    };
    std::vector<Piece> pieces = {
        {"a", Letter},
        {"B", Letter},
        {"\xC3\xA9", Letter},
        {"\xC3\xB1", Letter},
        {"z", Letter},
        {"\xC3\x89", Letter},
        {"\xC3\xB6", Letter},
        {"e\xCC\x81", Letter},
        {" ", Letter},
        {"-", Letter},
        {".", Letter},
        {"_", Letter},
        {"/", Letter},
        {"\xE2\x82\xAC", Letter},
        {"\xC2\xAA", Letter},
        {"0", Number},
        {"00", Number},
        {"1", Number},
        {"2", Number},
        {"9", Number},
        {"10", Number},
        {"007", Number},
        {"73", Number},
        {"74", Number},
        {"100", Number},
        {"10233", Number},
        {"10234", Number},
        {"1042489", Number},
        {"1042490", Number},
        // Superscripts and subscripts weigh as digits do outside numbers.
        {"\xC2\xB2", Number},
        {"\xC2\xB9", Number},
        {"\xE2\x81\xB0", Number},
        {"\xE2\x82\x83", Number},
        // Digits of other scripts make numbers too, but take sort keys; so do a
        // fraction and a circled digit.
        {"\xD9\xA3", OtherDigits},
        {"\xEF\xBC\x93", OtherDigits},
        {"\xE0\xA5\xA9", OtherDigits},
        {"\xC2\xBD", OtherDigits},
        {"\xE2\x91\xA1", OtherDigits},
    };
    // Long runs: past 20 digits, around a segment's 254, past two segments.
    for (const size_t count : {21, 25, 253, 254, 255, 300, 508, 509}) {
        pieces.push_back({digitRun(random, 0, count), Number});
        pieces.push_back({digitRun(random, 3, count), Number});
        pieces.push_back({std::string(count, '0') + "5", Number});
        pieces.push_back({"1" + std::string(count, '0'), Number});
    }
    const auto fast = [&](const std::string& text) {
        std::string room(collator.simpleOrderKeyRoom(text.size()), '\0');
        return collator.writeSimpleOrderKey(text, false, room.data()) != nullptr;
    };
    // Lines and whether each must have a key; nothing when either will do.
    std::vector<std::string> lines = {"img2", "img10",    "img02",     "IMG2",         "2",
                                      "02",   "\xC2\xB2", "a\xD9\xA3", "im\xC3\xA1g2", ""};
    std::vector<std::optional<bool>> keyed = {true, true, true, true, true, true, true, false};
    keyed.resize(lines.size());
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 6);
    for (int round = 0; round < 300; ++round) {
        std::string line;
        std::optional<bool> hasKey = true;
        for (int n = length(random); n > 0; --n) {
            const Piece& piece = pieces[pick(random)];
            line += piece.text;
            if (piece.kind == OtherDigits)
                hasKey = false;
            else if (hasKey == true && piece.kind == Letter && !fast(piece.text))
                hasKey.reset();
        }
        // A near copy: a digit changed, or a zero put before one.
        std::string near = line;
        const size_t digit = near.find_first_of("0123456789");
        if (digit != std::string::npos) {
            if (random() % 2)
                near[digit] = static_cast<char>('0' + random() % 10);
            else
                near.insert(digit, "0");
        }
        for (const auto& text : {line, near}) {
            lines.push_back(text);
            keyed.push_back(hasKey);
        }
    }

    for (bool reversed : {false, true}) {
        std::vector<std::optional<std::string>> orderKeys;
        std::vector<std::string> sortKeys;
        size_t withKeys = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            orderKeys.push_back(orderKey(collator, lines[i], reversed));
            sortKeys.push_back(sortKey(collator, lines[i], reversed));
            withKeys += orderKeys.back().has_value();
            if (GetParam().keeps && keyed[i]) {
                EXPECT_EQ(orderKeys.back().has_value(), *keyed[i])
                    << "\"" << lines[i] << "\" reversed " << reversed;
            }
        }
        if (!GetParam().keeps) {
            EXPECT_EQ(withKeys, 0u);
            continue;
        }
        EXPECT_GT(withKeys, lines.size() / 3);
        for (size_t i = 0; i < lines.size(); ++i)
            for (size_t j = 0; j < lines.size(); ++j)
                if (orderKeys[i] && orderKeys[j]) {
                    ASSERT_EQ(sign(orderKeys[i]->compare(*orderKeys[j])),
                              sign(sortKeys[i].compare(sortKeys[j])))
                        << "\"" << lines[i] << "\" / \"" << lines[j] << "\" reversed " << reversed;
                }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NumericOrderKeys,
    testing::Values(LocaleRow{"es_ES", true}, LocaleRow{"", true}, LocaleRow{"de_DE", true},
                    LocaleRow{"tr_TR", true}, LocaleRow{"sv_SE", true}, LocaleRow{"cs_CZ", true},
                    LocaleRow{"da_DK", true}, LocaleRow{"th_TH", false}, LocaleRow{"fr_CA", false}),
    [](const auto& info) { return testing_support::localeRowName(info.param); });

TEST(NumericOrderKey, WeighsANumberByItsValueWithoutItsLeadingZeros) {
    const platform::Collator natural("es_ES", {false, true});
    ASSERT_TRUE(orderKey(natural, "img01"));
    EXPECT_EQ(orderKey(natural, "img01"), orderKey(natural, "IMG1"));
    EXPECT_EQ(orderKey(natural, "000"), orderKey(natural, "0"));
    EXPECT_LT(orderKey(natural, "img2").value(), orderKey(natural, "img10").value());
    EXPECT_LT(orderKey(natural, "img9 b").value(), orderKey(natural, "img009 c").value());
    EXPECT_LT(orderKey(natural, "99999999999999999999").value(),
              orderKey(natural, "100000000000000000000").value());
    EXPECT_EQ(orderKey(natural, "img12", true), orderKey(natural, "21gmi"));
    EXPECT_EQ(orderKey(natural, "a100", true), orderKey(natural, "1a"))
        << "read from the right, the zeros lead";
    EXPECT_FALSE(orderKey(natural, "img\xD9\xA3"));
}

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
        {"\xE2\x80\x9C"
         "comillas"
         "\xE2\x80\x9D \xE2\x80\x94 5 \xE2\x82\xAC",
         true, true},
        {"a\xC3", false, false},        // invalid UTF-8
        {"\xE6\x97\xA5", false, false}, // Han
        {"cafe\xCC\x81", true, false},  // an accent, which read from the right stands first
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
