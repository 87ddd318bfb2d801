/*
 * Tests the list tools. Each takes lines as string views and a platform::Collator for a locale and
 * returns the lines it keeps: removing duplicates or blanks, trimming, keeping repeated or unique
 * lines, reversing, and several orders. sortedDistinct and sortedBySetSize are checked against the
 * plain tools combined with sortLines. wholeLines, compareLists and unionOfLists with their
 * CompareOptions are checked on small lists. collatorOf keeps one collator per locale and option
 * pair for the whole run and hands out references to it.
 */
#include "lists/ListTools.h"
#include "lists/CompareOptions.h"
#include "lists/ListFile.h"
#include "lists/Sort.h"
#include "platform/Collator.h"
#include "support/Lines.h"

#include <gtest/gtest.h>

using lists::ListTool;
using testing_support::strings;
using testing_support::views;
using L = std::vector<std::string>;

namespace {

const platform::Collator& collatorOf(const std::string& locale,
                                     platform::CollatorOptions options = {}) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<platform::Collator>> made;
    // caseSensitive * 2 + numeric packs the two flags into 0 to 3, so each of the four option
    // pairs gets its own entry per locale.
    auto& c = made[{locale, options.caseSensitive * 2 + options.numeric}];
    // The collator is built on first use. The map owns it, so the returned reference lasts as long
    // as the program.
    if (!c)
        c = std::make_unique<platform::Collator>(locale, options);
    return *c;
}

// Copies the views the tool returns back into strings so results compare with plain vectors. The
// locale defaults to es_ES.
L applied(ListTool tool, const L& lines, const std::string& locale = "es_ES",
          platform::CollatorOptions options = {}) {
    return strings(lists::applyListTool(tool, views(lines), collatorOf(locale, options)));
}

