#include "platform/Collator.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace {

struct EqualityCase {
    const char* name;
    std::string a, b;
    bool equal;
    friend void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.name; }
};

class CollatorEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(CollatorEquality, IgnoresCaseOnly) {
    const platform::Collator collator("es_ES");
    const auto& c = GetParam();
    EXPECT_EQ(collator.equal(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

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
    EXPECT_LT(collator.sortKey("b"), collator.sortKey("C")) << "case does not split the order";
}

TEST(Collator, LocaleComesFromTheEnvironmentInOrder) {
    struct Row {
        const char *all, *collate, *lang, *expected;
    };
    const Row rows[] = {
        {"es_ES.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES"},
        {nullptr, "de_DE.UTF-8@euro", "fr_FR.UTF-8", "de_DE"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
        {"C", nullptr, "fr_FR.UTF-8", ""},
        {nullptr, "POSIX", nullptr, ""},
        {nullptr, nullptr, nullptr, ""},
    };
    const char* names[] = {"LC_ALL", "LC_COLLATE", "LANG"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
    }
    for (const Row& row : rows) {
        const char* values[] = {row.all, row.collate, row.lang};
        for (int i = 0; i < 3; ++i)
            values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(platform::Collator::localeFromEnvironment(), row.expected);
    }
    for (int i = 0; i < 3; ++i)
        had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
}

} // namespace

namespace {

TEST(Collator, ReadsALocaleNameAsTheEnvironmentWouldGiveIt) {
    const std::tuple<const char*, const char*, bool> rows[] = {
        {"es_ES.UTF-8", "es_ES", true},
        {"de_DE@euro", "de_DE", true},
        {"th", "th", true},
        {"sr_Latn_RS", "sr_Latn_RS", true},
        {"C", "", true},
        {"POSIX", "", true},
        {"C.UTF-8", "", true},
        {"xx_YY", "xx_YY", false},
        {"klingon", "klingon", false},
    };
    for (const auto& [name, id, known] : rows) {
        EXPECT_EQ(platform::Collator::localeFromName(name), id) << name;
        EXPECT_EQ(platform::Collator::knownLocale(id), known) << name;
    }
}

} // namespace
