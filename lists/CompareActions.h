#pragma once
// The comparison's actions in one table: the name the command line takes, the
// action, its line in the command line's help and its caption in the window.
// The parser, the helps, --count and the window's compare page all read it.

#include "Compare.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace lists {

struct CompareActionRow {
    CompareAction action;
    std::string_view name;    // as typed: "1-not-2"
    std::string_view help;    // what it keeps, as the command line's help says it
    std::string_view caption; // the window's, in UTF-8: an item of "Accion", or a button
};

// Every action, in the order of CompareAction: the four items of the window's
// "Accion" group in their order, then the union, which has a button of its own.
inline constexpr CompareActionRow compareActions[] = {
    {CompareAction::OnlyInFirst, "1-not-2", "the lines of LIST1 that are not in LIST2",
     "Extraer palabras de la lista 1 que no esten en la lista 2"},
    {CompareAction::OnlyInSecond, "2-not-1", "the lines of LIST2 that are not in LIST1",
     "Extraer palabras de la lista 2 que no esten en la lista 1"},
    {CompareAction::InBoth, "both", "the lines of LIST1 that are also in LIST2",
     "Extraer palabras que esten en ambas listas"},
    {CompareAction::InOnlyOne, "only-one",
     "the lines of LIST1 not in LIST2, then those of LIST2 not in LIST1",
     "Extraer palabras que esten solo en alguna de las dos listas"},
    {CompareAction::Union, "union",
     "the lines of LIST1, then those of LIST2, the first of each set of equal lines",
     "Unir las dos listas sin duplicados"},
};

// A row for every action, in its order, so that an action's row is found by
// its value.
constexpr bool everyActionInOrder() {
    for (size_t i = 0; i < std::size(compareActions); ++i)
        if (compareActions[i].action != static_cast<CompareAction>(i))
            return false;
    return std::size(compareActions) == static_cast<size_t>(CompareAction::Union) + 1;
}
static_assert(everyActionInOrder());

constexpr const CompareActionRow& compareActionRow(CompareAction action) {
    return compareActions[static_cast<size_t>(action)];
}

} // namespace lists
