/*
 * Tests platform::Collator and the locale-name helpers: case-blind but accent-aware equality,
 * sort-key order, rule overrides through withOptions, and punctuation that must never be ignored.
 * It also covers reading a locale from the environment or from a name written by a user. Sort keys
 * are compared as plain values with < and ==, so every ordering claim goes through them. The
 * environment test changes LC_ALL, LC_COLLATE and LANG for each row and restores them at the end.
 */
#include "platform/Collator.h"
#include "platform/LocaleName.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>

namespace {

// One parameter row. PrintTo makes gtest print only the row's name instead of dumping both
// strings.
struct EqualityCase {
    const char* name;
    std::string a, b;
    bool equal;
    friend void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }
};

class CollatorEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(CollatorEquality, IgnoresCaseOnly) {
    // A collator is built for each case from a locale id. equal must ignore case while keeping
    // accents, trailing spaces and length differences.
    const platform::Collator collator("es_ES");
    const auto& c = GetParam();
    EXPECT_EQ(collator.equal(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

// The last two rows hold invalid UTF-8. A bad byte must stay distinct from a different bad byte
// and from a valid two-byte sequence in the same position.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollatorEquality,
    testing::Values(EqualityCase{"caseIgnored", "Casa", "casa", true},
                    EqualityCase{"accentedCaseIgnored", "ÁRBOL", "árbol", true},
                    EqualityCase{"accentMatters", "arbol", "árbol", false},
                    EqualityCase{"trailingSpaceMatters", "abc", "abc ", false},
                    EqualityCase{"prefixIsNotEqual", "abc", "abcd", false},
                    EqualityCase{"enyeIsNotN", "año", "ano", false},
                    EqualityCase{"emptyEqualsEmpty", "", "", true},
                    EqualityCase{"escapedBytesStayDistinct", "a\xE1", "a\xE9", false},
                    EqualityCase{"escapedByteIsNotItsLetter", "a\xE1", "a\xC3\xA1", false}),
    testing_support::rowName);

TEST(Collator, SpanishOrderPutsEnyeAfterN) {
    const platform::Collator collator("es_ES");
    EXPECT_LT(collator.sortKey("nube"), collator.sortKey("ñandú"));
    EXPECT_LT(collator.sortKey("ñandú"), collator.sortKey("oso"));
    // b before C shows that case is only a minor difference: it does not put all capitals before
    // or after the lowercase letters.
    EXPECT_LT(collator.sortKey("b"), collator.sortKey("C")) << "case does not split the order";
}

// A command that asks for rules of its own gets the same locale's collator
// under them: Spanish order, and the case or the numbers as asked.
TEST(Collator, WithOptionsKeepsTheLocaleAndTakesTheRules) {
    const platform::Collator spanish("es_ES");
    struct Row {
        platform::CollatorOptions options;
        bool casaEqualsCASA;
        bool img2BeforeImg10;
    };
    // The four rows cover every combination of the two flags. Without numeric, img10 sorts before
    // img2 because its character 1 sorts before 2, so img2BeforeImg10 is false there.
    for (const Row& row : {Row{{}, true, false}, Row{{.caseSensitive = true}, false, false},
                           Row{{.numeric = true}, true, true},
                           Row{{.caseSensitive = true, .numeric = true}, false, true}}) {
        const platform::Collator other = spanish.withOptions(row.options);
        const auto name = testing::Message() << "case-sensitive " << row.options.caseSensitive
                                             << ", numeric " << row.options.numeric;
        EXPECT_EQ(other.locale(), "es_ES") << name;
        EXPECT_EQ(other.options().caseSensitive, row.options.caseSensitive) << name;
        EXPECT_EQ(other.options().numeric, row.options.numeric) << name;
        EXPECT_LT(other.sortKey("nube"), other.sortKey("ñandú")) << name;
        EXPECT_EQ(other.equal("Casa", "CASA"), row.casaEqualsCASA) << name;
        EXPECT_EQ(other.sortKey("img2") < other.sortKey("img10"), row.img2BeforeImg10) << name;
        // Copy construction must carry the options across, not rebuild the collator from the
        // locale alone.
        EXPECT_EQ(platform::Collator(other).options().numeric, row.options.numeric)
            << "a copy keeps the rules, " << name;
    }
}

// A list tool must not merge "1.5" and "15": punctuation and spaces count,
// even where a locale's rules (Thai) or its keywords would make them ignorable.
TEST(Collator, PunctuationAndSpacesCountInEveryLocale) {
    using platform::Collator;
    for (const char* name : {"th_TH.UTF-8", "th", "es_ES", "C", "ja_JP", "ar", "en-u-ka-shifted",
                             "en@colAlternate=shifted"})
        for (const platform::CollatorOptions options :
             {platform::CollatorOptions{}, platform::CollatorOptions{true, false},
              platform::CollatorOptions{false, true}}) {
            // Every spelling goes through localeFromName first, just as user input would.
            // Positional options are caseSensitive, then numeric.
            const Collator collator(platform::localeFromName(name), options);
            for (const char* other : {"1.5", "1,5", "1-5", "1 5",
                                      "1\xC2\xA0"
                                      "5",
                                      "\xE2\x80\x9C"
                                      "15"})
                EXPECT_FALSE(collator.equal("15", other))
                    << name << ", case-sensitive " << options.caseSensitive << ", numeric "
                    << options.numeric << ": 15 / " << other;
            // The lines first differ at their second character, so the dot must carry a weight
            // below the digit 5 instead of being dropped.
            EXPECT_LT(collator.sortKey("1.5"), collator.sortKey("15")) << name;
        }
}

// A paragraph separator is a character, a space to the collator, not an
// invalid byte sorted after every letter.
TEST(Collator, ParagraphSeparatorCollatesAsTheCharacterItIs) {
    const platform::Collator collator("en_US");
    // The first check shows the separator sorts like a space, before any letter. The second shows
    // it sorts before an invalid byte in the same position.
    EXPECT_LT(collator.sortKey("a\xE2\x80\xA9"
                               "b"),
              collator.sortKey("az"));
    EXPECT_LT(collator.sortKey("a\xE2\x80\xA9"
                               "b"),
              collator.sortKey("a\xFF"
                               "b"));
}

TEST(Collator, LocaleComesFromTheEnvironmentInOrder) {
    struct Row {
        const char *all, *collate, *lang, *expected;
    };
    // Columns are LC_ALL, LC_COLLATE, LANG and the expected id. The first variable that is set
    // wins. C and POSIX give the empty root id, an encoding suffix is dropped and a modifier is
    // mapped. A value that is not a locale name also gives the empty id instead of falling through
    // to LANG.
    const Row rows[] = {
        {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES"},
        {nullptr, "de_DE.UTF-8@euro", "fr_FR.UTF-8", "de_DE"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
        {"C", nullptr, "fr_FR.UTF-8", ""},
        {nullptr, "POSIX", nullptr, ""},
        {nullptr, nullptr, nullptr, ""},
        {"sr_RS.UTF-8@latin", nullptr, nullptr, "sr_Latn_RS"},
        {"../../etc/passwd", nullptr, "fr_FR.UTF-8", ""},
    };
    const char* names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
    std::string saved[3];
    bool had[3];
    // Both presence and value are recorded, because a variable that was unset must be restored as
    // unset, not as empty.
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    for (const Row& row : rows) {
        const char* values[] = {row.all, row.collate, row.lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(platform::localeFromEnvironment(), row.expected);
    }
    // EXPECT_EQ does not return on failure, so this restore runs after all rows whatever their
    // results.
    for (int i = 0; i < 3; ++i)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

} // namespace

namespace {

TEST(Collator, ReadsALocaleNameAsUsersWriteIt) {
    // Each row holds a name as written, the id localeFromName must give, and whether knownLocale
    // accepts that id. Malformed names come back unchanged and unknown. Glibc modifiers become
    // scripts or variants, and -u-co- keywords become @collation=. A collation keyword is known
    // only where the language has that collation: phonebook for de but not es. The root spellings
    // and the empty name give the empty id, which counts as known.
    const std::tuple<const char*, const char*, bool> rows[] = {
        {"es_ES.UTF-8", "es_ES", true},
        {"de_DE@euro", "de_DE", true},
        {"th", "th", true},
        {"sr_Latn_RS", "sr_Latn_RS", true},
        {"sr_RS@latin", "sr_Latn_RS", true},
        {"sr_RS.UTF-8@latin", "sr_Latn_RS", true},
        {"uz_UZ@cyrillic", "uz_Cyrl_UZ", true},
        {"ca_ES.UTF-8@valencia", "ca_ES_VALENCIA", true},
        {"es@collation=traditional", "es@collation=traditional", true},
        {"de@collation=phonebook", "de@collation=phonebook", true},
        {"es-u-co-trad", "es@collation=traditional", true},
        {"sr-Latn-RS", "sr_Latn_RS", true},
        {"C", "", true},
        {"POSIX", "", true},
        {"C.UTF-8", "", true},
        {"root", "", true},
        {"und", "", true},
        {"xx_YY", "xx_YY", false},
        {"klingon", "klingon", false},
        {"agr_PE.UTF-8", "agr_PE", true},
        {"../../etc/passwd", "../../etc/passwd", false},
        {".foo", ".foo", false},
        {"@bar", "@bar", false},
        {"es_ES@", "es_ES@", false},
        {"de_DE.UTF-8@@", "de_DE.UTF-8@@", false},
        {"de_DE.@euro", "de_DE.@euro", false},
        {"de_DE.", "de_DE.", false},
        {"de_DE@eu-ro", "de_DE@eu-ro", false},
        {"es@collation=bogus", "es@collation=bogus", false},
        {"es-u-co-bogus", "es@collation=bogus", false},
        {"es@collation=phonebook", "es@collation=phonebook", false},
        {"es@collation=traditional@x", "es@collation=traditional@x", false},
        {"zh@collation=pinyin", "zh@collation=pinyin", true},
        {"de_DE.ISO-8859-15@euro", "de_DE", true},
        {"", "", true},
    };
    for (const auto& [name, id, known] : rows) {
        EXPECT_EQ(platform::localeFromName(name), id) << name;
        EXPECT_EQ(platform::knownLocale(id), known) << name;
    }
}

// The modifier and the keywords change the order, not only the name.
TEST(Collator, ModifiersAndKeywordsGiveTheirOwnRules) {
    using platform::Collator;
    // Serbian with and without the latin modifier puts Latin and Cyrillic in opposite orders, so
    // the modifier has to reach the collator, not just the id string.
    const Collator latin(platform::localeFromName("sr_RS.UTF-8@latin"));
    EXPECT_LT(latin.sortKey("cz"), latin.sortKey("ča")) << "č is a letter of its own after c";
    const Collator cyrillic(platform::localeFromName("sr_RS"));
    EXPECT_LT(cyrillic.sortKey("ж"), cyrillic.sortKey("z")) << "Cyrillic first";
    EXPECT_LT(latin.sortKey("z"), latin.sortKey("ж"));
    // Traditional Spanish treats ch as a letter after c, while modern Spanish sorts cha before cz
    // letter by letter.
    const Collator traditional(platform::localeFromName("es@collation=traditional"));
    EXPECT_LT(traditional.sortKey("cz"), traditional.sortKey("cha")) << "ch after c";
    const Collator modern(platform::localeFromName("es"));
    EXPECT_LT(modern.sortKey("cha"), modern.sortKey("cz"));
}

// Every locale the system lists, as glibc names it, is one ICU knows.
TEST(Collator, KnowsEveryGlibcLocaleName) {
    std::ifstream supported("/usr/share/i18n/SUPPORTED");
    if (!supported)
        GTEST_SKIP() << "no list of the system's locales";
    int names = 0;
    for (std::string line; std::getline(supported, line);) {
        // Only the text before the first space is taken as the name. Empty lines and lines
        // starting with # are skipped.
        const std::string name = line.substr(0, line.find(' '));
        if (name.empty() || name[0] == '#')
            continue;
        ++names;
        EXPECT_TRUE(platform::knownLocale(platform::localeFromName(name)))
            << name << " gives " << platform::localeFromName(name);
    }
    // A file that opens but yields no names would otherwise pass without checking anything.
    EXPECT_GT(names, 0);
}

} // namespace