TEST(ListTools, EachToolGivesItsLines) {
    struct Row {
        const char* name;
        ListTool tool;
        L in, out;
    };
    // Under es_ES with default options, "Casa" equals "casa" and "árbol" equals "Árbol", since
    // case is ignored. "ARBOL" differs from both because the accent counts, and "" differs from "
    // ".
    const L mixed = {"Casa", "árbol", "", "casa", "  ", "ARBOL", "Árbol", "perro", "\xFF", "\xFF"};
    // Lengths count what a reader sees as one character. ñ is two bytes but one character, e with
    // a combining accent is one, and a flag made of two code points is one. So by length the flag
    // (1) comes before ab (2), and cafe with its accent ties with abcd at 4 and keeps its input
    // place before it.
    const Row rows[] = {
        {"duplicates: the first of each, in order, by the locale's equality",
         ListTool::RemoveDuplicates,
         mixed,
         {"Casa", "árbol", "", "  ", "ARBOL", "perro", "\xFF"}},
        {"blank lines, spaces only too",
         ListTool::RemoveBlankLines,
         mixed,
         {"Casa", "árbol", "casa", "ARBOL", "Árbol", "perro", "\xFF", "\xFF"}},
        {"spaces and tabs at the ends",
         ListTool::TrimSpaces,
         {" a ", "\tb\t", " ", "c d"},
         {"a", "b", "", "c d"}},
        {"repeated: one of each set of two or more",
         ListTool::KeepRepeated,
         mixed,
         {"Casa", "árbol", "\xFF"}},
        {"unique: lines no other equals",
         ListTool::KeepUnique,
         mixed,
         {"", "  ", "ARBOL", "perro"}},
        {"reversed order", ListTool::ReverseOrder, {"1", "2", "3"}, {"3", "2", "1"}},
        {"descending, equal lines in their order",
         ListTool::Descending,
         {"b", "A", "B", "a", "c"},
         {"c", "b", "B", "A", "a"}},
        {"by length in characters, ties in order",
         ListTool::ByLength,
         {"ccc", "ñ", "bb", "a", "dd"},
         {"ñ", "a", "bb", "dd", "ccc"}},
        {"by length in characters as a reader counts them: a combining accent, a flag",
         ListTool::ByLength,
         {"cafe\xCC\x81", "abcd", "ab", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8"},
         {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", "ab", "cafe\xCC\x81", "abcd"}},
        {"longest first, ties in order",
         ListTool::LongestFirst,
         {"ccc", "ñ", "bb", "", "a", "dd"},
         {"ccc", "bb", "dd", "ñ", "a", ""}},
        {"longest first as a reader counts",
         ListTool::LongestFirst,
         {"\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8", "ab", "abcd", "cafe\xCC\x81"},
         {"abcd", "cafe\xCC\x81", "ab", "\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(applied(row.tool, row.in), row.out) << row.name;
        // The empty locale gives root order, and every row must still hold, so these results do
        // not rest on Spanish rules.
        EXPECT_EQ(applied(row.tool, row.in, ""), row.out) << row.name << ", root order";
    }
    EXPECT_EQ(applied(ListTool::RemoveDuplicates, {}), L{});
}

TEST(ListTools, NaturalOrderTakesNumbersByTheirValue) {
    const platform::CollatorOptions numeric{false, true};
    // Numbers compare by value, so img2 comes before img10. img02b follows img2 because 02 equals
    // 2 and the b lengthens it. Img1 comes first with case ignored.
    EXPECT_EQ(
        applied(ListTool::NaturalOrder, {"img10", "img2", "Img1", "img02b"}, "es_ES", numeric),
        (L{"Img1", "img2", "img02b", "img10"}));
    // Descending puts img2 and IMG2 together, since they are equal, and keeps them in input order.
    EXPECT_EQ(
        applied(ListTool::NaturalDescending, {"img10", "img2", "Img1", "IMG2"}, "es_ES", numeric),
        (L{"img10", "img2", "IMG2", "Img1"}));
}

TEST(ListTools, WholeLinesFindTheLineOfEachTrimmedPartInAnyOrder) {
    // The seven lines are "  a ", "", " \t", "b", "", "  " and "c". Once trimmed, four of the
    // parts are equal empty strings.
    const std::string text = "  a \n\n \t\nb\n\n  \nc";
    const std::vector<std::string_view> lines = lists::splitLines(text).lines;
    std::vector<std::string_view> parts;
    for (const std::string_view line : lines)
        parts.push_back(lists::trimmed(line));
    // After the reversal and the swap, the parts are out of order. Each empty part must still lead
    // to its own line, so lines are found by where the part lies and not by its content.
    std::reverse(parts.begin(), parts.end());
    std::swap(parts[0], parts[3]);
    EXPECT_EQ(strings(lists::wholeLines(parts, lines)), (L{"b", "  ", "", "c", " \t", "", "  a "}));
    // An empty set of parts gives no lines.
    EXPECT_EQ(strings(lists::wholeLines({}, lines)), L{});
}

TEST(ListTools, CaseSensitiveEqualityKeepsEveryCase) {
    const platform::CollatorOptions caseSensitive{true, false};
    EXPECT_EQ(applied(ListTool::RemoveDuplicates, {"Casa", "casa", "CASA", "casa"}, "es_ES",
                      caseSensitive),
              (L{"Casa", "casa", "CASA"}));
    // Turkish: dotted and dotless i are letters of their own, in any case.
    EXPECT_EQ(applied(ListTool::RemoveDuplicates, {"I\xC4\xB1", "\xC4\xB0i", "ii", "II"}, "tr"),
              (L{"I\xC4\xB1", "\xC4\xB0i"}));
}

TEST(ListTools, SortedDistinctIsTheSortedListOfTheFirstOfEachSet) {
    // Case and accent variants, lines with and without cheap forms (Thai,
    // a combining accent, stray bytes), blanks and repeats spread apart. Two
    // pieces a line give a list of many repeats, which sheds them before its
    // sort; three give one of mostly distinct lines, whose sort finds them.
    const std::vector<std::string> pieces = {
        "casa",     "Casa",  "CASA", "c\xC3\xA1sa", "ca\xCC\x81sa", "\xE0\xB8\x81\xE0\xB8\xB2",
        "\xFF",     "\xFFx", "",     " ",           "img2",         "img02",
        "\xC3\x9F", "ss",    "a-b",  "ab"};
    for (const std::string locale : {"es_ES", "", "tr", "th_TH"}) {
        for (const platform::CollatorOptions options :
             {platform::CollatorOptions{}, platform::CollatorOptions{true, false}}) {
            const platform::Collator& collator = collatorOf(locale, options);
            for (const int piecesALine : {2, 3}) {
                uint32_t seed = 7;
                L lines;
                for (int i = 0; i < 3000; ++i) {
                    std::string line;
                    for (int k = 0; k < piecesALine; ++k) {
                        // The low bits of this step repeat in short cycles, so the index is taken
                        // from bits 12 and up.
                        seed = seed * 1103515245u + 12345u;
                        line += pieces[(seed >> 12) % pieces.size()];
                    }
                    lines.push_back(line);
                }
                // The reference removes duplicates first, keeping the first of each set, and then
                // sorts. sortedDistinct must match it line for line, including which member of an
                // equal set survives.
                const auto expected = lists::sortLines(
                    lists::SortOrder::Text,
                    lists::applyListTool(ListTool::RemoveDuplicates, views(lines), collator),
                    collator);
                EXPECT_EQ(strings(lists::sortedDistinct(views(lines), collator)), strings(expected))
                    << "locale '" << locale << "', case-sensitive " << options.caseSensitive
                    << ", pieces a line " << piecesALine;
            }
        }
    }
}

TEST(ListTools, SortedBySetSizeKeepsWhatTheToolsKeepOfTheSortedList) {
    // Sets of one, two and many lines, equal only under the collator (case,
    // accents, a combining accent, leading zeros under natural order), with
    // lines that have no cheap form; a set may end the list.
    const std::vector<std::string> pieces = {
        "casa",     "Casa", "c\xC3\xA1sa", "ca\xCC\x81sa", "\xE0\xB8\x81\xE0\xB8\xB2",
        "\xFF",     "",     " ",           "img2",         "img02",
        "\xC3\x9F", "ss"};
    for (const std::string locale : {"es_ES", "", "th_TH"}) {
        for (const platform::CollatorOptions options :
             {platform::CollatorOptions{}, platform::CollatorOptions{true, false},
              platform::CollatorOptions{false, true}}) {
            const platform::Collator& collator = collatorOf(locale, options);
            uint32_t seed = 11;
            L lines;
            for (int i = 0; i < 2000; ++i) {
                std::string line;
                for (int k = 0; k < 3; ++k) {
                    seed = seed * 1103515245u + 12345u;
                    line += pieces[(seed >> 12) % pieces.size()];
                }
                lines.push_back(line);
            }
            // Sorting first brings each set of equal lines together. KeepRepeated and KeepUnique
            // on the sorted list then give the lines that sortedBySetSize must return.
            const auto sorted = lists::sortLines(lists::SortOrder::Text, views(lines), collator);
            for (const bool repeated : {false, true}) {
                const auto expected = lists::applyListTool(
                    repeated ? ListTool::KeepRepeated : ListTool::KeepUnique, sorted, collator);
                // Guards against a list in which the comparison that follows would prove nothing.
                EXPECT_FALSE(expected.empty());
                EXPECT_EQ(strings(lists::sortedBySetSize(views(lines), collator, repeated)),
                          strings(expected))
                    << "locale '" << locale << "', case-sensitive " << options.caseSensitive
                    << ", numeric " << options.numeric << ", repeated " << repeated;
            }
        }
    }
}

TEST(ListTools, WorkOnTheLinesOfACrLfFile) {
    // The CR LF file is parsed to LF text before splitting, so no line carries a CR. b and B are
    // equal under es_ES, so the first b stays, and the final empty line is a line of its own.
    const lists::ListDocument file = lists::parseListBytes("b\r\na\r\nB\r\n\r\n", "f.txt");
    const auto lines = lists::splitLines(file.text).lines;
    EXPECT_EQ(strings(lists::applyListTool(ListTool::RemoveDuplicates, lines, collatorOf("es_ES"))),
              (L{"b", "a", ""}));
}

TEST(CompareOptions, OffGivesThePlainComparisonAndEachOptionItsLines) {
    const L list1 = {" a", "b ", "", "C"}, list2 = {"a", "  ", "c", "d"};
    const auto& spanish = collatorOf("es_ES");
    const auto compared = [&](lists::CompareAction action, lists::CompareOptions options) {
        return strings(lists::compareLists(action, views(list1), views(list2), spanish, options));
    };
    using A = lists::CompareAction;
    // Passing default options gives the same lines as leaving them out.
    EXPECT_EQ(compared(A::InBoth, {}),
              strings(lists::compareLists(A::InBoth, views(list1), views(list2), spanish)));
    // With no options, only "C" is in both lists, because it equals "c" with case ignored.
    EXPECT_EQ(compared(A::InBoth, {}), (L{"C"}));
    // The first option compares lines with the spaces at their ends ignored, so " a" matches "a"
    // and "" matches "  ". The lines come back with their spaces.
    EXPECT_EQ(compared(A::InBoth, {true, false}), (L{" a", "", "C"})) << "lines keep their spaces";
    EXPECT_EQ(compared(A::OnlyInSecond, {true, false}), (L{"d"}));
    // The second option leaves blank lines out, so "" and "  " drop from the lines found in only
    // one list.
    EXPECT_EQ(compared(A::InOnlyOne, {false, true}), (L{" a", "b ", "a", "d"}));
    EXPECT_EQ(compared(A::InOnlyOne, {true, true}), (L{"b ", "d"}));

    // The union is the first list in order, followed by the lines of the second that are not
    // already in it. "c" is dropped because it equals "C".
    EXPECT_EQ(strings(lists::unionOfLists(views(list1), views(list2), spanish)),
              (L{" a", "b ", "", "C", "a", "  ", "d"}));
    // With both options set, the blank lines go, and "a" is dropped because it equals " a" once
    // trimmed.
    EXPECT_EQ(strings(lists::unionOfLists(views(list1), views(list2), spanish, {true, true})),
              (L{" a", "b ", "C", "d"}));
    // The union is an action too, with or without the options.
    EXPECT_EQ(compared(A::Union, {}), (L{" a", "b ", "", "C", "a", "  ", "d"}));
    EXPECT_EQ(compared(A::Union, {true, true}), (L{" a", "b ", "C", "d"}));
    EXPECT_EQ(strings(lists::compareLists(A::Union, views(list1), views(list2), spanish)),
              (L{" a", "b ", "", "C", "a", "  ", "d"}));
}

} // namespace
